#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/observable/Map.h"
#include "framework/observable/MutableMap.h"
#include "game/shell/data/GameTable.h"
#include "platform/serialization/NrbfFormat.h"

namespace Brask::Quarvel {

// One flag as the save stores it.
struct NotifierData {
    static constexpr std::string_view fullName = "Brask.Quarvel.NotifierData";

    std::string key;
    bool flag = false;

    friend bool operator==(const NotifierData&, const NotifierData&) = default;
};
LUM_VALUE_RECORD(NotifierData, NotifierData::fullName, kGameLibrary, key, flag)

// One flag as the platform's own pair type holds it: a save written from the
// map's pairs stores a list of these rather than of NotifierData.
struct NotifierPair {
    static constexpr std::string_view fullName =
        "System.Collections.Generic.KeyValuePair`2[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089],[System.Boolean, mscorlib, Version=4.0.0.0, Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089]]";

    std::string key;
    bool value = false;
};
LUM_VALUE_RECORD(NotifierPair, NotifierPair::fullName, Platform::Nrbf::kCoreLibrary, key, value)

// A flag of the map. Not a plain bool: observable maps keep their values in
// vectors, and a vector of bool hands out no references.
struct NotifierFlag {
    bool value = false;

    constexpr NotifierFlag(bool on = false) noexcept : value(on) {}  // NOLINT: a flag reads as a bool
    constexpr operator bool() const noexcept { return value; }      // NOLINT
    friend bool operator==(NotifierFlag, NotifierFlag) = default;
};

// The red-dot flags: one per kind of news, raised by the screens that have
// news and cleared when the player looks. Kept in the save entry
// "notifier.byte". Main thread only.
class NotifyController {
public:
    static constexpr const char* PRESTIGE = "prestige";
    static constexpr const char* WORLD_2 = "world_2";
    static constexpr const char* SPACESHIP = "spaceship";
    static constexpr const char* EXPEDITION = "expedition";
    static constexpr const char* BOUNTY_MISSION = "bountyMission";
    static constexpr const char* GACHA = "gacha";
    static constexpr const char* GALLERY = "gallery";
    static constexpr const char* REFERRAL_REWARD = "referralReward";
    static constexpr const char* kSaveName = "notifier.byte";

    [[nodiscard]] static NotifyController& instance();
    // Test only: the next instance() is empty.
    static void resetForTests();

    NotifyController();

    [[nodiscard]] const LumEngine::observable::Map<std::string, NotifierFlag>& notifierMap() const noexcept { return *map_; }

    // Raises key's flag; a missing key is added.
    void ActivateNotifier(const std::string& key);
    // Clears key's flag when the key exists; a missing key stays missing.
    void DeactivateNotifier(const std::string& key);
    // Whether any world-map flag ("prestige", "world_2", "spaceship", "expedition") is up.
    [[nodiscard]] bool ShouldNotifyWorld() const;
    // Removes every flag (a new game); marks shown stay until their keys come back.
    void resetNotifierData();

    // What the save stores: every flag in the map's order. The save's owner
    // writes it under kSaveName.
    [[nodiscard]] std::vector<NotifierData> saveNotifierDataToLocal() const;
    // Upserts the stored flags in order; none stored changes nothing.
    void loadNotifierDataFromLocal(const std::optional<std::vector<NotifierData>>& stored);
    // The flags of a stored kSaveName payload in either shape it is found
    // in: a list of NotifierData or of the platform's pairs (whatever the
    // library names them). Throws SerializationError for anything else.
    [[nodiscard]] static std::vector<NotifierData> decodeSaved(std::span<const std::uint8_t> payload);

private:
    // Made in the constructor's unit: the map's code is compiled there only.
    LumEngine::observable::MutableMapPtr<std::string, NotifierFlag> map_;
};

}  // namespace Brask::Quarvel
