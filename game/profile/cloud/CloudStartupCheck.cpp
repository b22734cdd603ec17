/*
 * Decides at start-up whether play goes on with the local save or restarts from the cloud one. The
 * steps are nested completions: sign-in, comparison of the two saves, the player's choice, then
 * the copy. Each step that fails or finds nothing to do falls through to `proceed`, so trouble
 * with the cloud does not stop the game from starting.
 */
#include "game/profile/cloud/CloudStartupCheck.h"

#include <memory>

#include "game/profile/cloud/CloudSaveRestore.h"
#include "game/profile/cloud/CloudSaveService.h"
#include "game/profile/cloud/ConfirmOverwriteSavePopupUIPanel.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "game/shell/preferences/PlayerPreferences.h"
#include "platform/Debug.h"
#include "platform/Engine.h"

namespace Brask::Quarvel {

void checkCloudOnStart(std::function<void()> proceed, std::function<void()> resetUser,
                       std::function<void()> beforeQuestion) {
    if (!PlayerPreferences::linkedToCloud()) {
        Platform::Debug::log("Offline Preference");
        proceed();
        return;
    }
    // Each step ends in exactly one of the two continuations.
    const auto goOn = std::make_shared<std::function<void()>>(std::move(proceed));
    // Shared ownership lets the nested handlers, which run after this function has returned, call
    // the same function objects without copying them.
    const auto reset = std::make_shared<std::function<void()>>(std::move(resetUser));
    const auto ask = std::make_shared<std::function<void()>>(std::move(beforeQuestion));
    CloudSaveService::instance().Login().onComplete([goOn, reset, ask](const LumEngine::concurrent::Validation<bool>& login) {
        if (login.hasException()) {
            Platform::Preferences& prefs = Platform::Engine::current().device().preferences();
            // Clearing the link makes the next start take the offline branch above instead of
            // trying to sign in again.
            prefs.setInt(PlayerPreferences::OPTION_LINKTOCLOUD, 0);
            prefs.save();
            (*goOn)();
            return;
        }
        CloudSaveRestore::CloudContainsOlderSave().onComplete([goOn, reset, ask](const auto& newer) {
            // The exception test comes first because value() has a result to give only when there
            // was none.
            if (newer.hasException() || !newer.value()) {
                (*goOn)();
                return;
            }
            // Calling an empty std::function throws, hence the test.
            if (*ask) (*ask)();
            ConfirmOverwriteSavePopupUIPanel::instance()->getUserFeedback(true).onComplete(
                [goOn, reset](const LumEngine::concurrent::Validation<bool>& choice) {
                    // A popup closed without a choice arrives as an exception and counts as
                    // keeping the local save.
                    if (choice.hasException() || !choice.value()) {
                        (*goOn)();
                        return;
                    }
                    bool overwritten = false;
                    // An exception from the copy is logged and leaves `overwritten` false, so it
                    // ends in the same message as a copy that returns false.
                    try {
                        overwritten = CloudSaveRestore::OverwriteLocalWithCloudData();
                    } catch (...) {
                        Platform::Debug::logException(std::current_exception());
                    }
                    if (overwritten) {
                        (*reset)();
                        return;
                    }
                    // The local save stays; the player learns the copy failed, then plays on.
                    ConfirmationPopupUIPanel::instance()
                        ->inquireConfirmed("Message_ErrorFailedToOverwrite", "OK",
                                           ConfirmationPopupUIPanel::Avatar::Quit)
                        .onComplete([goOn](const LumEngine::concurrent::Validation<bool>&) { (*goOn)(); });
                });
        });
    });
}

}  // namespace Brask::Quarvel
