#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/observable/MutableSeq.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/ScrollRectElement.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/list/UISequence.h"
#include "game/shell/data/rows/IapInfo.h"

namespace Brask::Quarvel {

// The token shop (mounted under "shop") of the invasion screen: the shown
// products priced in invasion tokens, by index, in three lists under
// "ScrollView" (boosts, chests, towers); each item is the shop's item view
// of its row, whose buy button confirms and buys. "cancel" goes back.
// Main thread only.
class InvasionShopUI final : public LumHost::UI::UIElement {
public:
    using ItemList = LumHost::UI::UISequence<LumHost::UI::UIElement>;
    using RowSeq = LumEngine::observable::MutableSeqPtr<IapInfo>;

    // Mounted, with its lists filled from the product table.
    [[nodiscard]] static std::shared_ptr<InvasionShopUI> create();

    // Fills the three lists once: the first call that finds products priced
    // in tokens (the view is made with the screen, which may come before the table).
    void FetchInfo();
    [[nodiscard]] bool fetched() const noexcept { return fetched_; }

    [[nodiscard]] const RowSeq& boostsSeq() const noexcept { return boostsSeq_; }
    [[nodiscard]] const RowSeq& chestSeq() const noexcept { return chestSeq_; }
    [[nodiscard]] const RowSeq& towerSeq() const noexcept { return towerSeq_; }
    [[nodiscard]] const std::shared_ptr<ItemList>& boostsUISeq() const noexcept { return boostsUISeq_; }
    [[nodiscard]] const std::shared_ptr<ItemList>& chestUISeq() const noexcept { return chestUISeq_; }
    [[nodiscard]] const std::shared_ptr<ItemList>& towerUISeq() const noexcept { return towerUISeq_; }

private:
    void mount(const std::shared_ptr<InvasionShopUI>& self);

    std::shared_ptr<LumHost::UI::ButtonElement> cancelBtn_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ScrollRectElement> scrollsView_ = LumHost::UI::ScrollRectElement::create();
    std::shared_ptr<LumHost::UI::UIElement> boostsArea_ = LumHost::UI::UIElement::create();
    std::shared_ptr<LumHost::UI::UIElement> chestArea_ = LumHost::UI::UIElement::create();
    std::shared_ptr<LumHost::UI::UIElement> towerArea_ = LumHost::UI::UIElement::create();
    RowSeq boostsSeq_ = LumEngine::observable::MutableSeq<IapInfo>::create();
    RowSeq chestSeq_ = LumEngine::observable::MutableSeq<IapInfo>::create();
    RowSeq towerSeq_ = LumEngine::observable::MutableSeq<IapInfo>::create();
    std::shared_ptr<ItemList> boostsUISeq_;
    std::shared_ptr<ItemList> chestUISeq_;
    std::shared_ptr<ItemList> towerUISeq_;
    std::map<IAPRewardType, std::vector<IapInfo>> lookup_;
    bool fetched_ = false;
};

// The shop's item views of rows, followed live.
[[nodiscard]] std::shared_ptr<InvasionShopUI::ItemList> invasionShopItemList(const InvasionShopUI::RowSeq& rows);

}  // namespace Brask::Quarvel
