#pragma once

#include <cstdint>
#include <memory>

#include "framework/foundation/EnumReflection.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/state/StateControl.h"
#include "game/shell/data/Rarity.h"
#include "game/shell/data/rows/BundleInfo.h"

namespace Brask::Quarvel {

// One item of the bundle popup: "name", "count", the picture "itemPic"
// (with "multiplier") and "frame" (with "rarity", shown for towers only).
class BundleItem final : public LumHost::UI::UIElement {
public:
    // The item's picture ("itemPic"'s state).
    LUM_NESTED_ENUM(iconType, std::int32_t, hardcurrency = 0, instantcash = 1, nonconsumable = 2, legendarychest = 3,
                    rarechest = 4, uncommonchest = 5, normalchest = 6, x2 = 7, x5 = 8, x10 = 9, x50 = 10, perm = 11,
                    subscription = 12)

    static constexpr const char* nameLabel = "name";
    static constexpr const char* itemCountLabel = "count";
    static constexpr const char* multiplierLabel = "multiplier";

    // The view of item, its parts mounted.
    [[nodiscard]] static std::shared_ptr<BundleItem> create(const BundleItemInfo& item);

    [[nodiscard]] const std::shared_ptr<LumHost::UI::StateControl<iconType>>& bundleItemIconSprite() const noexcept {
        return bundleItemIconSprite_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::StateControl<Rarity>>& rarity() const noexcept { return rarity_; }

private:
    void show(const BundleItemInfo& item);

    std::shared_ptr<LumHost::UI::StateControl<iconType>> bundleItemIconSprite_ =
        LumHost::UI::StateControl<iconType>::create();
    std::shared_ptr<LumHost::UI::SpriteElement> frame_ = LumHost::UI::SpriteElement::create();
    std::shared_ptr<LumHost::UI::StateControl<Rarity>> rarity_ = LumHost::UI::StateControl<Rarity>::create();
};

}  // namespace Brask::Quarvel
