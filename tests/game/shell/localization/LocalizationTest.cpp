/*
 * Exercises text lookup by key, the change of language and the popup that offers it, against the
 * small table TextsFixture loads. The first group calls LocalizationInfoManager and the classes
 * around it directly and reads the strings back. The LanguagePopupTest group clicks a language,
 * answers the confirmation and watches `calls`, where the wait panel and the save hook both write,
 * so that one list shows their order. The save is a promise the test holds, which lets a case look
 * at the state before and after it settles. A key missing from the table reads as "ERROR: " and
 * the key, so such texts also tell which key was asked for.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/foundation/concurrent/Promise.h"
#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/ui/font/LocalizationFontChanger.h"
#include "game/shell/localization/ArabicShaper.h"
#include "game/shell/localization/LanguagePopupUIPanel.h"
#include "game/shell/localization/LocalizationController.h"
#include "game/shell/localization/LocalizationHelper.h"
#include "game/shell/localization/LocalizedRichText.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "game/shell/popup/GameForPopups.h"
#include "game/shell/startup/LoadingPopupUIPanel.h"
#include "platform/SceneObject.h"
#include "tests/game/shell/localization/TextsFixture.h"

namespace {

using namespace Brask::Quarvel;
using LumEngine::datastructure::LocalizationKey;
using ::testing::Contains;
using ::testing::ElementsAre;

class LocalizationTest : public ShellTest::TextsFixture {};

TEST_F(LocalizationTest, KeysReadInTheCurrentLanguageWithLineBreaks) {
    EXPECT_EQ(LocalizationKey("HELLO").localized(), "Hello");
    // The table row holds a backslash followed by the letter n, two characters; the lookup has to
    // turn the pair into one real line break.
    EXPECT_EQ(LocalizationKey("TWO_LINES").localized(), "one\ntwo");
    // With false as the second argument the new language takes effect without being written to the
    // preferences, which the end of this test checks.
    LocalizationInfoManager::setLanguage(CustomSystemLanguage::French, false);
    EXPECT_EQ(LocalizationKey("HELLO").localized(), "Bonjour");
    EXPECT_EQ(LocalizationKey("TWO_LINES").localized(), "un\ndeux");
    EXPECT_FALSE(engine.device().preferences().hasKey("language"));
}

TEST_F(LocalizationTest, AMissingKeyShowsErrorAndLogsIt) {
    EXPECT_EQ(LocalizationInfoManager::getString("NOPE"), "ERROR: NOPE");
    EXPECT_THAT(log.errors(), Contains("Localization Key not found: NOPE in English"));
}

TEST_F(LocalizationTest, KeysAreThemselvesUntilTheTableHasLoaded) {
    // After the reset a key comes back as its own text, without the "ERROR: " prefix that a
    // missing key gets from a loaded table.
    LocalizationInfoManager::resetLanguageForTests();
    EXPECT_EQ(LocalizationKey("HELLO").localized(), "HELLO");
}

TEST_F(LocalizationTest, TheStartUpsTextsAreInTheCurrentLanguageOnceTheTableHasLoaded) {
    const auto& wait = LoadingPopupUIPanel::instance();
    // inquire() puts the text for the key on the panel's message label, so reading the label back
    // shows what the lookup gave.
    const auto shown = [&wait](const std::string& key) {
        wait->inquire(key);
        return wait->get(LoadingPopupUIPanel::messageLabel).as<std::string>();
    };
    LocalizationInfoManager::setLanguage(CustomSystemLanguage::French, false);
    EXPECT_EQ(shown("HELLO"), "Bonjour");
    EXPECT_EQ(shown("NOPE"), "ERROR: NOPE");
    EXPECT_THAT(log.errors(), Contains("Localization Key not found: NOPE in French"));
    // The first loading screens come before the table.
    LocalizationInfoManager::resetLanguageForTests();
    EXPECT_EQ(shown("HELLO"), "HELLO");
}

TEST_F(LocalizationTest, ArabicIsShapedAndDrawnRightToLeft) {
    LocalizationInfoManager::setLanguage(CustomSystemLanguage::Arabic, false);
    // Four letters give three glyphs: lam and alef merge, and since alef does not join to the
    // letter after it, meem stands alone. The result is in visual order, so the first letter,
    // seen, comes last.
    const std::string shown = LocalizationKey("SALAM").localized();
    // Isolated meem, final lam-alef ligature, initial seen: joined forms, read right to left.
    EXPECT_EQ(shown, "\uFEE1\uFEFC\uFEB3");
    EXPECT_EQ(shapeArabic("12 abc"), "12 abc");
    // The last word moves to the front of the reversed line, but its digits are not reversed with
    // it: 42 is found at index 0, not 24.
    EXPECT_EQ(shapeArabic("٣ سلام 42").find("42"), 0u) << "digits stay Western and in reading order";
}

TEST_F(LocalizationTest, UnsupportedLanguagesFallBackToEnglish) {
    struct Case {
        std::int32_t stored;
        CustomSystemLanguage shown;
    };
    // 39 is the number stored for Vietnamese, as the end of this test shows, and it is shown as
    // English; 14 and 43 are supported and stay French and Malay.
    for (const Case& c : {Case{39, CustomSystemLanguage::English}, Case{14, CustomSystemLanguage::French},
                          Case{43, CustomSystemLanguage::Malay}, Case{6, CustomSystemLanguage::English}}) {
        engine.device().preferences().setInt("language", c.stored);
        // onLoadComplete() reads the stored number again, so each pass takes up the preference set
        // just before it.
        LocalizationInfoManager::instance()->onLoadComplete();
        EXPECT_EQ(LocalizationInfoManager::systemLanguage(), c.shown) << c.stored;
        // The preference is left as it was.
        EXPECT_EQ(engine.device().preferences().getInt("language"), c.stored);
    }
    // The choice itself is stored, here 39, although English is shown. The preference and
    // systemLanguage() can therefore differ.
    LocalizationInfoManager::setLanguage(CustomSystemLanguage::Vietnamese, true);
    EXPECT_EQ(LocalizationInfoManager::systemLanguage(), CustomSystemLanguage::English);
    EXPECT_EQ(engine.device().preferences().getInt("language"), 39);
}

TEST_F(LocalizationTest, LanguageNamesAreInTheirOwnLanguage) {
    EXPECT_EQ(LocalizationHelper::ToLocalizedString(CustomSystemLanguage::Japanese), "日本語");
    EXPECT_EQ(LocalizationHelper::ToLocalizedString(CustomSystemLanguage::ChineseTraditional), "繁體中文");
    // A language without a name of its own here comes back under its English name.
    EXPECT_EQ(LocalizationHelper::ToLocalizedString(CustomSystemLanguage::Dutch), "Dutch");
    // The Arabic name goes through the same shaping as table texts, so it is compared with the
    // shaped form and not with the letters as typed.
    EXPECT_EQ(LocalizationHelper::ToLocalizedString(CustomSystemLanguage::Arabic), shapeArabic("العربية"));
}

TEST_F(LocalizationTest, AChangeOfLanguageSetsRichTextsAgain) {
    const auto object = Platform::SceneObject::create("label");
    const auto label = object->addComponent<Platform::RichText>();
    // The label's first text serves as the key: by the end of the first frame the component has
    // kept it in localizationKey and put the translation in its place.
    label->text = "HELLO";
    const auto localized = object->addComponent<LocalizedRichText>();
    frame();
    EXPECT_EQ(label->text, "Hello");
    EXPECT_EQ(localized->localizationKey.key, "HELLO");
    // No frame() follows, so the label has to change within this call. It can only be looked up
    // again through the kept key, since the label now reads "Hello".
    LocalizationInfoManager::setLanguage(CustomSystemLanguage::French, false);
    EXPECT_EQ(label->text, "Bonjour");
    EXPECT_EQ(LumHost::UI::LocalizationFontChanger::instance().currentLanguage(), CustomSystemLanguage::French);
}

class LanguagePopupTest : public ShellTest::TextsFixture {
protected:
    LanguagePopupTest() {
        initMachine();
        // The save stays open until a case settles `saved`. The hook reads the member when it is
        // called, which is why a case can put in a new promise after the fixture is built.
        GameForPopups::instance().saveLocal = [this] {
            calls.push_back("saveLocal");
            return saved.future();
        };
        const auto& wait = LoadingPopupUIPanel::instance();
        // The message is read at the moment the panel shows, so the entry holds the right text
        // only if the message was set before the panel was enabled.
        wait->onEnable = [this, panel = wait.get()](bool shown) {
            calls.push_back(shown ? "wait " + panel->get(LoadingPopupUIPanel::messageLabel).as<std::string>()
                                  : "hide wait");
        };
    }

    static LanguagePopupUIPanel& popup() { return *LanguagePopupUIPanel::instance(); }
    // Throws instead of returning null, so a case that names a language the popup does not list
    // fails at once with a clear reason.
    static const std::shared_ptr<LanguageOptionUI>& option(CustomSystemLanguage language) {
        for (const auto& item : popup().options()) {
            if (item->language() == language) return item;
        }
        throw std::logic_error("no such option");
    }
    static ToggleButtonState state(CustomSystemLanguage language) {
        return option(language)->optionState()->currentState();
    }
    // Clicks the option and, if that opened a confirmation, answers it. Picking the current
    // language opens none, and `answer` is then ignored.
    void choose(CustomSystemLanguage language, ConfirmationResponse answer) {
        click(*option(language)->optionState());
        auto& confirm = *ConfirmationPopupUIPanel::instance();
        if (!confirm.pending()) return;
        click(answer == ConfirmationResponse::Confirm ? *confirm.confirmButton() : *confirm.cancelButton());
    }

    LumEngine::concurrent::Promise<bool> saved;
};

TEST_F(LanguagePopupTest, ListsTheSupportedLanguagesInOrderAndMarksTheCurrentOne) {
    popup().showPanel();
    // Fifteen matches the number of text columns the fixture fills, French included.
    ASSERT_EQ(popup().options().size(), 15u);
    EXPECT_EQ(popup().options()[0]->get("language").as<std::string>(), "English");
    EXPECT_EQ(popup().options()[2]->get("language").as<std::string>(), "简体中文");
    EXPECT_EQ(popup().options()[14]->language(), CustomSystemLanguage::Indonesian);
    EXPECT_EQ(state(CustomSystemLanguage::English), ToggleButtonState::btn_on);
    // The state is checked both as the enum and as the published text, which has to be spelled
    // like the enum's name.
    EXPECT_EQ(option(CustomSystemLanguage::English)->optionState()->get("state").as<std::string>(), "btn_on");
    EXPECT_EQ(state(CustomSystemLanguage::French), ToggleButtonState::btn_off);
    EXPECT_TRUE(popup().enabled());
}

TEST_F(LanguagePopupTest, TheCurrentLanguageOrACancelChangesNothing) {
    popup().showPanel();
    choose(CustomSystemLanguage::English, ConfirmationResponse::Confirm);
    EXPECT_FALSE(ConfirmationPopupUIPanel::instance()->enabled());
    choose(CustomSystemLanguage::French, ConfirmationResponse::Cancel);
    EXPECT_EQ(LocalizationInfoManager::systemLanguage(), CustomSystemLanguage::English);
    EXPECT_EQ(state(CustomSystemLanguage::French), ToggleButtonState::btn_off);
    // No entry means that neither the wait panel nor a save was started.
    EXPECT_TRUE(calls.empty());
}

TEST_F(LanguagePopupTest, AConfirmedLanguageIsStoredSavedAndTheGameReset) {
    popup().showPanel();
    choose(CustomSystemLanguage::French, ConfirmationResponse::Confirm);
    EXPECT_EQ(ConfirmationPopupUIPanel::instance()->get("message").as<std::string>(),
              "ERROR: Message_ConfirmChangeLanguage");
    // Language, preference and button have changed although the save is still open; only the reset
    // of the game waits for its result.
    EXPECT_EQ(LocalizationInfoManager::systemLanguage(), CustomSystemLanguage::French);
    EXPECT_EQ(engine.device().preferences().getInt("language"), 14);
    EXPECT_EQ(state(CustomSystemLanguage::French), ToggleButtonState::btn_on);
    EXPECT_FALSE(popup().enabled());
    EXPECT_THAT(calls, ElementsAre("wait ERROR: LoadingLabel_Saving", "saveLocal"));
    EXPECT_NE(current(), TzState::Quarvel_ResetUser);
    // Resolving runs what follows the save inside this call, so the hidden panel and the new state
    // can be checked without a frame.
    saved.resolve(true);
    EXPECT_THAT(calls, ElementsAre("wait ERROR: LoadingLabel_Saving", "saveLocal", "hide wait"));
    EXPECT_EQ(current(), TzState::Quarvel_ResetUser);
}

TEST_F(LanguagePopupTest, AFailedSaveTellsThePlayerAndKeepsPlaying) {
    goTo(TzState::Quarvel_Battle);
    // A save can fail in two ways, by a rejected promise or by one resolved with false, and both
    // have to end the same.
    for (const bool rejected : {true, false}) {
        LumEngine::concurrent::Promise<bool> result;
        // Each pass needs an unsettled promise. The copy shares its outcome with `result`, so
        // settling `result` reaches the popup.
        saved = result;
        // Called directly, without an option click, so the confirmation popup is free for the
        // failure message checked below.
        popup().setLanguage(CustomSystemLanguage::German);
        if (rejected) {
            result.reject("Device Disk Full");
        } else {
            result.resolve(false);
        }
        EXPECT_EQ(calls.back(), "hide wait");
        EXPECT_EQ(current(), TzState::Quarvel_Battle);
        auto& confirm = *ConfirmationPopupUIPanel::instance();
        ASSERT_TRUE(confirm.pending());
        EXPECT_EQ(confirm.get("message").as<std::string>(), "ERROR: Message_ErrorFailedToSave");
        // Answering clears the message; otherwise the pending() check of the next pass could be
        // met by this one.
        click(*confirm.confirmButton());
    }
}

}  // namespace
