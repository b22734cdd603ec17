/*
 * Checks views that fill a list up to a given count with made-up elements, on the left or on the
 * right. As the source grows, its elements take the place of paddings; as it shrinks below the
 * count, the padding function is called for new ones. The tests attach a shadow to the finished
 * view, change the source, then compare the recorded events and the resulting content. Distinct
 * padding values show which padding went and which was made, so the order of calls to the padding
 * function matters to the expected strings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/CVRange.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/ObservablePadOps.h"
#include "framework/observable/PaddedSeq.h"
#include "tests/observable/SourceChanges.h"
#include "tests/support/SeqShadow.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;
using Ints = std::vector<int>;
using Words = MutableSeq<std::string>;

// Makes "p1", "p2", ... so each padding element can be told apart.
struct Pads {
    int made = 0;
    // The returned function keeps a pointer to this object, so a Pads must outlive the views that
    // may call it. The tests declare it before the view for that reason.
    [[nodiscard]] std::function<std::string()> fn() {
        return [this] { return "p" + std::to_string(++made); };
    }
};

TEST(PaddedSeqTest, FollowsEveryKindOfSourceChangeSinglyAndInOneBatch) {
    for (const auto& c : LumTest::everyKindOfSourceChange()) {
        for (const std::int32_t padTo : {0, 3, 6, 9}) {
            for (const bool left : {false, true}) {
                for (const bool inBulk : {false, true}) {
                    const auto source = MutableSeq<int>::create(c.before);
                    int made = 0;
                    const auto pad = [&made] { return -(++made); };  // source elements are positive
                    const auto view = left ? Observable::padLeft(source, pad, padTo)
                                           : Observable::padRight(source, pad, padTo);
                    LumTest::SeqShadow<int> shadow(view);
                    if (inBulk) {
                        source->bulk([&] { c.change(*source); });
                    } else {
                        c.change(*source);
                    }
                    const std::string label = std::string(c.name) + " padded to " + std::to_string(padTo) +
                                              (left ? " on the left" : " on the right") +
                                              (inBulk ? " in bulk" : " singly");
                    const Ints shown = shadow.content();
                    EXPECT_EQ(shadow.mirror(), shown) << label;
                    EXPECT_EQ(view->count(), std::max(padTo, source->count())) << label;
                    // The checks below step through the view by the source's size. With a shorter
                    // view the unsigned subtraction would wrap and the iterators would leave the
                    // vector, so record the failure and go on to the next combination.
                    if (shown.size() < source->items().size()) {
                        ADD_FAILURE() << "shorter than its source: " << label;
                        continue;
                    }
                    // On the left the source starts after the paddings: 6 shown and 4 in the
                    // source puts its first element at 2.
                    const auto firstSource =
                        shown.begin() + (left ? static_cast<std::ptrdiff_t>(shown.size() - source->items().size()) : 0);
                    EXPECT_EQ(Ints(firstSource, firstSource + source->count()), source->items()) << label;
                    // Source values may repeat, but a negative value is a padding and must appear
                    // once, so no padding is shown twice.
                    EXPECT_TRUE(std::all_of(shown.begin(), shown.end(), [&](int v) {
                        return v >= 0 || std::count(shown.begin(), shown.end(), v) == 1;
                    })) << label;
                    Ints walked;
                    for (const int v : Observable::asEnumerable(*view)) walked.push_back(v);
                    EXPECT_EQ(walked, shown) << label;
                    // Paddings made or dropped because of a batch arrive after it as single
                    // events, so they must not add a second batch to the count.
                    EXPECT_EQ(shadow.batches(), inBulk ? 1 : 0) << label;
                }
            }
        }
    }
}

TEST(PaddedSeqTest, TakesTheFirstPaddingAndMakesNewOnesAtTheEnd) {
    const struct {
        const char* name;
        // Paddings on the left shift the source's positions. With two paddings before {x, y},
        // adding z at source position 2 shows as +4:z, and then the padding at 0 goes.
        bool left;
        Strings items;
        std::int32_t padTo;
        std::function<void(Words&)> change;
        // Events in order, with positions in the view: +2:z is z added at 2, -3:p1 is p1 removed
        // from 3, =0:w<x is w replacing x at 0, and the brackets enclose a batch. The source's own
        // event comes before the padding's.
        Strings trail;
        Strings shows;
    } cases[] = {
        {"right: an addition takes the first padding", false, {"x", "y"}, 4, [](Words& s) { s.insert(2, "z"); },
         {"+2:z", "-3:p1"}, {"x", "y", "z", "p2"}},
        {"right: a removal makes a padding after the last", false, {"x", "y"}, 4,
         [](Words& s) {
             // The addition uses up p1 and leaves x, y, z, p2. The removal then makes p3 at the
             // end: a padding once dropped is not brought back.
             s.insert(2, "z");
             s.removeAt(2);
         },
         {"+2:z", "-3:p1", "-2:z", "+3:p3"}, {"x", "y", "p2", "p3"}},
        {"left: an addition takes the padding at position 0", true, {"x", "y"}, 4, [](Words& s) { s.add("z"); },
         {"+4:z", "-0:p1"}, {"p2", "x", "y", "z"}},
        {"left: a removal makes a padding just before the source", true, {"x", "y"}, 4,
         [](Words& s) { s.removeAt(0); }, {"-2:x", "+2:p3"}, {"p1", "p2", "p3", "y"}},
        {"an update passes through and pads nothing", false, {"x", "y"}, 4, [](Words& s) { s.update(0, "w"); },
         {"=0:w<x"}, {"w", "y", "p1", "p2"}},
        {"a long source passes its changes through", false, {"a", "b", "c", "d"}, 3,
         [](Words& s) {
             // Five elements, then four, then three: the source never falls below the count of 3,
             // so no padding is made.
             s.add("e");
             s.removeAt(0);
             s.removeAt(0);
         },
         {"+4:e", "-0:a", "-0:b"}, {"c", "d", "e"}},
        {"until a removal brings it below the count", false, {"a", "b", "c"}, 3, [](Words& s) { s.removeAt(1); },
         {"-1:b", "+2:p1"}, {"a", "c", "p1"}},
        {"a batch first, then the padding's net change", false, {"a", "b", "c", "d", "e"}, 4,
         [](Words& s) { s.bulk([&] {
             // Five elements drop to two against a count of 4. The shortfall is worked out once
             // the batch is over, so p1 and p2 are added after the closing bracket, not between
             // the removals.
             s.removeAt(0);
             s.removeAt(0);
             s.removeAt(0);
         }); },
         {"[", "-0:a", "-0:b", "-0:c", "]", "+2:p1", "+3:p2"}, {"d", "e", "p1", "p2"}},
        {"a batch that restores the count pads nothing", false, {"x", "y"}, 4, [](Words& s) { s.bulk([&] {
             s.add("z");
             s.removeAt(0);
         }); },
         {"[", "+2:z", "-0:x", "]"}, {"y", "z", "p1", "p2"}},
        {"no padding to a count of 0", true, {}, 0, [](Words& s) { s.add("a"); }, {"+0:a"}, {"a"}},
        {"nor to a negative count", false, {"a"}, -2, [](Words& s) { s.removeAt(0); }, {"-0:a"}, {}},
    };
    for (const auto& c : cases) {
        Pads pads;
        const auto source = Words::create(c.items);
        const auto view = c.left ? Observable::padLeft(source, pads.fn(), c.padTo)
                                 : Observable::padRight(source, pads.fn(), c.padTo);
        // Attached after the build, so the trail starts with the change and leaves out the first
        // paddings.
        LumTest::SeqShadow<std::string> shadow(view);
        c.change(*source);
        EXPECT_EQ(shadow.trail(), c.trail) << c.name;
        EXPECT_EQ(shadow.content(), c.shows) << c.name;
    }
}

TEST(PaddedSeqTest, BuildsItsPaddingWithoutEvents) {
    Pads pads;
    const auto source = Words::create({"x", "y"});
    int sourceEvents = 0;
    const auto reg = Observable::onAnyChange(source, [&] { ++sourceEvents; });
    const auto right = Observable::padRight(source, pads.fn(), 4);
    // Both views draw on the same counter. The right one has taken p1 and p2, so the single
    // padding needed here is p3.
    const auto left = Observable::padLeft(source, pads.fn(), 3);
    EXPECT_EQ(LumTest::SeqShadow<std::string>(right).content(), (Strings{"x", "y", "p1", "p2"}));
    EXPECT_EQ(LumTest::SeqShadow<std::string>(left).content(), (Strings{"p3", "x", "y"}));
    EXPECT_EQ(sourceEvents, 0);
}

TEST(PaddedSeqTest, AThrowingPaddingFunctionFailsTheBuildOrTheChange) {
    int allowed = 2;
    const auto pad = [&allowed]() -> std::string {
        if (allowed-- <= 0) throw InvalidOperationException("no more padding");
        return "p";
    };
    EXPECT_THROW((void)Observable::padRight(Words::create(), pad, 3), InvalidOperationException);

    // One padding is enough to build {a, p}. Removing a then needs a second, and the exception
    // passes through removeAt to the caller, after the source has changed and the view has dropped
    // a. The view is left with one element, below its count of 2.
    allowed = 1;
    const auto source = Words::create({"a"});
    const auto view = Observable::padRight(source, pad, 2);
    LumTest::SeqShadow<std::string> shadow(view);
    EXPECT_THROW(source->removeAt(0), InvalidOperationException);
    EXPECT_EQ(source->count(), 0);  // the source's change stands
    EXPECT_EQ(shadow.content(), (Strings{"p"}));
    EXPECT_EQ(shadow.mirror(), shadow.content());
}

TEST(PaddedSeqTest, PositionsOutsideTheViewFail) {
    Pads pads;
    const auto view = Observable::padRight(Words::create({"a"}), pads.fn(), 3);
    for (const std::int32_t idx : {-1, 3, 4}) {
        EXPECT_THROW((void)view->get(idx), ArgumentOutOfRangeException) << idx;
    }
    using Padded = PaddedSeq<std::string, std::string, std::string>;
    EXPECT_THROW((void)Padded::create(nullptr, pads.fn(), 1, false), ArgumentNullException);
    EXPECT_THROW((void)Padded::create(Words::create(), nullptr, 1, false), ArgumentNullException);
}

struct Item {
    explicit Item(std::string n) : name(std::move(n)) {}
    virtual ~Item() = default;
    std::string name;
};
struct Tower : Item {
    using Item::Item;
};
// Shares a base with Tower but is not convertible to it, so a view over both has to show the base
// type.
struct Placeholder : Item {
    Placeholder() : Item("-") {}
};

TEST(PaddedSeqTest, SourceAndPaddingOfDifferentTypesShowAsTheirCommonBase) {
    using ItemPtr = std::shared_ptr<const Item>;
    const auto towers = MutableSeq<std::shared_ptr<const Tower>>::create({std::make_shared<const Tower>("t1")});
    const auto view =
        Observable::padLeft<ItemPtr>(towers, [] { return std::make_shared<const Placeholder>(); }, 3);
    static_assert(std::is_same_v<decltype(view), const SeqPtr<ItemPtr>>);
    const auto names = [&] {
        Strings out;
        for (const ItemPtr& item : Observable::asEnumerable(*view)) out.push_back(item->name);
        return out;
    };
    EXPECT_EQ(names(), (Strings{"-", "-", "t1"}));
    towers->add(std::make_shared<const Tower>("t2"));
    EXPECT_EQ(names(), (Strings{"-", "t1", "t2"}));

    // One element type: the view keeps it.
    const auto same = Observable::padRight(towers, [] { return std::make_shared<const Tower>("spare"); }, 3);
    static_assert(std::is_same_v<decltype(same), const SeqPtr<std::shared_ptr<const Tower>>>);
    // The source holds t1 and t2 by now, so a count of 3 leaves position 2 as the one padding.
    EXPECT_EQ(same->get(2)->name, "spare");
}

TEST(PaddedSeqTest, DroppingTheViewEndsItsSubscriptionAndItKeepsItsSource) {
    Pads pads;
    auto source = Words::create({"a"});
    auto view = Observable::padRight(source, pads.fn(), 3);
    const std::weak_ptr<Seq<std::string>> weakView = view;
    view.reset();
    EXPECT_TRUE(weakView.expired());
    // Going from one element to none would call for another padding if the dropped view were still
    // subscribed, and made would rise above the 2 from the build.
    source->removeAt(0);
    source->bulk([&] { source->add("b"); });
    EXPECT_EQ(pads.made, 2);  // the build's only

    const std::weak_ptr<Words> weakSource = source;
    view = Observable::padRight(source, pads.fn(), 2);
    source.reset();
    EXPECT_FALSE(weakSource.expired());
    EXPECT_EQ(view->get(0), "b");
}

}  // namespace
