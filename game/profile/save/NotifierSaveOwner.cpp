/*
 * Registers save, load and reset hooks that pass the red-dot flags between NotifyController and
 * the save handler; it must run after SaveLoadHandler::configure, which empties the table of
 * owners.
 */
#include "game/profile/save/NotifierSaveOwner.h"

#include <optional>
#include <vector>

#include "game/profile/save/SaveLoadHandler.h"
#include "game/shell/notifier/NotifyController.h"

namespace Brask::Quarvel {

void registerNotifierWithSave() {
    SaveLoadHandler::registerOwner(
        SaveOwner::Notifier,
        {.save =
             [] {
                 // Load reads under the same kSaveName, so the two must change together.
                 SaveLoadHandler::writeSaveFile(NotifyController::kSaveName,
                                                NotifyController::instance().saveNotifierDataToLocal());
             },
         .load =
             [] {
                 NotifyController& notifier = NotifyController::instance();
                 // The handler skips an entry it cannot read without calling
                 // either answer: the red dots then start afresh.
                 bool answered = false;
                 // The lambdas set a local by reference, so the check after this call counts on an
                 // answer having run before it returns.
                 SaveLoadHandler::readSaveFileWith<std::vector<NotifierData>>(
                     NotifyController::kSaveName, &NotifyController::decodeSaved,
                     [&](const std::vector<NotifierData>& stored) {
                         answered = true;
                         notifier.loadNotifierDataFromLocal(stored);
                     },
                     [&] {
                         answered = true;
                         // nullopt keeps "no stored list" distinct from a stored empty one.
                         notifier.loadNotifierDataFromLocal(std::nullopt);
                     });
                 if (!answered) notifier.resetNotifierData();
             },
         .reset = [] { NotifyController::instance().resetNotifierData(); }});
}

}  // namespace Brask::Quarvel
