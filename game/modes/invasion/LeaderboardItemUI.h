#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/ui/element/UIElement.h"
#include "framework/ui/state/StateControl.h"

namespace Brask::Quarvel {

// One leaderboard line: "name", "rank" ("???" while unknown), "score" and
// the badge "icon", whose state is the rank (-1 until the first display).
// Names come from other players: the template shows them as plain text.
class LeaderboardItemUI final : public LumHost::UI::UIElement {
public:
    static constexpr const char* nameLabel = "name";
    static constexpr const char* rankLabel = "rank";
    static constexpr const char* scoreLabel = "score";

    [[nodiscard]] static std::shared_ptr<LeaderboardItemUI> create();
    // A list line: "Unknown" for an empty name, then the display of rank and score.
    [[nodiscard]] static std::shared_ptr<LeaderboardItemUI> create(const std::string& name, std::int32_t rank,
                                                                   std::uint8_t score);

    // Writes rank ("???" at 0 or below), the badge's state and score.
    void SetDisplay(std::int32_t rank, std::uint8_t score);

    [[nodiscard]] const std::shared_ptr<LumHost::UI::StateControl<std::int32_t>>& icon() const noexcept { return icon_; }

private:
    std::shared_ptr<LumHost::UI::StateControl<std::int32_t>> icon_ =
        std::make_shared<LumHost::UI::StateControl<std::int32_t>>(-1);
};

}  // namespace Brask::Quarvel
