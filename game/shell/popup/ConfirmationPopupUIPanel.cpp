/*
 * Asks the player one question and delivers the answer through a future. The inquire methods
 * refuse a second question and pass the first to ask, which creates the promise and shows the
 * dialog; a button click, the end of an advertisement or cleanUp then settles it. A promise that
 * is present means a question is open, and each path that settles it empties the member first, so
 * that a handler finds the dialog free. The advertisement can outlast its question, so its
 * callback compares futures before it acts.
 */
#include "game/shell/popup/ConfirmationPopupUIPanel.h"

#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {
namespace {

[[nodiscard]] std::string localized(const std::string& key) {
    return LumEngine::datastructure::LocalizationKey(key).localized();
}

}  // namespace

ConfirmationPopupUIPanel::ConfirmationPopupUIPanel(Token) {}

const std::shared_ptr<ConfirmationPopupUIPanel>& ConfirmationPopupUIPanel::instance() { return PanelSingleton<ConfirmationPopupUIPanel>::get(); }

void ConfirmationPopupUIPanel::resetForTests() { PanelSingleton<ConfirmationPopupUIPanel>::reset(); }

void ConfirmationPopupUIPanel::mount(const std::shared_ptr<ConfirmationPopupUIPanel>& self) {
    // Kept weakly, so the popup does not own itself; watchAd takes its callback's pointer from
    // here.
    self_ = self;
    const std::weak_ptr<ConfirmationPopupUIPanel> weak = self;
    // The popup owns its buttons, so a strong pointer in a click handler would form a cycle.
    confirm_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->answer(ConfirmationResponse::Confirm);
    });
    cancel_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->answer(ConfirmationResponse::Cancel);
    });
    watch_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->watchAd();
    });
    using LumEngine::observable::Observable::attachSubMap;
    // The sub-maps stay mounted for the program's life.
    (void)attachSubMap(self, confirm_, std::string("confirmButton"));
    (void)attachSubMap(self, cancel_, std::string("cancelButton"));
    (void)attachSubMap(self, watch_, std::string("watchButton"));
    (void)attachSubMap(self, avatar_, std::string("avatar"));
}

LumEngine::concurrent::Future<ConfirmationResponse> ConfirmationPopupUIPanel::inquire(const std::string& messageKey,
                                                                                      const std::string& confirmKey,
                                                                                      Avatar icon, bool watchEnable) {
    // Tested before ask, which would replace the open promise and leave its question without an
    // answer.
    if (promise) return LumEngine::concurrent::Futures::failure<ConfirmationResponse>("Duplicated Confirmation Request");
    return ask(localized(messageKey), confirmKey, icon, watchEnable);
}

LumEngine::concurrent::Future<bool> ConfirmationPopupUIPanel::inquireConfirmed(const std::string& messageKey,
                                                                            const std::string& confirmKey,
                                                                            Avatar icon) {
    // Cancel maps to false, and so would Watch.
    return inquire(messageKey, confirmKey, icon, false).map([](const ConfirmationResponse& answer) {
        return answer == ConfirmationResponse::Confirm;
    });
}

LumEngine::concurrent::Future<ConfirmationResponse> ConfirmationPopupUIPanel::inquireCustomMessage(
    const std::string& message, const std::string& confirmKey, Avatar icon, bool watchEnable) {
    if (promise) return LumEngine::concurrent::Futures::failure<ConfirmationResponse>("Duplicated Confirmation Request");
    // The message is shown as given, but confirmKey is still a localization key, looked up in ask.
    return ask(message, confirmKey, icon, watchEnable);
}

LumEngine::concurrent::Future<ConfirmationResponse> ConfirmationPopupUIPanel::ask(const std::string& message,
                                                                                  const std::string& confirmKey,
                                                                                  Avatar icon, bool watchEnable) {
    // Both flags may be left from an earlier question; a stale cleanedUpWhileWatching would reject
    // this one after an unwatched advertisement.
    isWatchingAd = false;
    cleanedUpWhileWatching = false;
    promise.emplace();
    // Taken before the dialog shows, so the return value does not depend on the member still
    // holding the promise.
    const auto future = promise->future();
    avatar_->setCurrentState(icon);
    set("message", message);
    confirm_->set("confirm", localized(confirmKey));
    watch_->setEnabled(watchEnable);
    showPanel();
    return future;
}

void ConfirmationPopupUIPanel::answer(ConfirmationResponse response) {
    // A click after the question was settled does nothing.
    if (!promise) return;
    hidePanel();
    // Copy, empty, then resolve: a handler that asks again from within resolve would otherwise
    // meet "Duplicated Confirmation Request".
    const auto answered = *promise;
    promise.reset();
    answered.resolve(response);
}

void ConfirmationPopupUIPanel::watchAd() {
    if (!promise) return;
    isWatchingAd = true;
    // This copy stays with the callback and identifies the question the advertisement was started
    // for.
    const auto asked = *promise;
    const std::weak_ptr<ConfirmationPopupUIPanel> weak = self_;
    AdService::GetService()->ShowRewardedAd(kWatchPlacement).onComplete([weak, asked](const auto& result) {
        const auto popup = weak.lock();
        if (!popup) return;
        popup->isWatchingAd = false;
        // Answered or asked anew while the advertisement played.
        if (!popup->promise || popup->promise->future() != asked.future()) return;
        // The exception is tested first, so value() is read only from a successful result. A
        // failed advertisement counts as unwatched, and with the dialog still open neither branch
        // runs.
        if (!result.hasException() && result.value()) {
            popup->answer(ConfirmationResponse::Watch);
        } else if (popup->cleanedUpWhileWatching) {
            popup->promise.reset();
            asked.reject("Forced Clean Up");
        }
    });
}

void ConfirmationPopupUIPanel::cleanUp() {
    // Only noted here; the promise stays, so that an advertisement watched to the end can still
    // answer Watch.
    if (isWatchingAd) {
        cleanedUpWhileWatching = true;
        return;
    }
    // Nothing is left to reject once the question was answered.
    if (!promise) return;
    const auto dropped = *promise;
    promise.reset();
    dropped.reject("Forced Clean Up");
}

}  // namespace Brask::Quarvel
