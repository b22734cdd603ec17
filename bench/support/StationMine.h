#pragma once

#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/SceneObject.h"

// The pieces of the mine screen's benchmark, each a unit of its own: the
// screens' singletons, the station tables, the shown top bar and the pools
// take too long to compile in one.
namespace LumBench {

// The checkout's file at relative, whole; empty when unreadable.
[[nodiscard]] std::string readSource(const std::string& relative);

// The screens' singletons back to new.
void resetScreenSingletons();

// The elevator's and the bank's level and manager tables, from data/tables.
void loadStationTables();

// The top bar's panel under the UI root, bound to its model and shown;
// false when it does not load.
[[nodiscard]] bool showTopBar(Platform::Engine& engine);

// The pools the battle initialisation fills for world "1", the floors' from
// floorTemplate, towerCount objects per tower kind; false when a template
// is missing.
[[nodiscard]] bool fillStationPools(Platform::Engine& engine, const std::shared_ptr<Platform::SceneObject>& floorTemplate,
                      int towerCount);

}  // namespace LumBench
