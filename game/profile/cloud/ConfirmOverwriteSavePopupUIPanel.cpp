/*
 * Shows the cloud and local saves side by side and turns the player's choice into a future.
 * getUserFeedback prepares one promise, fills both columns and shows the panel; the button
 * handlers attached in mount then complete that promise. Handlers resolve before they hide,
 * because hidePanel rejects an answer that is still pending. The panel is a lazily made singleton,
 * so the same promise slot serves one question after another.
 */
#include "game/profile/cloud/ConfirmOverwriteSavePopupUIPanel.h"

#include <string>

#include <fmt/format.h>

#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/cloud/CloudSaveRestore.h"
#include "game/shell/LazySingleton.h"
#include "game/shell/numbers/BigIntHelper.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {
namespace {

using Singleton = LazySingleton<ConfirmOverwriteSavePopupUIPanel, std::shared_ptr<ConfirmOverwriteSavePopupUIPanel>>;

// The invariant short date, a line break and the short time.
std::string shortDateAndTime(const Platform::DateTime& t) {
    // Month comes first and fields are zero-padded: 3 July 2024 at 9:05 gives 07/03/2024 above
    // 09:05.
    return fmt::format("{:02}/{:02}/{:04}\n{:02}:{:02}", t.month(), t.day(), t.year(), t.hour(), t.minute());
}

}  // namespace

// Token is a private type, so outside code cannot name it, while make_shared can still reach the
// public constructor.
ConfirmOverwriteSavePopupUIPanel::ConfirmOverwriteSavePopupUIPanel(Token) {}

const std::shared_ptr<ConfirmOverwriteSavePopupUIPanel>& ConfirmOverwriteSavePopupUIPanel::instance() {
    return Singleton::get([] {
        auto panel = std::make_shared<ConfirmOverwriteSavePopupUIPanel>(Token{});
        // Runs after construction because the handlers need a weak pointer to the finished shared
        // object.
        panel->mount(panel);
        return panel;
    });
}

void ConfirmOverwriteSavePopupUIPanel::resetForTests() { Singleton::reset(); }

// The panel owns the buttons and the buttons own their handlers, so the handlers capture a weak
// pointer; a strong one would form a cycle that keeps the panel alive.
void ConfirmOverwriteSavePopupUIPanel::mount(const std::shared_ptr<ConfirmOverwriteSavePopupUIPanel>& self) {
    self_ = self;
    const std::weak_ptr<ConfirmOverwriteSavePopupUIPanel> weak = self;
    confirm_->setLeftClick([weak] {
        const auto popup = weak.lock();
        if (!popup) return;
        // Must precede hidePanel, which would otherwise reject the choice as "Forced Escape".
        if (popup->promise_ && !popup->promise_->isCompleted()) popup->promise_->resolve(true);
        popup->hidePanel();
    });
    for (const auto& keep : {back_, cancel_}) {
        keep->setLeftClick([weak] {
            if (const auto popup = weak.lock()) popup->askToKeepLocal();
        });
    }
    using LumEngine::observable::Observable::attachSubMap;
    // The strings are the keys under which the view finds each child. The returned procedures are
    // kept in `detach_` for as long as the panel lives.
    detach_.push_back(attachSubMap(self, confirm_, std::string("confirmButton")));
    detach_.push_back(attachSubMap(self, back_, std::string("backButton")));
    detach_.push_back(attachSubMap(self, cancel_, std::string("cancelButton")));
    detach_.push_back(attachSubMap(self, cloud_, std::string("Cloud")));
    detach_.push_back(attachSubMap(self, local_, std::string("Local")));
}

// Keeping the local save takes a second confirmation. If the player does not confirm, the promise
// stays pending and the comparison stays open for another choice.
void ConfirmOverwriteSavePopupUIPanel::askToKeepLocal() {
    const std::weak_ptr<ConfirmOverwriteSavePopupUIPanel> weak = self_;
    ConfirmationPopupUIPanel::instance()
        ->inquireConfirmed("Message_ConfirmNotOverwrite", "YES", ConfirmationPopupUIPanel::Avatar::Quit)
        .onSuccess([weak](const bool& confirmed) {
            const auto popup = weak.lock();
            if (!popup || !confirmed) return;
            if (popup->promise_ && !popup->promise_->isCompleted()) popup->promise_->resolve(false);
            popup->hidePanel();
        });
}

// Both columns use the same keys, which differ from the record's field names: "girl" shows
// towerCount, "uniqueGirls" uniqueTower and "levelno." shaftCount.
void ConfirmOverwriteSavePopupUIPanel::fill(LumHost::UI::UIElement& column, const StatisticsRecord& record) {
    column.set("timestamp", shortDateAndTime(record.timestamp));
    column.set("value", BigIntHelper::toDisplayString(record.ownedCash));
    column.set("prestige", std::to_string(record.prestigeLevel));
    column.set("idleCash", record.idleCashRate);
    column.set("girl", std::to_string(record.towerCount));
    column.set("uniqueGirls", std::to_string(record.uniqueTower));
    column.set("levelno.", std::to_string(record.shaftCount));
}

// A cloud record that is null or throws on reading gives false before either column is touched.
bool ConfirmOverwriteSavePopupUIPanel::getStatistics() {
    std::shared_ptr<StatisticsRecord> cloudRecord;
    try {
        cloudRecord = CloudSaveRestore::cloudStatistics();
    } catch (const std::exception& error) {
        Platform::Debug::logWarning(std::string("Cloud save unreadable: ") + error.what());
    }
    if (!cloudRecord) return false;
    UserProfileController& profile = UserProfileController::instance();
    // Refreshes the local record first, so the comparison shows current figures rather than those
    // last stored.
    profile.updateStatistics();
    fill(*cloud_, *cloudRecord);
    fill(*local_, *profile.statistics->content());
    return true;
}

LumEngine::concurrent::Future<bool> ConfirmOverwriteSavePopupUIPanel::getUserFeedback(bool onStartGame) {
    set("description",
        LumEngine::datastructure::LocalizationKey(onStartGame ? "ConfirmOverwriteUI_ConfirmRestore"
                                                              : "ConfirmOverwriteUI_Description")
            .localized());
    // A call made while a question is still open reuses its promise, so both callers get the same
    // answer; a completed promise is replaced.
    if (!promise_ || promise_->isCompleted()) promise_ = LumEngine::concurrent::Promise<bool>();
    const LumEngine::concurrent::Promise<bool> promise = *promise_;
    if (!getStatistics()) {
        // The caller gets the failure at once, without waiting for the player to dismiss the
        // message, and the comparison is not shown.
        promise.reject("Forced Escape");
        (void)ConfirmationPopupUIPanel::instance()->inquireConfirmed("Message_ErrorNoCloudSaveFound", "OK",
                                                                    ConfirmationPopupUIPanel::Avatar::Quit);
        return promise.future();
    }
    showPanel();
    return promise.future();
}

void ConfirmOverwriteSavePopupUIPanel::hidePanel() {
    // After a button has answered, the promise is complete and this does nothing; only other ways
    // of closing reject.
    if (promise_ && !promise_->isCompleted()) promise_->reject("Forced Escape");
    PopupPanelElement::hidePanel();
}

}  // namespace Brask::Quarvel
