#pragma once

#include "game/shell/settings/GameSettings.h"

namespace Tolvenar {

// The options screen in the game: the options state shows the options
// panel, reached through the top bar's "optionsBtn"; the panel's links come
// from the settings and its buttons open the language, tips, statistics and
// the stand-in popups of the screens not built yet. Construct after
// SaveWiring and before the start-up loads the panels. One at a time; the
// seams go back to their defaults when it goes. Main thread only.
class OptionsWiring {
public:
    explicit OptionsWiring(const Brask::Quarvel::OptionLinks& links);
    ~OptionsWiring();
    OptionsWiring(const OptionsWiring&) = delete;
    OptionsWiring& operator=(const OptionsWiring&) = delete;
};

}  // namespace Tolvenar
