#pragma once

#include <memory>

#include "framework/foundation/concurrent/Future.h"
#include "framework/observable/MutableSeq.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/list/UISequence.h"
#include "game/services/shop/popups/BundleItem.h"
#include "game/services/shop/popups/PendingAnswer.h"
#include "game/shell/data/rows/BundleInfo.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// A bundle's items and price ("bundle_content_popup_panel"): "buyBtn"
// answers true, "cancel" false. One request at a time. Main thread only.
class BundleContentUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};
    friend class PanelSingleton<BundleContentUIPanel>;

public:
    static constexpr const char* bundleNameLabel = "bundleName";
    static constexpr const char* costLabel = "cost";

    explicit BundleContentUIPanel(Token);

    [[nodiscard]] static const std::shared_ptr<BundleContentUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Shows bundle; the same two failures as the purchase confirmation.
    [[nodiscard]] LumEngine::concurrent::Future<bool> inquire(const BundleInfo& bundle);
    // Rejects a pending answer with "Forced Clean Up".
    void cleanUp() override;

    [[nodiscard]] bool pending() const noexcept { return promise_.pending(); }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::UISequence<BundleItem>>& bundleItemSeq() const noexcept {
        return bundleItemSeq_;
    }

private:
    void mount(const std::shared_ptr<BundleContentUIPanel>& self);
    void answer(bool buy);

    LumEngine::observable::MutableSeqPtr<BundleItemInfo> items_ = LumEngine::observable::MutableSeq<BundleItemInfo>::create();
    std::shared_ptr<LumHost::UI::UISequence<BundleItem>> bundleItemSeq_;
    std::shared_ptr<LumHost::UI::SpriteElement> bundleSprite_ = LumHost::UI::SpriteElement::create();
    std::shared_ptr<LumHost::UI::SpriteElement> backgroundColor_ = LumHost::UI::SpriteElement::create();
    std::shared_ptr<LumHost::UI::SpriteElement> backgroundTile_ = LumHost::UI::SpriteElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> cancelBtn_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> buyBtn_ = LumHost::UI::ButtonElement::create();
    PendingAnswer promise_;
};

}  // namespace Brask::Quarvel
