#pragma once

#include <cstdint>
#include <memory>

#include "framework/observable/MutableSeq.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/list/UISequence.h"
#include "game/modes/invasion/RegionItemUI.h"

namespace Brask::Quarvel {

using RegionItemList = LumHost::UI::UISequence<RegionItemUI>;
using RegionRecordSeq = LumEngine::observable::MutableSeq<RegionRecord>;

// Shows one item per record of regions in list, a new item whenever a
// record changes.
void showRegionItems(RegionItemList& list, const std::shared_ptr<RegionRecordSeq>& regions);
// The token animation of the item at position; none outside the list.
void playRegionTokenAnimation(const RegionItemList& list, std::int32_t position);

// The overview map of the invasion screen ("overview"): its map button
// "overviewMapButton", which opens the expanded list, holds the region list
// "overviewList". Main thread only.
class InvasionOverviewUI final : public LumHost::UI::UIElement {
public:
    // Use create(): the view mounts its parts on itself.
    [[nodiscard]] static std::shared_ptr<InvasionOverviewUI> create();

    void PlayRewardAnimation(std::int32_t position) { playRegionTokenAnimation(*overviewList_, position); }

    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& mapButton() const noexcept { return mapButton_; }
    [[nodiscard]] const std::shared_ptr<RegionItemList>& overviewList() const noexcept { return overviewList_; }

private:
    std::shared_ptr<LumHost::UI::ButtonElement> mapButton_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<RegionItemList> overviewList_ = RegionItemList::create();
};

// The expanded region list of the invasion screen ("expanded"):
// "expandedList". Main thread only.
class InvasionExpandedUI final : public LumHost::UI::UIElement {
public:
    // Use create(): the view mounts its list on itself.
    [[nodiscard]] static std::shared_ptr<InvasionExpandedUI> create();

    void PlayRewardAnimation(std::int32_t position) { playRegionTokenAnimation(*expandedList_, position); }

    [[nodiscard]] const std::shared_ptr<RegionItemList>& expandedList() const noexcept { return expandedList_; }

private:
    std::shared_ptr<RegionItemList> expandedList_ = RegionItemList::create();
};

}  // namespace Brask::Quarvel
