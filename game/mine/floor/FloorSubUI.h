#pragma once

#include "framework/ui/element/UIElement.h"

namespace Brask::Quarvel {

class FloorController;

// What the faces of a floor row share: the floor they show. Main thread only.
class FloorSubUI : public LumHost::UI::UIElement {
public:
    explicit FloorSubUI(FloorController& floorCtrl) : floorCtrl_(floorCtrl) {}

    [[nodiscard]] FloorController& floorCtrl() const noexcept { return floorCtrl_; }

private:
    FloorController& floorCtrl_;  // owns the row's widget, and so this face
};

}  // namespace Brask::Quarvel
