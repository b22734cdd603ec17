#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/foundation/scheduler/TaskCancelAction.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/element/SpriteElement.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The referral popup ("referral_popup_panel"): the reward's progress as the
// "fill" and its whole "percentage", "inviteButton" (shares the invite
// link), "refreshButton" (fetches the count again; resting for 10 s after
// each tap) and "cancel". Showing it counts the referrals fetched since and
// tells of new ones. Main thread only.
class ReferralPopupUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};
    friend class PanelSingleton<ReferralPopupUIPanel>;

public:
    static constexpr float kRefreshRest = 10.0F;
    static constexpr const char* kNotifier = "referralReward";

    explicit ReferralPopupUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<ReferralPopupUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Shows the popup, lowers the "referralReward" red dot, then claims the
    // fetched count.
    void showPanel() override;
    void OnRefreshButtonClicked();
    void cleanUp() override {}

    // The platform's whole-percentage text of a fraction ("P0"): 0.5 is "50%".
    [[nodiscard]] static std::string wholePercentage(float fraction);

    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& inviteButton() const noexcept { return invite_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& refreshButton() const noexcept {
        return refresh_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& cancelButton() const noexcept { return cancel_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::SpriteElement>& fill() const noexcept { return fill_; }

private:
    void mount(const std::shared_ptr<ReferralPopupUIPanel>& self);
    void showProgress();
    static void tellNewReferrals(std::int32_t increase);

    std::shared_ptr<LumHost::UI::ButtonElement> invite_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> cancel_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> refresh_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::SpriteElement> fill_ = LumHost::UI::SpriteElement::create();
    LumEngine::concurrent::RegistrationPtr reg;
    LumEngine::scheduler::TaskCancelAction refreshRest_;
};

}  // namespace Brask::Quarvel
