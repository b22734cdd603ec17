#pragma once

#include <memory>

#include "framework/ui/element/UIPanelElement.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The world map ("world_map_panel"): travel between the worlds, buying them,
// the doors to the side screens and the collect panel. Main thread only.
class WorldMapUIPanel final : public LumHost::UI::UIPanelElement {
    struct Token {};
    friend class PanelSingleton<WorldMapUIPanel>;

public:
    explicit WorldMapUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<WorldMapUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

private:
    void mount(const std::shared_ptr<WorldMapUIPanel>& self);
};

}  // namespace Brask::Quarvel
