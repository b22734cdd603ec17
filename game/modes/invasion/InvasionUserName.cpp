/*
 * Asks for the player's name, stores it at the backend and then in the profile. requestUsername
 * passes a non-empty answer to storeUsername, and a backend failure shows a message and returns to
 * the question, so the two loop until a name is accepted or the player gives none. The callbacks
 * hold the panel weakly, since an answer can come after it is gone.
 */
#include "game/modes/invasion/InvasionUserName.h"

#include <cstdint>
#include <memory>

#include "framework/host/web/WebRequestException.h"
#include "game/modes/invasion/InvasionBackend.h"
#include "game/modes/invasion/InvasionUIPanel.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/save/AutoSaveController.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "game/shell/popup/InputTextPopupUIPanel.h"
#include "game/shell/startup/LoadingPopupUIPanel.h"

namespace Brask::Quarvel {
namespace {

constexpr const char* kInternalError = "Message_ServerErrorInternalError";

std::string localized(const char* key) { return LumEngine::datastructure::LocalizationKey(key).localized(); }

}  // namespace

// Maps a failure to the key of the message to show. The exception is rethrown because an
// exception_ptr can only be inspected by catching it.
std::string userNameErrorKey(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const LumHost::web::WebRequestException& failure) {
        const std::string message = failure.what();
        // Connection failures are recognised by their text, before any error code is looked at.
        if (message.find("Request timeout") != std::string::npos || message == "No network connection")
            return kInternalError;
        const auto code = failure.data().find("errorCode");
        // The code must be a JSON integer: 1058 gives the duplicate-name message, but the string
        // "1058" falls back to the internal error.
        if (code == failure.data().end() || !code->second.is_number_integer()) return kInternalError;
        switch (code->second.get<std::int64_t>()) {
            case 1234: return "Message_ErrorInvalidUsername";
            case 1058: return "Message_ErrorDuplicatedUsername";
            default: return kInternalError;
        }
    } catch (...) {
        // Any other failure carries no code.
        return kInternalError;
    }
}

void InvasionUIPanel::requestUsername() {
    const std::weak_ptr<InvasionUIPanel> weak = instance();
    InputTextPopupUIPanel::instance()
        ->inquire(kUserNameMaxLength, localized("InvasionUI_UserName_Title"),
                  localized("InvasionUI_UserName_Description"), false)
        .onComplete([weak](const auto& answer) {
            const auto panel = weak.lock();
            if (!panel) return;
            // The exception test comes first, so value() is read only when there is an answer.
            if (answer.hasException() || answer.value().empty()) {
                panel->leaveScreen();
                return;
            }
            panel->storeUsername(answer.value());
        });
}

void InvasionUIPanel::storeUsername(const std::string& name) {
    // This popup covers both the backend call and the save; each path below has to hide it.
    LoadingPopupUIPanel::instance()->inquire("LoadingLabel_Connecting");
    const std::weak_ptr<InvasionUIPanel> weak = instance();
    InvasionBackend::instance().updateUserName(name).onComplete([weak](const auto& stored) {
        if (stored.hasException()) {
            // Hidden before the error is shown, so the two popups do not overlap.
            LoadingPopupUIPanel::instance()->hidePanel();
            ConfirmationPopupUIPanel::instance()
                ->inquire(userNameErrorKey(stored.exception()), "OK", ConfirmationPopupUIPanel::Avatar::Quit, false)
                .onComplete([weak](const auto&) {
                    // Closing the message asks again, whatever its result was.
                    if (const auto panel = weak.lock()) panel->requestUsername();
                });
            return;
        }
        const auto& statistics = UserProfileController::instance().statistics;
        // Keeps the name the backend returned, not the text typed, and sets it before the save so
        // that the save includes it.
        if (statistics->count() > 0 && statistics->content()) statistics->content()->userName = stored.value();
        AutoSaveController::instance().Save().onComplete(
            [](const auto&) { LoadingPopupUIPanel::instance()->hidePanel(); });
    });
}

}  // namespace Brask::Quarvel
