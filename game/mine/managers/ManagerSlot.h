#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "game/mine/managers/ManagerController.h"
#include "platform/Transform.h"

namespace Brask::Quarvel {

// The manager post of a station (the warehouse's elevator manager, the
// bank's bank manager): at most one character stands there; assigning
// another queues it, sends the standing one to `Remove` and spawns the queued
// one when that removal ends. Spawning records the manager in the world's
// station record, except at start-up, where the record already names it.
// Main thread only.
template <ManagerStation station>
class ManagerSlot {
public:
    using Controller = ManagerController<station>;
    using ItemPtr = typename Controller::ItemPtr;

    // onManagerChanged: the station's panel hears that a manager exists.
    explicit ManagerSlot(std::function<void()> onManagerChanged) : onManagerChanged_(std::move(onManagerChanged)) {}

    // Where the character stands; none keeps it where the pool left it.
    std::shared_ptr<Platform::Transform> spawnPoint;

    // The world's recorded manager, at start-up.
    void restore();
    // Queues item (none empties the post); see the class comment.
    void setManager(const ItemPtr& item, bool onInit = false);
    void spawnNext(bool onInit);
    // Reported by the character's `Remove` when it ends. A character other
    // than the one standing here is logged as an error and ignored.
    void onRemoved(Controller& manager);
    // The standing character into `CleanUp` (back to its pool directly when
    // its machine refuses), the post and the queue emptied; the record stays.
    void clear();
    // Starts the standing manager's skill; nothing when none stands here.
    void invokeSkill();

    [[nodiscard]] bool exists() const noexcept { return manager_ != nullptr; }
    [[nodiscard]] const std::shared_ptr<Controller>& manager() const noexcept { return manager_; }
    [[nodiscard]] const ItemPtr& next() const noexcept { return next_; }

private:
    void spawn();
    void record(const ItemPtr& item) const;

    std::function<void()> onManagerChanged_;
    std::shared_ptr<Controller> manager_;
    // The character being cleared away: its removal report is expected.
    std::shared_ptr<Controller> leaving_;
    ItemPtr next_;
};

extern template class ManagerSlot<ManagerStation::Elevator>;
extern template class ManagerSlot<ManagerStation::Bank>;

}  // namespace Brask::Quarvel
