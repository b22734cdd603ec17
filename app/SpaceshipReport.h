#pragma once

#include <string>
#include <vector>

namespace Tolvenar {

// The spaceship of the play screen while it is shown: one line per room,
// "room ID (BUFF): level N, normal" or "..., building, 9m59s left". Empty
// on every other screen. Main thread only.
struct SpaceshipReport {
    [[nodiscard]] static std::vector<std::string> rooms();
};

}  // namespace Tolvenar
