#pragma once

#include <cstdint>

#include "platform/Color.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace LumHost {

// Marks points in the world with coloured spheres: one sphere per colour
// (colours compared exactly), made on first use and moved by later calls,
// optionally hidden again after a number of frames. Main thread only.
class DebugUtil {
public:
    DebugUtil() = delete;

    // The scale of the short form's spheres; (0.5, 0.5, 0.5) at first.
    static void setGlobalScale(Platform::Vector3 scale);

    // Shows the colour's sphere at position with that scale and rotation.
    // With expireFrames of 1 or more it is hidden that many frames later
    // (through the shared scheduler); below 1 it stays until a later call of
    // the same colour schedules a hide. A call cancels the colour's pending hide.
    static void showSphereAt(Platform::Vector3 position, Platform::Color color, Platform::Vector3 scale,
                             std::int32_t expireFrames, Platform::Quaternion rotation);
    // The same with the global scale and the zero quaternion as rotation.
    static void showSphereAt(Platform::Vector3 position, Platform::Color color, std::int32_t expireFrames);

    // Test only: forgets the spheres, the pending hides and the global scale.
    static void resetForTests();
};

}  // namespace LumHost
