#pragma once

#include <cstdint>
#include <memory>

#include "framework/foundation/EnumReflection.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/state/StateControl.h"
#include "game/mine/weaponselect/WeaponItemUI.h"
#include "game/screens/chest/OpenedChestItem.h"

namespace Brask::Quarvel {

LUM_ENUM(OpenedChestWeaponItemState, std::int32_t, single = 0, multiple = 1)

// One weapon of an opening: the weapon's card (its keys merged into the
// entry's own) as the weapon was before the copies were given, "getCount",
// state `multiple` for more than one copy and "arrow" shown when the copies
// raised the level. Shows the grant; gives nothing.
class ChestWeaponItemUI final : public LumHost::UI::StateControl<OpenedChestWeaponItemState> {
public:
    static constexpr const char* getCountLabel = "getCount";

    explicit ChestWeaponItemUI(const ChestWeaponGrant& grant);
    // The entry with its card and arrow mounted. Throws KeyNotFoundException
    // for a weapon the tables lack.
    [[nodiscard]] static std::shared_ptr<ChestWeaponItemUI> create(const ChestWeaponGrant& grant);

    const WeaponItemPtr weapon;
    const std::int32_t weaponGetCount;

    [[nodiscard]] const std::shared_ptr<WeaponItemUI>& weaponUI() const noexcept { return weaponUI_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::SpriteElement>& arrow() const noexcept { return arrow_; }

private:
    std::shared_ptr<WeaponItemUI> weaponUI_ = WeaponItemUI::create();
    std::shared_ptr<LumHost::UI::SpriteElement> arrow_ = LumHost::UI::SpriteElement::create();
};

}  // namespace Brask::Quarvel
