/*
 * Tracks the current map background through a weak reference, set in awake and dropped in
 * onDestroy. The map id is read when initialize runs, so a changed id needs another call.
 */
#include "game/mine/map/MapController.h"

#include <fmt/format.h>

#include "framework/ui/panel/LumUIPanel.h"
#include "game/mine/root/QuarvelController.h"
#include "game/mine/map/MapUIPanel.h"

namespace Brask::Quarvel {

namespace {

std::weak_ptr<MapController>& current() {
    static std::weak_ptr<MapController> map;
    return map;
}

}  // namespace

std::shared_ptr<MapController> MapController::instance() { return current().lock(); }

void MapController::awake() {
    current() = selfAs<MapController>();
    if (const auto panel = getComponent<LumHost::UI::LumUIPanel>()) panel->setProperty(MapUIPanel::instance());
}

void MapController::onDestroy() {
    // A background that is no longer the current one leaves its successor's registration alone.
    if (current().lock().get() == this) current().reset();
}

void MapController::initialize() {
    MapUIPanel::instance()->bg->setSpriteName(fmt::format("map_{0}_bg", QuarvelController::mapID()));
}

}  // namespace Brask::Quarvel
