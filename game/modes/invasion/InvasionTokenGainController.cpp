/*
 * Flies a pooled token from a widget to the token counter, with both ends given in canvas units
 * from the screen's centre. setUp fixes the end point, and startTokenAnimation works out the start
 * for each flight.
 */
#include "game/modes/invasion/InvasionTokenGainController.h"

#include "game/shell/currency/CurrencyGainPool.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace Brask::Quarvel {
namespace {

const Platform::Screen& screen() { return Platform::Engine::current().device().screen(); }

}  // namespace

void InvasionTokenGainController::setUp() {
    GachaTicketGainController::setUp();
    const auto height = static_cast<float>(screen().height());
    // With height 1920, a safe area y of 60 and a canvas scale of 2, this adds (960 - 60) / 2 =
    // 450 to the offset's y.
    setEndPoint({endPointOffSet.x, endPointOffSet.y + (height * 0.5f - screen().safeArea().y) / canvasScale().y});
}

void InvasionTokenGainController::startTokenAnimation(const std::shared_ptr<Platform::RectTransform>& from) {
    showEffect();
    const auto width = static_cast<float>(screen().width());
    const auto height = static_cast<float>(screen().height());
    // Screen-space widgets: the world position is the screen point.
    Platform::Vector2 onScreen{width * 0.5f, height * 0.5f};
    // Without a rectangle the flight starts at the screen's centre, which becomes (0, 0) below.
    if (from) {
        const Platform::Vector3 position = from->transform()->position();
        onScreen = {position.x, position.y};
    }
    const Platform::Vector2 scale = canvasScale();
    // On a 1080 by 1920 screen at scale 2, the point (300, 1560) becomes (-120, 300).
    beginFlight({(onScreen.x - width * 0.5f) / scale.x, (onScreen.y - height * 0.5f) / scale.y});
}

void prepareInvasionTokenFlyIns() {
    CurrencyGainPool::instance().prepareTemplate(CurrencyType::InvasionToken, 0, [](Platform::SceneObject& effect) {
        // A template that already has the controller keeps it, along with its field values.
        if (!effect.getComponent<InvasionTokenGainController>())
            static_cast<void>(effect.addComponent<InvasionTokenGainController>());
    });
}

}  // namespace Brask::Quarvel
