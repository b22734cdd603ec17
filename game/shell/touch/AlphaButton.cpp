/*
 * Copies the threshold to the image once, at start; without an Image component it does nothing.
 */
#include "game/shell/touch/AlphaButton.h"

#include "platform/ui/Image.h"

namespace Brask::Quarvel {

void AlphaButton::start() {
    if (const auto image = getComponent<Platform::Image>()) image->alphaHitTestMinimumThreshold = AlphaThreshold;
}

}  // namespace Brask::Quarvel
