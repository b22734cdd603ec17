#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/profile/inventory/InventoryItem.h"
#include "platform/DateTime.h"

namespace Brask::Quarvel {

// An owned character with a timed skill (a tower or a manager). The skill
// runs `skillDuration` seconds from `lastSkillInvokedTime` on the
// synchronised clock, then cools down for `cooldownDuration` seconds.
class CharacterItem : public InventoryItem {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.CharacterItem";

    // Seconds the skill lasts.
    [[nodiscard]] virtual std::int32_t skillDuration() const = 0;
    // Seconds of cool-down, counted from the skill's end.
    [[nodiscard]] virtual std::int32_t cooldownDuration() const = 0;
    // The collection order a new item of this kind takes.
    [[nodiscard]] virtual std::int32_t getNextOrder() const = 0;
    [[nodiscard]] virtual std::int32_t rarity() const = 0;

    // 0 while the clock reads before `lastSkillInvokedTime` (also when the
    // skill never ran); otherwise the skill's duration minus the seconds
    // since it started, negative once it has ended.
    [[nodiscard]] double getSkillActiveTimeLeft() const;
    [[nodiscard]] bool isSkillActive() const { return getSkillActiveTimeLeft() > 0; }
    // 0 while the clock reads before `lastSkillInvokedTime`; otherwise the
    // cool-down minus the seconds since the skill ended.
    [[nodiscard]] double getCooldownTimeLeft() const;
    [[nodiscard]] bool isCoolingDown() const { return !isSkillActive() && getCooldownTimeLeft() > 0; }

    std::string id;
    Platform::DateTime lastSkillInvokedTime = Platform::DateTime::maxValue();
    Platform::DateTime lastCooldownStartTime;
    std::int32_t order = 0;

protected:
    CharacterItem() = default;
    // A never-started skill. The concrete item sets `order` from
    // `getNextOrder`, which a base constructor cannot reach.
    CharacterItem(Platform::Guid itemID, std::string characterID) : InventoryItem(itemID), id(std::move(characterID)) {}

private:
    [[nodiscard]] double secondsSinceSkillStart() const;
};

}  // namespace Brask::Quarvel
