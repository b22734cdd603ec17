/*
 * Drives the rating popup through choosing a star, submitting and declining, without a real store
 * or daily reward. The constructor replaces the popup's hooks with lambdas that append a line to
 * one shared list, and the thanks dialog writes to the same list when it is shown. Tests can
 * therefore compare the exact order of records, reward and popups. Link openings are counted
 * separately by the link opener.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "framework/ui/scope/OnElementCallback.h"
#include "game/profile/options/ConfirmRatingPopupUIPanel.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "platform/links/LinkOpener.h"
#include "tests/game/shell/ShellFixture.h"

namespace Brask::Quarvel {
namespace {

using LumHost::UI::ActiveInactiveState;

// The rating popup with every record and reward call recorded in order.
class ConfirmRatingPopupUIPanelTest : public ShellTest::ShellFixture {
protected:
    ConfirmRatingPopupUIPanelTest() {
        // The reset comes before popup() is first called, so the hooks are set on the instance the
        // test goes on to use.
        ConfirmRatingPopupUIPanel::resetForTests();
        Platform::LinkOpener::resetForTests();
        auto& hooks = popup().hooks();
        hooks.reviewLink = "store-page";
        hooks.canShowRatingPopup = [] { return true; };
        hooks.lastDailyRewardIndex = [] { return std::int32_t{4}; };
        hooks.setLastShowRatingPopupDailyRewardIdx = [this](std::int32_t index) { calls.push_back("index " + std::to_string(index)); };
        hooks.setHasShowRatingPopup = [this] { calls.push_back("rated"); };
        hooks.dispatchBoost = [this](const std::string& id, std::int32_t amount) {
            calls.push_back("reward " + id + " x" + std::to_string(amount));
        };
        hooks.showReceivedQueue = [this] { calls.push_back("received queue"); };
        const auto& question = ConfirmationPopupUIPanel::instance();
        // The callback is stored in the dialog itself, so it captures a plain pointer; a shared
        // one would make the dialog keep itself alive. Only showing is recorded, as the message
        // key followed by the name of the avatar state, and hiding adds no line.
        question->onEnable = [this, dialog = question.get()](bool shown) {
            if (shown) {
                calls.push_back(dialog->get("message").as<std::string>() + " " +
                                LumEngine::enumName(dialog->avatar()->currentState()));
            }
        };
    }
    ~ConfirmRatingPopupUIPanelTest() override {
        ConfirmRatingPopupUIPanel::resetForTests();
        ConfirmationPopupUIPanel::resetForTests();
        Platform::LinkOpener::resetForTests();
    }
    static ConfirmRatingPopupUIPanel& popup() { return *ConfirmRatingPopupUIPanel::instance(); }
    // The thanks are answered with OK.
    static void confirmThanks() {
        // Fetches the bound click callback and calls it with empty arguments, which presses the
        // button without any rendered element.
        LumHost::UI::unboxCallback(ConfirmationPopupUIPanel::instance()->get("confirmButton.leftClickCallback"))(
            LumEngine::Dynamic(), {});
    }
};

TEST_F(ConfirmRatingPopupUIPanelTest, ChoosingAStarLightsItAndTheOnesBelow) {
    // -1 means that no star is chosen, and the submit button stays disabled until one is. Stars
    // count from 0, so SetRatingStar(2) lights the three stars 0, 1 and 2.
    EXPECT_EQ(popup().currentRate(), -1);
    EXPECT_FALSE(popup().yesButton()->interactable());
    popup().SetRatingStar(2);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(popup().stars()[i]->currentState(), i <= 2 ? ActiveInactiveState::active : ActiveInactiveState::inactive) << i;
    EXPECT_TRUE(popup().yesButton()->interactable());
    popup().cleanUp();
    EXPECT_EQ(popup().currentRate(), -1);
    EXPECT_FALSE(popup().yesButton()->interactable());
}

TEST_F(ConfirmRatingPopupUIPanelTest, ASubmittedRatingGetsTheBoostAndOnlyFiveStarsOpenTheStore) {
    struct Case {
        std::int32_t star;
        bool store;
    };
    // Star 3 is the fourth and star 4 the fifth. The records and the reward are the same for both;
    // only the fifth opens the store link.
    for (const Case c : {Case{3, false}, Case{4, true}}) {
        SCOPED_TRACE(c.star);
        calls.clear();
        Platform::LinkOpener::instance().clearCalls();
        popup().inquire();
        popup().SetRatingStar(c.star);
        popup().OnSubmit(true);
        confirmThanks();
        // The "index 4" line carries the value returned by the lastDailyRewardIndex hook.
        EXPECT_EQ(calls, (std::vector<std::string>{"index 4", "rated", "reward 2xboost1h x1", "Message_RatingThanks Rating",
                                                   "received queue"}));
        EXPECT_EQ(Platform::LinkOpener::instance().calls().size(), c.store ? 1u : 0u);
        // The rating is cleared after submitting, so the second case starts with no star chosen.
        EXPECT_EQ(popup().currentRate(), -1);
    }
}

TEST_F(ConfirmRatingPopupUIPanelTest, NoOrCancelOnlyRecordTheDailyRewardIndex) {
    popup().inquire();
    popup().OnSubmit(false);
    // Without a "rated" line the popup is not marked as answered, and neither reward nor thanks
    // follow.
    EXPECT_EQ(calls, std::vector<std::string>{"index 4"});
    EXPECT_TRUE(Platform::LinkOpener::instance().calls().empty());
}

}  // namespace
}  // namespace Brask::Quarvel
