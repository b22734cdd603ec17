#pragma once

#include "platform/Behaviour.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// A button whose see-through pixels let touches pass: when it starts, its
// image misses touches on pixels with alpha below `AlphaThreshold`.
class AlphaButton : public Platform::Behaviour {
public:
    float AlphaThreshold = 0.1f;

protected:
    void start() override;
};

LUM_RECORD(AlphaButton, "Brask.Quarvel.AlphaButton", "game_shell", AlphaThreshold)

}  // namespace Brask::Quarvel
