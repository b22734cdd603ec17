#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/ui/element/AnimatorElement.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/state/StateControl.h"
#include "game/profile/received/ReceivedItemData.h"
#include "game/shell/data/rows/BundleInfo.h"
#include "game/shell/data/rows/IapInfo.h"
#include "game/shell/uimodel/UISkelModelElement.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The popup that announces received things one after another
// ("confirmation_receive_inventory_popup_panel"): rewards, purchases,
// bundle contents and cash wait in a queue until a screen that is ready
// calls `ShowQueue`. "confirmButton" moves to the next entry; "useButton",
// shown for boosts and instant cash, uses one of the received stack first.
// Main thread only.
class ConfirmReceiveInventoryPopupUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};
    friend class PanelSingleton<ConfirmReceiveInventoryPopupUIPanel>;

public:
    explicit ConfirmReceiveInventoryPopupUIPanel(Token);

    [[nodiscard]] static const std::shared_ptr<ConfirmReceiveInventoryPopupUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Queues one entry; an entry whose kind gives it no name is dropped
    // (logged for the kinds the popup cannot show).
    void Enqueue(const std::string& id, IAPRewardType type, std::int32_t amount, const std::string& spriteName,
                 const std::string& overrideDisplayName);
    // A shop product: its id, reward type, amount, sprite and display name.
    void Enqueue(const IapInfo& product);
    // Each item of the bundle, in order, under the bundle product's name.
    void Enqueue(const BundleInfo& bundle);
    // A hard-currency entry.
    void EnqueueCash(std::int32_t amount, const std::string& bundleName = {});

    // Walks the queue, entries queued meanwhile included; true once the last
    // one is confirmed. False at once, showing nothing, when the queue is
    // empty or a tutorial runs (the entries stay). Cleaning the popup up
    // during the walk rejects "Forced Clean Up".
    [[nodiscard]] LumEngine::concurrent::Future<bool> ShowQueue();
    // ShowQueue for a caller that waits for nothing: a clean-up during the
    // walk (leaving the screen) ends it quietly.
    void ShowQueueUnattended() {
        ShowQueue().onFailure([](const std::exception_ptr&) {});
    }
    // Hides; the next entry, or the end of the walk.
    void displayNext();
    void cleanUp() override;

    [[nodiscard]] std::size_t queued() const noexcept { return queue.size(); }
    // The entries waiting to be shown, in order.
    [[nodiscard]] const std::deque<ReceivedItemData>& waiting() const noexcept { return queue; }
    // The entry shown, if any.
    [[nodiscard]] const std::optional<ReceivedItemData>& shown() const noexcept { return current_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& useButton() const noexcept { return use_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& confirmButton() const noexcept { return confirm_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::StateControl<IAPRewardType>>& bodyController() const noexcept {
        return body_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::StateControl<CurrencyType>>& currencyState() const noexcept {
        return currency_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::SpriteElement>& icon() const noexcept { return icon_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::SpriteElement>& banner() const noexcept { return banner_; }
    [[nodiscard]] const std::shared_ptr<UISkelModelElement>& tower() const noexcept { return tower_; }

private:
    void mount(const std::shared_ptr<ConfirmReceiveInventoryPopupUIPanel>& self);
    void enqueue(const std::string& id, IAPRewardType type, std::int32_t amount, const std::string& spriteName,
                 const std::string& displayName, const std::string& bundleName);
    void ShowReceivedItem(const ReceivedItemData& entry);
    void useItem();

    std::shared_ptr<LumHost::UI::ButtonElement> use_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> confirm_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::StateControl<IAPRewardType>> body_ = LumHost::UI::StateControl<IAPRewardType>::create();
    std::shared_ptr<LumHost::UI::StateControl<CurrencyType>> currency_ = LumHost::UI::StateControl<CurrencyType>::create();
    std::shared_ptr<LumHost::UI::SpriteElement> banner_ = LumHost::UI::SpriteElement::create();
    std::shared_ptr<LumHost::UI::SpriteElement> icon_ = LumHost::UI::SpriteElement::create();
    std::shared_ptr<UISkelModelElement> tower_ = UISkelModelElement::create();
    std::shared_ptr<LumHost::UI::AnimatorElement> animator_ = LumHost::UI::AnimatorElement::create();
    std::deque<ReceivedItemData> queue;
    std::optional<LumEngine::concurrent::Promise<bool>> promise;
    std::optional<ReceivedItemData> current_;
};

}  // namespace Brask::Quarvel
