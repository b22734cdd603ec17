/*
 * Defines the tower rows, the table keyed by tower id, and a second index that groups the same
 * rows by category. The index is filled when loading completes, so categorized() has no rows to
 * offer before then.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/foundation/EnumReflection.h"
#include "game/shell/data/GameTable.h"
#include "game/shell/data/RowLookup.h"

namespace Brask::Quarvel {

// How a tower is obtained.
LUM_ENUM(TowerCategory, std::int32_t, Unavailable = 0, Gacha = 1, Invasion = 2)
LUM_ENUM_RECORD(TowerCategory, "Brask.Quarvel.TowerCategory", kGameLibrary)

// A tower's timed skill.
LUM_ENUM(TowerSkillType, std::int32_t, reduceRespawnTime = 0, increaseDamage = 1, reduceUpgradeCost = 2,
         increaseAttackSpeed = 3, increaseMonsterDrop = 4, reduceMonsterUpgradeCost = 5, increaseMonsterCount = 6,
         instantGainMoney = 7, dealDamage = 8, multipleHit = 9, instantKill = 10)
LUM_ENUM_RECORD(TowerSkillType, "Brask.Quarvel.TowerSkillType", kGameLibrary)

// One tower type: its card, attack, skill and assets.
struct TowerInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.TowerInfo";

    std::string towerId;
    std::int32_t order = 0;
    // Value-initialised to 0, which is Unavailable, so a tower with no category set does not land
    // in the Gacha or Invasion group.
    TowerCategory category{};
    LumEngine::datastructure::LocalizationKey displayName;
    std::int32_t attackDamage = 0;
    float attackSpeed = 0;
    std::int32_t rarity = 0;
    // Has no member for "no skill": the zero value is reduceRespawnTime, which an unset field
    // therefore reads as.
    TowerSkillType skillType{};
    LumEngine::datastructure::LocalizationKey skillDescription;
    LumEngine::datastructure::LocalizationKey skillName;
    float skillValue1 = 0;
    float skillValue2 = 0;
    float skillValue3 = 0;
    std::int32_t skillDuration = 0;
    std::int32_t skillCooldown = 0;
    std::string iconName;
    std::string modelPath;
    std::string projectilePath;
    std::string portraitPath;
    std::string uiModelName;
    std::string greetingSound;
    LumEngine::datastructure::LocalizationKey greetingDisplay;

    friend bool operator==(const TowerInfo&, const TowerInfo&) = default;
};
LUM_RECORD(TowerInfo, TowerInfo::fullName, kGameLibrary, towerId, order, category, displayName, attackDamage,
           attackSpeed, rarity, skillType, skillDescription, skillName, skillValue1, skillValue2, skillValue3,
           skillDuration, skillCooldown, iconName, modelPath, projectilePath, portraitPath, uiModelName,
           greetingSound, greetingDisplay)

// The tower table, by tower id.
class TowerInfoManager : public GameTable<TowerInfoManager, &TowerInfo::towerId> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.TowerInfoManager";
    static constexpr std::string_view prefix = "TowerInfo";

    // The tower rows of each category, in file order; built once the table has loaded.
    [[nodiscard]] const RowLookup<TowerCategory, Row>& categorized() const noexcept { return categorized_; }

    // The base step runs first, because the index is built from allValues() of the loaded table.
    // An override in a derived class has to call this one in turn, or the index stays unfilled.
    void onLoadComplete() override {
        GameTable::onLoadComplete();
        // Groups rows by the category the lambda returns. With rows A (Gacha), B (Invasion) and C
        // (Gacha), Gacha yields A then C, and Invasion yields B. The assignment replaces the
        // former index as a whole, so a second call does not add rows twice.
        categorized_ = RowLookup<TowerCategory, Row>(allValues(), [](const Row& row) { return row->category; });
    }

private:
    // Handed out by reference through categorized(), so a caller that keeps the reference sees the
    // new content after a rebuild and must not outlive this manager.
    RowLookup<TowerCategory, Row> categorized_;
};

}  // namespace Brask::Quarvel
