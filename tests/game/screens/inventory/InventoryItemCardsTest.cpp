/*
 * Checks the inventory's item cards through the property keys their views bind to, without drawing
 * them. The first tests need no mine: they cover the time text and the fill sums, the latter with
 * a card whose durations are fixed by hand. The tower card tests use the fixture's towers and
 * drive a skill from ready through activated and cooldown by firing the timer callbacks that a
 * view would fire.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/mine/towers/TowerDps.h"
#include "game/screens/inventory/cards/AssignedVarious.h"
#include "game/screens/inventory/cards/TowerItemUI.h"
#include "game/shell/events/QelEventManager.h"
#include "game/shell/events/QelTutorialEventID.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "game/shell/popup/PortraitPopupUIPanel.h"
#include "tests/game/screens/inventory/InventoryFixture.h"

namespace ScreenTest {
namespace {

using namespace Brask::Quarvel;
using PanelTest::click;
using PanelTest::text;

// Plays the view's part: calls the handler bound under the key with an empty sender and the
// seconds left. The game clock does not move, so only what the handler itself sets can change.
void fireTimeChange(const LumEngine::observable::PropertyMap& card, const std::string& key, float remaining) {
    LumHost::UI::unboxCallback(card.get(key + ".timeChangeCallback"))(LumEngine::Dynamic(), {LumEngine::Dynamic(remaining)});
}

// Parts that are zero are left out, and a fraction of a second counts as none: 3700 seconds is
// 3600 + 60 + 40 and gives 1h1m40s, while 0.5 gives an empty text. There is no day part, so 90000
// seconds reads 25h.
TEST(InventoryItemTimeStringTest, ShowsHoursMinutesAndSecondsThatAreAboveZero) {
    const std::vector<std::pair<double, std::string>> cases = {
        {90, "1m30s"}, {120, "2m"}, {45, "45s"}, {0, ""}, {0.5, ""},
        // Hours count, days included.
        {3600, "1h"}, {3700, "1h1m40s"}, {90000, "25h"},
    };
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(InventoryItemUIBase::getTimeString(Platform::TimeSpan::fromSeconds(seconds)), expected) << seconds;
}

// A card with a row of its own: a skill of `duration` seconds cooling down
// `cooldown` seconds.
class FixedCard final : public InventoryItemUI<TowerSkillType> {
public:
    static std::shared_ptr<FixedCard> create(std::int32_t duration, std::int32_t cooldown) {
        // The card has no item behind it, and its two times are set only after make() returns, so
        // code that runs during construction still reads zeros.
        auto card = make<FixedCard>(CharacterItemPtr());
        card->duration_ = duration;
        card->cooldown_ = cooldown;
        return card;
    }
    [[nodiscard]] std::string displayName() const override { return "fixed"; }
    [[nodiscard]] std::string iconName() const override { return "icon"; }
    [[nodiscard]] TowerSkillType skillType() const override { return TowerSkillType::increaseDamage; }
    [[nodiscard]] float skillValue1() const override { return 0; }
    [[nodiscard]] float skillValue2() const override { return 0; }
    [[nodiscard]] float skillValue3() const override { return 0; }
    [[nodiscard]] std::int32_t skillDuration() const override { return duration_; }
    [[nodiscard]] std::int32_t skillCooldownTime() const override { return cooldown_; }
    [[nodiscard]] Rarity rarity() const override { return Rarity::rarity1; }
    // Left empty because there is no item to read a row from; the overrides above supply the
    // values instead.
    void getInfo(const CharacterItemPtr&) override {}
    void onCharacterSelected(const CharacterItemPtr&) override {}
    void onSkillButtonClicked() override {}

private:
    std::int32_t duration_ = 0;
    std::int32_t cooldown_ = 0;
};

// The skill bar shows the share that is left and the cool-down bar the share that is done. With 15
// seconds left, the skill bar is 15 / 30 = 0.5 and the cool-down bar is 1 - 15 / 300 = 0.95. With
// 400 left the raw results would be 13.3 and -0.33, which are held to 1 and 0.
TEST(InventoryItemFillTest, FillsStayWithinTheBarAndAZeroLengthNeedsNoDivision) {
    struct Case {
        std::int32_t duration, cooldown;
        float remaining;
        float skillFill, cooldownFill;
    };
    const Case cases[] = {
        {30, 300, 15, 0.5F, 0.95F},
        // Remaining times beyond the row (a changed table) stay on the bar.
        {30, 300, 400, 1.0F, 0.0F},
        {30, 300, -5, 0.0F, 1.0F},
        // Nothing to count: the skill bar empty, the cool-down done.
        {0, 0, 0, 0.0F, 1.0F},
    };
    for (const Case& c : cases) {
        // Names the failing row, as the checks below are shared by the whole table.
        SCOPED_TRACE(testing::Message() << c.duration << "/" << c.cooldown << " at " << c.remaining);
        const auto card = FixedCard::create(c.duration, c.cooldown);
        card->updateSkillFill(c.remaining);
        card->updateCooldownFill(c.remaining);
        EXPECT_FLOAT_EQ(card->get("skillPanel.skillFill.fillPercent").as<float>(), c.skillFill);
        EXPECT_FLOAT_EQ(card->get("skillPanel.cooldownFill.fillPercent").as<float>(), c.cooldownFill);
    }
}

class TowerCardTest : public InventoryFixture {};

// The index follows the order in which the fixture gave the towers and counts from 1, not the
// floor: the tower on floor 3 shows 2. Expected texts come from the tower's table row where
// possible, so a change of the sample name or damage does not break the test.
TEST_F(TowerCardTest, ShowsTheTowersRowLevelAndOneDpsFigure) {
    const auto card = TowerItemUI::create(firstTower);
    const auto row = TowerInfoManager::instance()->get("tw03");
    EXPECT_EQ(text(*card, "index"), "1");
    EXPECT_EQ(text(*TowerItemUI::create(thirdTower), "index"), "2");
    EXPECT_EQ(text(*card, "name"), row->displayName.localized());
    EXPECT_EQ(text(*card, "profile_pic.spriteName"), "tower_icon_tw03");
    EXPECT_EQ(text(*card, "rarity.state"), "rarity2");
    EXPECT_EQ(text(*card, "level"), "1");
    // The damage screen's figure, not attackDamage times a float reciprocal.
    EXPECT_EQ(text(*card, "damage"),
              BigIntHelper::toDisplayString(static_cast<mpz_class>(TowerDps::atLevel(*row, 1))));
    EXPECT_EQ(text(*card, "skillPanel.state"), "ready");
    EXPECT_EQ(text(*card, "skillPanel.skillIcon.state"), LumEngine::toText(row->skillType));
    EXPECT_EQ(text(*card, "skillPanel.skillDuration"), "30s");
    EXPECT_TRUE(card->isSkillReady());
    EXPECT_EQ(card->characterID(), firstTower->itemID);
    // The empty card has no sell button.
    EXPECT_FALSE(TowerItemUI::create()->containsKey("sellButton.leftClickCallback"));
}

TEST_F(TowerCardTest, ARunningSkillCountsDownThenCoolsDownOnceThenIsReady) {
    InventoryController::instance().invokeTowerSkill(firstTower->itemID);
    advanceClock(10);
    // Fetched by id after the skill has started, so the card is built from the inventory's present
    // record; 10 of the 30 seconds are gone, which leaves 20.
    const auto card = TowerItemUI::create(InventoryController::instance().getTowerItem(firstTower->itemID));
    EXPECT_EQ(text(*card, "skillPanel.state"), "activated");
    EXPECT_NEAR(PanelTest::countdownOf(*card, "skillPanel.skillTimer"), 20.0, 1e-6);
    EXPECT_FALSE(card->isSkillReady());
    // Fires the callback with 15 seconds left although the clock still says 20: the fill follows
    // the reported time, 15 / 30 = 0.5.
    fireTimeChange(*card, "skillPanel.skillTimer", 15.0F);
    EXPECT_FLOAT_EQ(card->get("skillPanel.skillFill.fillPercent").as<float>(), 0.5F);

    // A text and a fill both report the end: the second report changes nothing.
    PanelTest::timeUp(*card, "skillPanel.skillTimer");
    PanelTest::timeUp(*card, "skillPanel.skillTimer");
    EXPECT_EQ(text(*card, "skillPanel.state"), "cooldown");
    // The second report must not skip the cool-down or start it anew: it still stands at its full
    // 300 seconds, and the skill timer is switched off.
    EXPECT_DOUBLE_EQ(PanelTest::countdownOf(*card, "skillPanel.cooldownTimer"), 300.0);
    EXPECT_FALSE(card->get("skillPanel.skillTimer.countdownEnable").as<bool>());
    PanelTest::timeUp(*card, "skillPanel.cooldownTimer");
    EXPECT_EQ(text(*card, "skillPanel.state"), "ready");
    // A late report from the skill timer must not send a card that is ready back into its
    // cool-down.
    PanelTest::timeUp(*card, "skillPanel.skillTimer");
    EXPECT_EQ(text(*card, "skillPanel.state"), "ready");
}

// The slot nests the tower's card under the key "mine", so the same skill keys are reached with
// that prefix. One click must both start the skill in the inventory and switch the shown card to
// its 30-second countdown.
TEST_F(TowerCardTest, TheAssignedCardStartsTheTowersSkill) {
    const auto slot = AssignedVarious::create();
    EXPECT_EQ(text(*slot, "state"), "none");
    slot->DisplayAssignedTower(firstTower);
    click(*slot, "mine.skillPanel.skillIcon");
    EXPECT_TRUE(InventoryController::instance().getTowerItem(firstTower->itemID)->isSkillActive());
    EXPECT_EQ(text(*slot, "mine.skillPanel.state"), "activated");
    EXPECT_DOUBLE_EQ(PanelTest::countdownOf(*slot, "mine.skillPanel.skillTimer"), 30.0);
    // Choosing the assigned card does nothing.
    click(*slot, "mine");
    EXPECT_EQ(current(), TzState::Quarvel_Battle);
}

}  // namespace
}  // namespace ScreenTest
