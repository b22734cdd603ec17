/*
 * Holds callbacks in plain and priority lists and runs them from fixedUpdate and update. Each of
 * the four groups has an in-use flag, set on registration and recomputed from the lists by
 * checkShouldDestroy, which lets a step skip an unused group. A priority registration hands back a
 * removal action that erases the entry and then checks whether the timer object is still needed.
 */
#include "framework/host/scheduler/MonoTimeDriven.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#include "framework/foundation/EnumExtension.h"
#include "framework/foundation/LumException.h"
#include "framework/host/scheduler/MonoTimeDirvenFactory.h"
#include "platform/SceneObject.h"

namespace LumHost::scheduler {

using LumEngine::ArgumentOutOfRangeException;

void MonoTimeDriven::registerFixedTimeCallback(Action a) {
    fixedTimeActions.push_back(std::move(a));
    fixedTimeInUse = true;
}

void MonoTimeDriven::registerFrameTimeCallback(Action a) {
    frameTimeActions.push_back(std::move(a));
    frameTimeInUse = true;
}

MonoTimeDriven::Action MonoTimeDriven::registerPrioritsedFixedTimeCallback(MonoTimePriority priority, Action a) {
    return registerPrioritised(true, priority, std::move(a));
}

MonoTimeDriven::Action MonoTimeDriven::registerPrioritsedFrameTimeCallback(MonoTimePriority priority, Action a) {
    return registerPrioritised(false, priority, std::move(a));
}

MonoTimeDriven::Action MonoTimeDriven::registerPrioritised(bool fixed, MonoTimePriority priority, Action a) {
    ensureInitPriorityList();
    PriorityLists& lists = fixed ? pFixedTimeActions : pFrameTimeActions;
    // Widened to a signed 64-bit index so that negative values and values past the end are both
    // caught. With five lists, a priority cast from 5 gives index 5 and throws before a flag is
    // set or a list changes.
    const auto index = static_cast<std::int64_t>(priority);
    if (index < 0 || index >= static_cast<std::int64_t>(lists.size()))
        throw ArgumentOutOfRangeException("Index was out of range. Must be non-negative and less than the size of the collection.");
    (fixed ? pFixedTimeInUse : pFrameTimeInUse) = true;
    const auto slot = static_cast<std::size_t>(index);
    lists[slot].push_back(a);

    // The removal holds the component weakly, so keeping it does not keep the timer alive. It
    // carries its own copy of the callback, which is compared with the entries to find the one to
    // erase.
    return [weak = std::weak_ptr<MonoTimeDriven>(selfAs<MonoTimeDriven>()), fixed, slot, a] {
        const auto self = weak.lock();
        if (!Platform::exists(self)) return;  // its lists went with it
        PriorityLists& owned = fixed ? self->pFixedTimeActions : self->pFrameTimeActions;
        if (slot < owned.size()) {
            ActionList& list = owned[slot];
            if (const auto found = std::find(list.begin(), list.end(), a); found != list.end()) list.erase(found);
        }
        self->checkShouldDestroy();
    };
}

void MonoTimeDriven::ensureInitPriorityList() {
    if (priorityInUse) return;
    priorityInUse = true;
    // The list count comes from the enum, so a priority's value is also its index. Since onDestroy
    // resets priorityInUse, a later registration would build the lists again.
    const std::size_t count = LumEngine::EnumExtension::getValuesAs<MonoTimePriority>().size();
    pFixedTimeActions.assign(count, ActionList{});
    pFrameTimeActions.assign(count, ActionList{});
}

void MonoTimeDriven::execute(const ActionList& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The callback may grow the list and move its storage, or erase its own entry; the copy
        // keeps the running action valid.
        const Action action = list[i];  // the list may change while it runs
        if (action) action();
    }
}

void MonoTimeDriven::execute(const PriorityLists& lists) {
    // Both lengths are read again before each callback: a callback may even
    // destroy this component, which drops the lists.
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // The outer index is tested again here because the lists may have been dropped by the
        // previous callback, which would make lists[i] invalid.
        for (std::size_t j = 0; i < lists.size() && j < lists[i].size(); ++j) {
            const Action action = lists[i][j];
            if (action) action();
        }
    }
}

bool MonoTimeDriven::isNullOrEmpty(const PriorityLists& lists) {
    // True as well when there are no inner lists, as before the first priority registration or
    // after onDestroy.
    return std::all_of(lists.begin(), lists.end(), [](const ActionList& list) { return list.empty(); });
}

void MonoTimeDriven::checkShouldDestroy() {
    // Recomputed from the lists themselves, because a removal erases its entry without touching
    // the flags.
    fixedTimeInUse = !isNullOrEmpty(fixedTimeActions);
    frameTimeInUse = !isNullOrEmpty(frameTimeActions);
    pFixedTimeInUse = !isNullOrEmpty(pFixedTimeActions);
    pFrameTimeInUse = !isNullOrEmpty(pFrameTimeActions);
    if (fixedTimeInUse || frameTimeInUse || pFixedTimeInUse || pFrameTimeInUse || persistentTimer) return;
    const auto object = sceneObject();
    if (!Platform::exists(object)) return;
    // The object's name serves as the list id. A name with no shared entry makes this call do
    // nothing.
    MonoTimeDirvenFactory::instance().removeSharedMonoTimerObject(object->name());
}

void MonoTimeDriven::fixedUpdate() {
    if (fixedTimeInUse) execute(fixedTimeActions);
    if (pFixedTimeInUse) execute(pFixedTimeActions);
}

void MonoTimeDriven::update() {
    if (frameTimeInUse) execute(frameTimeActions);
    if (pFrameTimeInUse) execute(pFrameTimeActions);
}

void MonoTimeDriven::onDestroy() {
    fixedTimeInUse = frameTimeInUse = priorityInUse = pFixedTimeInUse = pFrameTimeInUse = false;
    fixedTimeActions = {};
    frameTimeActions = {};
    pFixedTimeActions = {};
    pFrameTimeActions = {};
}

}  // namespace LumHost::scheduler
