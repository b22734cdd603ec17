/*
 * Keeps the manager character at a station's post in step with the world's record of who stands
 * there. setManager puts the item in next_ first; an empty post spawns it at once, while an
 * occupied one sends the standing character to `Remove`, and the swap finishes when its report
 * reaches onRemoved. spawnNext then spawns what is queued or, with nothing queued, records an
 * empty id. The Post traits route the same code to the elevator's or the bank's profile record and
 * inventory lookup.
 */
#include "game/mine/managers/ManagerSlot.h"

#include <string>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/LumException.h"
#include "game/mine/root/QuarvelController.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"

namespace Brask::Quarvel {

namespace {

// Only declared, so a station without its own specialisation below fails to compile.
template <ManagerStation station>
struct Post;

template <>
struct Post<ManagerStation::Elevator> {
    static constexpr const char* kWrongRemoval = "Elevator manager removed is not as same as the one existed.";
    static Platform::Guid recorded(const std::string& mapID) {
        return UserProfileController::instance().getElevatorManager(mapID);
    }
    static void record(const std::string& mapID, Platform::Guid id) {
        UserProfileController::instance().setElevatorManager(mapID, id);
    }
    static auto item(Platform::Guid id) { return InventoryController::instance().getElevatorManagerItem(id); }
};

template <>
struct Post<ManagerStation::Bank> {
    static constexpr const char* kWrongRemoval = "Bank manager removed is not as same as the one existed.";
    static Platform::Guid recorded(const std::string& mapID) {
        return UserProfileController::instance().getBankManager(mapID);
    }
    static void record(const std::string& mapID, Platform::Guid id) {
        UserProfileController::instance().setBankManager(mapID, id);
    }
    static auto item(Platform::Guid id) { return InventoryController::instance().getBankManagerItem(id); }
};

}  // namespace

template <ManagerStation station>
void ManagerSlot<station>::restore() {
    const Platform::Guid id = Post<station>::recorded(QuarvelController::mapID());
    // An empty id means no manager is recorded: nothing is spawned and the panel is not told.
    if (id == Platform::Guid()) return;
    // If the lookup gives no item, spawnNext finds nothing queued and writes an empty id over the
    // recorded one.
    setManager(Post<station>::item(id), true);
}

template <ManagerStation station>
void ManagerSlot<station>::setManager(const ItemPtr& item, bool onInit) {
    // Queued before the state change, since the removal's end spawns whatever next_ holds by then;
    // a second assignment during the removal simply replaces the first.
    next_ = item;
    if (manager_) {
        // onInit goes no further on this path: onRemoved later calls spawnNext(false), so the
        // replacement is recorded.
        static_cast<void>(manager_->stateMachine().tryGoToState(ManagerStateID<station>::Remove));
        return;
    }
    spawnNext(onInit);
}

template <ManagerStation station>
void ManagerSlot<station>::spawnNext(bool onInit) {
    if (!next_) {
        record(nullptr);
        return;
    }
    spawn();
    if (onInit) {
        if (onManagerChanged_) onManagerChanged_();
        return;
    }
    record(next_);
}

template <ManagerStation station>
void ManagerSlot<station>::spawn() {
    auto manager = CharacterPools<Controller>::instance().getControllerInstance(std::string(Controller::kPoolName));
    manager_ = manager;
    if (spawnPoint) manager->transform()->setPosition(spawnPoint->position());
    // The item goes in before start_, because the character's spawn state reads it to choose
    // between cool-down, running skill and idle.
    manager->initManager(next_);
    manager->sceneObject()->setActive(true);
    manager->start_();
}

template <ManagerStation station>
void ManagerSlot<station>::record(const ItemPtr& item) const {
    Post<station>::record(QuarvelController::mapID(), item ? item->itemID : Platform::Guid());
}

template <ManagerStation station>
void ManagerSlot<station>::onRemoved(Controller& manager) {
    // Must come before the mismatch check: clear() has already emptied manager_, so its
    // character's report would be logged as an error.
    if (leaving_.get() == &manager) return;
    if (manager_.get() != &manager) {
        LumEngine::LogUtil::logError(Post<station>::kWrongRemoval);
        return;
    }
    manager_.reset();
    spawnNext(false);
}

template <ManagerStation station>
void ManagerSlot<station>::clear() {
    // Out of the post first: a character leaving `Remove` reports back, and
    // that report must neither spawn the queued manager nor rewrite the record.
    leaving_ = std::exchange(manager_, nullptr);
    next_.reset();
    if (!leaving_) return;
    if (leaving_->stateMachine().currentState()) {
        try {
            // `CleanUp` recycles on entry. leaving_ stays set until this returns, so a report sent
            // on the way out of `Remove` is still recognised.
            leaving_->stateMachine().forceGoToState(ManagerStateID<station>::CleanUp);
        } catch (const LumEngine::LumException&) {
            leaving_->recycle();
        }
    }
    leaving_.reset();
}

template <ManagerStation station>
void ManagerSlot<station>::invokeSkill() {
    if (manager_) manager_->startSkill(false);
}

template class ManagerSlot<ManagerStation::Elevator>;
template class ManagerSlot<ManagerStation::Bank>;

}  // namespace Brask::Quarvel
