#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/foundation/datastructure/LocalizationKey.h"
#include "game/shell/data/GameTable.h"
#include "game/shell/data/JsonConfigInfoManager.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// One wave of the server table "InvasionMultiplierInfo"; the wave s uses
// the row keyed s - 1.
struct InvasionMultiplierInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.InvasionMultiplierInfo";

    std::int32_t wave = 0;
    float monsterCountMultiplier = 0;
    mpz_class monsterHealthMultiplier;
    std::string normalReward;
    float heavyInvasionMonsterCountMultiplier = 0;
    mpz_class heavyInvasionMonsterHealthMultiplier;
    std::string heavyReward;
    std::string monsterModel;

    friend bool operator==(const InvasionMultiplierInfo&, const InvasionMultiplierInfo&) = default;
};
LUM_RECORD(InvasionMultiplierInfo, InvasionMultiplierInfo::fullName, kGameLibrary, wave, monsterCountMultiplier,
           monsterHealthMultiplier, normalReward, heavyInvasionMonsterCountMultiplier,
           heavyInvasionMonsterHealthMultiplier, heavyReward, monsterModel)

// One region of the server table "InvasionRegionInfo", listed 0 to N - 1.
struct InvasionRegionInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.InvasionRegionInfo";

    std::int32_t regionIndex = 0;
    LumEngine::datastructure::LocalizationKey regionName;
    mpz_class monsterCount;
    mpz_class monsterBaseHealth;
    std::int32_t maxAgent = 0;

    friend bool operator==(const InvasionRegionInfo&, const InvasionRegionInfo&) = default;
};
LUM_RECORD(InvasionRegionInfo, InvasionRegionInfo::fullName, kGameLibrary, regionIndex, regionName, monsterCount,
           monsterBaseHealth, maxAgent)

// The waves by `wave`. A key at or past the row count reads the last row;
// a negative key, or any before the first fill, throws KeyNotFoundException.
class InvasionMultiplierInfoManager
    : public JsonConfigInfoManager<std::int32_t, InvasionMultiplierInfo, InvasionMultiplierInfoManager> {
public:
    [[nodiscard]] std::int32_t keyFn(const InvasionMultiplierInfo& row) const override { return row.wave; }
    [[nodiscard]] const InvasionMultiplierInfo& get(const std::int32_t& key) const override;
    // The row `get` reads; none where it would throw.
    [[nodiscard]] const InvasionMultiplierInfo* waveRow(std::int32_t key) const;
};

// The regions by `regionIndex`.
class InvasionRegionInfoManager
    : public JsonConfigInfoManager<std::int32_t, InvasionRegionInfo, InvasionRegionInfoManager> {
public:
    [[nodiscard]] std::int32_t keyFn(const InvasionRegionInfo& row) const override { return row.regionIndex; }
};

}  // namespace Brask::Quarvel
