#pragma once

#include <memory>
#include <string>

#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/element/UIElement.h"
#include "game/shell/data/rows/IapInfo.h"

namespace Brask::Quarvel {

// One product row in a shop list: the row's picture "icon" and its buy
// button "btn" (whose "cost" is the row's cost text). Made through
// `make<View>(row)`, which mounts the widgets, runs `SetContent`, binds the
// click and asks the store to run `OnIAPInitialized` once it is ready. The
// view's callbacks hold it weakly. Main thread only.
class IAPItemUI : public LumHost::UI::UIElement {
public:
    static constexpr const char* costLabel = "cost";

    explicit IAPItemUI(IapInfo row) : info(std::move(row)) {}

    // A mounted view of type View over row.
    template <class View>
    [[nodiscard]] static std::shared_ptr<View> make(const IapInfo& row) {
        auto view = std::make_shared<View>(row);
        static_cast<IAPItemUI&>(*view).mount(view);
        return view;
    }

    // The confirmation, then the purchase of the row.
    virtual void OnBuyButtonClicked();
    // Writes "btn" "cost" = the row's cost.
    virtual void SetContent();
    // The store is ready; nothing here.
    virtual void OnIAPInitialized() {}

    const IapInfo info;

    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& buyButton() const noexcept { return buyButton_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::SpriteElement>& icon() const noexcept { return icon_; }

protected:
    // The widgets under their keys, the first content, the click and the
    // store's readiness; views with more widgets extend it.
    virtual void mount(const std::shared_ptr<IAPItemUI>& self);
    // The price the store shows for the row.
    [[nodiscard]] std::string shownPrice() const;
    [[nodiscard]] const std::weak_ptr<IAPItemUI>& self() const noexcept { return self_; }

private:
    std::shared_ptr<LumHost::UI::ButtonElement> buyButton_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::SpriteElement> icon_ = LumHost::UI::SpriteElement::create();
    std::weak_ptr<IAPItemUI> self_;
};

using IAPItemUIPtr = std::shared_ptr<IAPItemUI>;

}  // namespace Brask::Quarvel
