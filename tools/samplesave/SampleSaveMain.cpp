// samplesave TABLES SETTINGS OUT: writes the sample save "mine" with the
// game's own save code into the folder OUT (its file "data"): a new player
// in world "1" with floors 1 to 5 unlocked, a tower on each of floors 1 to 3
// and two more in the inventory, and money for the floors, the hires and
// three draws, the expedition door open with a drawn list of expeditions,
// past the first-run tutorial.
// samplesave TABLES SETTINGS --check DIR: writes it again beside and
// compares the saved entries with DIR/data; a difference is one line on
// standard error and exit status 1. Clock and item ids are fixed, so the
// same tables give the same save.
#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmpxx.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "framework/foundation/EnumReflection.h"
#include "framework/host/scheduler/InstallSchedulerFactory.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/inventory/ItemIdGenerator.h"
#include "game/profile/persistence/ProfileSaveOwner.h"
#include "game/profile/records/TutorialID.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/LocalTimeZone.h"
#include "platform/SystemClock.h"
#include "tools/samplesave/SampleBountyMissions.h"
#include "tools/samplesave/SampleChests.h"
#include "tools/samplesave/SampleExpeditions.h"
#include "tools/samplesave/SampleNeighbours.h"
#include "tools/samplesave/SampleStations.h"
#include "tools/samplesave/SampleTables.h"
#include "tools/tables/TableFiles.h"

namespace {

namespace fs = std::filesystem;
using namespace Brask::Quarvel;
using Tables::Failure;
using Tables::readText;

constexpr std::string_view kUsage = "usage: samplesave TABLES SETTINGS (OUT | --check DIR)";
// The play session's start of the clock, so the save is as old as a fresh run.
constexpr std::int64_t kSavedAtTicks = 638'000'000'000'000'000;
constexpr std::uint64_t kItemIdSeed = 0x4d494e45;  // "MINE"
constexpr const char* kWorld = "1";
constexpr std::int32_t kUnlockedFloors = 5;
constexpr const char* kTowers[] = {"tw01", "tw02", "tw03"};
constexpr const char* kUnplacedTowers[] = {"tw04", "tw05"};

std::string appVersion(const fs::path& settings) {
    const auto json = nlohmann::json::parse(readText(settings), nullptr, false);
    if (!json.is_object() || !json.contains("appVersion") || !json["appVersion"].is_string())
        throw Failure{settings.string() + ": no \"appVersion\" text"};
    return json["appVersion"].get<std::string>();
}

// The player of the sample, saved into out/data.
void writeSave(const fs::path& tables, const fs::path& settings, const fs::path& out) {
    Platform::Engine engine;
    LumHost::scheduler::installSchedulerFactory();
    Platform::LocalTimeZone::setFixedOffset(std::chrono::seconds(0));
    Platform::SystemClock::setFixedUtcNow(Platform::DateTime(kSavedAtTicks, Platform::DateTimeKind::Utc));
    ItemIdGenerator::seedForTests(kItemIdSeed);
    SampleSave::loadTables(tables);
    SampleSave::installSaveToolNeighbours();
    fs::remove_all(out);
    fs::create_directories(out);
    SaveLoadHandler::configure(out, VersionCode(appVersion(settings)));
    registerUserProfileWithSave();
    InventoryController::registerSaveOwner();

    auto& profile = UserProfileController::instance();
    profile.initialize();
    profile.SetMapID(kWorld);
    for (std::int32_t floor = 1; floor <= kUnlockedFloors; ++floor) profile.unlockFloor(kWorld, floor);
    auto& inventory = InventoryController::instance();
    std::int32_t floor = 1;
    for (const char* towerID : kTowers) {
        inventory.AddInventoryItem(towerID, InventoryItemType::Tower, 1);
        const auto& towers = *inventory.towerSeq;
        profile.setTowerToFloor(kWorld, floor++, towers.get(towers.count() - 1)->itemID);
    }
    for (const char* towerID : kUnplacedTowers) inventory.AddInventoryItem(towerID, InventoryItemType::Tower, 1);
    profile.addMoney(CurrencyType::Soft, mpz_class(20'000'000));
    profile.addMoney(CurrencyType::Hard, mpz_class(1'000));
    profile.addMoney(CurrencyType::GachaTicket, mpz_class(3));
    SampleSave::addSampleStations(tables, kWorld);
    SampleSave::addSampleExpeditions();
    SampleSave::addSampleChests(tables);
    SampleSave::addSampleBountyMissions();
    profile.UpdateTutorialProgress(LumEngine::enumName(TutorialID::TotalTutorialNum));
    static_cast<void>(SaveLoadHandler::requestSaveGame(false));
    SaveLoadHandler::ProcessSaveRequest();
    if (!fs::exists(SaveLoadHandler::localDataPath())) throw Failure{out.string() + ": the save was not written"};
    Platform::SystemClock::setFixedUtcNow(std::nullopt);
    Platform::LocalTimeZone::setFixedOffset(std::nullopt);
}

std::vector<SaveEntry> entriesOf(const fs::path& file) {
    const std::string bytes = readText(file);
    return SaveLoadHandler::DecompressData(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

int check(const fs::path& tables, const fs::path& settings, const fs::path& existing) {
    const fs::path fresh = fs::temp_directory_path() / ("samplesave-" + std::to_string(::getpid()));
    writeSave(tables, settings, fresh);
    const auto written = entriesOf(fresh / "data");
    fs::remove_all(fresh);
    const auto stored = entriesOf(existing / "data");
    if (written.size() != stored.size()) {
        std::cerr << existing.string() << "/data: " << stored.size() << " entries, the save code writes "
                  << written.size() << "\n";
        return 1;
    }
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (written[i] == stored[i]) continue;
        std::cerr << existing.string() << "/data: entry \"" << stored[i].name << "\" differs from \"" << written[i].name
                  << "\" as the save code writes it; run samplesave again\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3) {
            writeSave(args[0], args[1], args[2]);
            return 0;
        }
        if (args.size() == 4 && args[2] == "--check") return check(args[0], args[1], args[3]);
        std::cerr << kUsage << "\n";
        return 2;
    } catch (const Failure& failure) {
        std::cerr << failure.message << "\n";
    } catch (const std::exception& error) {
        std::cerr << "samplesave: " << error.what() << "\n";
    }
    return 1;
}
