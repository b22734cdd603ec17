#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ui/element/UIElement.h"

namespace Brask::Quarvel {

class FloorController;

// What the faces of a floor row share: the floor they show. Main thread only.
class FloorSubUI : public LumHost::UI::UIElement {
public:
    // The endings of the floor backgrounds, five rows to an entry (rows 1 to
    // 10 share the first look).
    static constexpr std::array<std::string_view, 6> bgExtensions = {"1-10",  "1-10",  "11-15",
                                                                     "16-20", "21-25", "26-30"};

    explicit FloorSubUI(FloorController& floorCtrl) : floorCtrl_(floorCtrl) {}

    [[nodiscard]] FloorController& floorCtrl() const noexcept { return floorCtrl_; }

    // "map_{world}_floor_bg_" and the row's ending; rows past the table keep
    // the last look.
    [[nodiscard]] static std::string floorBackground(std::string_view mapID, std::int32_t row) {
        const auto index = std::clamp<std::int32_t>((row - 1) / 5, 0, static_cast<std::int32_t>(bgExtensions.size()) - 1);
        return "map_" + std::string(mapID) + "_floor_bg_" + std::string(bgExtensions[static_cast<std::size_t>(index)]);
    }

private:
    FloorController& floorCtrl_;  // owns the row's widget, and so this face
};

}  // namespace Brask::Quarvel
