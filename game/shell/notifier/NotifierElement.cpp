/*
 * Ties a mark's visibility to one key of the shared flag map: an added or replaced flag makes the
 * mark look its own key up again, while a removal is ignored.
 */
#include "game/shell/notifier/NotifierElement.h"

#include "framework/observable/BulkChangeExtension.h"
#include "game/shell/notifier/NotifyController.h"

namespace Brask::Quarvel {

NotifierElement::NotifierElement(std::string key) : key_(std::move(key)) {
    setEnabled(false);
    // The map outlives every mark; the registration ends with this element.
    Reg = LumEngine::observable::BulkChangeExtension::register_<std::string, NotifierFlag>(
        NotifyController::instance().notifierMap(), [this](const std::string&, NotifierFlag) { refresh(); },
        [](const std::string&, NotifierFlag) {}, [this](const std::string&, NotifierFlag, NotifierFlag) { refresh(); });
}

// Reads key_ afresh, so a key set later counts from the next change; a missing key hides the mark.
void NotifierElement::refresh() {
    NotifierFlag flag;
    setEnabled(NotifyController::instance().notifierMap().tryGetValue(key_, flag) && flag);
}

}  // namespace Brask::Quarvel
