/*
 * Runs the change of language from the player's click to the restart. `mount` builds one option
 * per supported language and wires its click to `choose`, which asks for confirmation and passes a
 * confirmed choice to `setLanguage`. That switches the texts, saves the game and sends the state
 * machine to the reset. Clicks and answers may come when the panel is gone, so their callbacks
 * hold weak pointers and lock them first.
 */
#include "game/shell/localization/LanguagePopupUIPanel.h"

#include "framework/observable/ObservablePropertyMaps.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/localization/LocalizationHelper.h"
#include "game/shell/localization/LocalizationInfoManager.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "game/shell/popup/GameForPopups.h"
#include "game/shell/popup/PanelSingleton.h"
#include "game/shell/startup/LoadingPopupUIPanel.h"

namespace Brask::Quarvel {
LanguageOptionUI::LanguageOptionUI(CustomSystemLanguage language) : sl(language) {
    set("language", LocalizationHelper::ToLocalizedString(language));
    // Every toggle starts off; `showPanel` decides which one is on.
    state_->setCurrentState(ToggleButtonState::btn_off);
}

LanguagePopupUIPanel::LanguagePopupUIPanel(Token) {}

const std::shared_ptr<LanguagePopupUIPanel>& LanguagePopupUIPanel::instance() { return PanelSingleton<LanguagePopupUIPanel>::get(); }

void LanguagePopupUIPanel::resetForTests() { PanelSingleton<LanguagePopupUIPanel>::reset(); }

// Needs the owning shared pointer, which a constructor cannot give. It fills `options_`, so until
// it has run `showPanel` has nothing to mark, and `choose` has no `self_` to hand to its callback.
void LanguagePopupUIPanel::mount(const std::shared_ptr<LanguagePopupUIPanel>& self) {
    self_ = self;
    const std::weak_ptr<LanguagePopupUIPanel> weak = self;
    cancel_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->hidePanel();
    });
    using LumEngine::observable::Observable::attachSubMap;
    (void)attachSubMap(self, cancel_, std::string("cancelbutton"));
    for (const CustomSystemLanguage language : LocalizationInfoManager::supportedLanguage) {
        auto option = std::make_shared<LanguageOptionUI>(language);
        (void)attachSubMap(option, option->optionState(), std::string("optionState"));
        // The option owns the toggle that this handler is set on, so a shared pointer captured
        // here would make the two keep each other alive.
        const std::weak_ptr<LanguageOptionUI> weakOption = option;
        option->optionState()->setLeftClick([weak, weakOption] {
            const auto popup = weak.lock();
            const auto chosen = weakOption.lock();
            if (popup && chosen) popup->choose(chosen);
        });
        options_.push_back(std::move(option));
    }
    auto list = LumHost::UI::UISequence<LanguageOptionUI>::create();
    list->setSequence(options_);
    (void)attachSubMap(self, list, std::string("language_list"));
}

void LanguagePopupUIPanel::showPanel() {
    const CustomSystemLanguage current = LocalizationInfoManager::systemLanguage();
    // Marked afresh at each opening: with French current, French is on and the other 14 are off,
    // whatever an earlier choice left behind.
    for (const auto& option : options_) {
        option->optionState()->setCurrentState(option->language() == current ? ToggleButtonState::btn_on
                                                                             : ToggleButtonState::btn_off);
    }
    PopupPanelElement::showPanel();
}

void LanguagePopupUIPanel::choose(const std::shared_ptr<LanguageOptionUI>& option) {
    // Only an option that is off goes on, so clicking the language already marked asks nothing.
    if (option->optionState()->currentState() != ToggleButtonState::btn_off) return;
    const std::weak_ptr<LanguagePopupUIPanel> weak = self_;
    const std::weak_ptr<LanguageOptionUI> weakOption = option;
    ConfirmationPopupUIPanel::instance()
        ->inquire("Message_ConfirmChangeLanguage", "YES", ConfirmationPopupUIPanel::Avatar::Collect, false)
        .onSuccess([weak, weakOption](const ConfirmationResponse& response) {
            const auto popup = weak.lock();
            const auto chosen = weakOption.lock();
            // Any answer but Confirm leaves the toggles and the language as they were.
            if (response != ConfirmationResponse::Confirm || !popup || !chosen) return;
            chosen->optionState()->setCurrentState(ToggleButtonState::btn_on);
            popup->setLanguage(chosen->language());
        });
}

void LanguagePopupUIPanel::setLanguage(CustomSystemLanguage language) {
    // The language is stored and the texts are switched before the save begins, so a failed save
    // does not undo the choice.
    LocalizationInfoManager::setLanguage(language, true);
    cleanUpAndHide();
    LoadingPopupUIPanel::instance()->inquire("LoadingLabel_Saving");
    // The reset reloads the save: without one written the choice of language is all that survives.
    GameForPopups::instance().saveLocal().onComplete([](const auto& saved) {
        // The loading popup goes first on both paths, so it covers neither the reset nor the error
        // message.
        LoadingPopupUIPanel::instance()->hidePanel();
        // The value is read only when there is no exception; an exception and a false result both
        // end in the message below.
        if (!saved.hasException() && saved.value()) {
            DevStateMachine::instance().goToState(TzState::Quarvel_ResetUser);
            return;
        }
        ConfirmationPopupUIPanel::instance()->tell("Message_ErrorFailedToSave", "OK",
                                                   ConfirmationPopupUIPanel::Avatar::Quit);
    });
}

}  // namespace Brask::Quarvel
