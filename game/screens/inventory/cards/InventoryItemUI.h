#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/foundation/EnumReflection.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/state/StateButtonElement.h"
#include "framework/ui/state/StateControl.h"
#include "framework/ui/timer/CountdownTimer.h"
#include "game/profile/inventory/CharacterItem.h"
#include "game/shell/data/Rarity.h"
#include "platform/Guid.h"
#include "platform/TimeSpan.h"

namespace Brask::Quarvel {

// What a card's skill panel shows.
LUM_ENUM(InventoryItemSkillPanelState, std::int32_t, ready = 0, activated = 1, cooldown = 2)

using CharacterItemPtr = std::shared_ptr<const CharacterItem>;

// The card of one owned character (a tower or a manager): the card itself is
// the button that chooses it; portrait, name, hire index, rarity frame and
// the timed skill with its two countdowns (the running skill, then its
// cool-down). The parts that depend on the character kind come from the
// subclass; `InventoryItemUI` adds the skill icon of the kind's skill type.
// Made through a subclass's `create`. Main thread only.
class InventoryItemUIBase : public LumHost::UI::ButtonElement {
public:
    using SkillPanelState = InventoryItemSkillPanelState;

    static constexpr const char* indexLabel = "index";
    static constexpr const char* nameLabel = "name";
    static constexpr const char* skillNameLabel = "skillName";
    static constexpr const char* skillDurationLabel = "skillDuration";
    static constexpr const char* skillEffectLabel = "skillEffect";

    // The values of the shown character's table row.
    [[nodiscard]] virtual std::string displayName() const = 0;
    [[nodiscard]] virtual std::string iconName() const = 0;
    [[nodiscard]] virtual float skillValue1() const = 0;
    [[nodiscard]] virtual float skillValue2() const = 0;
    [[nodiscard]] virtual float skillValue3() const = 0;
    // Seconds.
    [[nodiscard]] virtual std::int32_t skillDuration() const = 0;
    [[nodiscard]] virtual std::int32_t skillCooldownTime() const = 0;
    [[nodiscard]] virtual Rarity rarity() const = 0;

    // Shows item: its row (`getInfo`), portrait, skill icon, rarity, index
    // (`order` + 1), name and skill state; the card's click chooses it.
    virtual void updateItem(const CharacterItemPtr& item);
    // Loads the item's table row.
    virtual void getInfo(const CharacterItemPtr& item) = 0;
    virtual void onCharacterSelected(const CharacterItemPtr& item) = 0;
    virtual void onSkillButtonClicked() = 0;

    [[nodiscard]] Platform::Guid characterID() const noexcept { return characterID_; }
    [[nodiscard]] const CharacterItemPtr& charItem() const noexcept { return charItem_; }
    // Neither running nor cooling down (true for a card without item).
    [[nodiscard]] bool isSkillReady() const;
    // From the item: the cool-down's countdown, ready, or the running skill's
    // countdown (each countdown pauses the other).
    void updateSkillState();
    // The fills for the remaining seconds, each within 0 to 1; a skill or
    // cool-down of 0 s shows the skill bar empty and the cool-down bar full.
    void updateSkillFill(float remaining);
    void updateCooldownFill(float remaining);
    // "1h1m40s": hours, minutes and seconds, each only when above 0 (an
    // empty text for less than a second).
    [[nodiscard]] static std::string getTimeString(const Platform::TimeSpan& span);

    [[nodiscard]] const std::shared_ptr<LumHost::UI::SpriteElement>& icon() const noexcept { return icon_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& portraitButton() const noexcept {
        return portraitButton_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::StateControl<SkillPanelState>>& skillPanel() const noexcept {
        return skillPanel_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::CountdownTimer>& skillTimer() const noexcept { return skillTimer_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::CountdownTimer>& cooldownTimer() const noexcept {
        return cooldownTimer_;
    }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::StateControl<Rarity>>& rarityState() const noexcept {
        return rarityState_;
    }

protected:

    // Mounts the parts under the card's keys and wires the countdowns; the
    // subclass's `create` calls it once, before any `updateItem`.
    virtual void mount(const std::shared_ptr<InventoryItemUIBase>& self);
    // The skill icon's button, and its state set to the row's skill type.
    [[nodiscard]] virtual std::shared_ptr<LumHost::UI::ButtonElement> skillIconButton() const = 0;
    virtual void showSkillType() = 0;

    // Makes a card of class C and shows item when there is one.
    template <class C, class Item>
    [[nodiscard]] static std::shared_ptr<C> make(const Item& item) {
        auto card = std::make_shared<C>();
        // Through the base, where `mount` is reachable whatever C's own access.
        const std::shared_ptr<InventoryItemUIBase> base = card;
        base->mount(base);
        if (item) card->updateItem(item);
        return card;
    }

    [[nodiscard]] const std::weak_ptr<InventoryItemUIBase>& self() const noexcept { return self_; }
    // Starts the skill countdown at seconds, the panel `activated`.
    void startSkillCountdown(double seconds);

private:
    void onSkillTimeUp();
    void onCooldownTimeUp();

    std::shared_ptr<LumHost::UI::SpriteElement> icon_ = LumHost::UI::SpriteElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> portraitButton_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::StateControl<SkillPanelState>> skillPanel_ =
        LumHost::UI::StateControl<SkillPanelState>::create();
    std::shared_ptr<LumHost::UI::CountdownTimer> skillTimer_ = LumHost::UI::CountdownTimer::create();
    std::shared_ptr<LumHost::UI::CountdownTimer> cooldownTimer_ = LumHost::UI::CountdownTimer::create();
    std::shared_ptr<LumHost::UI::SpriteElement> skillFill_ = LumHost::UI::SpriteElement::create();
    std::shared_ptr<LumHost::UI::SpriteElement> cooldownFill_ = LumHost::UI::SpriteElement::create();
    std::shared_ptr<LumHost::UI::StateControl<Rarity>> rarityState_ = LumHost::UI::StateControl<Rarity>::create();
    Platform::Guid characterID_;
    CharacterItemPtr charItem_;
    std::weak_ptr<InventoryItemUIBase> self_;
};

// The card over the character kind's skill type T (its state names are the
// skill icon's states).
template <class T>
class InventoryItemUI : public InventoryItemUIBase {
public:
    [[nodiscard]] virtual T skillType() const = 0;

    [[nodiscard]] const std::shared_ptr<LumHost::UI::StateButtonElement<T>>& skillIcon() const noexcept {
        return skillIcon_;
    }

protected:
    [[nodiscard]] std::shared_ptr<LumHost::UI::ButtonElement> skillIconButton() const override { return skillIcon_; }
    void showSkillType() override { skillIcon_->setCurrentState(skillType()); }

private:
    std::shared_ptr<LumHost::UI::StateButtonElement<T>> skillIcon_ = LumHost::UI::StateButtonElement<T>::create();
};

}  // namespace Brask::Quarvel
