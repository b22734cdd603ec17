/*
 * Runs the rating popup as one shared panel: instance() builds it and mount wires its buttons. A
 * star click goes to SetRatingStar, which stores a zero-based rating, and yes, no and cancel all
 * end in OnSubmit. The hooks carry the results out to the records and rewards.
 */
#include "game/profile/options/ConfirmRatingPopupUIPanel.h"

#include <fmt/format.h>

#include "framework/observable/ObservablePropertyMaps.h"
#include "game/shell/LazySingleton.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "platform/links/LinkOpener.h"

namespace Brask::Quarvel {
namespace {

using Singleton = LazySingleton<ConfirmRatingPopupUIPanel, std::shared_ptr<ConfirmRatingPopupUIPanel>>;

}  // namespace

ConfirmRatingPopupUIPanel::ConfirmRatingPopupUIPanel(Token) {
    for (auto& star : stars_) star = Star::create();
}

const std::shared_ptr<ConfirmRatingPopupUIPanel>& ConfirmRatingPopupUIPanel::instance() {
    return Singleton::get([] {
        auto panel = std::make_shared<ConfirmRatingPopupUIPanel>(Token{});
        // Mounting needs the finished shared pointer, so it cannot happen in the constructor.
        panel->mount(panel);
        return panel;
    });
}

void ConfirmRatingPopupUIPanel::resetForTests() { Singleton::reset(); }

void ConfirmRatingPopupUIPanel::mount(const std::shared_ptr<ConfirmRatingPopupUIPanel>& self) {
    self_ = self;
    // The panel owns the buttons and the buttons own these handlers; a strong pointer here would
    // form a cycle and keep the panel alive.
    const std::weak_ptr<ConfirmRatingPopupUIPanel> weak = self;
    const auto submit = [weak](bool confirm) {
        return [weak, confirm] {
            if (const auto popup = weak.lock()) popup->OnSubmit(confirm);
        };
    };
    yes_->setLeftClick(submit(true));
    no_->setLeftClick(submit(false));
    cancel_->setLeftClick(submit(false));
    using LumEngine::observable::Observable::attachSubMap;
    detach_.push_back(attachSubMap(self, yes_, std::string("yesButton")));
    detach_.push_back(attachSubMap(self, no_, std::string("noButton")));
    detach_.push_back(attachSubMap(self, cancel_, std::string("cancelButton")));
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(stars_.size()); ++i) {
        stars_[static_cast<std::size_t>(i)]->setLeftClick([weak, i] {
            if (const auto popup = weak.lock()) popup->SetRatingStar(i);
        });
        detach_.push_back(attachSubMap(self, stars_[static_cast<std::size_t>(i)], fmt::format("star{0}", i)));
    }
    ClearRating();
}

void ConfirmRatingPopupUIPanel::inquire() {
    if (hooks_.canShowRatingPopup()) showPanel();
}

void ConfirmRatingPopupUIPanel::SetRatingStar(std::int32_t rating) {
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(stars_.size()); ++i) {
        // A rating of 2 lights stars 0, 1 and 2; −1 lights none and disables yes.
        stars_[static_cast<std::size_t>(i)]->setCurrentState(rating < i ? LumHost::UI::ActiveInactiveState::inactive
                                                                         : LumHost::UI::ActiveInactiveState::active);
    }
    yes_->setInteractable(rating >= 0);
    currentRate_ = rating;
}

void ConfirmRatingPopupUIPanel::OnSubmit(bool confirm) {
    // Recorded for every answer, refusals included, and before any early return.
    hooks_.setLastShowRatingPopupDailyRewardIdx(hooks_.lastDailyRewardIndex());
    if (!confirm) {
        cleanUpAndHide();
        return;
    }
    if (currentRate_ < 0) return;  // yes is not pressable without a star
    // Ratings start at 0, so only the fifth star, index 4, opens the link.
    if (currentRate_ > 3) Platform::LinkOpener::instance().openURL(hooks_.reviewLink);
    hooks_.setHasShowRatingPopup();
    hooks_.dispatchBoost("2xboost1h", 1);
    // cleanUp resets the rating to −1, so the rating is used before hiding.
    cleanUpAndHide();
    const std::weak_ptr<ConfirmRatingPopupUIPanel> weak = self_;
    ConfirmationPopupUIPanel::instance()
        ->inquireConfirmed("Message_RatingThanks", "OK", ConfirmationPopupUIPanel::Avatar::Rating)
        .onComplete([weak](const auto&) {
            // The received queue is shown only after the thanks popup completes, and only if this
            // panel still exists.
            if (const auto popup = weak.lock()) popup->hooks_.showReceivedQueue();
        });
}

}  // namespace Brask::Quarvel
