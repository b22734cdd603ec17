/*
 * Swaps the designed text of a widget for its translation at wake.
 */
#include "framework/ui/font/LocalizedText.h"

namespace LumHost::UI {

void LocalizedText::awake() {
    Platform::Text::awake();
    localizationKey = LumEngine::datastructure::LocalizationKey(text);
    text = localizationKey.localized();
}

}  // namespace LumHost::UI
