#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/foundation/EnumReflection.h"
#include "framework/host/time/SynchronizedTime.h"
#include "framework/ui/state/ActiveInactiveState.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/boost/BoostInfo.h"
#include "game/profile/inventory/ChestTier.h"
#include "game/screens/spaceship/SpaceshipRoom.h"
#include "game/services/achievement/AchievementController.h"
#include "game/services/achievement/AchievementItemUI.h"
#include "game/services/shop/popups/BundleContentUIPanel.h"
#include "game/shell/data/Rarity.h"
#include "game/shell/data/rows/AchievementTypeInfo.h"
#include "game/shell/data/rows/IAPRewardType.h"
#include "game/shell/data/rows/ManagerRows.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/localization/LocalizationInfoManager.h"
#include "game/shell/numbers/CurrencyType.h"
#include "tests/app/SampleMinePlay.h"

namespace {

using namespace Brask::Quarvel;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

template <class E>
void addNames(std::set<std::string>& names) {
    for (const E value : LumEngine::enumValues<E>()) names.insert(LumEngine::enumName(value));
}

// The names of the game's values that a player must never read in place of
// a text: currencies, reward kinds, rarities, achievements, skills, chests,
// room levels and a list's shown-or-not.
std::set<std::string> internalNames() {
    std::set<std::string> names;
    addNames<CurrencyType>(names);
    addNames<IAPRewardType>(names);
    addNames<Rarity>(names);
    addNames<AchievementType>(names);
    addNames<TowerSkillType>(names);
    addNames<BankManagerSkillType>(names);
    addNames<ElevatorManagerSkillType>(names);
    addNames<ChestTier>(names);
    addNames<RoomLevel>(names);
    addNames<LumHost::UI::ActiveInactiveState>(names);
    return names;
}

nlohmann::json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// Every text under a key naming a picture ("spriteName", "iconName",
// "receiveItemSprite", "iconPath", "uiModelName"...) anywhere in value.
void addPictureFields(const nlohmann::json& value, std::set<std::string>& names) {
    if (value.is_array()) {
        for (const auto& item : value) addPictureFields(item, names);
        return;
    }
    if (!value.is_object()) return;
    static const std::regex pictureKey("sprite|icon|model", std::regex::icase);
    for (const auto& [key, item] : value.items()) {
        // A bare number ("1") names a picture only to the code that reads it.
        const bool picture = item.is_string() && std::regex_search(key, pictureKey) &&
                             !std::ranges::all_of(item.get<std::string>(), [](char c) { return std::isdigit(c) != 0; });
        if (picture) names.insert(item.get<std::string>());
        addPictureFields(item, names);
    }
}

// The names of the sample data's pictures, which a player sees as art and
// never as text: the atlases' sprites, the tables' pictures and the names
// the game makes of amounts, multipliers and rooms.
std::set<std::string> pictureNames() {
    namespace fs = std::filesystem;
    std::set<std::string> names;
    const fs::path data = LumTest::sourceRoot() / "data";
    for (const auto& atlas : fs::directory_iterator(data / "bundles/main/Assets/Resources/Atlas")) {
        const nlohmann::json sprites = readJson(atlas.path())["sprites"];
        for (const auto& sprite : sprites) names.insert(sprite["name"].get<std::string>());
    }
    for (const auto& table : fs::directory_iterator(data / "tables")) addPictureFields(readJson(table.path()), names);
    for (std::int32_t amount = 0; amount <= 300; amount += 50)
        names.insert(AchievementItemUI::hardCurrencySprite(amount));
    for (const std::int32_t multiplier : {2, 5, 10, 50}) names.insert(BoostInfoManager::getSpriteName(multiplier));
    names.insert(InstantCashInfoManager::getSpriteName());
    for (const auto& room : readJson(data / "tables/SpaceshipInfo.json")) {
        names.insert(SpaceshipRoom::GetMapString(room["roomKey"].get<std::string>(), 0, false));
        names.insert(SpaceshipRoom::GetMapString(room["roomKey"].get<std::string>(), 1, false));
    }
    return names;
}

// Every text of the sample localization in every language: a player's words
// even where one spells a value's name ("Hard" for a difficulty).
std::set<std::string> localizedTexts() {
    std::set<std::string> texts;
    for (const auto& entry : readJson(LumTest::sourceRoot() / "data/tables/LocalizationInfo.json"))
        for (const auto& [language, text] : entry.items())
            if (language != "key" && text.is_string()) texts.insert(text.get<std::string>());
    return texts;
}

// A value's name that no word of a player's text is: with a digit, a capital
// inside it or run together from words.
bool looksInternal(const std::string& name) {
    static const std::set<std::string> runTogether{"hardcurrency", "instantcash", "nonconsumable", "dailyreward"};
    return runTogether.contains(name) || std::ranges::any_of(name, [](char c) { return std::isdigit(c) != 0; }) ||
           std::any_of(name.begin() + 1, name.end(), [](char c) { return std::isupper(c) != 0; });
}

// Every shown text of screen that a player should not meet: a text key, a
// value's name (the whole text unless the localization gives it, a word of
// it for a name no word is, or the label of a number), a picture's name, a
// placeholder of a format or a countdown's pattern, or an empty label; and
// every log line.
std::vector<std::string> internalTexts(const std::string& screen) {
    static const std::regex textLine(R"re(^\s*text: ([^:]+): "(.*)"$)re");
    static const std::regex placeholder(R"(\{[^}]*\})");
    static const std::regex word(R"(\w+)");
    static const std::set<std::string> countdownPatterns{"DdHh", "HhMm", "MmSs", "Ss", "HhMmSs"};
    static const std::set<std::string> names = internalNames();
    static const std::set<std::string> pictures = pictureNames();
    static const std::set<std::string> localized = localizedTexts();
    const auto texts = LocalizationInfoManager::instance();

    std::vector<std::string> found;
    std::istringstream lines(screen);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("log: ")) found.push_back(line);
        std::smatch parts;
        if (!std::regex_match(line, parts, textLine)) continue;
        const std::string value = parts[2].str();
        bool internalWord = false;
        for (auto each = std::sregex_iterator(value.begin(), value.end(), word); each != std::sregex_iterator(); ++each)
            internalWord = internalWord || (names.contains(each->str()) && looksInternal(each->str())) ||
                           pictures.contains(each->str());
        // "Hard 15": an amount labelled by its currency's name.
        const bool labelledByName = std::ranges::any_of(names, [&value](const std::string& name) {
            return value.size() > name.size() + 1 && value.starts_with(name + " ") &&
                   std::isdigit(static_cast<unsigned char>(value[name.size() + 1])) != 0;
        });
        const bool isKey = texts->containsKey(value) && LocalizationInfoManager::getString(value) != value;
        if (value.empty() || std::regex_search(value, placeholder) || countdownPatterns.contains(value) || isKey ||
            (names.contains(value) && !localized.contains(value)) || internalWord || labelledByName)
            found.push_back(line);
    }
    return found;
}

// A new player from an empty data folder, as the sample settings ship.
class NewPlayerScreensPlayTest : public ::testing::Test, protected AppTest::SampleMinePlay {
protected:
    NewPlayerScreensPlayTest() : SampleMinePlay(NewPlayer{}, "new-player-screens", "") {
        session().playStartUp();
        all = started = session().screen().text();
    }
    // The screen after command, which must lead to state.
    std::string to(const std::string& command, const std::string& state) {
        std::string shown = played(command);
        EXPECT_THAT(shown, HasSubstr("state: " + state + "\n")) << "after " << command;
        return shown;
    }
};

TEST_F(NewPlayerScreensPlayTest, TheTutorialAndEveryScreenAfterItShowOnlyAPlayersTexts) {
    // The tutorial as a player follows it: the touches, the waits and the taps its lines ask for.
    for (const char* command : {"wait 3", "touch", "touch", "wait 2", "tap floor1/btn_newshaft_soft", "tap gachaBtn",
                                "tap gachaButton_0", "tap result_bg", "tap cancel", "tap floor1/TowerPlaceholder",
                                "tap profile_pic", "tap portrait_popup_panel/cancel", "tap tower_item", "wait 30",
                                "tap floor1/btn_lv_tower", "tap upgradeBtn"})
        (void)played(command);
    ASSERT_THAT(all.substr(all.rfind("state: ")), HasSubstr("tutorial: CleanUp\n"));
    EXPECT_THAT(to("tap endButton", "Quarvel_Battle"), Not(HasSubstr("tutorial: ")));

    // Every screen the mine leads to, and back.
    const struct {
        const char* open;
        const char* state;
    } screens[] = {{"tap btn_lv_elevator", "Quarvel_ElevatorUpgrade"},
                   {"tap btn_lv_bank", "Quarvel_BankUpgrade"},
                   {"tap floor1/btn_lv_tower", "Quarvel_TowerUpgrade"},
                   {"tap floor1/TowerPlaceholder", "Quarvel_TowerInventory"},
                   {"tap ElevatorManagerPlaceholder", "Quarvel_ElevatorManagerInventory"},
                   {"tap BankManagerPlaceholder", "Quarvel_BankManagerInventory"},
                   {"tap gachaBtn", "Quarvel_Gacha"},
                   {"tap inventory", "Quarvel_MineOverview"},
                   {"tap boost", "Quarvel_BoostInventory"},
                   {"tap iap", "Quarvel_Shop"},
                   {"tap optionsBtn", "Quarvel_Options"},
                   {"tap map", "Quarvel_WorldMap"}};
    for (const auto& screen : screens) {
        (void)to(screen.open, screen.state);
        (void)to("back", "Quarvel_Battle");
    }
    (void)to("tap dailyRewardBtn", "Quarvel_Shop");
    EXPECT_THAT(to("tap standardDailyReward", "Quarvel_Shop"), HasSubstr("  text: rewardLabel: \"x20 \"\n"));
    (void)to("tap cancel", "Quarvel_Shop");
    (void)to("back", "Quarvel_Battle");
    EXPECT_THAT(to("tap achievementBtn", "Quarvel_Battle"), HasSubstr("popup: achievement_popup_panel\n"));
    // A fresh player has claimed nothing, and the starter weapons claim nothing either.
    EXPECT_EQ(AchievementController::instance().record(AchievementType::UniqueWeapons)->lastClaimedIndex, -1);
    EXPECT_THAT(all, Not(HasSubstr("Completed!")));
    (void)to("tap cancelButton", "Quarvel_Battle");

    EXPECT_THAT(internalTexts(all), IsEmpty());
}

TEST_F(NewPlayerScreensPlayTest, TheCheckFindsEachKindOfInternalText) {
    const std::string screen =
        "  text: currency: \"TotalCurrenyTypeNum\"\n  text: title: \"Achievement_BankLevel_Title\"\n"
        "  text: message: \"{message}\"\n  text: timer: \"DdHh\"\n  text: displayName: \"\"\n"
        "  text: progress: \"UniqueWeapons: Completed!\"\n  text: card: \"rarity2\"\n  text: ok: \"OK\"\n"
        "  text: skill: \"Rapid Fire (30s): Attacks faster while active.\"\n  text: hint: \"Draw a tower\"\n"
        "  text: description: \"Reach 4: UniqueWeapons\"\n  text: amount: \"Hard 15\"\n"
        "  text: reward: \"super_cash_1 \"\n  text: room: \"room_3_lv_1 normal\"\n  text: level: \"lv1 +5%\"\n"
        "  text: look: \"active\"\n  text: level: \"Level 1: +5%\"\n  text: rewardLabel: \"x1 x2\"\n"
        "log: error: a problem\n";
    EXPECT_THAT(internalTexts(screen),
                ::testing::ElementsAre("  text: currency: \"TotalCurrenyTypeNum\"",
                                       "  text: title: \"Achievement_BankLevel_Title\"",
                                       "  text: message: \"{message}\"", "  text: timer: \"DdHh\"",
                                       "  text: displayName: \"\"", "  text: progress: \"UniqueWeapons: Completed!\"",
                                       "  text: card: \"rarity2\"", "  text: description: \"Reach 4: UniqueWeapons\"",
                                       "  text: amount: \"Hard 15\"", "  text: reward: \"super_cash_1 \"",
                                       "  text: room: \"room_3_lv_1 normal\"", "  text: level: \"lv1 +5%\"",
                                       "  text: look: \"active\"", "log: error: a problem"));
}

// A player further on, on the sample save with a subscription running: the
// screens of the side modes, the subscriptions and the daily and
// achievement rewards.
class FurtherPlayerScreensPlayTest : public ::testing::Test, protected AppTest::SampleMinePlay {
protected:
    FurtherPlayerScreensPlayTest() : SampleMinePlay("further-player-screens", "wait 5") {
        UserProfileController::instance().UpdateSubscriptionEndTime(
            "DailyDelivery30DayNew", SynchronizedTime::now() + Platform::TimeSpan::fromDays(30));
    }
};

TEST_F(FurtherPlayerScreensPlayTest, TheSideScreensShowAmountsAndLevelsWithoutPictureOrStateNames) {
    EXPECT_THAT(played("wait 0.1"), HasSubstr("  button: overViewBtn_Subscription\n"));
    const std::string subscriptions = played("tap overViewBtn_Subscription");
    EXPECT_THAT(subscriptions, HasSubstr("  text: name: \"Daily Delivery\"\n"));
    (void)played("tap cancel");
    EXPECT_THAT(played("tap achievementBtn"), HasSubstr("  text: rewardAmount: \"x10 \"\n"));
    (void)played("tap cancelButton");
    (void)played("tap map");
    (void)played("tap spaceshipBtn");
    (void)played("tap unlock_btn#1");
    (void)played("tap watchButton");
    EXPECT_THAT(played("ad watch"), HasSubstr("  text: level: \"Level 1: +5%\"\n"));
    (void)played("back");
    EXPECT_THAT(played("tap bountyMissionBtn"), HasSubstr("  text: chest_amount: \"x1 chest\"\n"));
    (void)played("back");
    (void)played("back");
    (void)played("tap dailyRewardBtn");
    EXPECT_THAT(played("tap standardDailyReward"), HasSubstr("  text: rewardLabel: \"x1 30m\"\n"));
    (void)played("tap cancel");
    (void)BundleContentUIPanel::instance()->inquire(*BundleInfoManager::instance()->get("popuppackage0"));
    const std::string package = played("wait 0.1");
    // The welcome package: a tower among its items, shown with its stars.
    EXPECT_THAT(package,
                HasSubstr("  text: name: \"Frost\"\n  text: count: \"x1 \"\n  text: rarity3: \"★★★\"\n"));
    (void)played("tap cancel");

    EXPECT_THAT(internalTexts(all), IsEmpty());
}

}  // namespace
