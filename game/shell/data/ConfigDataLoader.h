#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/foundation/concurrent/FutureWithProgress.h"
#include "framework/foundation/concurrent/PromiseWithProgress.h"
#include "framework/host/data/IConfigInfoLoader.h"
#include "framework/host/storage/IAssetStorage.h"

namespace Brask::Quarvel {

// Loads the game's 29 shipped tables (GameTables) once per run and reports
// them as one future. Main thread only.
class ConfigDataLoader {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.ConfigDataLoader";

    // The loader, made on first use with every table in load order.
    [[nodiscard]] static ConfigDataLoader& instance();
    // Test only: forgets the loader and every table, so the next run starts fresh.
    static void resetForTests();

    // The first call starts every table's load from storage at once; every
    // call returns the same future. It resolves with true once all tables
    // have loaded, its progress the mean of theirs, and fails with the
    // first failure in table order; tables that loaded stay loaded.
    [[nodiscard]] LumEngine::concurrent::FutureWithProgress<bool> load(LumEngine::IO::IAssetStorage& storage,
                                                                       bool buildBytes);

    // The tables in load order.
    [[nodiscard]] const std::vector<std::shared_ptr<LumHost::data::IConfigInfoLoader>>& loaders() const noexcept {
        return loaders_;
    }
    // Whether `load` has been called.
    [[nodiscard]] bool loaded() const noexcept { return loaded_; }

private:
    ConfigDataLoader();

    LumEngine::concurrent::PromiseWithProgress<bool> configDataPromise_;
    std::vector<std::shared_ptr<LumHost::data::IConfigInfoLoader>> loaders_;
    bool loaded_ = false;
};

}  // namespace Brask::Quarvel
