#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/SliderElement.h"
#include "framework/ui/element/UIPanelElement.h"
#include "framework/ui/state/StateButtonElement.h"
#include "game/shell/localization/LocalizationController.h"
#include "game/shell/popup/ToggleButtonState.h"

namespace Brask::Quarvel {

// The options screen's panel: volumes, notifications, the power-saving
// delay, the number style, the language, the cloud link with its load and
// save, the outside links and the buttons to other popups. Built once; every
// visit re-reads the preferences and the texts. Main thread only.
class OptionsUIPanel final : public LumHost::UI::UIPanelElement, public ILocalizationTrigger {
    struct Token {};

public:
    using Toggle = LumHost::UI::StateButtonElement<ToggleButtonState>;

    // The outside links (settings of the build) and the calls into screens
    // built elsewhere; each default does nothing or logs.
    struct Hooks {
        std::string reviewLink, facebookLink, instagramLink, discordLink, emailLink, privacyPolicyLink, termsOfUseLink;
        // The notification service's permission request: true when granted.
        std::function<LumEngine::concurrent::Future<bool>()> requestNotificationPermission;
        // Shows another screen's popup or panel by name ("referral",
        // "achievement", "language", "tips", "coupon").
        std::function<void(const std::string& name)> showPopup = [](const std::string&) {};
        // The localised name of the current language.
        std::function<std::string()> languageName = [] { return std::string(); };
        // The state back to the mine, and the whole reload from the save.
        std::function<void()> back = [] {};
        std::function<void()> resetUser = [] {};
        Hooks();
    };

    explicit OptionsUIPanel(Token);

    [[nodiscard]] static const std::shared_ptr<OptionsUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    [[nodiscard]] Hooks& hooks() noexcept { return hooks_; }

    // Reads the preferences into the buttons, the player id, the language
    // and the texts, then shows.
    void showPanel() override;
    // Hides, then saves the device preferences.
    void hidePanel() override;
    // "gameCenterLabel" again, after a language change.
    void LocalizeText() override;

    void OnLinkToCloudButtonClicked();
    void OnLoadFromCloudPressed();
    void OnSaveToCloudPressed();
    void OnHaveACouponPressed() { hooks_.showPopup("coupon"); }
    void OnReferralButtonClicked() { hooks_.showPopup("referral"); }

    // The element attached under a key (buttons, toggles and sliders); null for none.
    [[nodiscard]] std::shared_ptr<LumHost::UI::UIElement> element(const std::string& key) const;
    [[nodiscard]] const std::shared_ptr<Toggle>& toggle(const std::string& key) const;

private:
    void mount(const std::shared_ptr<OptionsUIPanel>& self);
    void onSoundChanged(float volume);
    void onMusicChanged(float volume);
    void onNotificationsClicked();
    void onPowerSaveClicked();
    void onDisplayUnitClicked();
    void setCloudButtons(bool on);
    void offerCloudSave(bool onStartGame);

    Hooks hooks_;
    std::vector<std::pair<std::string, std::shared_ptr<LumHost::UI::UIElement>>> elements_;
    std::vector<std::pair<std::string, std::shared_ptr<Toggle>>> toggles_;
    std::vector<LumEngine::concurrent::Procedure<>> detach_;
    std::weak_ptr<OptionsUIPanel> self_;
};

}  // namespace Brask::Quarvel
