/*
 * Drives the shell's shared popups (confirmation, text input and tips) and the bottom bar through
 * their singletons. A test typically opens a question, clicks a bound button or presses the back
 * key, then reads the returned future and the panel's bound properties. Outcome wraps such a
 * future so that one object can be checked as pending, answered or failed. Tests that press the
 * back key or change screens call initMachine() first, because those actions run through the state
 * machine. The panels outlive a single question, so the table-driven popup tests bring them back
 * to idle before the next row asks again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/ui/panel/UIController.h"
#include "game/shell/data/TipsInfo.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/localization/LocalizationInfoManager.h"
#include "game/shell/notifier/NotifyController.h"
#include "game/shell/popup/BottomUIPanel.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "game/shell/popup/InputTextPopupUIPanel.h"
#include "game/shell/popup/GameForPopups.h"
#include "game/shell/popup/TipsPopupUIPanel.h"
#include "tests/game/shell/ScriptedAdService.h"
#include "tests/game/shell/localization/TextsFixture.h"

namespace {

using namespace Brask::Quarvel;
using Avatar = ConfirmationPopupUIPanel::Avatar;
using ::testing::ElementsAre;

// What became of a future: the answer, the failure's message, or still pending.
template <class T>
struct Outcome {
    std::optional<T> value;
    std::optional<std::string> failure;

    explicit Outcome(const LumEngine::concurrent::Future<T>& future) : future_(future) {}
    [[nodiscard]] bool pending() const { return !future_.isCompleted(); }
    // Gives nullopt both for a pending future and for a failed one, so comparing with nullopt does
    // not tell the two apart. Tests that care add pending() or message(). The value is read only
    // once the future has completed without failure.
    [[nodiscard]] std::optional<T> answer() const {
        if (!future_.isCompleted() || future_.isFailure()) return std::nullopt;
        return future_.value();
    }
    // The text of a stored exception can only be reached by throwing it again. Call this only on a
    // failed future: rethrow_exception needs a non-null pointer. A failure not derived from
    // std::exception would leave this method as a throw.
    [[nodiscard]] std::string message() const {
        try {
            std::rethrow_exception(future_.exception());
        } catch (const std::exception& error) {
            return error.what();
        }
    }

private:
    LumEngine::concurrent::Future<T> future_;
};

class ConfirmationTest : public ShellTest::TextsFixture {
protected:
    static ConfirmationPopupUIPanel& dialog() { return *ConfirmationPopupUIPanel::instance(); }
    // The reference form of dynamic_cast throws std::bad_cast when the installed service is not
    // the scripted one, so a wrong set-up ends the test here and not later at some odd
    // expectation.
    static ScriptedAdService& ads() { return dynamic_cast<ScriptedAdService&>(*AdService::GetService()); }
    // The question shared by most tests: HELLO is shown as "Hello", and TWO_LINES labels the
    // confirm button "one\ntwo". The watch flag decides whether the watch button is enabled; it
    // defaults to true because the advertisement test clicks that button.
    static Outcome<ConfirmationResponse> ask(bool watch = true) {
        return Outcome<ConfirmationResponse>(dialog().inquire("HELLO", "TWO_LINES", Avatar::Money, watch));
    }
};

TEST_F(ConfirmationTest, AQuestionShowsItsTextsAndAnswersOnceAfterHiding) {
    const auto asked = ask(false);
    EXPECT_TRUE(dialog().enabled());
    EXPECT_EQ(LumHost::UI::UIController::instance().popupUIStack().count(), 1);
    EXPECT_EQ(dialog().get("message").as<std::string>(), "Hello");
    EXPECT_EQ(dialog().get("confirmButton.confirm").as<std::string>(), "one\ntwo");
    EXPECT_EQ(dialog().get("avatar.state").as<std::string>(), "Money");
    EXPECT_FALSE(dialog().get("watchButton.enable").as<bool>());

    // The second click reaches a question that is already answered. It must neither complete the
    // future again nor disturb the panel.
    click(*dialog().confirmButton());
    click(*dialog().confirmButton());
    EXPECT_EQ(asked.answer(), ConfirmationResponse::Confirm);
    EXPECT_FALSE(dialog().pending());
    // Asking again shows that the first answer released the panel; a request still held would make
    // this one fail as a duplicate. The same double click then goes through the cancel button.
    const auto again = ask();
    click(*dialog().cancelButton());
    click(*dialog().cancelButton());
    EXPECT_EQ(again.answer(), ConfirmationResponse::Cancel);
    EXPECT_FALSE(dialog().enabled());
    // The stack is back at 0 after two questions and four clicks, so an entry pushed by a question
    // is popped again by its answer.
    EXPECT_EQ(LumHost::UI::UIController::instance().popupUIStack().count(), 0);
}

TEST_F(ConfirmationTest, ASecondQuestionWhilePendingFailsAndLeavesTheFirstOpen) {
    const auto first = ask();
    // The refusal arrives through the second question's own future, already failed when the call
    // returns, and not as a throw from the call. The first question keeps its text and stays open.
    const auto second = Outcome<ConfirmationResponse>(dialog().inquireCustomMessage("other", "OK", Avatar::Quit, false));
    EXPECT_FALSE(second.pending());
    EXPECT_EQ(second.message(), "Duplicated Confirmation Request");
    EXPECT_EQ(dialog().get("message").as<std::string>(), "Hello");
    EXPECT_TRUE(first.pending());
}

TEST_F(ConfirmationTest, HandlersMayAskAgainFromTheAnswer) {
    // Filled inside the handler, since Outcome has no default constructor. The later ASSERT_TRUE
    // therefore also shows that the handler ran during the click.
    std::optional<Outcome<ConfirmationResponse>> followUp;
    // The answer is delivered only after the panel is hidden and its request released. In the
    // reverse order the follow-up question would be refused as a duplicate, or the hiding would
    // close the question just opened.
    dialog().inquire("HELLO", "OK", Avatar::Quit, false).onSuccess([&](const ConfirmationResponse&) {
        EXPECT_FALSE(dialog().enabled());
        followUp.emplace(dialog().inquireCustomMessage("next", "OK", Avatar::Quit, false));
    });
    click(*dialog().confirmButton());
    ASSERT_TRUE(followUp);
    EXPECT_TRUE(followUp->pending());
    EXPECT_TRUE(dialog().enabled());
    EXPECT_EQ(dialog().get("message").as<std::string>(), "next");
}

TEST_F(ConfirmationTest, TheBackKeyRejectsTheOpenQuestion) {
    initMachine();
    const auto asked = ask();
    // The key goes to the state machine, which has to find the open popup and clean it up. The
    // question then fails with a message, which callers can tell from the Cancel answer that the
    // cancel button gives.
    DevStateMachine::instance().backButton();
    EXPECT_EQ(asked.message(), "Forced Clean Up");
    EXPECT_FALSE(dialog().enabled());
    EXPECT_FALSE(dialog().pending());
}

TEST_F(ConfirmationTest, AToldMessageClosedByTheBackKeyOrRefusedAsASecondLogsNothing) {
    initMachine();
    const auto asked = ask();
    // Refused, because the question above is still open. The back key then closes that question,
    // which is why its future carries the clean-up message.
    dialog().tell("HELLO", "TWO_LINES", Avatar::Quit);
    DevStateMachine::instance().backButton();
    EXPECT_EQ(asked.message(), "Forced Clean Up");
    // With the panel idle again the same call now opens the popup, and the back key ends it. Both
    // told messages thus fail, one as a duplicate and one by clean-up, and neither may leave a
    // warning in the log.
    dialog().tell("HELLO", "TWO_LINES", Avatar::Quit);
    EXPECT_TRUE(dialog().enabled());
    DevStateMachine::instance().backButton();
    EXPECT_FALSE(dialog().pending());
    EXPECT_THAT(log.warnings(), ::testing::IsEmpty());
}

TEST_F(ConfirmationTest, AnAdvertisementAnswersWatchOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* name;
        bool cleanedUpWhilePlaying;
        AdAnswer end;
        std::optional<ConfirmationResponse> answer;  // none: still pending
        std::optional<std::string> failure;
        bool openAfter;
    };
    // Three endings of the advertisement are crossed with whether the panel was closed while it
    // played. Watched gives Watch in both cases. Without a full view an open panel returns to its
    // question, still pending, while a closed one fails with the clean-up message. For example,
    // "closed, then no ad" stays pending through the clean-up and fails only when the
    // advertisement reports back.
    const std::vector<Case> cases = {
        {"watched", false, AdAnswer::Watched, ConfirmationResponse::Watch, std::nullopt, false},
        {"not watched", false, AdAnswer::NotWatched, std::nullopt, std::nullopt, true},
        {"no ad", false, AdAnswer::Failure, std::nullopt, std::nullopt, true},
        {"closed, then watched", true, AdAnswer::Watched, ConfirmationResponse::Watch, std::nullopt, false},
        {"closed, then not watched", true, AdAnswer::NotWatched, std::nullopt, "Forced Clean Up", false},
        {"closed, then no ad", true, AdAnswer::Failure, std::nullopt, "Forced Clean Up", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto asked = ask();
        click(*dialog().watchButton());
        EXPECT_TRUE(dialog().watchingAd());
        // A clean-up during the advertisement must not reject the question at once: the future has
        // to stay open, because a watched ending can still turn it into Watch.
        if (c.cleanedUpWhilePlaying) {
            dialog().cleanUpAndHide();
            EXPECT_TRUE(asked.pending());
        }
        // The remaining checks of the row rest on the ending having been delivered, so a false
        // result stops the test.
        ASSERT_TRUE(ads().finish(c.end));
        EXPECT_FALSE(dialog().watchingAd());
        EXPECT_EQ(asked.answer(), c.answer);
        if (c.failure) {
            EXPECT_EQ(asked.message(), *c.failure);
        }
        // A missing answer matches a pending future and a failed one alike. This check pins the
        // rows that expect the question to be open still.
        if (!c.answer && !c.failure) {
            EXPECT_TRUE(asked.pending());
        }
        EXPECT_EQ(dialog().enabled(), c.openAfter);
        // Every case ends idle, so the next question is accepted.
        if (dialog().pending()) click(*dialog().cancelButton());
        EXPECT_FALSE(dialog().pending());
    }
    EXPECT_THAT(ads().placements(), ::testing::Each(std::string("unspecified: on confirmation")));
}

class InputTextTest : public ShellTest::TextsFixture {
protected:
    static InputTextPopupUIPanel& dialog() { return *InputTextPopupUIPanel::instance(); }
};

TEST_F(InputTextTest, TrimmedInputOfFiveToMaxCharactersIsDelivered) {
    struct Case {
        std::string typed;
        std::int32_t maxLength;
        std::optional<std::string> delivered;
    };
    // Length is counted in characters after trimming, from 5 up to the row's maximum, both
    // included. "  abcde  " with maximum 5 trims to 5 and passes, while "abcdef" has 6 and is
    // refused; inner spaces count, so "a b c" is 5. An accented letter takes two bytes in UTF-8
    // but counts once. Literals such as "Ab\x01" "cde" are split because a hex escape swallows all
    // hex digits that follow, and c, d and e are hex digits.
    const std::vector<Case> cases = {
        {"  abcd  ", 10, std::nullopt},        {"  abcde  ", 5, "abcde"}, {"abcdef", 5, std::nullopt},
        {"\tnamé5\n", 5, "namé5"},           {"     ", 10, std::nullopt},  {"a b c", 5, "a b c"},
        // Control characters (C0, DEL, C1) are dropped before the length counts.
        {"Ab\x01" "cde", 10, "Abcde"},        {"Ab\x01" "cd", 10, std::nullopt},
        {"\x01\x02\x03\x04\x05\x06", 10, std::nullopt}, {"a\x7f" "b\xc2\x85" "c\td\x1b" "e", 10, "abcde"},
        {"\xc2\xa3" "1234", 5, "\xc2\xa3" "1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const Outcome<std::string> asked(dialog().inquire(c.maxLength, "Name", "Pick one", false));
        EXPECT_EQ(dialog().get("title").as<std::string>(), "Name");
        EXPECT_FALSE(dialog().get("cancelButton.enable").as<bool>());
        // The field receives the raw text; trimming, dropping of control characters and the length
        // check happen on confirm.
        dialog().inputField()->setValue(c.typed);
        click(*dialog().confirmButton());
        EXPECT_EQ(asked.answer(), c.delivered);
        // A refused length is reported through the confirmation popup on top, while the input
        // question itself stays open and unanswered.
        auto& error = *ConfirmationPopupUIPanel::instance();
        if (c.delivered) {
            EXPECT_FALSE(dialog().enabled());
            // Field and description are emptied after delivery, so the next question does not open
            // with the previous player input.
            EXPECT_EQ(dialog().inputField()->currentValue(), "");
            EXPECT_EQ(dialog().get("description").as<std::string>(), "");
            EXPECT_FALSE(error.pending());
        } else {
            EXPECT_TRUE(dialog().enabled());
            ASSERT_TRUE(error.pending());
            EXPECT_EQ(error.get("message").as<std::string>(), "ERROR: Message_ErrorInvlidInputLength");
            // The error has to be closed before the next row, since the confirmation popup refuses
            // a second question while one is pending. The input question is then cleaned up as
            // well; its failure text is worded differently from that of the confirmation popup.
            click(*error.confirmButton());
            dialog().cleanUpAndHide();
            EXPECT_EQ(asked.message(), "Force Clean Up");
        }
    }
}

TEST_F(InputTextTest, ANewQuestionOrTheCancelButtonRejectsTheOpenOne) {
    const Outcome<std::string> first(dialog().inquire(8, "a", "b", true));
    // Here the newcomer wins: the open question is rejected and replaced, whereas the confirmation
    // popup keeps its first question and refuses the second.
    const Outcome<std::string> second(dialog().inquire(8, "c", "d", true));
    EXPECT_EQ(first.message(), "Force Clean Up");
    EXPECT_TRUE(second.pending());
    EXPECT_TRUE(dialog().get("cancelButton.enable").as<bool>());
    // Cancel is not an answer for this popup. It fails the future with the same message as a
    // clean-up, so a caller has to handle cancelling in its failure path.
    click(*dialog().cancelButton());
    EXPECT_EQ(second.message(), "Force Clean Up");
    EXPECT_FALSE(dialog().enabled());
}

class TipsTest : public ShellTest::TextsFixture {};

TEST_F(TipsTest, TipListsComeFromTheTableAndFollowTheLanguage) {
    auto& tips = *TipsInfoManager::instance();
    tips.add(std::make_shared<const TipsInfo>(TipsInfo{TipSubclass::Shop, {"HELLO", "TWO_LINES"}}));
    tips.add(std::make_shared<const TipsInfo>(TipsInfo{TipSubclass::Gameplay, {"HELLO"}}));
    const auto& panel = *TipsPopupUIPanel::instance();
    std::vector<std::string> shop;
    // The word template is required because tip has a deduced type, so the compiler could not
    // otherwise know that as is a template. The index selects the subclass: Shop tips are in list
    // 3 and Gameplay tips in list 0, while list 1 has no row and stays empty.
    panel.list(3)->forEach([&](const auto& tip) { shop.push_back(tip->get("tip_content").template as<std::string>()); });
    EXPECT_THAT(shop, ElementsAre("Hello", "one\ntwo"));
    EXPECT_EQ(panel.list(1)->sequence()->count(), 0);
    // The language changes after the panel has built its lists, so the same list must give the new
    // text without the panel being made again.
    LocalizationInfoManager::setLanguage(CustomSystemLanguage::French, false);
    EXPECT_EQ(panel.list(0)->sequence()->get(0)->get("tip_content").as<std::string>(), "Bonjour");
    TipsPopupUIPanel::instance()->showPanel();
    click(*TipsPopupUIPanel::instance(), "cancelbutton.leftClickCallback");
    EXPECT_FALSE(panel.enabled());
}

class BottomBarTest : public ShellTest::TextsFixture {
protected:
    BottomBarTest() { initMachine(); }
    static BottomUIPanel& bar() { return *BottomUIPanel::instance(); }
};

TEST_F(BottomBarTest, ButtonsRouteToTheirScreens) {
    goTo(TzState::Quarvel_Battle);
    struct Case {
        const char* key;
        TzState screen;
    };
    for (const Case& c : {Case{"iap", TzState::Quarvel_Shop}, Case{"boost", TzState::Quarvel_BoostInventory},
                          Case{"inventory", TzState::Quarvel_MineOverview}, Case{"map", TzState::Quarvel_WorldMap}}) {
        // Starting from the battle screen for each row means a matching screen can only come from
        // this click and not from the row before.
        goTo(TzState::Quarvel_Battle);
        click(bar(), std::string(c.key) + ".leftClickCallback");
        EXPECT_EQ(current(), c.screen) << c.key;
    }
}

TEST_F(BottomBarTest, TheWatchButtonGrantsTheBoostOnlyForAWatchedAdvertisement) {
    std::vector<std::string> calls;
    // Held open by the test, so that the moment between the click and the result can be checked:
    // nothing may be granted until the offer resolves to true.
    LumEngine::concurrent::Promise<bool> offer;
    GameForPopups::instance().requestAdBoost = [&] { return offer.future(); };
    GameForPopups::instance().giveAdBoost = [&] { calls.push_back("boost"); };
    click(bar(), "watch.leftClickCallback");
    EXPECT_TRUE(calls.empty());
    offer.resolve(true);
    EXPECT_THAT(calls, ElementsAre("boost"));
    // This offer is already complete with false when the click handler receives it. The list still
    // holding a single boost shows that the second click added none.
    GameForPopups::instance().requestAdBoost = [] { return LumEngine::concurrent::Futures::success(false); };
    click(bar(), "watch.leftClickCallback");
    EXPECT_THAT(calls, ElementsAre("boost"));
}

TEST_F(BottomBarTest, TheBarStaysHiddenDuringATutorial) {
    // The hook is asked again on each showPanel call, so ending the tutorial takes effect at the
    // next call, with no other reset.
    shellGame().tutorialActive = [] { return true; };
    bar().showPanel();
    EXPECT_FALSE(bar().enabled());
    shellGame().tutorialActive = [] { return false; };
    bar().showPanel();
    EXPECT_TRUE(bar().enabled());
}

TEST_F(BottomBarTest, TheWorldArrowSumsUpTheWorldMapFlags) {
    auto& flags = NotifyController::instance();
    EXPECT_FALSE(bar().get("map.arrow.enable").as<bool>());
    // This flag is not among those the arrow sums up, so the arrow stays off. WORLD_2 and PRESTIGE
    // are: with both set, clearing WORLD_2 leaves the arrow on, and only clearing PRESTIGE too
    // turns it off.
    flags.ActivateNotifier(NotifyController::BOUNTY_MISSION);
    EXPECT_FALSE(bar().arrow()->enabled());
    flags.ActivateNotifier(NotifyController::WORLD_2);
    EXPECT_TRUE(bar().arrow()->enabled());
    flags.ActivateNotifier(NotifyController::PRESTIGE);
    flags.DeactivateNotifier(NotifyController::WORLD_2);
    EXPECT_TRUE(bar().arrow()->enabled());
    flags.DeactivateNotifier(NotifyController::PRESTIGE);
    EXPECT_FALSE(bar().get("map.arrow.enable").as<bool>());
}

}  // namespace
