#pragma once

#include <memory>

namespace Platform {
class SceneObject;
}

namespace Tolvenar {

// The developer panels in the program: a build with TOLVENAR_DEV_PANELS
// puts the standard panel on the game's root when the settings ask for
// debug. Other builds carry none.
struct DevPanelsWiring {
    // Whether this build carries the panels.
    [[nodiscard]] static bool built();
    // The standard panel on root when built and debug is set; the others
    // are for a show floor or a developer's scene and are not placed.
    static void install(const std::shared_ptr<Platform::SceneObject>& root, bool debug);
};

}  // namespace Tolvenar
