#pragma once

#include <memory>
#include <optional>

#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace Brask::Quarvel {
class QuarvelController;
}

namespace LumBench {

// The full sample mine the frame benchmarks play: the 30 floors of world "1"
// unlocked, each with a tower fighting its queue, the root initialised and
// started. The shell's and the mine's singletons are reset on both ends, and
// the game's clock is fixed at `clock` while the mine lives, when given. A
// missing template ends the process with that reason.
class FullMine {
public:
    explicit FullMine(std::optional<Platform::DateTime> clock = std::nullopt);
    ~FullMine();
    FullMine(const FullMine&) = delete;
    FullMine& operator=(const FullMine&) = delete;

    // The engine that plays the mine.
    [[nodiscard]] Platform::Engine& engine() { return *engine_; }

private:
    bool fixedClock_;
    std::unique_ptr<Platform::Engine> engine_;
    std::shared_ptr<Platform::SceneObject> rootObject_;
    std::shared_ptr<Brask::Quarvel::QuarvelController> root_;
};

}  // namespace LumBench
