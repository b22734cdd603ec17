#pragma once

#include "game/devtools/DebugButtonController.h"

namespace Brask::Quarvel {

// The show-floor panel: "expo" opens every world and fills world "1" with
// the best towers; "reset" deletes the local save and starts over. Main
// thread only.
class ExpoDebugButtonController final : public DebugButtonController {
public:
    static constexpr std::int32_t kExpoFloors = 30;
    static constexpr const char* kExpoWorld = "1";

    // The "expo" action.
    static void expo();

protected:
    void buildButtons() override;
};

}  // namespace Brask::Quarvel
