/*
 * Makes the live map component reachable and ties it to the mine's worldMap hooks. awake publishes
 * the component and hands the shared map panel to the LumUIPanel beside it; onDestroy withdraws
 * it. The hooks look the instance up at each call, so they can be installed before a map exists
 * and do nothing while there is none.
 */
#include "game/screens/worldmap/MapController.h"

#include <fmt/format.h>

#include "framework/ui/panel/LumUIPanel.h"
#include "game/mine/root/MineSeams.h"
#include "game/mine/root/QuarvelController.h"
#include "game/screens/worldmap/MapUIPanel.h"
#include "platform/ComponentFactory.h"

namespace Brask::Quarvel {

namespace {

// A weak pointer, so publishing the map does not keep it alive.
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
    // Clears the entry only if it still names this object: when a newer map has already awoken,
    // the old one's destruction must not remove it.
    if (current().lock().get() == this) current().reset();
}

void MapController::initialize() {
    // Map ID "2" gives the sprite "map_2_bg".
    MapUIPanel::instance()->bg->setSpriteName(fmt::format("map_{0}_bg", QuarvelController::mapID()));
}

void installMapController() {
    Platform::ComponentFactory::instance().add<MapController>();
    MineSeams::instance().worldMap = {[] {
                                          if (const auto map = MapController::instance()) map->initialize();
                                      },
                                      [] {
                                          if (const auto map = MapController::instance()) map->start_();
                                      },
                                      [] {
                                          if (const auto map = MapController::instance()) map->clear();
                                      }};
}

}  // namespace Brask::Quarvel
