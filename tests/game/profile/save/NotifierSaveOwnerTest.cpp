/*
 * Loads the notifier's flags from save files in several encodings and checks that an unreadable
 * entry costs only those flags. pairList builds by hand the binary stream a platform list of pairs
 * would have, and loadWith places such bytes in a complete save file and has SaveLoadHandler load
 * it. The handler passes the entries on to its registered owners: the notifier under test and a
 * small text owner that serves as a witness. NotifyController is a singleton, so it must be reset
 * between loads that are compared.
 */
#include "game/profile/save/NotifierSaveOwner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/profile/save/SaveContainer.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "game/shell/notifier/NotifyController.h"
#include "platform/serialization/BinarySerializer.h"
#include "tests/game/shell/ShellFixture.h"
#include "tests/support/NrbfStream.h"

namespace Brask::Quarvel {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Flags = std::vector<std::pair<std::string, bool>>;
using Platform::Nrbf::BinaryArrayType;
using Platform::Nrbf::BinaryType;
using Platform::Nrbf::PrimitiveType;
using RecordType = Platform::Nrbf::RecordType;

// Type names in the stream include the assembly they come from, so the same pair type is spelled
// differently under each of these two names, and the reader has to accept both.
constexpr std::string_view kMscorlib = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::string_view kCoreLib =
    "System.Private.CoreLib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=7cec85d7bea7798e";

// A List<KeyValuePair<string, bool>> as the platform's serialiser writes one
// grown by adding `flags` (capacity 4, the slots past the size default pairs),
// with the framework's types in `core`.
Bytes pairList(std::string_view core, const Flags& flags) {
    const std::string pair = "System.Collections.Generic.KeyValuePair`2[[System.String, " + std::string(core) +
                             "],[System.Boolean, " + std::string(core) + "]]";
    // The size is also written as the list's version, since each add raises that by one: three
    // flags give size 3 and version 3.
    const auto size = static_cast<std::int32_t>(flags.size());
    constexpr std::int32_t capacity = 4;
    LumTest::NrbfStream s;
    s.header();
    // The list is object 1, with three members whose names come before their types.
    s.record(RecordType::SystemClassWithMembersAndTypes)
        .i32(1)
        .text("System.Collections.Generic.List`1[[" + pair + ", " + std::string(core) + "]]")
        .i32(3)
        .text("_items")
        .text("_size")
        .text("_version");
    // The format wants the type codes of all members first and their details afterwards, so the
    // class name and the two Int32 codes follow on the next line in the same order.
    s.code(BinaryType::SystemClass).code(BinaryType::Primitive).code(BinaryType::Primitive);
    s.text(pair + "[]").code(PrimitiveType::Int32).code(PrimitiveType::Int32);
    // The items are only a reference to object 2 here; the array itself follows as the next
    // record.
    s.reference(2).i32(size).i32(size);
    // Object 2 is an array of one dimension with room for four pairs, more than the list's size
    // when fewer flags are given.
    s.record(RecordType::BinaryArray).i32(2).code(BinaryArrayType::Single).i32(1).i32(capacity);
    s.code(BinaryType::SystemClass).text(pair);
    // Value-type records take negative ids; strings the next ones up.
    std::int32_t id = 3;
    // With three flags the pairs get ids -3, -5, -7 and -9 and the strings 4, 6 and 8. One counter
    // serves both, so no number is used twice.
    for (std::int32_t i = 0; i < capacity; ++i) {
        if (i == 0) {
            s.record(RecordType::SystemClassWithMembersAndTypes).i32(-id).text(pair).i32(2).text("key").text("value");
            s.code(BinaryType::String).code(BinaryType::Primitive).code(PrimitiveType::Boolean);
        } else {
            // Later pairs point back to the class described by record -3 and do not repeat its
            // member names and types.
            s.record(RecordType::ClassWithId).i32(-id).i32(-3);
        }
        ++id;
        if (i < size) {
            s.string(id++, flags[static_cast<std::size_t>(i)].first);
            s.u8(flags[static_cast<std::size_t>(i)].second ? 1 : 0);
        } else {
            // An unused slot holds the default pair, a null key and false. The reader must go by
            // the size and not turn it into a flag.
            s.null().u8(0);
        }
    }
    s.end();
    return s.bytes;
}

// The notifier as the save's owner, beside an owner of one text entry that
// shows whether the rest of the save loaded.
class NotifierSaveOwnerTest : public ShellTest::ShellFixture {
protected:
    NotifierSaveOwnerTest() {
        folder = fs::temp_directory_path() /
                 ("notifier_save_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        SaveLoadHandler::configure(folder, VersionCode(1, 4, 0));
        SaveLoadHandler::setPopup([this](const std::string& key) { popups.push_back(key); });
        registerNotifierWithSave();
        SaveLoadHandler::registerOwner(SaveOwner::Profile,
                                       {.save = {},
                                        .load =
                                            [this] {
                                                SaveLoadHandler::readSaveFileAs<std::string>(
                                                    "currency.byte", [this](std::string v) { other = std::move(v); });
                                            },
                                        .reset = {}});
    }
    ~NotifierSaveOwnerTest() override {
        SaveLoadHandler::configure(".", VersionCode(1, 4, 0));
        fs::remove_all(folder);
    }

    void loadWith(Bytes notifierEntry) {
        // Writes the container straight to the save path without going through the handler's own
        // saving, so the notifier entry can have any shape. The version entry matches the one
        // configured in the constructor.
        DiskSaveFileLayer().writeDurably(
            SaveLoadHandler::localDataPath(),
            encodeSaveContainer(std::vector<SaveEntry>{
                {"Version", Platform::BinarySerializer::serialize(std::string("1.4.0"))},
                {NotifyController::kSaveName, std::move(notifierEntry)},
                {"currency.byte", Platform::BinarySerializer::serialize(std::string("kept"))}}));
        SaveLoadHandler::LoadFromLocalData();
    }

    static Flags flags() {
        Flags out;
        // Reads the flags through the method that supplies them for saving, so their order counts
        // in the comparisons.
        for (const NotifierData& flag : NotifyController::instance().saveNotifierDataToLocal())
            out.emplace_back(flag.key, flag.flag);
        return out;
    }

    fs::path folder;
    std::vector<std::string> popups;
    std::string other;
};

TEST_F(NotifierSaveOwnerTest, FlagsLoadFromTheGamesOwnListAndFromThePlatformsPairs) {
    // Three flags leave one of the four slots unused, so the pair shapes also cover the default
    // slot.
    const Flags saved = {{"prestige", true}, {"gacha", false}, {"world_2", true}};
    std::vector<NotifierData> own;
    for (const auto& [key, flag] : saved) own.push_back({key, flag});
    const std::vector<std::pair<const char*, Bytes>> shapes = {
        {"the game's own list", Platform::BinarySerializer::serialize(own)},
        {"the platform's pairs", pairList(kMscorlib, saved)},
        {"the pairs of a runtime naming its core library otherwise", pairList(kCoreLib, saved)},
    };
    for (const auto& [shape, payload] : shapes) {
        // Without the reset, flags left by the previous shape could pass for loaded ones; the text
        // is cleared for the same reason.
        NotifyController::resetForTests();
        other.clear();
        loadWith(payload);
        EXPECT_EQ(flags(), saved) << shape;
        EXPECT_EQ(other, "kept") << shape;
        EXPECT_TRUE(popups.empty()) << shape;
    }
    // What a save writes stays the game's own list.
    const auto written = SaveLoadHandler::requestSaveGame(false);
    // The last load came from platform pairs, so this save shows that the format read does not
    // carry over to the format written.
    SaveLoadHandler::ProcessSaveRequest();
    ASSERT_TRUE(written.isSuccess());
    for (const SaveEntry& entry : decodeSaveContainer(*DiskSaveFileLayer().read(SaveLoadHandler::localDataPath()))) {
        if (entry.name == NotifyController::kSaveName) {
            EXPECT_EQ(Platform::BinarySerializer::deserialize<std::vector<NotifierData>>(entry.payload), own);
        }
    }
}

TEST_F(NotifierSaveOwnerTest, AnUnreadableEntryResetsTheRedDotsWithAWarningAndTheRestOfTheSaveLoads) {
    // A flag is raised first, so the empty list below proves a reset and not merely that nothing
    // was loaded.
    NotifyController::instance().ActivateNotifier(NotifyController::GACHA);
    // A well-formed stream of the wrong kind: it holds a list of strings, not of notifier entries.
    loadWith(Platform::BinarySerializer::serialize(std::vector<std::string>{"prestige"}));
    EXPECT_TRUE(flags().empty());
    EXPECT_EQ(other, "kept");
    EXPECT_TRUE(popups.empty());
    EXPECT_FALSE(SaveLoadHandler::loadFailed());
    // The log is where the problem shows: there is no popup, and the load as a whole does not
    // count as failed.
    EXPECT_TRUE(log.contains("Save entry notifier.byte unreadable"));
}

}  // namespace
}  // namespace Brask::Quarvel
