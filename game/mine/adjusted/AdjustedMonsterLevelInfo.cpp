/*
 * Wraps floor level rows without changing their values and keeps one shared list of the wrappers.
 * Both constructors end in the same null check, so the accessors can read through the row pointer.
 */
#include "game/mine/adjusted/AdjustedMonsterLevelInfo.h"

#include "game/profile/RequiredRow.h"

namespace Brask::Quarvel {
namespace {

std::vector<AdjustedMonsterLevelInfo::Ptr>& allValuesList() {
    static std::vector<AdjustedMonsterLevelInfo::Ptr> list;
    return list;
}

}  // namespace

AdjustedMonsterLevelInfo::AdjustedMonsterLevelInfo(MonsterLevelInfoManager::Row row)
    : monsterLevelInfo(std::move(row)) {
    if (!monsterLevelInfo) throw LumEngine::ArgumentNullException("An adjusted floor level needs its row");
}

AdjustedMonsterLevelInfo::AdjustedMonsterLevelInfo(std::int32_t level)
    : AdjustedMonsterLevelInfo(requiredRow<MonsterLevelInfoManager>(level)) {}

const std::vector<AdjustedMonsterLevelInfo::Ptr>& AdjustedMonsterLevelInfo::AllValues() {
    auto& list = allValuesList();
    // Filled once and then reused: rows added to the table later do not appear while the list
    // holds anything. Positions follow the table, not the level number.
    if (list.empty()) {
        for (const auto& row : MonsterLevelInfoManager::instance()->allValues()) {
            list.push_back(std::make_shared<const AdjustedMonsterLevelInfo>(row));
        }
    }
    return list;
}

void AdjustedMonsterLevelInfo::resetForTests() { allValuesList().clear(); }

}  // namespace Brask::Quarvel
