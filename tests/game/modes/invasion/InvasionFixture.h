#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/host/time/SynchronizedTime.h"
#include "game/modes/invasion/InvasionController.h"
#include "game/modes/invasion/InvasionInfo.h"
#include "game/modes/invasion/InvasionInstall.h"
#include "game/modes/invasion/InvasionBackend.h"
#include "game/screens/GameForScreens.h"
#include "platform/DateTime.h"
#include "tests/game/mine/MineFixture.h"
#include "tests/game/modes/ModesSingletons.h"
#include "tests/game/profile/IdleNeighbours.h"
#include "tests/game/screens/IdleGameForScreens.h"

namespace InvasionTest {

// Three waves and twelve regions. Wave 1 (row 0): a small region holds 10
// monsters of 1 000 hit points, a heavy one 20 of 2 000; rewards 50 and 100
// invasion tokens.
inline std::string wavesJson(const std::string& normalReward = "currency(InvasionToken,50)") {
    std::string rows;
    for (int wave = 0; wave < 3; ++wave) {
        if (wave > 0) rows += ",";
        rows += "{\"wave\":" + std::to_string(wave) + ",\"monsterCountMultiplier\":" + std::to_string(1 + wave) +
                ",\"monsterHealthMultiplier\":\"" + std::to_string(10 * (wave + 1)) + "\",\"normalReward\":\"" +
                normalReward + "\",\"heavyInvasionMonsterCountMultiplier\":" + std::to_string(2 * (wave + 1)) +
                ",\"heavyInvasionMonsterHealthMultiplier\":\"" + std::to_string(20 * (wave + 1)) +
                "\",\"heavyReward\":\"currency(InvasionToken,100)\",\"monsterModel\":\"m" + std::to_string(wave) +
                "\"}";
    }
    return "[" + rows + "]";
}

inline std::string regionsJson(std::int32_t count = 12) {
    std::string rows;
    for (std::int32_t i = 0; i < count; ++i) {
        if (i > 0) rows += ",";
        rows += "{\"regionIndex\":" + std::to_string(i) + ",\"regionName\":\"InvasionRegion_" + std::to_string(i) +
                "\",\"monsterCount\":\"10\",\"monsterBaseHealth\":\"100\",\"maxAgent\":3}";
    }
    return "[" + rows + "]";
}

// The sample mine with the invasion's seams installed and its online calls
// answered in process: the title data and the event at once from what the
// test sets, the submission and both leaderboard reads by promises the test
// completes. Fixed clock at kStartTicks.
class InvasionFixture : public MineTest::MineFixture {
protected:
    using Controller = Brask::Quarvel::InvasionController;
    using Response = Brask::Quarvel::InvasionProtocol::GetInvasionResponse;
    using Entry = Brask::Quarvel::InvasionLeaderboardEntry;
    template <class T>
    using Promise = LumEngine::concurrent::Promise<T>;

    static constexpr std::int64_t kNowMs = (kStartTicks - Platform::DateTime::kUnixEpochTicks) / 10'000;
    static constexpr std::int64_t kHourMs = 3'600'000;
    static constexpr std::int64_t kDayMs = 24 * kHourMs;

    InvasionFixture() {
        resetAll();
        initMachine();
        fakeOnlineCalls();
    }
    // The seams installed and the online calls answered by the fields below
    // (the recorded submissions and leaderboard reads emptied).
    void fakeOnlineCalls() {
        Brask::Quarvel::installInvasionSeams();
        submitted.clear();
        topAsked.clear();
        auto& seams = Brask::Quarvel::InvasionBackend::instance();
        seams.getTitleData = [this](const std::vector<std::string>& keys) {
            titleAsked.push_back(keys);
            return answer(titleData, titleFailure);
        };
        seams.getInvasionData = [this] {
            ++eventAsked;
            return answer(event, eventFailure);
        };
        seams.submitScore = [this](std::int32_t score) {
            submitted.push_back(score);
            submission.emplace();
            return submission->future();
        };
        seams.getLeaderboardPopulations = [this](std::int32_t count) {
            topAsked.push_back(count);
            top.emplace();
            return top->future();
        };
        seams.getPlayerRanking = [this] {
            own.emplace();
            return own->future();
        };
    }
    ~InvasionFixture() override { resetAll(); }
    static void resetAll() {
        ModesTest::resetModesSingletons();
        ProfileTest::installIdleNeighbours();
        ScreenTest::idleGameForScreens();
    }

    template <class T>
    static LumEngine::concurrent::Future<T> answer(const T& value, const std::optional<std::string>& failure) {
        if (failure) return LumEngine::concurrent::Futures::failure<T>(*failure);
        return LumEngine::concurrent::Futures::success(value);
    }

    static Controller& controller() { return Controller::instance(); }
    static Brask::Quarvel::InvasionRecord record() { return controller().invasionRecord(); }
    static Brask::Quarvel::RegionRecord region(std::int32_t index) {
        return controller().regionRecordMap()->get(index);
    }
    static std::vector<std::int32_t> regionKeys() {
        std::vector<std::int32_t> keys;
        for (const auto& [index, r] : *controller().regionRecordMap()) keys.push_back(index);
        return keys;
    }
    static Platform::DateTime now() { return Brask::Quarvel::SynchronizedTime::now(); }
    static mpz_class tokens() {
        return profile().getCurrencyMoney(Brask::Quarvel::CurrencyType::InvasionToken);
    }

    // An event of the given index from start to end (ms from now), over list.
    static Response eventOf(std::int32_t index, std::int64_t startMs, std::int64_t endMs,
                            std::vector<std::int32_t> list = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
        return Response{std::move(list), kNowMs + startMs, kNowMs + endMs, index};
    }
    // Refreshes, expecting success, and returns what it resolved.
    bool refresh() {
        const auto done = controller().RefreshInvasionData();
        EXPECT_TRUE(done.isSuccess()) << failureText(done);
        return done.isSuccess() && done.value();
    }
    template <class T>
    static std::string failureText(const LumEngine::concurrent::Future<T>& f) {
        if (!f.isFailure()) return {};
        try {
            std::rethrow_exception(f.exception());
        } catch (const std::exception& e) {
            return e.what();
        }
    }
    // The tables filled and an event of a week running since an hour ago
    // with all twelve listed (eleven used).
    void startEvent(std::int32_t index = 1) {
        event = eventOf(index, -kHourMs, 7 * kDayMs - kHourMs);
        EXPECT_TRUE(refresh());
    }

    // Hit points no sample tower wears down within the test.
    static void makeTough(std::int32_t index) {
        controller().UpdateRegionRecord(
            index, [](Brask::Quarvel::RegionRecord& r) { r.currentTotalMonsterHp = mpz_class("1000000000000000"); });
    }

    std::map<std::string, std::string> titleData{{"InvasionMultiplierInfo", wavesJson()},
                                                 {"InvasionRegionInfo", regionsJson()}};
    std::optional<std::string> titleFailure;
    std::vector<std::vector<std::string>> titleAsked;
    Response event = eventOf(1, -kHourMs, 7 * kDayMs);
    std::optional<std::string> eventFailure;
    int eventAsked = 0;
    std::vector<std::int32_t> submitted;
    std::optional<Promise<std::int32_t>> submission;
    std::vector<std::int32_t> topAsked;
    std::optional<Promise<std::vector<Entry>>> top;
    std::optional<Promise<Entry>> own;
};

}  // namespace InvasionTest
