/*
 * Checks how an aggregator over a base list folds edits into net changes and what a commit then
 * does. Edits address positions in the edited sequence and are held back until commit or
 * fireRemoveFirstCommit, which bring the base list up to date, report each net change to a handler
 * and start the aggregator afresh. The tests read its state through toString, which shows the
 * folded runs, and printDebug, which shows the trail of calls. They cover fixed scripts, generated
 * edits, failing listeners and positions out of range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/EventFireExecption.h"
#include "framework/observable/ListChangeAggregator.h"
#include "tests/observable/RecordingHandler.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;
using Aggregator = ListChangeAggregator<std::string>;

struct Script {
    const char* name;
    Strings base;
    std::function<void(Aggregator&)> edits;
    std::string runs;  // the chain's text after the edits
    // O(n) stands for n untouched base elements, U for an update, A for an addition and R for a
    // removal; the number after it is the length of the edited sequence up to the end of that run.
    // " -> O(1) 1 -> U 2 -> O(1) 3" is three elements with the middle one replaced. A removal
    // takes no room, so R repeats the number before it.
    Strings reports;   // what commit reports
    // The reports of fireRemoveFirstCommit, where removals precede all else, so their positions
    // can differ from those in reports.
    Strings strictReports;
};

std::vector<Script> scripts() {
    return {
        {"a removal then an insertion at its place becomes an update", {"x", "y", "z"},
         [](Aggregator& g) {
             // The removal leaves an R run where y was; inserting at the same place turns it into
             // a U, so the handler hears of one change, not two.
             g.removeAt(1);
             g.insert(1, "w");
         },
         " -> O(1) 1 -> U 2 -> O(1) 3", {"=1:w<y"}, {"=1:w<y"}},
        {"an insertion removed again leaves nothing", {"x", "y", "z"},
         [](Aggregator& g) {
             g.insert(1, "w");
             g.removeAt(1);
         },
         " -> O(1) 1 -> O(2) 3", {}, {}},
        {"two updates of one element give one", {"x"},
         [](Aggregator& g) {
             g.update(0, "a");
             g.update(0, "b");
         },
         " -> U 1", {"=0:b<x"}, {"=0:b<x"}},
        {"removeLast then append replaces the last element", {"x", "y", "z"},
         [](Aggregator& g) {
             g.removeLast();
             g.append("w");
         },
         " -> O(2) 2 -> U 3", {"=2:w<z"}, {"=2:w<z"}},
        {"an insertion into an empty list appends", {}, [](Aggregator& g) { g.insert(0, "v"); }, " -> A 1", {"+0:v"},
         {"+0:v"}},
        {"clear drops additions and removes every base element", {"x", "y"},
         [](Aggregator& g) {
             g.append("z");
             g.clear();
         },
         " -> R 0 -> R 0", {"-0:x", "-0:y"}, {"-0:x", "-0:y"}},
        {"strict commit reports the removal first", {"a", "b", "c", "d", "e"},
         [](Aggregator& g) {
             // [a b c d e] becomes [z a b c d]. In order of position z goes in first, which pushes
             // e to 5 before it is removed; with removals first e still stands at 4, and z
             // follows.
             g.removeLast();
             g.prepend("z");
         },
         " -> A 1 -> O(4) 5 -> R 5", {"+0:z", "-5:e"}, {"-4:e", "+0:z"}},
        {"removeFirst then append", {"x", "y"},
         [](Aggregator& g) {
             g.removeFirst();
             g.append("w");
         },
         " -> R 0 -> O(1) 1 -> A 2", {"-0:x", "+1:w"}, {"-0:x", "+1:w"}},
        {"an updated addition stays an addition", {"x"},
         [](Aggregator& g) {
             g.append("a");
             g.update(1, "b");
         },
         " -> O(1) 1 -> A 2", {"+1:b"}, {"+1:b"}},
        {"removing an updated element removes the base element", {"x", "y"},
         [](Aggregator& g) {
             // The new value "a" never reached the base list, so the report names x, the value the
             // base still holds.
             g.update(0, "a");
             g.removeAt(0);
         },
         " -> R 0 -> O(1) 1", {"-0:x"}, {"-0:x"}},
        {"an insertion before an addition", {},
         [](Aggregator& g) {
             g.append("a");
             g.insert(0, "b");
         },
         " -> A 1 -> A 2", {"+0:b", "+1:a"}, {"+0:b", "+1:a"}},
        {"removeFirst after a prepend removes the addition", {"x"},
         [](Aggregator& g) {
             g.prepend("a");
             g.removeFirst();
         },
         " -> O(1) 1", {}, {}},
    };
}

TEST(ListChangeAggregatorTest, FoldsEditsIntoNetChanges) {
    for (const Script& s : scripts()) {
        for (const bool strict : {false, true}) {
            // Each commit leaves its list changed, so both commit modes need a copy of their own
            // to start from.
            Strings base = s.base;
            Aggregator g(base);
            s.edits(g);
            EXPECT_EQ(g.toString(), s.runs) << s.name;
            LumTest::RecordingHandler<std::string> handler(base);
            if (strict) {
                g.fireRemoveFirstCommit(handler);
            } else {
                g.commit(handler);
            }
            EXPECT_EQ(handler.trail, strict ? s.strictReports : s.reports) << s.name << (strict ? " strict" : "");
            // The base list went where the reports lead, and the aggregator
            // describes it afresh.
            EXPECT_EQ(base, handler.mirror) << s.name;
            // After the commit the aggregator must describe the new base as a single untouched
            // run, with a trail holding only the reset line. Even an empty list keeps its run, as
            // O(0) 0.
            EXPECT_EQ(g.count(), static_cast<std::int32_t>(base.size())) << s.name;
            EXPECT_EQ(g.toString(), " -> O(" + std::to_string(base.size()) + ") " + std::to_string(base.size()))
                << s.name;
            EXPECT_EQ(g.printDebug(), "reset: " + std::to_string(base.size())) << s.name;
        }
    }
}

// A small generator of our own, so every run edits the same way.
class XorShift {
public:
    // Returns a number from 0 to bound - 1; bound must not be zero, because it is the divisor. The
    // shifts on an unsigned 32-bit state drop the overflowing bits, and the step never turns a
    // non-zero state into zero, so the sequence cannot get stuck there.
    std::uint32_t next(std::uint32_t bound) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ % bound;
    }

private:
    std::uint32_t state_ = 2463534242u;
};

TEST(ListChangeAggregatorTest, AnyEditSeriesCommitsToTheEditedContent) {
    XorShift rng;
    int fresh = 0;
    for (int round = 0; round < 300; ++round) {
        Strings base;
        const std::uint32_t size = rng.next(6);
        for (std::uint32_t i = 0; i < size; ++i) base.push_back("b" + std::to_string(i));
        // A plain vector gets the same edits in the simplest way and serves as the expected
        // result.
        Strings model = base;
        Aggregator g(base);
        const std::uint32_t edits = 1 + rng.next(8);
        for (std::uint32_t e = 0; e < edits; ++e) {
            const auto n = static_cast<std::uint32_t>(model.size());
            // The running number makes each new value unique across all rounds, so no position
            // found by indexOf is ambiguous. It is used up even when the chosen edit needs no
            // value.
            const std::string v = "n" + std::to_string(fresh++);
            // With an empty model only cases 0 to 2 can come up, the ones that add; the removals
            // and the update need an element, and next(0) would divide by zero.
            switch (n == 0 ? rng.next(3) : rng.next(8)) {
                case 0: {
                    // The bound n + 1 lets an insertion land at the end too, whereas removal and
                    // update below draw from n.
                    const auto at = rng.next(n + 1);
                    g.insert(static_cast<std::int32_t>(at), v);
                    model.insert(model.begin() + at, v);
                    break;
                }
                case 1:
                    g.prepend(v);
                    model.insert(model.begin(), v);
                    break;
                case 2:
                    g.append(v);
                    model.push_back(v);
                    break;
                case 3: {
                    const auto at = rng.next(n);
                    g.removeAt(static_cast<std::int32_t>(at));
                    model.erase(model.begin() + at);
                    break;
                }
                case 4:
                    g.removeFirst();
                    model.erase(model.begin());
                    break;
                case 5:
                    g.removeLast();
                    model.pop_back();
                    break;
                case 6: {
                    const auto at = rng.next(n);
                    g.update(static_cast<std::int32_t>(at), v);
                    model[at] = v;
                    break;
                }
                default:
                    g.clear();
                    model.clear();
                    break;
            }
            ASSERT_EQ(g.count(), static_cast<std::int32_t>(model.size())) << g.printDebug();
        }
        // One probe is a base value, the other the last number handed out. Either may be absent,
        // as when the base had fewer than two elements or the last edit was a removal; -1 is
        // expected then.
        for (const std::string& probe : {std::string("b1"), std::string("n") + std::to_string(fresh - 1)}) {
            const auto it = std::find(model.begin(), model.end(), probe);
            const auto want = it == model.end() ? -1 : static_cast<std::int32_t>(it - model.begin());
            EXPECT_EQ(g.indexOf(probe), want) << g.printDebug();
        }
        const bool strict = round % 2 == 1;
        // Both this and the trail must be taken before the commit, which changes base and resets
        // the aggregator's trail.
        const std::size_t bound = std::max(base.size(), model.size());
        const std::string trail = g.printDebug();
        LumTest::RecordingHandler<std::string> handler(base);
        handler.hook = [&](const std::string&) {
            // With all removals first the list never outgrows both of its sizes.
            if (strict) {
                EXPECT_LE(base.size(), bound) << trail;
            }
        };
        if (strict) {
            g.fireRemoveFirstCommit(handler);
        } else {
            g.commit(handler);
        }
        ASSERT_EQ(base, model) << trail;
        ASSERT_EQ(handler.mirror, model) << trail;
    }
}

TEST(ListChangeAggregatorTest, WritesATrailOfEveryEditAndCommitStep) {
    Strings base{"x", "y", "z"};
    Aggregator g(base);
    // The content goes [x w y z], [a x w y z], [a x w y z b], then [a x y z b], [x y z b], [x y
    // z], [c y z] and finally [c y z d].
    g.insert(1, "w");
    g.prepend("a");
    g.append("b");
    g.removeAt(2);
    g.removeFirst();
    g.removeLast();
    g.update(0, "c");
    g.insert(3, "d");
    // Some edits write two lines because they pass through another one: prepend goes on to insert
    // at 0, and an insert at the end, here 3 of 3, goes on to append.
    const std::string edits =
        "reset: 3\n"
        "insert at 1, value: w\n"
        "prepend: a\n"
        "insert at 0, value: a\n"
        "append: b\n"
        "removeAt 2\n"
        "removeFirst\n"
        "removeLast\n"
        "update at: 0, value: c\n"
        "insert at 3, value: d\n"
        "append: d";
    EXPECT_EQ(g.printDebug(), edits);

    // A failing report logs the whole trail, commit steps included.
    LumTest::LogCapture log;
    LumTest::RecordingHandler<std::string> handler(base);
    handler.hook = [](const std::string& entry) {
        // Only the last report fails, so the logged trail already holds every commit step. The
        // step at 1 is the untouched run of y and z, which is why the addition follows at 3.
        if (entry == "+3:d") throw InvalidOperationException("listener failed");
    };
    EXPECT_THROW(g.commit(handler), InvalidOperationException);
    EXPECT_EQ(log.exceptions(), (Strings{"listener failed"}));
    EXPECT_EQ(log.errors(), (Strings{edits + "\n--commit--\n0: update [c]\n1: original []\n3: add [d]"}));
}

struct Failing {
    const char* name;
    // Called with the text of each report; throwing from it plays the part of a failing listener.
    std::function<void(const std::string&)> hook;
    // Receives the failure itself, whether the commit threw it directly or nested it in another
    // exception, so both failure tests can share it.
    std::function<void(const std::exception_ptr&)> check;
};

std::vector<Failing> failingListeners() {
    return {
        {"one failure passes unchanged", [](const std::string& e) {
             if (e == "-1:b") throw InvalidOperationException("remove failed");
         },
         [](const std::exception_ptr& e) {
             EXPECT_THROW(std::rethrow_exception(e), InvalidOperationException);
             EXPECT_EQ(exceptionMessage(e), "remove failed");
         }},
        {"several are gathered in report order", [](const std::string& e) {
             // The update alone succeeds. A normal commit reports it before the removal and a
             // strict one after, so leaving it out gives the same two failures in the same order
             // for both.
             if (e != "=0:u<a") throw InvalidOperationException("failed " + e);
         },
         [](const std::exception_ptr& e) {
             try {
                 std::rethrow_exception(e);
             } catch (const concurrent::EventFireExecption& fire) {
                 ASSERT_EQ(fire.exceptions().size(), 2u);
                 EXPECT_EQ(exceptionMessage(fire.exceptions()[0]), "failed -1:b");
                 EXPECT_EQ(exceptionMessage(fire.exceptions()[1]), "failed +2:d");
             } catch (...) {
                 ADD_FAILURE() << "expected an EventFireExecption";
             }
         }},
    };
}

// The edits of the failure cases: [a b c] becomes [u c d].
void editsOfTheFailureCases(Aggregator& g) {
    g.update(0, "u");
    g.removeAt(1);
    g.append("d");
}

TEST(ListChangeAggregatorTest, AFailingReportStillAppliesAndReportsEveryChange) {
    for (const Failing& f : failingListeners()) {
        LumTest::LogCapture log;
        Strings base{"a", "b", "c"};
        Aggregator g(base);
        editsOfTheFailureCases(g);
        // The removal of b and the untouched c both show position 1: removing takes no room, so c
        // moves into b's place.
        const std::string trail = g.printDebug() + "\n--commit--\n0: update [u]\n1: remove []\n1: original []\n2: add [d]";
        LumTest::RecordingHandler<std::string> handler(base);
        handler.hook = f.hook;
        std::exception_ptr thrown;
        try {
            g.commit(handler);
        } catch (...) {
            // Kept past the handler so that the checks below can look at the state after the
            // failure as well as at the exception.
            thrown = std::current_exception();
        }
        ASSERT_TRUE(thrown) << f.name;
        f.check(thrown);
        // The full trail despite the failure at "-1:b" shows that a throwing report does not stop
        // the later ones, and the next lines that the list and the aggregator end as after a clean
        // commit.
        EXPECT_EQ(handler.trail, (Strings{"=0:u<a", "-1:b", "+2:d"})) << f.name;
        EXPECT_EQ(base, (Strings{"u", "c", "d"})) << f.name;
        EXPECT_EQ(g.toString(), " -> O(3) 3") << f.name;
        EXPECT_EQ(log.exceptions(), (Strings{exceptionMessage(thrown)})) << f.name;
        EXPECT_EQ(log.errors(), (Strings{trail})) << f.name;
    }
}

TEST(ListChangeAggregatorTest, AFailingStrictCommitThrowsTheTrailWithTheFailureNested) {
    for (const Failing& f : failingListeners()) {
        LumTest::LogCapture log;
        Strings base{"a", "b", "c"};
        Aggregator g(base);
        editsOfTheFailureCases(g);
        // The strict commit walks the runs twice and writes all four steps each time: the first
        // pass reports the removal, the second the update and the addition.
        const std::string trail = g.printDebug() +
                                  "\n--commit (fire all remove first)--\n0: update [u]\n1: remove []\n1: original []"
                                  "\n2: add [d]\nsecond pass\n0: update [u]\n1: remove []\n1: original []\n2: add [d]";
        LumTest::RecordingHandler<std::string> handler(base);
        handler.hook = f.hook;
        try {
            g.fireRemoveFirstCommit(handler);
            ADD_FAILURE() << f.name << ": nothing thrown";
        } catch (const LumException& e) {
            EXPECT_EQ(e.message(), trail) << f.name;
            // The outer exception carries the trail as its message, and the listener's failure
            // travels in a std::nested_exception base beside LumException, which a dynamic_cast
            // can reach.
            const auto* nested = dynamic_cast<const std::nested_exception*>(&e);
            ASSERT_NE(nested, nullptr) << f.name;
            f.check(nested->nested_ptr());
        }
        EXPECT_EQ(handler.trail, (Strings{"-1:b", "=0:u<a", "+2:d"})) << f.name;
        EXPECT_EQ(base, (Strings{"u", "c", "d"})) << f.name;
        EXPECT_EQ(g.toString(), " -> O(3) 3") << f.name;
        // Unlike commit, which logs the trail and rethrows, the strict form hands the trail over
        // in the exception and logs nothing.
        EXPECT_TRUE(log.entries().empty()) << f.name;
    }
}

TEST(ListChangeAggregatorTest, EditsOutsideTheEditedSequenceFailBeforeAnythingIsRecorded) {
    Strings base{"x"};
    Strings empty;
    // An insertion may go from 0 up to and including the count, a removal or update only up to
    // count - 1. With one element, position 1 is therefore out of range for removeAt and update,
    // and 2 for insert.
    const struct {
        const char* name;
        Strings* list;
        std::function<void(Aggregator&)> edit;
    } cases[] = {
        {"insert beyond the end", &base, [](Aggregator& g) { g.insert(2, "v"); }},
        {"insert before the start", &base, [](Aggregator& g) { g.insert(-1, "v"); }},
        {"remove at count", &base, [](Aggregator& g) { g.removeAt(1); }},
        {"update at count", &base, [](Aggregator& g) { g.update(1, "v"); }},
        {"removeFirst of nothing", &empty, [](Aggregator& g) { g.removeFirst(); }},
        {"removeLast of nothing", &empty, [](Aggregator& g) { g.removeLast(); }},
    };
    for (const auto& c : cases) {
        Aggregator g(*c.list);
        const std::string before = g.toString();
        EXPECT_THROW(c.edit(g), ArgumentOutOfRangeException) << c.name;
        EXPECT_EQ(g.toString(), before) << c.name;
        // The trail holding nothing but its reset line shows that the range check comes before the
        // edit is written down.
        EXPECT_EQ(g.printDebug(), "reset: " + std::to_string(c.list->size())) << c.name;
    }
}

TEST(ListChangeAggregatorTest, IndexOfReadsTheEditedSequence) {
    Strings base{"x", "y", "x"};
    Aggregator g(base);
    g.removeAt(0);
    g.update(0, "z");
    g.append("w");
    // The edited sequence is [z x w]: the first x is gone, so the search finds the base's second x
    // at its new position 1, and y, replaced by z, is no longer found.
    EXPECT_EQ(g.indexOf("x"), 1);
    EXPECT_EQ(g.indexOf("z"), 0);
    EXPECT_EQ(g.indexOf("w"), 2);
    EXPECT_EQ(g.indexOf("y"), -1);
}

}  // namespace
