#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/RegistrationCache.h"
#include "framework/foundation/concurrent/RegistrationGroup.h"
#include "framework/foundation/concurrent/RegistrationGroupMap.h"
#include "framework/foundation/concurrent/RegistrationHelper.h"
#include "framework/foundation/concurrent/RegistrationMap.h"
#include "framework/foundation/concurrent/SmartEvent.h"
#include "framework/foundation/concurrent/SmartEventExtension.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::concurrent;
using LumTest::LogCapture;

bool isActive(const RegistrationPtr& registration) {
    const auto* state = dynamic_cast<const RegistrationImplBase*>(registration.get());
    return state != nullptr && !state->pendingRemove();
}

// A registration whose end fails, to show where a container's loop stops.
struct FailingRegistration final : Registration {
    void unregister() override { throw InvalidOperationException("cannot end"); }
};

// A registration that writes its name into a shared list when it is ended.
struct RecordingRegistration final : Registration {
    RecordingRegistration(std::vector<std::string>& list, std::string text) : ended(list), name(std::move(text)) {}
    void unregister() override { ended.push_back(name); }
    std::vector<std::string>& ended;
    std::string name;
};

// An event with a counter per registration made through it.
struct CountingEvent {
    SmartEvent<int> event;
    std::vector<int> calls;

    RegistrationPtr subscribe(std::size_t index) {
        if (calls.size() <= index) calls.resize(index + 1);
        return event.register_([this, index](int) { ++calls[index]; });
    }
};

TEST(RegistrationGroupTest, EmptyGroupEndsNothingAndStaysHarmless) {
    RegistrationGroup group;
    EXPECT_NO_THROW(group.unregister());
    EXPECT_NO_THROW(group.unregister());
}

TEST(RegistrationGroupTest, UnregisterEndsHeldRegistrationsAndTheGroupStaysUsable) {
    SmartEvent<int> event;
    const auto group = RegistrationGroup::create(event.register_([](int) {}), event.register_([](int) {}));
    const RegistrationPtr third = event.register_([](int) {});
    group->addRegistration(third);
    group->unregister();
    EXPECT_FALSE(isActive(third));

    const RegistrationPtr a = event.register_([](int) {});
    const RegistrationPtr b = event.register_([](int) {});
    group->addRegistration(a, b);
    EXPECT_TRUE(isActive(a) && isActive(b));
    group->unregister();
    EXPECT_FALSE(isActive(a) || isActive(b));
}

TEST(RegistrationGroupTest, GroupHoldsItsRegistrationsAliveAndEndsThemWhenDestroyed) {
    CountingEvent source;
    auto group = std::make_unique<RegistrationGroup>(source.subscribe(0), source.subscribe(1));
    source.event.fire(1);
    EXPECT_EQ(source.calls, (std::vector<int>{1, 1}));
    group.reset();
    source.event.fire(2);
    EXPECT_EQ(source.calls, (std::vector<int>{1, 1}));
}

TEST(RegistrationGroupTest, NestedGroupIsEndedByTheOuterGroup) {
    SmartEvent<int> event;
    const RegistrationPtr inner = event.register_([](int) {});
    RegistrationGroup outer(RegistrationGroup::create(inner));
    outer.unregister();
    EXPECT_FALSE(isActive(inner));
}

TEST(RegistrationGroupTest, FailingRegistrationStopsUnregisterThereAndTheDestructorLogsIt) {
    CountingEvent source;
    const RegistrationPtr before = source.subscribe(0);
    const RegistrationPtr after = source.subscribe(1);
    LogCapture log;
    {
        RegistrationGroup group(before, std::make_shared<FailingRegistration>(), after);
        EXPECT_THROW(group.unregister(), InvalidOperationException);
        EXPECT_FALSE(isActive(before));
        EXPECT_TRUE(isActive(after));  // behind the failure: not ended, still held
        source.event.fire(1);
        // the destructor meets the same failure: logged, never thrown
    }
    EXPECT_EQ(log.exceptions(), (std::vector<std::string>{"cannot end"}));
    EXPECT_TRUE(isActive(after));  // let go of without being ended: it lapses as released
    source.event.fire(2);
    EXPECT_EQ(source.calls, (std::vector<int>{0, 2}));  // `after` is still held here
}

TEST(RegistrationGroupTest, NullRegistrationIsRejected) {
    RegistrationGroup group;
    EXPECT_THROW(group.addRegistration(RegistrationPtr()), ArgumentNullException);
    RegistrationGroupMap<int> groups;
    EXPECT_THROW(groups.addRegistration(1, nullptr), ArgumentNullException);
    RegistrationMap<int> map;
    EXPECT_THROW(map.addRegistration(1, nullptr), ArgumentNullException);
}

TEST(RegistrationGroupTest, GroupsMayBeMadeAndDroppedOnSeveralThreads) {
    SmartEvent<int> event;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&event] {
            for (int i = 0; i < 500; ++i) {
                auto group = RegistrationGroup::create(event.register_([](int) {}));
                RegistrationGroup local(group);
            }
        });
    }
    for (auto& worker : workers) worker.join();
    LogCapture log;
    EXPECT_NO_THROW(event.fire(1));
}

TEST(RegistrationGroupMapTest, UnregisterByKeyEndsThatKeysGroupOnly) {
    SmartEvent<int> event;
    RegistrationGroupMap<std::string> map;
    const RegistrationPtr k1 = event.register_([](int) {});
    const RegistrationPtr k2 = event.register_([](int) {});
    const RegistrationPtr j = event.register_([](int) {});
    map.addRegistration("k", k1);
    map.addRegistration("k", k2);
    map.addRegistration("j", j);

    map.unregister(std::string("absent"));
    EXPECT_TRUE(isActive(k1) && isActive(k2) && isActive(j));
    map.unregister(std::string("k"));
    EXPECT_FALSE(isActive(k1) || isActive(k2));
    EXPECT_TRUE(isActive(j));
    map.unregister();
    EXPECT_FALSE(isActive(j));

    // the key was forgotten: a new registration under it makes a new group
    const RegistrationPtr again = event.register_([](int) {});
    map.addRegistration("k", again);
    EXPECT_TRUE(isActive(again));
}

// Keys in an order no hash keeps; one key dropped and filed again goes last.
TEST(RegistrationGroupMapTest, BothMapsEndTheirKeysInInsertionOrder) {
    const std::vector<std::string> keys = {"zeta", "alpha", "m", "beta", "omega", "k1", "k10", "k2",
                                           "delta", "a", "yy", "b", "gamma", "x", "epsilon", "c"};
    std::vector<std::string> expected;
    for (const std::string& key : keys)
        if (key != "beta") expected.push_back(key);
    expected.push_back("beta");

    std::vector<std::string> ended;
    RegistrationMap<std::string> map;
    for (const std::string& key : keys) map.addRegistration(key, std::make_shared<RecordingRegistration>(ended, key));
    map.unregister(std::string("beta"));
    map.addRegistration("beta", std::make_shared<RecordingRegistration>(ended, "beta"));
    ended.clear();
    map.unregister();
    EXPECT_EQ(ended, expected);

    ended.clear();
    RegistrationGroupMap<std::string> groups;
    for (const std::string& key : keys) groups.addRegistration(key, std::make_shared<RecordingRegistration>(ended, key));
    groups.unregister(std::string("beta"));
    groups.addRegistration("beta", std::make_shared<RecordingRegistration>(ended, "beta"));
    groups.addRegistration("zeta", std::make_shared<RecordingRegistration>(ended, "zeta again"));
    ended.clear();
    groups.unregister();
    expected.insert(expected.begin() + 1, "zeta again");
    EXPECT_EQ(ended, expected);
}

TEST(RegistrationGroupMapTest, DestroyingTheMapEndsItsGroups) {
    SmartEvent<int> event;
    const RegistrationPtr held = event.register_([](int) {});
    {
        RegistrationGroupMap<int> map;
        map.addRegistration(1, held);
    }
    EXPECT_FALSE(isActive(held));
}

TEST(RegistrationMapTest, SecondRegistrationUnderAKeyFailsAndTheFirstStays) {
    SmartEvent<int> event;
    RegistrationMap<std::string> map;
    const RegistrationPtr first = event.register_([](int) {});
    const RegistrationPtr second = event.register_([](int) {});
    map.addRegistration("k", first);
    try {
        map.addRegistration("k", second);
        ADD_FAILURE() << "expected InvalidArgumentException";
    } catch (const InvalidArgumentException& e) {
        EXPECT_EQ(e.message(), "An item with the same key has already been added. Key: k");
    }
    map.unregister(std::string("k"));
    EXPECT_FALSE(isActive(first));
    EXPECT_TRUE(isActive(second));  // never filed
}

TEST(RegistrationMapTest, UnregisterByKeyAllAndAbsentKey) {
    SmartEvent<int> event;
    RegistrationMap<int> map;
    const RegistrationPtr a = event.register_([](int) {});
    const RegistrationPtr b = event.register_([](int) {});
    map.addRegistration(1, a);
    map.addRegistration(2, b);
    map.unregister(3);
    EXPECT_TRUE(isActive(a) && isActive(b));
    map.unregister(1);
    EXPECT_FALSE(isActive(a));
    EXPECT_TRUE(isActive(b));
    map.unregister();
    EXPECT_FALSE(isActive(b));
    map.addRegistration(1, event.register_([](int) {}));  // key 1 is free again
}

TEST(RegistrationMapTest, DestroyingTheMapLetsItsRegistrationsLapse) {
    CountingEvent source;
    {
        RegistrationMap<int> map;
        map.addRegistration(1, source.subscribe(0));
        source.event.fire(1);
    }
    source.event.fire(2);
    EXPECT_EQ(source.calls, (std::vector<int>{1}));
}

TEST(SmartEventExtensionTest, RegisterIntoGroupServesEveryArity) {
    SmartEvent<> e0;
    SmartEvent<int> e1;
    SmartEvent<int, std::string> e2;
    SmartEvent<int, std::string, std::string> e3;
    std::vector<std::string> seen;
    auto group = RegistrationGroup::create();
    SmartEventExtension::registerIntoGroup(e0, *group, [&] { seen.push_back("0"); });
    SmartEventExtension::registerIntoGroup(e1, *group, [&](int a) { seen.push_back("1:" + std::to_string(a)); });
    SmartEventExtension::registerIntoGroup(e2, *group,
                                           [&](int a, std::string b) { seen.push_back("2:" + std::to_string(a) + b); });
    SmartEventExtension::registerIntoGroup(
        e3, *group, [&](int a, std::string b, std::string c) { seen.push_back("3:" + std::to_string(a) + b + c); });
    const auto fireAll = [&] {
        e0.fire();
        e1.fire(1);
        e2.fire(2, "x");
        e3.fire(3, "y", "z");
    };
    fireAll();
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "1:1", "2:2x", "3:3yz"}));
    group->unregister();
    fireAll();
    EXPECT_EQ(seen.size(), 4u);
}

TEST(SmartEventExtensionTest, RegisterIntoMapFilesByKeyAndADuplicateLapses) {
    SmartEvent<int, int> event;
    RegistrationMap<std::string> map;
    std::vector<std::string> seen;
    SmartEventExtension::registerIntoMap(event, map, "a", [&](int x, int y) { seen.push_back("a" + std::to_string(x + y)); });
    EXPECT_THROW(SmartEventExtension::registerIntoMap(event, map, "a", [&](int, int) { seen.push_back("dup"); }),
                 InvalidArgumentException);
    event.fire(1, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"a3"}));
    map.unregister(std::string("a"));
    event.fire(1, 2);
    EXPECT_EQ(seen.size(), 1u);
}

TEST(RegistrationCacheTest, PurgeOfEmptyCachesAndHelperDoesNothing) {
    EXPECT_NO_THROW(RegistrationHelper::instance().purge());
    RegistrationCache<int>& cache = RegistrationCache<int>::instance();
    EXPECT_EQ(&cache, &RegistrationCache<int>::instance());
    EXPECT_NO_THROW(cache.purge());
    EXPECT_NO_THROW(RegistrationHelper::instance().purge());  // now runs the cache's purge
}

}  // namespace
