#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/CurrentStateRegistrations.h"
#include "framework/foundation/concurrent/EventFireExecption.h"
#include "framework/foundation/concurrent/SmartEvent.h"
#include "tests/support/EventWatcher.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::concurrent;
using LumTest::EventWatcher;
using LumTest::LogCapture;

constexpr const char* kQueuedRegistration = "Registration during event firing - Queuing Registration";
constexpr const char* kQueuedFire = "Recursive SmartEvent Fire - Queuing Fire";

bool isActive(const RegistrationPtr& registration) {
    const auto* state = dynamic_cast<const RegistrationImplBase*>(registration.get());
    return state != nullptr && !state->pendingRemove();
}

TEST(SmartEventTest, FireWithoutRegistrationsDoesNothingAndLogsNothing) {
    LogCapture log;
    SmartEvent<int> event;
    event.fire(1);
    SmartEvent<> none;
    none.fire();
    EXPECT_TRUE(log.entries().empty());
}

TEST(SmartEventTest, ListenersRunInRegistrationOrderOncePerRegistration) {
    SmartEvent<std::string> event;
    std::vector<std::string> seen;
    const Procedure<std::string> shared = [&](std::string v) { seen.push_back("shared:" + v); };
    const auto r1 = event.register_(shared);
    const auto r2 = event.register_([&](std::string v) { seen.push_back("own:" + v); });
    const auto r3 = event.register_(shared);
    event.fire("x");
    EXPECT_EQ(seen, (std::vector<std::string>{"shared:x", "own:x", "shared:x"}));
}

TEST(SmartEventTest, ReleasedOrEndedRegistrationsAreNotCalledAndOthersAreUnaffected) {
    struct Case {
        const char* name;
        bool release;  // drop the handle instead of unregister
    };
    for (const Case c : {Case{"released", true}, Case{"unregistered", false}}) {
        SCOPED_TRACE(c.name);
        SmartEvent<int> event;
        EventWatcher<int> before(event);
        std::vector<int> gone;
        auto target = event.register_([&](int v) { gone.push_back(v); });
        EventWatcher<int> after(event);
        event.fire(1);
        if (c.release) {
            target.reset();
        } else {
            target->unregister();
            target->unregister();  // a second end changes nothing
        }
        event.fire(2);
        EXPECT_EQ(gone, (std::vector<int>{1}));
        EXPECT_EQ(before.values(), (std::vector<int>{1, 2}));
        EXPECT_EQ(after.values(), (std::vector<int>{1, 2}));
    }
}

TEST(SmartEventTest, ListenerEndingALaterListenerKeepsItFromThisFire) {
    SmartEvent<int> event;
    RegistrationPtr later;
    int laterCalls = 0;
    const auto first = event.register_([&](int) { later->unregister(); });
    later = event.register_([&](int) { ++laterCalls; });
    EventWatcher<int> last(event);
    event.fire(1);
    event.fire(2);
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(last.values(), (std::vector<int>{1, 2}));
}

TEST(SmartEventTest, RegistrationDuringFireIsQueuedAndSeesOnlyLaterValues) {
    LogCapture log;
    SmartEvent<int> event;
    std::vector<RegistrationPtr> added;
    std::vector<std::string> seen;
    const auto adder = event.register_([&](int v) {
        if (v != 1) return;
        added.push_back(event.register_([&](int w) { seen.push_back("a" + std::to_string(w)); }));
        added.push_back(event.register_([&](int w) { seen.push_back("b" + std::to_string(w)); }));
    });
    event.fire(1);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(log.warnings(), (std::vector<std::string>{kQueuedRegistration, kQueuedRegistration}));
    ASSERT_EQ(added.size(), 2u);
    EXPECT_TRUE(isActive(added[0]) && isActive(added[1]));
    event.fire(2);
    event.fire(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"a2", "b2", "a3", "b3"}));
}

TEST(SmartEventTest, ACurrentStateRegistrationIsQueuedAlikeWithoutTheWarningOnlyWhileItsScopeLives) {
    LogCapture log;
    SmartEvent<int> event;
    std::vector<RegistrationPtr> added;
    std::vector<std::string> seen;
    const auto adder = event.register_([&](int v) {
        if (v != 1) return;
        {
            const CurrentStateRegistrations fromCurrentState;
            const CurrentStateRegistrations nested;
            added.push_back(event.register_([&](int w) { seen.push_back("a" + std::to_string(w)); }));
        }
        // The scopes have ended: this one is reported again.
        added.push_back(event.register_([&](int w) { seen.push_back("b" + std::to_string(w)); }));
    });
    event.fire(1);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(log.warnings(), (std::vector<std::string>{kQueuedRegistration}));
    EXPECT_FALSE(CurrentStateRegistrations::active());
    event.fire(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"a2", "b2"}));
}

TEST(SmartEventTest, DeferredRegistrationEndedBeforeItIsAppendedIsNeverCalled) {
    SmartEvent<int> event;
    int calls = 0;
    RegistrationPtr deferred;
    const auto adder = event.register_([&](int v) {
        if (v != 1) return;
        deferred = event.register_([&](int) { ++calls; });
        deferred->unregister();
    });
    LogCapture log;
    event.fire(1);
    event.fire(2);
    EXPECT_EQ(calls, 0);
}

TEST(SmartEventTest, FireDuringFireIsQueuedAndEveryListenerSeesTheValuesInFireOrder) {
    LogCapture log;
    SmartEvent<std::string> event;
    std::vector<std::string> seen;
    const auto r1 = event.register_([&](std::string v) {
        seen.push_back("1" + v);
        if (v == "a") {
            event.fire("b");
            event.fire("c");
        }
    });
    const auto r2 = event.register_([&](std::string v) { seen.push_back("2" + v); });
    event.fire("a");
    EXPECT_EQ(seen, (std::vector<std::string>{"1a", "2a", "1b", "2b", "1c", "2c"}));
    EXPECT_EQ(log.warnings(), (std::vector<std::string>{kQueuedFire, kQueuedFire}));
}

TEST(SmartEventTest, QueueRunsOldestFirstUntilEmptyIncludingActionsQueuedByDeferredFires) {
    LogCapture log;
    SmartEvent<int> event;
    std::vector<int> seen;
    const auto r = event.register_([&](int v) {
        seen.push_back(v);
        if (v == 1) {
            event.fire(2);
            event.fire(3);
        }
        if (v == 2) event.fire(4);
    });
    event.fire(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
}

TEST(SmartEventTest, LongChainOfRefiresRunsWithoutNesting) {
    LogCapture log;  // one warning per refire
    SmartEvent<int> event;
    constexpr int kChain = 20000;
    int last = 0;
    bool ordered = true;
    const auto r = event.register_([&](int v) {
        ordered = ordered && v == last + 1;
        last = v;
        if (v < kChain) event.fire(v + 1);
    });
    event.fire(1);
    EXPECT_EQ(last, kChain);
    EXPECT_TRUE(ordered);
}

TEST(SmartEventTest, DeferredFireKeepsTheSameReferenceArgument) {
    LogCapture log;
    SmartEvent<std::shared_ptr<int>> event;
    const auto first = std::make_shared<int>(1);
    const auto second = std::make_shared<int>(2);
    std::vector<std::shared_ptr<int>> seen;
    const auto r = event.register_([&](std::shared_ptr<int> p) {
        seen.push_back(p);
        if (p == first) event.fire(second);
    });
    event.fire(first);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], second);
}

TEST(SmartEventTest, RegisterOnceRunsForOneDeliveryOnly) {
    SmartEvent<int> event;
    std::vector<int> seen;
    const auto once = event.registerOnce([&](int v) { seen.push_back(v); });
    event.fire(1);
    event.fire(2);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_FALSE(isActive(once));
}

TEST(SmartEventTest, RegisterOnceWhoseCallbackThrowsStaysRegistered) {
    SmartEvent<int> event;
    int calls = 0;
    const auto once = event.registerOnce([&](int) {
        ++calls;
        if (calls == 1) throw InvalidOperationException("first");
    });
    EXPECT_THROW(event.fire(1), InvalidOperationException);
    EXPECT_TRUE(isActive(once));
    event.fire(2);
    event.fire(3);
    EXPECT_EQ(calls, 2);
}

TEST(SmartEventTest, ReleasedOnceRegistrationIsNotCalled) {
    SmartEvent<int> event;
    int calls = 0;
    auto once = event.registerOnce([&](int) { ++calls; });
    const std::weak_ptr<Registration> watch = once;
    once.reset();
    EXPECT_TRUE(watch.expired());  // the wrapper holds its own registration weakly
    event.fire(1);
    EXPECT_EQ(calls, 0);
}

TEST(SmartEventTest, ListenerExceptionsAreGatheredAndReportedAfterTheFire) {
    struct Case {
        const char* name;
        std::vector<bool> throws;  // per listener, in order
    };
    const std::vector<Case> cases = {
        {"none", {false, false, false}},
        {"middle", {false, true, false}},
        {"first and last", {true, false, true}},
        {"all three", {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        SmartEvent<int> event;
        std::vector<std::size_t> called;
        std::vector<RegistrationPtr> regs;
        std::vector<std::string> thrown;
        for (std::size_t i = 0; i < c.throws.size(); ++i) {
            const bool throws = c.throws[i];
            regs.push_back(event.register_([&, i, throws](int) {
                called.push_back(i);
                if (throws) throw InvalidOperationException("e" + std::to_string(i));
            }));
            if (throws) thrown.push_back("e" + std::to_string(i));
        }
        std::exception_ptr caught;
        try {
            event.fire(7);
        } catch (...) {
            caught = std::current_exception();
        }
        EXPECT_EQ(called, (std::vector<std::size_t>{0, 1, 2}));
        if (thrown.empty()) {
            EXPECT_FALSE(caught);
            EXPECT_TRUE(log.entries().empty());
        } else if (thrown.size() == 1) {
            // rethrown unchanged, nothing logged
            try {
                std::rethrow_exception(caught);
            } catch (const InvalidOperationException& e) {
                EXPECT_EQ(e.message(), thrown[0]);
            } catch (...) {
                ADD_FAILURE() << "wrong exception type";
            }
            EXPECT_TRUE(log.entries().empty());
        } else {
            try {
                std::rethrow_exception(caught);
            } catch (const EventFireExecption& e) {
                ASSERT_EQ(e.exceptions().size(), thrown.size());
                std::string expected = "[EventFireExecption: exceptions:\n";
                std::vector<LogCapture::Entry> expectedLog;
                for (std::size_t k = 0; k < thrown.size(); ++k) {
                    EXPECT_EQ(exceptionMessage(e.exceptions()[k]), thrown[k]);
                    const std::string full = "LumEngine::InvalidOperationException: " + thrown[k];
                    EXPECT_EQ(exceptionFullText(e.exceptions()[k]), full);
                    expected += (k > 0 ? "\n" : "") + full;
                    expectedLog.push_back({LogCapture::Level::Error, full});
                    expectedLog.push_back({LogCapture::Level::Exception, thrown[k]});
                }
                EXPECT_EQ(e.toString(), expected + "]");
                EXPECT_STREQ(e.what(), (expected + "]").c_str());
                const auto entries = log.entries();
                ASSERT_EQ(entries.size(), expectedLog.size());
                for (std::size_t k = 0; k < entries.size(); ++k) {
                    EXPECT_EQ(entries[k].level, expectedLog[k].level) << k;
                    EXPECT_EQ(entries[k].text, expectedLog[k].text) << k;
                }
            } catch (...) {
                ADD_FAILURE() << "expected EventFireExecption";
            }
        }
    }
}

TEST(SmartEventTest, ExceptionsRunTheQueueBeforeBeingThrown) {
    LogCapture log;
    SmartEvent<int> event;
    std::vector<int> seen;
    const auto r = event.register_([&](int v) {
        seen.push_back(v);
        if (v == 1) {
            event.fire(2);
            throw InvalidOperationException("outer");
        }
    });
    EXPECT_THROW(event.fire(1), InvalidOperationException);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(SmartEventTest, ExceptionOfADeferredFireLeavesTheOuterFireAfterTheRestOfTheQueue) {
    LogCapture log;
    SmartEvent<int> event;
    std::vector<int> seen;
    const auto r = event.register_([&](int v) {
        seen.push_back(v);
        if (v == 1) {
            event.fire(2);
            event.fire(3);
            throw InvalidArgumentException("outer");  // logged: the deferred one escapes first
        }
        if (v == 2) throw InvalidOperationException("deferred");
    });
    EXPECT_THROW(event.fire(1), InvalidOperationException);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(log.errors(), (std::vector<std::string>{"LumEngine::InvalidArgumentException: outer"}));
    const auto entries = log.entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().level, LogCapture::Level::Exception);
    EXPECT_EQ(entries.back().text, "outer");
    // the event is idle and usable again
    event.fire(5);
    EXPECT_EQ(seen.back(), 5);
}

TEST(SmartEventTest, ClearFromAListenerEndsTheWalkEveryRegistrationAndTheQueue) {
    LogCapture log;
    SmartEvent<int> event;
    std::vector<std::string> seen;
    std::vector<RegistrationPtr> regs;
    RegistrationPtr deferred;
    regs.push_back(event.register_([&](int v) {
        seen.push_back("1:" + std::to_string(v));
        if (v == 1) {
            deferred = event.register_([&](int w) { seen.push_back("d:" + std::to_string(w)); });
            event.fire(2);
            event.clear();
        }
    }));
    regs.push_back(event.register_([&](int v) { seen.push_back("2:" + std::to_string(v)); }));
    event.fire(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"1:1"}));
    for (const auto& reg : regs) EXPECT_FALSE(isActive(reg));
    event.fire(3);
    EXPECT_EQ(seen.size(), 1u);

    // registering again works as on a new event
    EventWatcher<int> fresh(event);
    event.fire(4);
    EXPECT_EQ(fresh.values(), (std::vector<int>{4}));
}

TEST(SmartEventTest, EmptyCallbacksAreNeverCalledAndCauseNoFailure) {
    LogCapture log;
    SmartEvent<int> one;
    SmartEvent<> none;
    const auto a = one.register_(nullptr);
    const auto b = one.registerOnce(nullptr);
    const auto c = none.register_(nullptr);
    const auto d = none.registerOnce(nullptr);
    EXPECT_NO_THROW(one.fire(1));
    EXPECT_NO_THROW(none.fire());
    EXPECT_TRUE(isActive(a));
    EXPECT_FALSE(isActive(b));  // a once-registration ends at the first fire
    EXPECT_TRUE(isActive(c));
    EXPECT_FALSE(isActive(d));
    EXPECT_TRUE(log.entries().empty());
}

TEST(SmartEventTest, NoArgumentEventFollowsTheSameRules) {
    LogCapture log;
    SmartEvent<> event;
    std::vector<std::string> seen;
    RegistrationPtr added;
    const auto first = event.register_([&] {
        seen.push_back("first");
        if (seen.size() == 1) {
            added = event.register_([&] { seen.push_back("added"); });
            event.fire();
        }
    });
    const auto once = event.registerOnce([&] { seen.push_back("once"); });
    EventWatcher<> watcher(event);
    event.fire();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "once", "first", "added"}));
    EXPECT_EQ(watcher.count(), 2u);
    EXPECT_EQ(log.warnings(), (std::vector<std::string>{kQueuedRegistration, kQueuedFire}));
}

TEST(SmartEventTest, RegistrationKeepsTheEventAliveAndTheEventKeepsNoSubscriber) {
    auto subscriber = std::make_shared<int>(3);
    const std::weak_ptr<int> watch = subscriber;
    RegistrationPtr registration;
    {
        SmartEvent<int> event;
        registration = event.register_([subscriber](int) {});
        subscriber.reset();
        EXPECT_FALSE(watch.expired());  // held by the registration's callback
    }
    registration->unregister();  // the event is gone; its core is still valid
    registration.reset();
    EXPECT_TRUE(watch.expired());
}

TEST(SmartEventTest, ListenerMayDestroyThePublisherDuringAFire) {
    auto event = std::make_unique<SmartEvent<int>>();
    int later = 0;
    RegistrationPtr second;
    const auto first = event->register_([&](int) {
        event.reset();
        second.reset();
    });
    second = event->register_([&](int) { ++later; });
    event->fire(1);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(event, nullptr);
}

TEST(SmartEventTest, RegistrationsMayBeMadeAndReleasedOnOtherThreadsWhileTheMainThreadFires) {
    SmartEvent<std::int64_t> event;
    std::atomic<std::int64_t> total{0};
    const auto steady = event.register_([&](std::int64_t v) { total += v; });
    LogCapture log;  // registrations that land during a fire are queued with a warning
    std::atomic<bool> stop{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&] {
            while (!stop) {
                auto reg = event.register_([](std::int64_t) {});
                auto once = event.registerOnce([](std::int64_t) {});
                if (reg) reg->unregister();
                once.reset();
            }
        });
    }
    constexpr std::int64_t kFires = 2000;
    for (std::int64_t i = 1; i <= kFires; ++i) event.fire(i);
    stop = true;
    for (auto& worker : workers) worker.join();
    EXPECT_EQ(total.load(), kFires * (kFires + 1) / 2);
}

}  // namespace
