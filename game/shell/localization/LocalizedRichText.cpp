/*
 * Sets a label's text from its key on waking and again whenever the controller calls, passing the
 * same text to a binder or countdown beside it.
 */
#include "game/shell/localization/LocalizedRichText.h"

#include "game/shell/binders/RealTimeTimerBase.h"
#include "game/shell/binders/RichTextBinder.h"

namespace Brask::Quarvel {

void LocalizedRichText::awake() {
    if (!myRichText) myRichText = getComponent<Platform::RichText>();
    LocalizeText();
    LocalizationController::instance().registerTrigger(
        std::dynamic_pointer_cast<ILocalizationTrigger>(shared_from_this()));
}

void LocalizedRichText::LocalizeText() {
    if (!myRichText) return;
    // The key must be taken before the label is overwritten below; afterwards the designed text is
    // gone, and later calls reuse the stored key.
    if (localizationKey.key.empty()) localizationKey.key = myRichText->text;
    const std::string text = localizationKey.localized();
    myRichText->text = text;
    if (const auto binder = getComponent<RichTextBinder>(); binder && binder->started()) binder->changeTemplate(text);
    if (const auto timer = getComponent<RichRealTimeTimerBinder>()) timer->ForceResetFormatter(text);
}

}  // namespace Brask::Quarvel
