#pragma once

#include <memory>

#include "game/screens/gacha/GachaTicketGainController.h"
#include "platform/reflection/FieldDescriptor.h"
#include "platform/ui/RectTransform.h"

namespace Brask::Quarvel {

// The fly-in of invasion tokens won by a cleared region: the ticket flight,
// from a widget of the screen to the token counter above the safe area's
// bottom. Main thread only.
class InvasionTokenGainController final : public GachaTicketGainController {
public:
    // A flight from the rectangle's place on the screen.
    void startTokenAnimation(const std::shared_ptr<Platform::RectTransform>& from);

protected:
    void setUp() override;
};

LUM_RECORD(InvasionTokenGainController, "Brask.Quarvel.InvasionTokenGainController", "game_modes", endPointOffSet,
           ticketMovingSpeed, ticketScaleUpTime, ticketScaleDownTime)

// The token pool's template gets the token flight before the mine makes the
// pool.
void prepareInvasionTokenFlyIns();

}  // namespace Brask::Quarvel
