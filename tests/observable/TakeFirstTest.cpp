/*
 * Checks a view that holds the first element of a source, or nothing while the source is empty.
 * Cases edit the source and compare the order of the logged events, then the content, with the
 * source's element at index 0. Both modes must end with the same content; they differ in how an
 * insertion before the first element is reported. The view can also be read as a single value,
 * which has its own rules for the empty state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/ObservableWindowOps.h"
#include "framework/observable/TakeFirst.h"
#include "tests/observable/SourceChanges.h"
#include "tests/observable/WindowLog.h"
#include "tests/support/SeqShadow.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;
using Names = MutableSeq<std::string>;

// When y is inserted before x, the default mode adds y at 0 and then removes x from 1, so two
// elements exist for a moment. Strict mode removes x first, so the view never exceeds one element
// but is briefly empty. Replacing the first element by update or removal is one = event in both
// modes. A max entry is logged even for edits that leave the first element alone.
TEST(TakeFirstTest, ReportsChangesOfTheFirstElementInItsOrder) {
    const struct {
        const char* name;
        Strings before;
        std::function<void(Names&)> change;
        Strings trail;
        Strings strictTrail;
    } cases[] = {
        {"first element added", {}, [](Names& s) { s.add("x"); }, {"+0:x", "max"}, {"+0:x", "max"}},
        {"insertion before the first", {"x"}, [](Names& s) { s.insert(0, "y"); }, {"+0:y", "-1:x", "max"},
         {"-0:x", "+0:y", "max"}},
        {"the first removed, another follows", {"x", "y"}, [](Names& s) { s.removeAt(0); }, {"=0:y<x", "max"},
         {"=0:y<x", "max"}},
        {"the only element removed", {"x"}, [](Names& s) { s.removeAt(0); }, {"-0:x", "max"}, {"-0:x", "max"}},
        {"the first updated", {"x", "y"}, [](Names& s) { s.update(0, "z"); }, {"=0:z<x", "max"}, {"=0:z<x", "max"}},
        {"another updated", {"x", "y"}, [](Names& s) { s.update(1, "z"); }, {"max"}, {"max"}},
        {"insertion after the first", {"x", "y"}, [](Names& s) { s.insert(1, "z"); }, {"max"}, {"max"}},
        {"cleared", {"x", "y"}, [](Names& s) { s.clear(); }, {"max", "-0:x", "max"}, {"max", "-0:x", "max"}},
        {"two insertions before the first in one batch", {"x"},
         [](Names& s) {
             // The source ends as z, y, x. The batch reports the net change from x to z, so y,
             // first for a moment, does not appear, and max comes before the opening bracket.
             s.bulk([&] {
                 s.insert(0, "y");
                 s.insert(0, "z");
             });
         },
         {"max", "[", "+0:z", "-1:x", "]"}, {"max", "[", "-0:x", "+0:z", "]"}},
    };
    for (const auto& c : cases) {
        for (const bool strict : {false, true}) {
            const auto source = Names::create(c.before);
            const auto first = TakeFirst<std::string>::create(source, strict);
            LumTest::SeqShadow<std::string> shadow(first);
            LumTest::WindowLog<std::string> log(*first, *first);
            c.change(*source);
            EXPECT_EQ(log.trail, strict ? c.strictTrail : c.trail) << c.name << (strict ? " strict" : "");
            const Strings expected = source->count() == 0 ? Strings{} : Strings{source->get(0)};
            EXPECT_EQ(shadow.content(), expected) << c.name;
        }
    }
}

TEST(TakeFirstTest, ReadsAsASingleValue) {
    const auto source = MutableSeq<std::shared_ptr<int>>::create();
    const SingleSeqPtr<std::shared_ptr<int>> first = Observable::takeFirst(source);
    // Starts non-null so that the check below can tell a cleared output from an untouched one.
    std::shared_ptr<int> out = std::make_shared<int>(9);
    EXPECT_FALSE(first->tryGetContent(out));
    EXPECT_EQ(out, nullptr);
    EXPECT_FALSE(SingleSeqExtension::hasContent(*first));
    // A try block is used because the message is checked as well as the type; ADD_FAILURE covers
    // the case where nothing is thrown.
    try {
        (void)first->content();
        ADD_FAILURE() << "nothing thrown";
    } catch (const LumException& e) {
        EXPECT_EQ(e.message(), "Empty sequence!");
    }

    const auto one = std::make_shared<int>(1);
    source->add(one);
    source->add(std::make_shared<int>(2));
    EXPECT_TRUE(first->tryGetContent(out));
    // Pointers are compared, so this must be the very object added, not an equal number.
    EXPECT_EQ(out, one);
    EXPECT_EQ(first->content(), one);
    EXPECT_EQ(first->count(), 1);
    EXPECT_TRUE(SingleSeqExtension::hasContent(*first));
}

TEST(TakeFirstTest, FollowsEveryKindOfSourceChangeSinglyAndInOneBatch) {
    for (const auto& c : LumTest::everyKindOfSourceChange()) {
        for (const bool strict : {false, true}) {
            for (const bool inBulk : {false, true}) {
                const std::string label =
                    std::string(c.name) + (strict ? " strict" : "") + (inBulk ? " in bulk" : " singly");
                const auto source = MutableSeq<int>::create(c.before);
                const auto first = Observable::takeFirst(source, strict);
                LumTest::SeqShadow<int> shadow(first);
                if (inBulk) {
                    source->bulk([&] { c.change(*source); });
                } else {
                    c.change(*source);
                }
                const std::vector<int> expected =
                    source->count() == 0 ? std::vector<int>{} : std::vector<int>{source->get(0)};
                EXPECT_EQ(shadow.content(), expected) << label;
                EXPECT_EQ(shadow.mirror(), expected) << label;
                // The one batch is expected even for edits that leave the first element alone,
                // such as an append to six elements.
                EXPECT_EQ(shadow.batches(), inBulk ? 1 : 0) << label;
            }
        }
    }
}

}  // namespace
