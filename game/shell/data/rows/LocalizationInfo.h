#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/shell/data/GameTable.h"

namespace Brask::Quarvel {

// One text of the game in each supported language; a backslash followed by n stands for a line break.
struct LocalizationInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.LocalizationInfo";

    std::string key;
    std::string English;
    std::string ChineseTraditional;
    std::string ChineseSimplified;
    std::string Japanese;
    std::string Korean;
    std::string Italian;
    std::string German;
    std::string French;
    std::string Portuguese;
    std::string Spanish;
    std::string Arabic;
    std::string Thai;
    std::string Malay;
    std::string Russian;
    std::string Indonesian;

    friend bool operator==(const LocalizationInfo&, const LocalizationInfo&) = default;
};
LUM_RECORD(LocalizationInfo, LocalizationInfo::fullName, kGameLibrary, key, English, ChineseTraditional,
           ChineseSimplified, Japanese, Korean, Italian, German, French, Portuguese, Spanish, Arabic, Thai, Malay,
           Russian, Indonesian)

}  // namespace Brask::Quarvel
