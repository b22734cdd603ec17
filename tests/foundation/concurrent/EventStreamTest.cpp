#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/EventStream.h"
#include "framework/foundation/concurrent/EventStreamExtension.h"
#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/concurrent/Generator.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/foundation/concurrent/RegistrationGroup.h"
#include "framework/foundation/concurrent/RegistrationGroupMap.h"
#include "framework/foundation/scheduler/SchedulerFactory.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ManualScheduler.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::concurrent;
using Ints = std::vector<int>;
using IntStream = EventStream<int>;

class EventStreamTest : public ::testing::Test {
protected:
    // A handler that appends what it sees, tagged.
    Procedure<int> recorder(const std::string& tag) {
        return [this, tag](int v) { trail.push_back(tag + std::to_string(v)); };
    }

    Generator<int> generator;
    std::shared_ptr<IntStream> stream = generator.stream();
    std::vector<std::string> trail;
};

TEST_F(EventStreamTest, WeakHandlersRunBeforeStrongOnesWhichRunInOrderAdded) {
    const Procedure<int> s = recorder("s");
    stream->handle(s);
    const RegistrationPtr weak = stream->handleWeak(recorder("w"));
    stream->handle(recorder("t"));
    stream->handle(s);  // twice: called twice
    generator.push(1);
    EXPECT_EQ(trail, (std::vector<std::string>{"w1", "s1", "t1", "s1"}));

    trail.clear();
    stream->unhandle(s);              // one of the two
    stream->unhandle(recorder("x"));  // never attached: no change
    generator.push(2);
    EXPECT_EQ(trail, (std::vector<std::string>{"w2", "s2", "t2"}));
    EXPECT_EQ(generator.stream(), stream);
}

TEST_F(EventStreamTest, WeakHandlerLastsAsLongAsItsRegistrationIsKept) {
    RegistrationPtr kept = stream->handleWeak(recorder("kept"));
    (void)stream->handleWeak(recorder("dropped"));
    generator.push(1);
    kept.reset();
    generator.push(2);
    EXPECT_EQ(trail, std::vector<std::string>{"kept1"});
}

TEST_F(EventStreamTest, DisposeSilencesEveryHandlerAndTheStreamCanBeUsedAgain) {
    stream->handle(recorder("s"));
    const RegistrationPtr weak = stream->handleWeak(recorder("w"));
    generator.dispose();
    generator.push(1);
    EXPECT_TRUE(trail.empty());

    stream->handle(recorder("again"));
    const RegistrationPtr weakAgain = stream->handleWeak(recorder("weakAgain"));
    generator.push(2);
    EXPECT_EQ(trail, (std::vector<std::string>{"weakAgain2", "again2"}));
}

TEST_F(EventStreamTest, HandlerExceptionsStopTheHandlersBehindThem) {
    // A strong handler's exception stops the strong handlers behind it.
    stream->handle(recorder("a"));
    stream->handle([](int) { throw InvalidOperationException("strong failed"); });
    stream->handle(recorder("b"));
    EXPECT_THROW(generator.push(1), InvalidOperationException);
    EXPECT_EQ(trail, std::vector<std::string>{"a1"});

    // A weak handler's exception keeps the value from every strong handler.
    trail.clear();
    const RegistrationPtr failing = stream->handleWeak([](int) { throw InvalidArgumentException("weak failed"); });
    EXPECT_THROW(generator.push(2), InvalidArgumentException);
    EXPECT_TRUE(trail.empty());
}

TEST_F(EventStreamTest, PushFromAStrongHandlerIsDeliveredAtOnce) {
    stream->handle([&](int v) {
        trail.push_back("outer" + std::to_string(v));
        if (v == 1) generator.push(2);
    });
    stream->handle(recorder("after"));
    generator.push(1);
    EXPECT_EQ(trail, (std::vector<std::string>{"outer1", "outer2", "after2", "after1"}));
}

TEST_F(EventStreamTest, MapFilterAndGroupedDeriveStreams) {
    Ints mapped, odd;
    std::vector<Ints> pairs;
    stream->map([](int x) { return x + 1; })->handle([&](int v) { mapped.push_back(v); });
    stream->filter([](int x) { return x % 2 != 0; })->handle([&](int v) { odd.push_back(v); });
    auto impl = std::dynamic_pointer_cast<EventStreamImpl<int>>(stream);
    ASSERT_NE(impl, nullptr);
    impl->grouped(2)->handle([&](Ints group) { pairs.push_back(std::move(group)); });
    EXPECT_THROW((void)impl->grouped(0), ArgumentOutOfRangeException);

    for (int v : {1, 2, 3}) generator.push(v);
    EXPECT_EQ(mapped, (Ints{2, 3, 4}));
    EXPECT_EQ(odd, (Ints{1, 3}));
    EXPECT_EQ(pairs, std::vector<Ints>{(Ints{1, 2})});  // 3 waits for a partner
    generator.push(4);
    EXPECT_EQ(pairs, (std::vector<Ints>{{1, 2}, {3, 4}}));

    // Operators chain on derived streams, which live as long as their source.
    Ints chained;
    stream->map([](int x) { return std::to_string(x * 10); })
        ->map([](const std::string& s) { return static_cast<int>(s.size()); })
        ->handle([&](int v) { chained.push_back(v); });
    generator.push(5);
    EXPECT_EQ(chained, (Ints{2}));
}

TEST_F(EventStreamTest, GroupByAnnouncesEachKeyBeforeItsFirstValue) {
    using Announcement = std::shared_ptr<KeyValuePairCV<bool, std::shared_ptr<IntStream>>>;
    auto impl = std::dynamic_pointer_cast<EventStreamImpl<int>>(stream);
    ASSERT_NE(impl, nullptr);
    std::vector<bool> keys;
    Ints oddValues, evenValues;
    impl->groupBy([](int x) { return x % 2 != 0; })->handle([&](Announcement group) {
        keys.push_back(group->Key());
        Ints& target = group->Key() ? oddValues : evenValues;
        group->Value()->handle([&target](int v) { target.push_back(v); });
    });
    for (int v : {1, 2, 3}) generator.push(v);
    EXPECT_EQ(keys, (std::vector<bool>{true, false}));
    EXPECT_EQ(oddValues, (Ints{1, 3}));
    EXPECT_EQ(evenValues, (Ints{2}));
}

TEST_F(EventStreamTest, FlatmapFollowsInnerStreamsAndSuccessfulFutures) {
    // Over streams: each value attaches the result to the stream it maps to.
    Generator<std::string> inner;
    std::vector<std::string> words;
    stream->flatmap([&](int) { return inner.stream(); })->handle([&](std::string w) { words.push_back(w); });
    inner.push("before");
    generator.push(1);
    inner.push("after");
    EXPECT_EQ(words, std::vector<std::string>{"after"});

    // Over futures: successes arrive when they complete, failures never.
    LumTest::LogCapture log;
    Generator<int> source;
    std::vector<Promise<int>> promises(3);
    Ints results;
    source.stream()
        ->flatmap([&](int i) { return promises[static_cast<std::size_t>(i)].future(); })
        ->handle([&](int v) { results.push_back(v); });
    promises[0].resolve(10);  // completed before the value
    source.push(0);
    source.push(1);
    source.push(2);
    promises[2].resolve(30);
    promises[1].reject("lost");
    EXPECT_EQ(results, (Ints{10, 30}));
}

TEST_F(EventStreamTest, FilteredHandlersCanBeDetachedOrHeldWeakly) {
    const UnsubscribeAction unsubscribe =
        IntStream::handleWithFilter(stream, [](int x) { return x > 1; }, recorder("strong"));
    RegistrationPtr weak = IntStream::handleWeakWithFilter(stream, [](int x) { return x < 3; }, recorder("weak"));
    for (int v : {1, 2, 3}) generator.push(v);
    EXPECT_EQ(trail, (std::vector<std::string>{"weak1", "weak2", "strong2", "strong3"}));

    trail.clear();
    unsubscribe();
    weak.reset();
    generator.push(2);
    EXPECT_TRUE(trail.empty());
    EXPECT_THROW((void)IntStream::handleWithFilter(nullptr, [](int) { return true; }, recorder("x")),
                 ArgumentNullException);
}

TEST_F(EventStreamTest, WithCleanUpRunsAfterTheHandlersAndJoinKeepsPushOrder) {
    const auto cleaned = IntStream::withCleanUp(stream, recorder("cleanup"));
    cleaned->handle(recorder("handler"));
    generator.push(1);
    EXPECT_EQ(trail, (std::vector<std::string>{"handler1", "cleanup1"}));

    cleaned->handle([](int v) {
        if (v == 2) throw InvalidOperationException("handler failed");
    });
    trail.clear();
    EXPECT_THROW(generator.push(2), InvalidOperationException);
    EXPECT_EQ(trail, std::vector<std::string>{"handler2"});  // no clean-up for 2

    struct Shape {
        virtual ~Shape() = default;
        virtual std::string name() const = 0;
    };
    struct Circle : Shape {
        std::string name() const override { return "circle"; }
    };
    struct Square : Shape {
        std::string name() const override { return "square"; }
    };
    Generator<std::shared_ptr<Circle>> p;
    Generator<std::shared_ptr<Shape>> q;
    const auto joined = EventStream<std::shared_ptr<Circle>>::join<std::shared_ptr<Shape>>(p.stream(), {q.stream()});
    std::vector<std::string> shapes;
    joined->handle([&](std::shared_ptr<Shape> s) { shapes.push_back(s->name()); });
    p.push(std::make_shared<Circle>());
    q.push(std::make_shared<Square>());
    p.push(std::make_shared<Circle>());
    EXPECT_EQ(shapes, (std::vector<std::string>{"circle", "square", "circle"}));
}

TEST_F(EventStreamTest, AwaitMessageTakesTheFirstLaterValueAndThenLetsGo) {
    generator.push(1);  // before the call: not seen
    const Future<int> first = IntStream::awaitMessage(stream);
    EXPECT_FALSE(first.isCompleted());
    generator.push(2);
    generator.push(3);
    EXPECT_EQ(first.value(), 2);

    int asked = 0;
    const Future<int> big = IntStream::awaitMessageWithFilter(stream, [&](int x) {
        ++asked;
        return x > 5;
    });
    for (int v : {3, 7, 9}) generator.push(v);
    EXPECT_EQ(big.value(), 7);
    EXPECT_EQ(asked, 2);  // detached once resolved: 9 was never looked at
}

class EventStreamTimeoutTest : public EventStreamTest {
protected:
    void SetUp() override {
        scheduler::SchedulerFactory::resetForTests();
        Futures::resetSchedulerForTests();
        scheduler::SchedulerFactory::setConstructor(
            [this]() -> std::shared_ptr<scheduler::IScheduler> { return timer; });
    }
    void TearDown() override {
        Futures::resetSchedulerForTests();
        scheduler::SchedulerFactory::resetForTests();
    }

    std::shared_ptr<LumTest::ManualScheduler> timer = std::make_shared<LumTest::ManualScheduler>();
};

TEST_F(EventStreamTimeoutTest, TimeOutFailsOnlyTheReturnedFuture) {
    LumTest::LogCapture log;
    int asked = 0;
    const Future<int> timed = IntStream::awaitMessageWithFilter(
        stream,
        [&](int x) {
            ++asked;
            return x > 5;
        },
        1.0f);
    std::string failure;
    timed.onFailure([&](std::exception_ptr e) { failure = exceptionMessage(e); });
    timer->frameTick(0.5f);
    EXPECT_FALSE(timed.isCompleted());
    timer->frameTick(0.5f);
    ASSERT_TRUE(timed.isFailure());
    EXPECT_THAT(failure, ::testing::EndsWith(" timeout after 1 seconds."));

    // The wait goes on: a late match completes the inner future only, which
    // then detaches its handler.
    generator.push(7);
    generator.push(8);
    EXPECT_TRUE(timed.isFailure());
    EXPECT_EQ(asked, 1);

    // A value in time wins.
    const Future<int> inTime = IntStream::awaitMessage(stream, 2.5f);
    generator.push(4);
    timer->frameTick(3.0f);
    EXPECT_EQ(inTime.value(), 4);
    EXPECT_TRUE(log.warnings().empty());
}

TEST_F(EventStreamTest, PushUnsafeChecksTheValueType) {
    stream->handle([&](int v) { trail.push_back(std::to_string(v)); });
    generator.pushUnsafe(std::any(5));
    generator.pushUnsafe(std::any());
    EXPECT_THROW(generator.pushUnsafe(std::any(std::string("5"))), InvalidCastException);
    EXPECT_THROW(generator.pushUnsafe(std::any(5L)), InvalidCastException);
    EXPECT_EQ(trail, (std::vector<std::string>{"5", "0"}));
}

TEST_F(EventStreamTest, ExtensionFilesWeakHandlersInGroups) {
    RegistrationGroup group;
    EventStreamExtension::registerIntoGroup(stream, group, recorder("all"));
    EventStreamExtension::registerIntoGroup(stream, group, [](int x) { return x == 2; }, recorder("two"));
    RegistrationGroupMap<std::string> byKey;
    EventStreamExtension::registerIntoGroupMap(stream, byKey, "k", recorder("k"));
    EventStreamExtension::registerIntoGroupMap(stream, byKey, "j", recorder("j"));

    generator.push(2);
    EXPECT_EQ(trail, (std::vector<std::string>{"all2", "two2", "k2", "j2"}));

    trail.clear();
    group.unregister();
    byKey.unregister("k");
    generator.push(2);
    EXPECT_EQ(trail, std::vector<std::string>{"j2"});
}

}  // namespace
