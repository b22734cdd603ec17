/*
 * Drives the options screen: mount() builds the buttons, toggles and sliders once and wires their
 * clicks to the panel's handlers, and showPanel() refreshes what they show from the preferences.
 * Handlers change the preferences, the audio buses or the cloud link at once, while hidePanel()
 * writes the preferences file for those that do not save it themselves. Save and cloud work is
 * asynchronous: a wait popup goes up, a future completes, then the popup comes down and a failure
 * is shown in a confirmation popup. Callbacks hold the panel or toggle weakly and check it again
 * when they run. Replacing the local save or changing the number style ends in the resetUser hook.
 */
#include "game/profile/options/OptionsUIPanel.h"

#include <algorithm>

#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/cloud/CloudSaveRestore.h"
#include "game/profile/cloud/CloudSaveService.h"
#include "game/profile/cloud/ConfirmOverwriteSavePopupUIPanel.h"
#include "game/profile/save/AutoSaveController.h"
#include "game/profile/statistics/StatisticsUIPanel.h"
#include "game/shell/LazySingleton.h"
#include "game/shell/audio/AudioBuses.h"
#include "game/shell/flow/DevMain.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "game/shell/preferences/PlayerPreferences.h"
#include "game/shell/startup/LoadingPopupUIPanel.h"
#include "platform/Debug.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/links/LinkOpener.h"

namespace Brask::Quarvel {
namespace {

using Singleton = LazySingleton<OptionsUIPanel, std::shared_ptr<OptionsUIPanel>>;
using LumEngine::concurrent::Validation;
using Avatar = ConfirmationPopupUIPanel::Avatar;

// Looked up through the current engine on each call, so no reference to the preferences is kept
// between uses.
Platform::Preferences& prefs() { return Platform::Engine::current().device().preferences(); }

ToggleButtonState toggleOf(bool on) { return on ? ToggleButtonState::btn_on : ToggleButtonState::btn_off; }

LumEngine::concurrent::Future<bool> confirm(const std::string& key, const std::string& button, Avatar avatar) {
    return ConfirmationPopupUIPanel::instance()->inquireConfirmed(key, button, avatar);
}

// For messages with nothing to decide: the answer is dropped on purpose, and callers do not wait
// for the popup to close.
void confirmQuit(const std::string& key) { (void)confirm(key, "OK", Avatar::Quit); }

// Showing and hiding go through the same shared popup instance, so each path that calls showWait()
// has to reach hideWait() in its completion callback.
void showWait(const std::string& key) { LoadingPopupUIPanel::instance()->inquire(key); }

void hideWait() { LoadingPopupUIPanel::instance()->hidePanel(); }

// Runs a change that writes the preferences file. A failed write is shown
// with the save error, whose OK writes again; the screen goes on with the
// settings in memory.
void writingPreferences(const std::function<void()>& write) {
    try {
        write();
    } catch (const std::exception& error) {
        Platform::Debug::logWarning(std::string("The preferences were not saved: ") + error.what());
        // The retry goes through writingPreferences() again, so a second failure logs and asks
        // once more; this goes on until a save succeeds or the popup is answered with false. Only
        // prefs().save() is repeated, not the first callback.
        confirm("Message_ErrorFailedToSave", "OK", Avatar::Quit).onSuccess([](const bool& again) {
            if (again) writingPreferences([] { prefs().save(); });
        });
    }
}

void savePreferences() { writingPreferences([] { prefs().save(); }); }

// The chosen cloud save copied over the local one, then the whole reload.
void overwriteAndReset(const std::function<void()>& resetUser) {
    Platform::Debug::log("User wishes to overwrite");
    // Stays false when the copy throws, so an exception and a plain false both end in the same
    // error message.
    bool overwritten = false;
    try {
        overwritten = CloudSaveRestore::OverwriteLocalWithCloudData();
    } catch (...) {
        Platform::Debug::logException(std::current_exception());
    }
    // The reload runs only after a successful copy, and outside the try block, so an exception
    // from resetUser is not reported as a failed overwrite.
    if (overwritten) {
        resetUser();
    } else {
        confirmQuit("Message_ErrorFailedToOverwrite");
    }
}

}  // namespace

OptionsUIPanel::Hooks::Hooks()
    : requestNotificationPermission([] { return LumEngine::concurrent::Futures::success(true); }) {}

OptionsUIPanel::OptionsUIPanel(Token) {}

const std::shared_ptr<OptionsUIPanel>& OptionsUIPanel::instance() {
    // The factory mounts the panel after make_shared, because mount() needs the owning pointer to
    // derive the weak ones its handlers capture.
    return Singleton::get([] {
        auto panel = std::make_shared<OptionsUIPanel>(Token{});
        panel->mount(panel);
        return panel;
    });
}

void OptionsUIPanel::resetForTests() { Singleton::reset(); }

std::shared_ptr<LumHost::UI::UIElement> OptionsUIPanel::element(const std::string& key) const {
    // A linear search by the pair's first member; the first entry with the key wins, and an
    // unknown key gives null.
    const auto found = std::ranges::find(elements_, key, &decltype(elements_)::value_type::first);
    return found == elements_.end() ? nullptr : found->second;
}

const std::shared_ptr<OptionsUIPanel::Toggle>& OptionsUIPanel::toggle(const std::string& key) const {
    // The function returns a reference, so a miss needs an empty pointer that outlives the call.
    // The handlers here dereference the result unchecked, so their keys must match the ones given
    // to onOff() in mount().
    static const std::shared_ptr<Toggle> none;
    const auto found = std::ranges::find(toggles_, key, &decltype(toggles_)::value_type::first);
    return found == toggles_.end() ? none : found->second;
}

// Builds the whole widget set, then attaches it to the panel under its keys. It has to run once
// per panel: elements_, toggles_ and detach_ are appended to, not replaced.
void OptionsUIPanel::mount(const std::shared_ptr<OptionsUIPanel>& self) {
    self_ = self;
    const std::weak_ptr<OptionsUIPanel> weak = self;
    // Turns a member function into a click action. The panel owns its buttons and they own their
    // actions, so a strong pointer captured here would form a cycle and keep the panel alive for
    // good.
    const auto on = [weak](void (OptionsUIPanel::*member)()) {
        return [weak, member] {
            if (const auto panel = weak.lock()) (panel.get()->*member)();
        };
    };
    // Captures which link to use, not its text. The string is read from hooks_ at the click, so a
    // link set through hooks() after mounting still takes effect.
    const auto link = [weak](std::string Hooks::*which) {
        return [weak, which] {
            if (const auto panel = weak.lock()) Platform::LinkOpener::instance().openURL(panel->hooks_.*which);
        };
    };
    const auto popup = [weak](const char* name) {
        return [weak, name] {
            if (const auto panel = weak.lock()) panel->hooks_.showPopup(name);
        };
    };
    const auto button = [this](const std::string& key, LumHost::UI::ButtonElement::Action click) {
        auto made = LumHost::UI::ButtonElement::create();
        made->setLeftClick(std::move(click));
        elements_.emplace_back(key, made);
    };
    // Toggles go into both lists: elements_ for attaching and general lookup, toggles_ to keep
    // their concrete type for toggle(). They start as off until showPanel() sets the real state.
    const auto onOff = [this](const std::string& key, LumHost::UI::ButtonElement::Action click) {
        auto made = Toggle::create();
        made->setLeftClick(std::move(click));
        made->setCurrentState(ToggleButtonState::btn_off);
        elements_.emplace_back(key, made);
        toggles_.emplace_back(key, made);
    };
    button("cancelbutton", [weak] {
        if (const auto panel = weak.lock()) panel->hooks_.back();
    });
    button("rateUsButton", link(&Hooks::reviewLink));
    button("ideaButton", link(&Hooks::emailLink));
    button("facebookCommunityButton", link(&Hooks::facebookLink));
    button("instagramButton", link(&Hooks::instagramLink));
    button("discordButton", link(&Hooks::discordLink));
    button("referralButton", on(&OptionsUIPanel::OnReferralButtonClicked));
    onOff("cloudPlayButton", on(&OptionsUIPanel::OnLinkToCloudButtonClicked));
    button("achievementButton", popup("achievement"));
    onOff("loadFromCloudButton", on(&OptionsUIPanel::OnLoadFromCloudPressed));
    onOff("saveToCloudButton", on(&OptionsUIPanel::OnSaveToCloudPressed));
    onOff("notificationsToggleButton", on(&OptionsUIPanel::onNotificationsClicked));
    button("languageButton", popup("language"));
    onOff("powersaveToggleButton", on(&OptionsUIPanel::onPowerSaveClicked));
    onOff("displayUnitToggleButton", on(&OptionsUIPanel::onDisplayUnitClicked));
    button("tipsButton", popup("tips"));
    button("statisticsButton", [] { StatisticsUIPanel::instance()->showPanel(); });
    button("privacyButton", link(&Hooks::privacyPolicyLink));
    button("termsButton", link(&Hooks::termsOfUseLink));
    button("couponButton", on(&OptionsUIPanel::OnHaveACouponPressed));

    // Both sliders share the same setup and differ in key, preference and handler. A volume never
    // saved reads as 1.0, the top of the 0 to 1 range.
    for (const auto& [key, volumePref, changed] :
         {std::tuple{"soundSlider", PlayerPreferences::OPTION_SOUND, &OptionsUIPanel::onSoundChanged},
          std::tuple{"musicSlider", PlayerPreferences::OPTION_MUSIC, &OptionsUIPanel::onMusicChanged}}) {
        auto slider = LumHost::UI::SliderElement::create();
        slider->setMinMax(0.0f, 1.0f);
        const float volume = prefs().getFloat(volumePref, 1.0f);
        // The starting value is set before onSliderChanged is assigned, so building the slider
        // does not call the volume handlers.
        slider->setSliderValue(volume);
        slider->setCurrentValue(volume);
        // The model follows the widget, so the panel shows the volume set.
        slider->onSliderChanged = [weak, changed, moved = std::weak_ptr(slider)](float value) {
            if (const auto shown = moved.lock()) shown->setSliderValue(value);
            if (const auto panel = weak.lock()) (panel.get()->*changed)(value);
        };
        elements_.emplace_back(key, slider);
    }
    using LumEngine::observable::Observable::attachSubMap;
    // Runs after all elements exist, since it walks the finished list. The procedures returned by
    // attachSubMap are kept in detach_ for as long as the panel lives.
    for (const auto& [key, made] : elements_) detach_.push_back(attachSubMap(self, made, key));
    // The texts are set when shown: the panel is made before the text table loads.
    LocalizationController::instance().registerTrigger(self);
}

void OptionsUIPanel::LocalizeText() {
    set("gameCenterLabel",
        LumEngine::datastructure::LocalizationKey("OptionUI_GameCenter_GooglePlay").localized());
}

// Shows the link state on the three cloud buttons together. Only load and save become unusable
// when it is off; cloudPlayButton stays clickable because it is the way to link again.
void OptionsUIPanel::setCloudButtons(bool on) {
    for (const char* key : {"cloudPlayButton", "loadFromCloudButton", "saveToCloudButton"})
        toggle(key)->setCurrentState(toggleOf(on));
    for (const char* key : {"loadFromCloudButton", "saveToCloudButton"}) toggle(key)->setInteractable(on);
}

void OptionsUIPanel::showPanel() {
    Platform::Preferences& p = prefs();
    // Without a saved value notifications count as on and the power-saving delay as 10, the same
    // fallback that onPowerSaveClicked() uses. The two must agree, or the first click would step
    // from a value the button did not show.
    toggle("notificationsToggleButton")->setCurrentState(toggleOf(p.getInt(PlayerPreferences::OPTION_NOTIFICATION, 1) == 1));
    const std::int32_t delay = p.getInt(PlayerPreferences::OPTION_POWERSAVE, 10);
    toggle("powersaveToggleButton")->set("value", delay);
    toggle("powersaveToggleButton")->setCurrentState(toggleOf(delay > 0));
    toggle("displayUnitToggleButton")->setCurrentState(toggleOf(PlayerPreferences::BigIntAB()));
    // Linked needs both a live sign-in and the saved preference; with just one of them the buttons
    // show off, and load and save stay disabled.
    setCloudButtons(CloudSaveService::instance().signedIn() && PlayerPreferences::linkedToCloud());
    // The statistics GUID, never a login secret.
    set("userId", UserProfileController::instance().statistics->content()->userId().toString());
    element("languageButton")->set("language", hooks_.languageName());
    LocalizeText();
    UIPanelElement::showPanel();
}

// The sliders and most toggles change only the preferences in memory, so this is where their
// changes reach the file. The panel is already hidden if the save fails and the error popup opens.
void OptionsUIPanel::hidePanel() {
    UIPanelElement::hidePanel();
    savePreferences();
}

// One slider drives two buses, so effects and voice-over share a volume and a single preference.
// The change is heard while the slider moves.
void OptionsUIPanel::onSoundChanged(float volume) {
    auto& audio = Platform::Audio::AudioSystem::instance();
    audio.setBusVolume(AudioBuses::kEffects, volume);
    audio.setBusVolume(AudioBuses::kVoiceOver, volume);
    prefs().setFloat(PlayerPreferences::OPTION_SOUND, volume);
}

void OptionsUIPanel::onMusicChanged(float volume) {
    Platform::Audio::AudioSystem::instance().setBusVolume(AudioBuses::kMusic, volume);
    prefs().setFloat(PlayerPreferences::OPTION_MUSIC, volume);
}

// Switching off takes effect at once; switching on waits for the permission. The button and the
// preference change together, so a refusal or a failed request leaves both at off.
void OptionsUIPanel::onNotificationsClicked() {
    const auto& button = toggle("notificationsToggleButton");
    if (button->currentState() == ToggleButtonState::btn_on) {
        prefs().setInt(PlayerPreferences::OPTION_NOTIFICATION, 0);
        button->setCurrentState(ToggleButtonState::btn_off);
        return;
    }
    // The answer may come after the panel is gone. The toggle is all the callback needs, so that
    // is what it watches instead of the panel.
    const std::weak_ptr<Toggle> weak = button;
    hooks_.requestNotificationPermission().onSuccess([weak](const bool& granted) {
        const auto pressed = weak.lock();
        if (!pressed || !granted) return;
        prefs().setInt(PlayerPreferences::OPTION_NOTIFICATION, 1);
        pressed->setCurrentState(ToggleButtonState::btn_on);
    });
}

void OptionsUIPanel::onPowerSaveClicked() {
    std::int32_t value = prefs().getInt(PlayerPreferences::OPTION_POWERSAVE, 10);
    // Steps through 0, 5 and 10 and wraps: 0 gives 5, 5 gives 10, and 10 gives 0 because 15 is
    // over the limit. Zero is shown as off.
    value = value + 5 <= 10 ? value + 5 : 0;
    prefs().setInt(PlayerPreferences::OPTION_POWERSAVE, value);
    const auto& button = toggle("powersaveToggleButton");
    button->set("value", value);
    button->setCurrentState(toggleOf(value > 0));
    // The running game gets the new threshold too, so it applies without a restart. With no
    // DevMain instance only the preference changes.
    if (DevMain* root = DevMain::instance()) {
        root->currentIdleThresholdInMinutes = value;
        root->ResetIdleCounter(false);
    }
}

void OptionsUIPanel::onDisplayUnitClicked() {
    const auto& button = toggle("displayUnitToggleButton");
    // The click flips the shown state: a button at off gives true, which is stored and then shown
    // as on.
    const bool letters = button->currentState() == ToggleButtonState::btn_off;
    // Wrapped like a save, so an exception from the write is logged and offered for retry while
    // the click carries on.
    writingPreferences([letters] { PlayerPreferences::setBigIntAB(letters); });
    button->setCurrentState(toggleOf(letters));
    showWait("LoadingLabel_Saving");
    const std::weak_ptr<OptionsUIPanel> weak = self_;
    // The progress must be on disk before resetUser() reloads from the save, so the reload waits
    // for this future.
    AutoSaveController::instance().SaveLocal().onComplete([weak](const Validation<bool>& saved) {
        // Comes before the panel check so that the wait popup closes even when the panel no longer
        // exists.
        hideWait();
        const auto panel = weak.lock();
        if (!panel) return;
        // Reloading after a failed save would drop the play since the last one.
        if (saved.hasException()) {
            Platform::Debug::logException(saved.exception());
            confirmQuit("Message_ErrorFailedToSave");
            return;
        }
        panel->hooks_.resetUser();
    });
}

// Asks whether the cloud save should replace the local one; nothing is touched unless the answer
// is true. The flag is handed to the popup: true after linking, false after a manual load.
void OptionsUIPanel::offerCloudSave(bool onStartGame) {
    const std::weak_ptr<OptionsUIPanel> weak = self_;
    ConfirmOverwriteSavePopupUIPanel::instance()->getUserFeedback(onStartGame).onSuccess([weak](const bool& chosen) {
        const auto panel = weak.lock();
        if (panel && chosen) overwriteAndReset(panel->hooks_.resetUser);
    });
}

void OptionsUIPanel::OnLinkToCloudButtonClicked() {
    const std::weak_ptr<OptionsUIPanel> weak = self_;
    // The button's state picks the direction: on asks to unlink, off starts a login.
    if (toggle("cloudPlayButton")->currentState() == ToggleButtonState::btn_on) {
        confirm("Message_ConfirmUnlinkCloudPlay", "YES", Avatar::Collect).onSuccess([weak](const bool& yes) {
            const auto panel = weak.lock();
            if (!panel || !yes) return;
            (void)CloudSaveService::instance().Signout();
            // The buttons, the saved preference and the auto-save setting are switched together;
            // showPanel() later rebuilds the buttons from that preference, so leaving one out
            // would make them disagree.
            panel->setCloudButtons(false);
            prefs().setInt(PlayerPreferences::OPTION_LINKTOCLOUD, 0);
            savePreferences();
            AutoSaveController::instance().setCloudsavePref(false);
        });
        return;
    }
    showWait("LoadingLabel_Connecting");
    CloudSaveService::instance().Login().onComplete([weak](const Validation<bool>& login) {
        const auto panel = weak.lock();
        if (!panel) return;
        if (login.hasException()) {
            hideWait();
            confirmQuit("Message_LoginFailed");
            return;
        }
        // Both values count as linked: true is a new login, false an account already signed in.
        // Only an exception is a failure.
        Platform::Debug::log(login.value() ? "Login successful" : "User already login");
        panel->setCloudButtons(true);
        prefs().setInt(PlayerPreferences::OPTION_LINKTOCLOUD, 1);
        savePreferences();
        AutoSaveController::instance().setCloudsavePref(true);
        // The wait popup from the login stays up through this second request and is closed in its
        // callback. If the comparison fails, the link remains and no overwrite is offered.
        CloudSaveRestore::CloudContainsOlderSave().onComplete([weak](const Validation<bool>& newer) {
            hideWait();
            const auto self = weak.lock();
            if (self && !newer.hasException() && newer.value()) self->offerCloudSave(true);
        });
    });
}

void OptionsUIPanel::OnLoadFromCloudPressed() {
    showWait("LoadingLabel_Loading");
    const std::weak_ptr<OptionsUIPanel> weak = self_;
    CloudSaveService::instance().LoadSavedGameFromCloud().onComplete([weak](const Validation<bool>& loaded) {
        hideWait();
        const auto panel = weak.lock();
        if (!panel) return;
        // The exception is tested first, so value() is read only from a result that has one. A
        // false result is treated like a failure.
        if (loaded.hasException() || !loaded.value()) {
            // onComplete runs however the popup ends, so the options are shown again and re-read
            // the preferences in each case.
            confirm("Message_LoadCloudFailed", "OK", Avatar::Quit).onComplete([weak](const auto&) {
                if (const auto self = weak.lock()) self->showPanel();
            });
            return;
        }
        Platform::Debug::log("Load From cloud succeed");
        // Loading alone does not change the local save; the player still has to agree to the
        // overwrite.
        panel->offerCloudSave(false);
    });
}

void OptionsUIPanel::OnSaveToCloudPressed() {
    // Only a failure is reported; after a successful save this handler shows nothing.
    AutoSaveController::instance().SaveLocalAndCloud().onFailure([](std::exception_ptr) {
        confirmQuit("Message_SaveCloudFailed");
    });
}

}  // namespace Brask::Quarvel
