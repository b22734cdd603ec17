/*
 * Builds a leaderboard line in two stages: the bare item gets placeholder values and its badge
 * attached under "icon", then the overload with arguments overwrites the name and passes rank and
 * score through SetDisplay.
 */
#include "game/modes/invasion/LeaderboardItemUI.h"

#include "framework/observable/ObservablePropertyMaps.h"

namespace Brask::Quarvel {

std::shared_ptr<LeaderboardItemUI> LeaderboardItemUI::create() {
    auto item = std::make_shared<LeaderboardItemUI>();
    using LumEngine::observable::Observable::attachSubMap;
    (void)attachSubMap(item, item->icon_, std::string("icon"));
    item->set(nameLabel, std::string());
    item->set(rankLabel, std::string("???"));
    item->set(scoreLabel, 0);
    return item;
}

std::shared_ptr<LeaderboardItemUI> LeaderboardItemUI::create(const std::string& name, std::int32_t rank,
                                                             std::uint8_t score) {
    auto item = create();
    item->set(nameLabel, name.empty() ? std::string("Unknown") : name);
    item->SetDisplay(rank, score);
    return item;
}

void LeaderboardItemUI::SetDisplay(std::int32_t rank, std::uint8_t score) {
    set(rankLabel, rank <= 0 ? std::string("???") : std::to_string(rank));
    icon_->setCurrentState(rank);
    set(scoreLabel, static_cast<std::int32_t>(score));
}

}  // namespace Brask::Quarvel
