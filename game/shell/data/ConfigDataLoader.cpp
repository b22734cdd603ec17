/*
 * Collects the managers of the table list into one vector and starts all their loads on the first
 * call to load. The single futures are joined in list order and feed one promise, whose future
 * every caller shares.
 */
#include "game/shell/data/ConfigDataLoader.h"

#include <optional>

#include "framework/foundation/NoDestructor.h"
#include "framework/foundation/concurrent/FuturesWithProgress.h"
#include "game/shell/data/GameTables.h"

namespace Brask::Quarvel {

using LumEngine::concurrent::FutureWithProgress;
using LumEngine::concurrent::FuturesWithProgress;

namespace {

std::optional<ConfigDataLoader>& slot() {
    static LumEngine::NoDestructor<std::optional<ConfigDataLoader>> loader;
    return *loader;
}

}  // namespace

ConfigDataLoader& ConfigDataLoader::instance() {
    std::optional<ConfigDataLoader>& loader = slot();
    // The constructor is private, so optional cannot call it itself; the object is built here and
    // moved in.
    if (!loader) loader.emplace(ConfigDataLoader());
    return *loader;
}

void ConfigDataLoader::resetForTests() {
    slot().reset();
    // The tables are singletons of their own and would keep their rows if only the loader were
    // dropped.
    GameTables::forEach([]<class Table>() { Table::resetForTests(); });
}

ConfigDataLoader::ConfigDataLoader() {
    loaders_.reserve(GameTables::size);
    GameTables::forEach([this]<class Table>() { loaders_.push_back(Table::instance()); });
}

FutureWithProgress<bool> ConfigDataLoader::load(LumEngine::IO::IAssetStorage& storage, bool buildBytes) {
    if (loaded_) return configDataPromise_.futureWithProgress();
    // Set before any load starts and not cleared on failure: later calls get the same future, and
    // their storage and buildBytes are ignored.
    loaded_ = true;
    std::vector<FutureWithProgress<bool>> loads;
    loads.reserve(loaders_.size());
    for (const auto& table : loaders_) loads.push_back(table->loadConfig(storage, buildBytes));
    configDataPromise_.completeWith(
        FuturesWithProgress::sequence(loads).map([](const std::vector<bool>&) { return true; }));
    return configDataPromise_.futureWithProgress();
}

}  // namespace Brask::Quarvel
