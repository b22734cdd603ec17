#pragma once

#include <memory>

namespace Brask::Quarvel {

// The left bar's two arrow buttons as the mine camera drives them: shown or
// hidden. The bar's widgets belong to the mine screens; this is the part the
// camera needs. One per program. Main thread only.
class LeftBarArrows {
public:
    [[nodiscard]] static LeftBarArrows& instance();
    // Test only: both arrows hidden again.
    static void resetForTests();

    void ActivateUpArrow() noexcept { up_ = true; }
    void DeactivateUpArrow() noexcept { up_ = false; }
    void ActiaveDownArrow() noexcept { down_ = true; }
    void DeactivateDownArrow() noexcept { down_ = false; }
    [[nodiscard]] bool IsUpArrowEnabled() const noexcept { return up_; }
    [[nodiscard]] bool IsDownArrowEnabled() const noexcept { return down_; }

private:
    bool up_ = false;
    bool down_ = false;
};

}  // namespace Brask::Quarvel
