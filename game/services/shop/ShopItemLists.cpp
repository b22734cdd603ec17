#include "framework/observable/ObservableSeqOps.h"
#include "game/services/shop/ShopUIPanel.h"

// The shop's item lists, a unit of their own.

namespace Brask::Quarvel {

std::shared_ptr<ShopUIPanel::ItemList> shopItemListOf(const std::shared_ptr<ShopUIPanel::Rows>& rows,
                                                      std::function<IAPItemUIPtr(const IapInfo&)> make) {
    return ShopUIPanel::ItemList::create(
        LumEngine::observable::Observable::map(rows, [make = std::move(make)](const IapInfo& row) { return make(row); }));
}

}  // namespace Brask::Quarvel
