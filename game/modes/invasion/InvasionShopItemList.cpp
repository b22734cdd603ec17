#include "framework/observable/ObservableSeqOps.h"
#include "game/modes/invasion/InvasionShopViewMaker.h"
#include "game/modes/invasion/InvasionShopUI.h"

// The list mapping, a unit of its own for its compile cost.

namespace Brask::Quarvel {

std::shared_ptr<InvasionShopUI::ItemList> invasionShopItemList(const InvasionShopUI::RowSeq& rows) {
    return InvasionShopUI::ItemList::create(LumEngine::observable::Observable::map(
        rows, [](const IapInfo& row) { return InvasionShopViewMaker::instance().makeItemView(row); }));
}

}  // namespace Brask::Quarvel
