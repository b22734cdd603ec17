/*
 * Builds the overview and expanded views and fills their region lists. Each create makes the view
 * first and then attaches its parts by name, since attaching needs the shared pointer. The two
 * views share playRegionTokenAnimation, which finds an item by its place in the list's current
 * sequence.
 */
#include "game/modes/invasion/InvasionRegionLists.h"

#include <string>

#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/observable/ObservableSeqOps.h"

// The region lists' views, a unit of their own.

namespace Brask::Quarvel {

void showRegionItems(RegionItemList& list, const std::shared_ptr<RegionRecordSeq>& regions) {
    using namespace LumEngine::observable;
    list.setSequence(Observable::map(regions, [](const RegionRecord& record) { return RegionItemUI::create(record); }));
}

void playRegionTokenAnimation(const RegionItemList& list, std::int32_t position) {
    const auto& items = list.sequence();
    // The list may have no sequence yet. With three items, positions 0 to 2 play, while -1 and 3
    // do nothing.
    if (!items || position < 0 || position >= items->count()) return;
    items->get(position)->PlayTokenAnimation();
}

// The list is attached to the map button and not to the view, so its binding path runs through
// overviewMapButton.
std::shared_ptr<InvasionOverviewUI> InvasionOverviewUI::create() {
    auto view = std::make_shared<InvasionOverviewUI>();
    using LumEngine::observable::Observable::attachSubMap;
    (void)attachSubMap(view, view->mapButton_, std::string("overviewMapButton"));
    (void)attachSubMap(view->mapButton_, view->overviewList_, std::string("overviewList"));
    return view;
}

std::shared_ptr<InvasionExpandedUI> InvasionExpandedUI::create() {
    auto view = std::make_shared<InvasionExpandedUI>();
    using LumEngine::observable::Observable::attachSubMap;
    (void)attachSubMap(view, view->expandedList_, std::string("expandedList"));
    return view;
}

}  // namespace Brask::Quarvel
