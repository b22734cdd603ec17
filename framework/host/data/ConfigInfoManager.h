#pragma once

#include <memory>
#include <string>

#include "framework/foundation/LumException.h"
#include "framework/foundation/NoDestructor.h"
#include "framework/foundation/TypeName.h"
#include "framework/foundation/concurrent/FutureWithProgress.h"
#include "framework/foundation/concurrent/PromiseWithProgress.h"
#include "framework/host/data/IConfigInfoLoader.h"
#include "framework/host/data/InfoManager.h"
#include "framework/host/storage/IAssetStorage.h"

namespace LumHost::data {

// A keyed table that is a lazily made singleton per concrete table class T
// (public, constructible without arguments, derived from this class), owns
// its loader and one load future with progress, and is itself a loader. A
// table supplies `keyFn`, `dataPrefix`, `buildBytes` and `makeLoader`, at
// times `onLoadComplete`. Main thread only.
template <class K, class R, class T>
class ConfigInfoManager : public InfoManager<K, R>,
                          public IConfigInfoLoader,
                          public std::enable_shared_from_this<ConfigInfoManager<K, R, T>> {
public:
    using LoadFuture = LumEngine::concurrent::FutureWithProgress<bool>;

    // The table, made and constructed on first use. Defined in
    // ConfigInfoManagerInstance.h: making a table compiles its whole loader, so
    // a program with many tables instantiates each table's `instance` once, in
    // a unit of its own, and only declares it everywhere else.
    [[nodiscard]] static std::shared_ptr<T> instance();

    // Test only: forgets the table, so the next `instance` makes a fresh one.
    static void resetForTests() { slot().reset(); }

    // Starts the loader on storage and returns the table's load future: once
    // the loader has delivered, `onLoadComplete` runs and the future resolves
    // with true; a failed loader or an onLoadComplete that throws fails it.
    // Every call runs onLoadComplete again once the loader has delivered.
    [[nodiscard]] LoadFuture loadConfig(LumEngine::IO::IAssetStorage& storage, bool buildBytes) override {
        const LoadFuture loaded = loader().loadConfig(storage, buildBytes);
        const std::weak_ptr<ConfigInfoManager> self = this->weak_from_this();
        promise_.completeWith(loaded.map([self](const bool&) {
            if (const auto table = self.lock()) table->onLoadComplete();
            return true;
        }));
        return promise_.futureWithProgress();
    }

    // The table's load future, the same before and after `loadConfig`:
    // progress 1 once complete, else the loader's progress.
    [[nodiscard]] LoadFuture loadConfigFuture() const override { return promise_.futureWithProgress(); }

    // Runs once the loader has delivered every row, before the load future completes.
    virtual void onLoadComplete() {}

protected:
    ConfigInfoManager() = default;

    // The table's loader; called once, while the table is constructed.
    [[nodiscard]] virtual std::shared_ptr<IConfigInfoLoader> makeLoader() = 0;

    [[nodiscard]] std::string className() const override { return LumEngine::typeName<T>(); }

    [[nodiscard]] IConfigInfoLoader& loader() const {
        if (!loader_) throw LumEngine::InvalidOperationException("The table was not constructed");
        return *loader_;
    }

private:
    [[nodiscard]] static std::shared_ptr<T>& slot() {
        static LumEngine::NoDestructor<std::shared_ptr<T>> table;
        return *table;
    }

    // Key function, empty collections, loader, then the progress of the load.
    void construct() {
        InfoManager<K, R>::construct();
        loader_ = makeLoader();
        if (!loader_) throw LumEngine::InvalidOperationException("A table needs a loader");
        promise_.setProgressFn([loader = loader_] { return loader->loadConfigFuture().progress(); });
    }

    std::shared_ptr<IConfigInfoLoader> loader_;
    LumEngine::concurrent::PromiseWithProgress<bool> promise_;
};

}  // namespace LumHost::data
