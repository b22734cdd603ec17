/*
 * Uses the tower picker as a caller would: inquire opens it with a maximum, a preselection, a
 * filter and a grouping flag, taps change the choice, and the future succeeds with the chosen
 * towers on battleBtn or fails when the inquiry is dropped. The picker is one shared instance, so
 * a new inquiry ends the unanswered one before it. It also keeps its sorting order from one
 * inquiry to the next, which is why the fixture resets it around each test. The helpers rely on
 * rows and cards lining up by index.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/panel/UIController.h"
#include "game/screens/inventory/TowerSortHelper.h"
#include "game/screens/inventory/picker/SelectTowerPopupUIPanel.h"
#include "tests/game/mine/MineFixture.h"
#include "tests/support/PanelKeys.h"

namespace {

using namespace Brask::Quarvel;
using Panel = SelectTowerPopupUIPanel;
using Towers = Panel::TowerList;

// A test caller of the picker: the sample tower table and a few owned towers.
class SelectTowerPopupUIPanelTest : public MineTest::MineFixture {
protected:
    SelectTowerPopupUIPanelTest() { Panel::resetForTests(); }
    // Runs before the MineFixture destructor, so the picker is reset while the mine its towers
    // came from still stands.
    ~SelectTowerPopupUIPanelTest() override { Panel::resetForTests(); }

    // count towers cycling through tw01 to tw10.
    Towers own(int count) {
        Towers owned;
        // Index 0 gives tw01, index 9 tw10 and index 10 tw01 again, as a further owned tower;
        // own(25) therefore holds three each of tw01 to tw05.
        for (int i = 0; i < count; ++i) owned.push_back(giveTower(fmt::format("tw{:02}", i % 10 + 1)));
        return owned;
    }
    static Panel& picker() { return *Panel::instance(); }
    // inquire takes the filter before selectedFirst and ask takes it last, which lets a test leave
    // it out.
    static LumEngine::concurrent::Future<Towers> ask(int maximum, const Towers& preselected = {},
                                                     bool selectedFirst = false, const Panel::Filter& filter = {}) {
        return picker().inquire(maximum, preselected, filter, selectedFirst);
    }
    // Returns copies of the loaded rows, a snapshot: after a tap it has to be called again to see
    // the new selected flags.
    static std::vector<SelectTowerItem> rows() {
        std::vector<SelectTowerItem> out;
        const auto& seq = *picker().towerSeq();
        for (int i = 0; i < seq.count(); ++i) out.push_back(seq.get(i));
        return out;
    }
    // Lists the chosen towers in the order they are displayed, which can differ from the order of
    // choosing that the answer keeps.
    static Towers marked() {
        Towers out;
        for (const auto& row : rows())
            if (row.selected) out.push_back(row.towerItem);
        return out;
    }
    static int shown(const std::string& key) { return picker().get(key).as<std::int32_t>(); }
    static std::string state(const std::string& button) { return picker().get(button + ".state").as<std::string>(); }
    static void tap(const std::string& key) { PanelTest::click(picker(), key); }
    // Taps the card of the row showing tower.
    static void tapCard(const TowerItemPtr& tower) {
        const auto& cards = *picker().towerList()->sequence();
        for (int i = 0; i < cards.count(); ++i) {
            if (picker().towerSeq()->get(i).towerItem == tower) {
                // Row i and card i belong together, so the index found in towerSeq also picks the
                // card. The walk ends right after the click, because a tap may change the
                // sequences.
                PanelTest::click(*cards.get(i), "");
                return;
            }
        }
        // A tower that is filtered out or not yet loaded has no card; this marks the test as
        // failed instead of letting the tap pass as done.
        ADD_FAILURE() << "no card shows " << tower->id;
    }
    // Only for a future that has failed: rethrowing a null exception pointer is undefined, so
    // callers assert isFailure first.
    static std::string failure(const LumEngine::concurrent::Future<Towers>& answer) {
        try {
            std::rethrow_exception(answer.exception());
        } catch (const std::exception& error) {
            return error.what();
        }
    }
};

TEST_F(SelectTowerPopupUIPanelTest, PreselectedTowersStartChosenAndTheAnswerKeepsTheOrderOfChoosing) {
    const Towers owned = own(6);
    const Towers preselected{owned[4], owned[0], owned[2]};
    const auto answer = ask(5, preselected, true);
    EXPECT_TRUE(picker().enabled());
    EXPECT_EQ(shown("max"), 5);
    EXPECT_EQ(shown("selected"), 3);
    // Chosen first, each group in the strongest-first order.
    const auto shownRows = rows();
    ASSERT_EQ(shownRows.size(), 6U);
    for (std::size_t i = 0; i < shownRows.size(); ++i) EXPECT_EQ(shownRows[i].selected, i < 3) << i;
    // Compares display order: the three chosen rows are sorted by DPS, whatever order they were
    // preselected in.
    EXPECT_EQ(marked(), TowerSortHelper::sortList(preselected, Sorting::DPSDOWN));
    const auto& cards = *picker().towerList()->sequence();
    EXPECT_TRUE(cards.get(0)->get("selectedTower.enable").as<bool>());
    EXPECT_FALSE(cards.get(5)->get("selectedTower.enable").as<bool>());
    EXPECT_FALSE(cards.get(0)->get("profile_pic.interactable").as<bool>());
    EXPECT_EQ(cards.get(0)->get("level").as<std::string>(), "1");

    // The choice starts as 4, 0, 2. Tapping 5 appends it, tapping 0 removes it and tapping 1
    // appends it, which leaves 4, 2, 5, 1 and a count of 4, below the maximum of 5.
    tapCard(owned[5]);
    tapCard(owned[0]);  // un-chosen
    tapCard(owned[1]);
    EXPECT_EQ(shown("selected"), 4);
    tap("battleBtn");
    ASSERT_TRUE(answer.isCompleted() && !answer.isFailure());
    EXPECT_EQ(answer.value(), (Towers{owned[4], owned[2], owned[5], owned[1]}));
    // Answering also empties the picker's own list of chosen towers.
    EXPECT_TRUE(picker().chosen().empty());
}

TEST_F(SelectTowerPopupUIPanelTest, AMaximumOfZeroChoosesNothingAndReturnsAnEmptyList) {
    const Towers owned = own(3);
    const auto answer = ask(0);
    // With no room at all, neither a tap nor the automatic pick may choose, yet confirming still
    // counts as a success with an empty list, not as a failure.
    tapCard(owned[0]);
    tap("autoPickBtn");
    EXPECT_EQ(shown("selected"), 0);
    EXPECT_TRUE(marked().empty());
    tap("battleBtn");
    ASSERT_TRUE(answer.isCompleted() && !answer.isFailure());
    EXPECT_TRUE(answer.value().empty());
}

TEST_F(SelectTowerPopupUIPanelTest, AutoPickTakesOnlyLoadedRowsFromTheTop) {
    own(25);
    const auto answer = ask(30);
    EXPECT_EQ(rows().size(), 20U);
    tap("autoPickBtn");
    // The maximum of 30 leaves room for all 25 towers, but only the first 20 rows are loaded, so
    // 20 is all the pick can take.
    EXPECT_EQ(shown("selected"), 20);
    // Asks for more rows from index 20 on and gets the 5 that are left. They arrive unselected,
    // since an earlier pick does not reach rows loaded after it.
    picker().showNextTowerSeq(20, 20);
    ASSERT_EQ(rows().size(), 25U);
    for (std::size_t i = 20; i < 25; ++i) EXPECT_FALSE(rows()[i].selected) << i;
    picker().showNextTowerSeq(25, 20);  // past the end: nothing
    EXPECT_EQ(rows().size(), 25U);

    // 2 of 4 chosen by hand: the first two others from the top follow.
    const auto again = ask(4);
    // The first inquiry was never answered, so the second one failed it.
    EXPECT_TRUE(answer.isFailure());
    const auto top = rows();
    tapCard(top[3].towerItem);
    tapCard(top[5].towerItem);
    tap("autoPickBtn");
    // Rows 3 and 5 keep their places in the choice and rows 0 and 1 fill the remaining two of 4.
    // The expected list is in display order.
    EXPECT_EQ(marked(), (Towers{top[0].towerItem, top[1].towerItem, top[3].towerItem, top[5].towerItem}));
    // A tap beyond the maximum is refused; it does not push out an earlier choice.
    tapCard(top[6].towerItem);  // the maximum is reached
    EXPECT_EQ(shown("selected"), 4);
    tap("unequipAllBtn");
    EXPECT_TRUE(marked().empty());
    EXPECT_EQ(shown("selected"), 0);
}

TEST_F(SelectTowerPopupUIPanelTest, ChangingTheOrderKeepsTheChoiceAndLastsForTheRun) {
    const Towers owned = own(5);
    EXPECT_EQ(picker().sortingMethod(), Sorting::DPSDOWN);
    EXPECT_EQ(state("dpsSort"), "Down");
    EXPECT_EQ(state("lvSort"), "Off");
    // Dropping the future does not close the inquiry, so the taps that follow still work on it.
    static_cast<void>(ask(3, {owned[1], owned[3]}));
    tap("idSort");  // from Off: Down, ids ascending
    EXPECT_EQ(picker().sortingMethod(), Sorting::IDDOWN);
    EXPECT_EQ(state("idSort"), "Down");
    EXPECT_EQ(state("dpsSort"), "Off");
    std::vector<std::string> ids;
    for (const auto& row : rows()) ids.push_back(row.towerItem->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"tw01", "tw02", "tw03", "tw04", "tw05"}));
    EXPECT_EQ(marked(), (Towers{owned[1], owned[3]}));
    tap("idSort");  // Down: Up, ids descending
    EXPECT_EQ(picker().sortingMethod(), Sorting::IDUP);
    EXPECT_EQ(state("idSort"), "Up");
    EXPECT_EQ(rows().front().towerItem, owned[4]);
    // The same two towers are chosen; only the display has turned round, so owned[3] now comes
    // first.
    EXPECT_EQ(marked(), (Towers{owned[3], owned[1]}));

    tap("cancel");
    EXPECT_FALSE(picker().enabled());
    static_cast<void>(ask(3));
    // The order belongs to the picker and not to the inquiry: cancelling and asking again keeps
    // IDUP and does not return to DPSDOWN.
    EXPECT_EQ(picker().sortingMethod(), Sorting::IDUP);
    EXPECT_EQ(rows().front().towerItem, owned[4]);
}

TEST_F(SelectTowerPopupUIPanelTest, CleanUpsAndNewInquiriesFailTheUnansweredOne) {
    const Towers owned = own(3);
    const auto first = ask(2);
    const auto second = ask(2);
    ASSERT_TRUE(first.isFailure());
    EXPECT_EQ(failure(first), "Force CleanUp");
    // Leaves a choice behind so that the check after the cancel can show it was cleared.
    tapCard(owned[0]);
    tap("cancel");
    ASSERT_TRUE(second.isFailure());
    EXPECT_EQ(failure(second), "Force CleanUp");
    EXPECT_TRUE(picker().chosen().empty());

    const auto third = ask(2);
    tap("battleBtn");
    picker().cleanUpAndHide();  // the caller's clean-up after the answer
    // An inquiry that has its answer is settled, so a later clean-up must not turn it into a
    // failure.
    EXPECT_FALSE(third.isFailure());

    // A caller that keeps no future and cleans the picker up while it takes the answer.
    Towers taken;
    {
        auto fourth = ask(2);
        // The local future is gone before the answer comes, so the callback has to survive without
        // it. The towers are copied before the clean-up, which runs while the picker is still
        // delivering them.
        fourth.onSuccess([&taken](const Towers& towers) {
            taken = towers;
            picker().cleanUpAndHide();
        });
    }
    tapCard(owned[1]);
    tap("battleBtn");
    EXPECT_EQ(taken, Towers{owned[1]});
}

TEST_F(SelectTowerPopupUIPanelTest, TheFilterDecidesTheCandidatesButChosenTowersStay) {
    const Towers owned = own(4);
    const auto notFirstTwo = [&](const TowerItemPtr& tower) { return tower != owned[0] && tower != owned[1]; };
    static_cast<void>(ask(4, {owned[0]}, true, notFirstTwo));
    // The filter rejects owned[0] and owned[1], but the preselected owned[0] stays: the rows are
    // owned[0], owned[2] and owned[3].
    EXPECT_EQ(rows().size(), 3U);
    EXPECT_EQ(rows().front().towerItem, owned[0]);
    EXPECT_TRUE(rows().front().selected);
}

}  // namespace
