#pragma once

#include <cstdint>
#include <memory>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/MutableSeq.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/element/UIPanelElement.h"
#include "framework/ui/list/UISequence.h"
#include "framework/ui/state/StateControl.h"
#include "framework/ui/timer/CountdownTimer.h"
#include "game/profile/boost/BoostMultiplierRecord.h"
#include "game/profile/inventory/BoostInventoryItem.h"
#include "game/profile/inventory/InventoryItemType.h"
#include "game/shell/flow/QuarvelUIPanelGameState.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

LUM_ENUM(UsingActiveBoost, std::int32_t, None = 0, Activated = 1)

using BoostRecordPtr = std::shared_ptr<const BoostMultiplierRecord>;

// One stack of the boost inventory: its count, use button, kind and badge.
class BoostInventoryItemUI final : public LumHost::UI::UIElement {
public:
    // The texts as the item stands now; the instant-cash amount is valued once.
    explicit BoostInventoryItemUI(BoostInventoryItemPtr item);
    // The row with its widgets mounted.
    [[nodiscard]] static std::shared_ptr<BoostInventoryItemUI> create(BoostInventoryItemPtr item);

    const BoostInventoryItemPtr item;

    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& useBtn() const noexcept { return useBtn_; }

private:
    std::shared_ptr<LumHost::UI::ButtonElement> useBtn_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::StateControl<InventoryItemType>> itemType_ =
        std::make_shared<LumHost::UI::StateControl<InventoryItemType>>();
    std::shared_ptr<LumHost::UI::SpriteElement> icon_ = LumHost::UI::SpriteElement::create();
};

// One running boost: multiplier, badge, countdown and the bar of time left.
class ActiveBoostItem final : public LumHost::UI::UIElement {
public:
    // onEnd runs when the countdown reaches zero.
    ActiveBoostItem(const BoostRecordPtr& record, LumEngine::concurrent::Procedure<> onEnd);
    // The row with its widgets mounted.
    [[nodiscard]] static std::shared_ptr<ActiveBoostItem> create(const BoostRecordPtr& record,
                                                                 LumEngine::concurrent::Procedure<> onEnd);

    [[nodiscard]] const std::shared_ptr<LumHost::UI::CountdownTimer>& activeBoostTimer() const noexcept {
        return activeBoostTimer_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::SpriteElement>& activeTimerBar() const noexcept {
        return activeTimerBar_;
    }

    // The seconds left of the record now: its minutes less the time since it started.
    [[nodiscard]] static double secondsLeft(const BoostMultiplierRecord& record);

private:
    std::shared_ptr<LumHost::UI::CountdownTimer> activeBoostTimer_ = LumHost::UI::CountdownTimer::create();
    std::shared_ptr<LumHost::UI::SpriteElement> activeTimerBar_ = LumHost::UI::SpriteElement::create();
    std::shared_ptr<LumHost::UI::SpriteElement> icon_ = LumHost::UI::SpriteElement::create();
};

// The boost inventory ("boost_inventory_panel"): the usable stacks, the
// running boosts and the bought multipliers. It follows the inventory and the
// profile from its creation on, so the loading of a save fills it. Main
// thread only.
class BoostInventoryUIPanel final : public LumHost::UI::UIPanelElement {
    struct Token {};
    friend class PanelSingleton<BoostInventoryUIPanel>;

public:
    explicit BoostInventoryUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<BoostInventoryUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // The inventory's boost and instant-cash stacks holding at least one;
    // from the first call on, every addition or update of a stack calls it.
    void ShowBoostInventory();
    // The bought idle and income multipliers, then `ShowActiveBoost`.
    void ShowPermBoosts();
    // The boosts running now.
    void ShowActiveBoost();

    const std::shared_ptr<LumEngine::observable::MutableSeq<BoostInventoryItemPtr>> boostItemSeq =
        LumEngine::observable::MutableSeq<BoostInventoryItemPtr>::create();
    const std::shared_ptr<LumEngine::observable::MutableSeq<BoostRecordPtr>> activeBoostItemSeq =
        LumEngine::observable::MutableSeq<BoostRecordPtr>::create();

    [[nodiscard]] const std::shared_ptr<LumHost::UI::StateControl<UsingActiveBoost>>& scrollContent() const noexcept {
        return scrollContent_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::UISequence<BoostInventoryItemUI>>& boostItemList() const noexcept {
        return boostItemList_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::UISequence<ActiveBoostItem>>& activeBoostItemList() const noexcept {
        return activeBoostItemList_;
    }

private:
    void mount(const std::shared_ptr<BoostInventoryUIPanel>& self);
    // The item list and the active-boost list follow their sequences.
    void bindItemList();
    void bindActiveBoostList(const std::weak_ptr<BoostInventoryUIPanel>& weak);

    std::shared_ptr<LumHost::UI::ButtonElement> cancelBtn_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> overviewBtn_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::StateControl<UsingActiveBoost>> scrollContent_ =
        std::make_shared<LumHost::UI::StateControl<UsingActiveBoost>>();
    std::shared_ptr<LumHost::UI::UISequence<BoostInventoryItemUI>> boostItemList_ =
        LumHost::UI::UISequence<BoostInventoryItemUI>::create();
    std::shared_ptr<LumHost::UI::UISequence<ActiveBoostItem>> activeBoostItemList_ =
        LumHost::UI::UISequence<ActiveBoostItem>::create();
    std::shared_ptr<LumHost::UI::UIElement> income_boost_ = LumHost::UI::UIElement::create();
    std::shared_ptr<LumHost::UI::UIElement> idle_boost_ = LumHost::UI::UIElement::create();
    LumEngine::concurrent::Procedure<> refreshItems_;
    LumEngine::concurrent::RegistrationPtr OnBoostInventoryReg;
    LumEngine::concurrent::RegistrationPtr OnActiveBoostReg;
    LumEngine::concurrent::RegistrationPtr OnPlayerRecordReg;
};

// `Quarvel_BoostInventory`: the boost inventory with the top bar; back and
// "cancel" lead to the mine.
class BoostInventoryState final : public QuarvelUIPanelGameState<BoostInventoryState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_BoostInventory; }
    [[nodiscard]] bool showMenuUI() const override { return false; }
    [[nodiscard]] PanelPtr myPanel() const override { return BoostInventoryUIPanel::instance(); }
    [[nodiscard]] bool enableMainCamera() const override { return true; }
    void showPanel(const ParamPtr& param, TzState prevState) override;
    void PhysicalBackButton() override { goToState(TzState::Quarvel_Battle); }
};

// Registers `Quarvel_BoostInventory` in place of the shell's stand-in (call
// before DevStateMachine::init).
void installBoostInventoryState();

}  // namespace Brask::Quarvel
