/*
 * Checks a batch that stores changes through submit and plays them back in the same order through
 * process, either to one procedure per kind of change or to a handler. Replay reads the batch as
 * it stands, so a procedure that submits or clears alters the pass it is called from. Single
 * records are tested through match, which refuses a record without a usable operation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/ChangeHandler.h"
#include "framework/observable/ChangeList.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;

// Replays a batch into a trail: "+idx:v", "-idx:v", "=idx:new<old".
std::vector<std::string> replay(const ChangeList<int, std::string>& list) {
    std::vector<std::string> trail;
    list.process([&](int i, std::string v) { trail.push_back("+" + std::to_string(i) + ":" + v); },
                 [&](int i, std::string v) { trail.push_back("-" + std::to_string(i) + ":" + v); },
                 [&](int i, std::string v, std::string old) {
                     trail.push_back("=" + std::to_string(i) + ":" + v + "<" + old);
                 });
    return trail;
}

TEST(ChangeListTest, ReplaysInOrderWithTheValueFieldsEachKindUses) {
    ChangeList<int, std::string> list;
    EXPECT_EQ(list.count(), 0);
    EXPECT_TRUE(replay(list).empty());
    list.submit(Operation::Add, 0, "a", "ignored");
    list.submit(Operation::Remove, 1, "b");
    // A removal passes on its first value and drops the second. The update below has equal new and
    // old values and is still replayed: the batch does not weigh up what a change amounts to.
    list.submit(Operation::Remove, 2, "first", "second");
    list.submit(Operation::Update, 3, "same", "same");
    EXPECT_EQ(replay(list), (std::vector<std::string>{"+0:a", "-1:b", "-2:first", "=3:same<same"}));
    EXPECT_EQ(replay(list), replay(list));  // replay leaves the batch as it was
}

TEST(ChangeListTest, ClearKeepsRecordsAndLaterSubmitsReuseThemFromTheFront) {
    ChangeList<int, std::string> list;
    list.submit(Operation::Add, 0, "a");
    list.submit(Operation::Add, 1, "b");
    list.submit(Operation::Add, 2, "c");
    list.clear();
    EXPECT_EQ(list.count(), 0);
    // Two submits after a clear of three records: a stale c would show up as a third entry if
    // replay ran past the count.
    list.submit(Operation::Remove, 5, "x");
    list.submit(Operation::Update, 6, "y", "z");
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(replay(list), (std::vector<std::string>{"-5:x", "=6:y<z"}));
}

TEST(ChangeListTest, AHandlerThatSubmitsOrClearsDuringReplayIsSeenInThatPass) {
    ChangeList<int, std::string> list;
    list.submit(Operation::Add, 0, "a");
    std::vector<std::string> seen;
    list.process(
        [&](int i, std::string v) {
            seen.push_back(v);
            // The test for index 0 is what ends the replay; without it the late record would
            // submit another one, and so on.
            if (i == 0) list.submit(Operation::Add, 1, "late");
        },
        nullptr, nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "late"}));

    seen.clear();
    // The batch now holds a and late. Clearing it on a ends the pass before late is reached.
    list.process(
        [&](int, std::string v) {
            seen.push_back(v);
            list.clear();
        },
        nullptr, nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"a"}));
}

TEST(ChangeListTest, MatchOnAnEmptyOrUnknownRecordThrowsAndCallsNothing) {
    const Change<int, int> empty;
    int calls = 0;
    // One counter serves additions and removals, so a call to either is noticed.
    const AddedProcedure<int, int> count = [&](int, int) { ++calls; };
    EXPECT_THROW(empty.match(count, count, nullptr), InvalidArgumentException);
    Change<int, int> cleared(Operation::Add, 1, 2);
    cleared.clear();
    EXPECT_THROW(cleared.match(count, count, nullptr), InvalidArgumentException);
    // An operation value that match has no procedure for is refused like an empty record.
    const Change<int, int> odd(static_cast<Operation>(7), 1, 2);
    EXPECT_THROW(odd.match(count, count, nullptr), InvalidArgumentException);
    EXPECT_EQ(calls, 0);

    Change<int, int> record;
    // withValues refills the record in place and returns that same record, which the address
    // comparison proves.
    EXPECT_EQ(&record.withValues(Operation::Add, 3, 4), &record);
    record.match(count, nullptr, nullptr);  // absent procedures of other kinds are never looked at
    EXPECT_EQ(calls, 1);
}

TEST(ChangeHandlerTest, ForwardsEachCallUnchanged) {
    std::vector<std::string> trail;
    ChangeHandler<int, int> handler([&](int i, int v) { trail.push_back("add " + std::to_string(i) + " " + std::to_string(v)); },
                                    [&](int i, int v) { trail.push_back("rem " + std::to_string(i) + " " + std::to_string(v)); },
                                    [&](int i, int v, int o) {
                                        trail.push_back("upd " + std::to_string(i) + " " + std::to_string(v) + " " +
                                                        std::to_string(o));
                                    });
    ChangeList<int, int> list;
    list.submit(Operation::Add, 1, 10);
    list.submit(Operation::Update, 1, 11, 10);
    list.submit(Operation::Remove, 1, 11);
    // The handler takes the place of the three procedures. An update reaches it with the new value
    // before the old one, 11 and then 10.
    list.process(handler);
    EXPECT_EQ(trail, (std::vector<std::string>{"add 1 10", "upd 1 11 10", "rem 1 11"}));
}

}  // namespace
