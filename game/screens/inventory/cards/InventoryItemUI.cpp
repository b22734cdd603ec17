/*
 * Runs the shared part of an inventory card: it mounts the child elements, shows an item and moves
 * the skill panel through its states. Mounting comes first; `updateItem` then loads the row, fills
 * the card and takes the panel state from the item. From there the two countdowns drive the card:
 * each time change redraws a fill, and the end of the skill starts the cool-down. The panel state
 * is what both end handlers check before acting.
 */
#include "game/screens/inventory/cards/InventoryItemUI.h"

#include <algorithm>
#include <string>

#include "framework/observable/ObservablePropertyMaps.h"
#include "game/mine/character/SkillButtonElement.h"
#include "game/shell/data/rows/TowerInfo.h"

namespace Brask::Quarvel {
namespace {

using LumEngine::observable::Observable::attachSubMap;

[[nodiscard]] float clamped01(double value) { return static_cast<float>(std::clamp(value, 0.0, 1.0)); }

}  // namespace

// Runs after construction, not in a constructor: it needs a shared pointer to the finished card
// and calls the subclass's `skillIconButton`.
void InventoryItemUIBase::mount(const std::shared_ptr<InventoryItemUIBase>& self) {
    (void)attachSubMap(self, icon_, std::string("profile_pic"));
    // The portrait's button reads the portrait's own keys.
    (void)attachSubMap(icon_, portraitButton_, std::string());
    (void)attachSubMap(self, skillPanel_, std::string("skillPanel"));
    (void)attachSubMap(skillPanel_, skillIconButton(), std::string("skillIcon"));
    (void)attachSubMap(skillPanel_, skillTimer_, std::string("skillTimer"));
    (void)attachSubMap(skillPanel_, skillFill_, std::string("skillFill"));
    (void)attachSubMap(skillPanel_, cooldownTimer_, std::string("cooldownTimer"));
    (void)attachSubMap(skillPanel_, cooldownFill_, std::string("cooldownFill"));
    (void)attachSubMap(self, rarityState_, std::string("rarity"));

    // The one format of the mine's skill countdowns.
    const LumHost::UI::CountdownTimer::Formatter format(&SkillButtonElement<TowerSkillType>::formatOf);
    skillTimer_->setTimerFormatter(format);
    cooldownTimer_->setTimerFormatter(format);
    // Every view of a countdown reports its end: each handler acts only in
    // the state its countdown belongs to.
    self_ = self;
    // The card owns the timers and the button that hold these callbacks; a strong pointer in them
    // would be a cycle that keeps the card alive for good.
    const std::weak_ptr<InventoryItemUIBase> weak = self;
    skillTimer_->setTimeChangeCallback([weak](float remaining) {
        if (const auto card = weak.lock()) card->updateSkillFill(remaining);
    });
    skillTimer_->setTimeUpCallback([weak] {
        if (const auto card = weak.lock()) card->onSkillTimeUp();
    });
    cooldownTimer_->setTimeChangeCallback([weak](float remaining) {
        if (const auto card = weak.lock()) card->updateCooldownFill(remaining);
    });
    cooldownTimer_->setTimeUpCallback([weak] {
        if (const auto card = weak.lock()) card->onCooldownTimeUp();
    });
    skillIconButton()->setLeftClick([weak] {
        if (const auto card = weak.lock()) card->onSkillButtonClicked();
    });
}

void InventoryItemUIBase::updateItem(const CharacterItemPtr& item) {
    charItem_ = item;
    // A null item only clears `charItem_`: the texts, the portrait and the click of the last item
    // stay as they were.
    if (!item) return;
    // The row comes first, because the icon name, skill type, rarity and name below are read from
    // it.
    getInfo(item);
    characterID_ = item->itemID;
    setLeftClick([weak = self_, item] {
        if (const auto card = weak.lock()) card->onCharacterSelected(item);
    });
    icon_->setSpriteName(iconName());
    showSkillType();
    rarityState_->setCurrentState(rarity());
    set(indexLabel, std::to_string(item->order + 1));
    set(nameLabel, displayName());
    updateSkillState();
}

bool InventoryItemUIBase::isSkillReady() const {
    return !charItem_ || (!charItem_->isSkillActive() && !charItem_->isCoolingDown());
}

void InventoryItemUIBase::updateSkillState() {
    if (!charItem_) return;
    // Cool-down is tested before the running skill, so an item that reports both shows its
    // cool-down.
    if (charItem_->isCoolingDown()) {
        skillTimer_->pause();
        skillPanel_->setCurrentState(SkillPanelState::cooldown);
        cooldownTimer_->start(charItem_->getCooldownTimeLeft());
    } else if (!charItem_->isSkillActive()) {
        skillPanel_->setCurrentState(SkillPanelState::ready);
    } else {
        // Resumes at the time the item has left, so a card built halfway through a skill does not
        // restart it.
        startSkillCountdown(charItem_->getSkillActiveTimeLeft());
    }
}

void InventoryItemUIBase::startSkillCountdown(double seconds) {
    cooldownTimer_->pause();
    skillPanel_->setCurrentState(SkillPanelState::activated);
    skillTimer_->start(seconds);
}

void InventoryItemUIBase::updateSkillFill(float remaining) {
    const std::int32_t whole = skillDuration();
    // With 15 s left of 60 the bar is at 0.25. The clamp keeps a remaining time longer than the
    // row's duration at a full bar.
    skillFill_->setFill(whole > 0 ? clamped01(remaining / static_cast<double>(whole)) : 0.0F);
}

void InventoryItemUIBase::updateCooldownFill(float remaining) {
    const std::int32_t whole = skillCooldownTime();
    // Fills up as time passes: with 15 s left of 60 it is (60 - 15) / 60 = 0.75.
    cooldownFill_->setFill(whole > 0 ? clamped01((whole - static_cast<double>(remaining)) / whole) : 1.0F);
}

void InventoryItemUIBase::onSkillTimeUp() {
    // A second report of the same end finds the panel in `cooldown` and returns, so the cool-down
    // is not started again.
    if (skillPanel_->currentState() != SkillPanelState::activated) return;
    updateSkillFill(0.0F);
    skillTimer_->pause();
    skillPanel_->setCurrentState(SkillPanelState::cooldown);
    // The skill ended just now, so the cool-down starts at the row's full length, unlike
    // `updateSkillState`, which takes the item's remaining time.
    cooldownTimer_->start(static_cast<double>(skillCooldownTime()));
}

void InventoryItemUIBase::onCooldownTimeUp() {
    if (skillPanel_->currentState() != SkillPanelState::cooldown) return;
    updateCooldownFill(0.0F);
    cooldownTimer_->pause();
    skillPanel_->setCurrentState(SkillPanelState::ready);
}

std::string InventoryItemUIBase::getTimeString(const Platform::TimeSpan& span) {
    // Zero and negative spans give an empty text; 90 s gives "1m30s" and 3605 s gives "1h5s", the
    // zero minutes left out.
    if (span.ticks() <= 0) return {};
    // Whole hours, days included: a skill of a day reads "24h".
    const std::int64_t hours = span.days() * 24 + span.hours();
    std::string text;
    if (hours > 0) text += std::to_string(hours) + "h";
    if (span.minutes() > 0) text += std::to_string(span.minutes()) + "m";
    if (span.seconds() > 0) text += std::to_string(span.seconds()) + "s";
    return text;
}

}  // namespace Brask::Quarvel
