#pragma once

#include <memory>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/foundation/concurrent/SmartEvent.h"

namespace Brask::Quarvel {

// The left bar's two arrow buttons as the mine camera drives them: shown or
// hidden. The bar's widgets belong to the mine screens; this is the part the
// camera needs, and the bar follows it through `onChange`. One per program.
// Main thread only.
class LeftBarArrows {
public:
    [[nodiscard]] static LeftBarArrows& instance();
    // Test only: both arrows hidden again.
    static void resetForTests();

    void ActivateUpArrow() { setUp(true); }
    void DeactivateUpArrow() { setUp(false); }
    void ActiaveDownArrow() { setDown(true); }
    void DeactivateDownArrow() { setDown(false); }
    [[nodiscard]] bool IsUpArrowEnabled() const noexcept { return up_; }
    [[nodiscard]] bool IsDownArrowEnabled() const noexcept { return down_; }

    // Calls listener after each change of either arrow (the camera sets them
    // every frame; repeats of the same value are not changes) while the
    // registration is held.
    [[nodiscard]] LumEngine::concurrent::RegistrationPtr onChange(LumEngine::concurrent::Procedure<> listener) {
        return changed_.register_(std::move(listener));
    }

private:
    void setUp(bool shown);
    void setDown(bool shown);

    bool up_ = false;
    bool down_ = false;
    LumEngine::concurrent::SmartEvent<> changed_;
};

}  // namespace Brask::Quarvel
