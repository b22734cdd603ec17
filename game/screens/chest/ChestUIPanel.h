#pragma once

#include <functional>
#include <memory>

#include "framework/observable/MutableSeq.h"
#include "framework/ui/element/AnimatorElement.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/ScrollRectElement.h"
#include "framework/ui/element/UIPanelElement.h"
#include "framework/ui/list/UISequence.h"
#include "framework/ui/state/StateControl.h"
#include "game/profile/inventory/ChestTier.h"
#include "game/screens/chest/ChestItem.h"
#include "game/screens/chest/ChestWeaponItemUI.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The chest screen ("chest_popup_panel"), everything under "Canvas" (its
// animator): a carousel of the tiers that hold chests, the middle tier's box
// "bgButton" opening its first chest and the side boxes "STAT_left_box" and
// "STAT_right_box" (with their counts and arrows) turning the carousel; an
// opening lists the given weapons in "weapon_scroll.weapon_list", its
// "openingbg" shows the result and "refreshButton" brings the carousel
// back. From an opening until the next carousel the middle box takes no tap.
// Without chests the screen offers the shop. Lives for the program. Main
// thread only.
class ChestUIPanel final : public LumHost::UI::UIPanelElement {
    struct Token {};
    friend class PanelSingleton<ChestUIPanel>;

public:
    static constexpr const char* TRIGGER_BOX_OPEN = "Box_open";
    static constexpr const char* TRIGGER_BOX_REFRESH = "Box_refresh";
    static constexpr const char* TRIGGER_BOX_RESULT = "Box_result";

    using TierControl = LumHost::UI::StateControl<ChestTier>;

    explicit ChestUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<ChestUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // The carousel around the first chest's tier, or without chests the
    // no-chest question (any answer but Confirm leaves for the world map
    // while the screen is still up); the result view hidden.
    void showPanel() override;
    // The carousel with the first tier from currentTier on (in tier order,
    // wrapping) that holds a chest in the middle; with none, the no-chest
    // question.
    void Setup(ChestTier currentTier);
    void SetMiddleChest(ChestTier tier);
    void SetLeftChest(ChestTier tier);
    void SetRightChest(ChestTier tier);
    // Opens chest through the controller and lists the weapons given, then
    // plays the opening. Ignored during an opening and for a chest no longer
    // listed.
    void OpenChest(const ChestItemPtr& chest);
    // The carousel again around the last tier, or the no-chest question.
    void OnRefreshButtonClicked();

    [[nodiscard]] ChestTier lastTier() const noexcept { return lastTier_; }
    [[nodiscard]] bool opening() const noexcept { return opening_; }
    [[nodiscard]] const std::shared_ptr<LumEngine::observable::MutableSeq<ChestWeaponGrant>>& chestWeaponSeq() const noexcept {
        return chestWeaponSeq_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::UISequence<ChestWeaponItemUI>>& chestWeaponList() const noexcept {
        return chestWeaponList_;
    }

private:
    void mount(const std::shared_ptr<ChestUIPanel>& self);
    // The no-chest question; onOther runs for a failure or any answer but Confirm.
    static void offerShop(std::function<void()> onOther);
    void hideSideBoxes();
    void setSideChest(TierControl& box, LumHost::UI::ButtonElement& arrow, ChestTier tier);

    std::shared_ptr<LumHost::UI::AnimatorElement> canvas_ = LumHost::UI::AnimatorElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> bgButton_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> refreshButton_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> cancelButton_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> resultButton_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> leftArrow_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> rightArrow_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<TierControl> chestTitle_ = TierControl::create();
    std::shared_ptr<TierControl> closedChestIdle_ = TierControl::create();
    std::shared_ptr<TierControl> closedChestOpening_ = TierControl::create();
    std::shared_ptr<TierControl> openedChest_ = TierControl::create();
    std::shared_ptr<TierControl> leftChest_ = TierControl::create();
    std::shared_ptr<TierControl> rightChest_ = TierControl::create();
    std::shared_ptr<LumHost::UI::ScrollRectElement> weaponScroll_ = LumHost::UI::ScrollRectElement::create();
    std::shared_ptr<LumEngine::observable::MutableSeq<ChestWeaponGrant>> chestWeaponSeq_ =
        LumEngine::observable::MutableSeq<ChestWeaponGrant>::create();
    std::shared_ptr<LumHost::UI::UISequence<ChestWeaponItemUI>> chestWeaponList_;
    ChestTier lastTier_ = ChestTier::NormalChest;
    bool opening_ = false;
};

// The list of an opening's weapons: one entry made per grant added (its own unit).
[[nodiscard]] std::shared_ptr<LumHost::UI::UISequence<ChestWeaponItemUI>> chestWeaponListOf(
    const std::shared_ptr<LumEngine::observable::MutableSeq<ChestWeaponGrant>>& grants);

}  // namespace Brask::Quarvel
