#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/pooling/IMonitoredPoolObject.h"
#include "framework/foundation/pooling/IObjectPool.h"
#include "framework/foundation/pooling/IPoolObject.h"
#include "framework/foundation/pooling/ObjectPool.h"

namespace LumTest {

// A pooled object with a number, a count of its clears and a link to its pool.
struct PoolItem : LumEngine::pooling::IPoolObject {
    std::int32_t id = 0;
    std::int32_t clears = 0;
    std::weak_ptr<LumEngine::pooling::IObjectPool<>> home;

    void clear() override { ++clears; }
};

// A pooled item type derived from PoolItem, to show the untyped push finds it.
struct DerivedPoolItem : PoolItem {};

struct MonitoredItem : LumEngine::pooling::IMonitoredPoolObject {
    static constexpr std::string_view fullName = "LumTest.MonitoredItem";
    bool inPoolFlag = false;
    std::int32_t clears = 0;

    [[nodiscard]] bool inPool() const override { return inPoolFlag; }
    void setInPool(bool value) override { inPoolFlag = value; }
    void clear() override { ++clears; }
};

// Numbers the items it makes and records every callback as "<what> <id>".
struct PoolProbe {
    std::vector<std::string> events;
    std::int32_t made = 0;

    [[nodiscard]] LumEngine::pooling::ObjectPool<PoolItem>::CreateFn create() {
        return [this] {
            auto item = std::make_shared<PoolItem>();
            item->id = ++made;
            events.push_back("create " + std::to_string(item->id));
            return item;
        };
    }
    [[nodiscard]] LumEngine::pooling::ObjectPool<PoolItem>::Action record(std::string what) {
        return [this, what](PoolItem& item) { events.push_back(what + " " + std::to_string(item.id)); };
    }
};

}  // namespace LumTest
