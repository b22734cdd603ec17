/*
 * Sets an image's fill from the time left whenever the countdown redraws.
 */
#include "framework/ui/timer/GuiTimerImageFillBinder.h"

#include "platform/Debug.h"

namespace LumHost::UI {

void GuiTimerImageFillBinder::setValue(double remainingSeconds) {
    if (!myImage) {
        Platform::Debug::logError("Image is Null at SceneObject: " + name(), sceneObject().get());
        return;
    }
    // With 3 of 12 seconds left the fill is 0.25, or 0.75 inverted.
    const float share = duration == 0.0 ? 0.0f : static_cast<float>(remainingSeconds / duration);
    myImage->fillAmount = invert ? 1.0f - share : share;
}

}  // namespace LumHost::UI
