#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Makers {

// The stand-in for the makers' web service: an HTTP server on 127.0.0.1 at a
// free port answering POST under "/dev" and "/prod" from threads of its own:
// the invasion event, the referral totals and confirmations, and the gift
// packages (the two modes share one store). It runs
// weekly invasion events by the clock it is given: week k runs from
// kEpochUnixMs + k weeks to + k + 1 weeks, with index k and a list of every
// region index, 0, 1 and 2 first (the heavy ones), the rest turned by k.
// Every request wants the token it was made with in "Authorization" (401
// otherwise), but "/createPackage", which wants the admin token (never the
// game's; refused while none is set).
// Referrals: a receiver counts once, for the first sender it confirms, and
// never for itself. Packages: an unknown code answers 400 "Invalid
// redeemCode", a one-time code claimed before 400 "Already claimed"; it
// holds the sample package `kSampleCode` (one-time) from the start. Tests and the play command start it; it stops (and joins) on
// destruction. Its hooks may be used from any thread.
class MakersStandIn {
public:
    static constexpr const char* kInvasionPath = "/eventService/getInvasionData";
    static constexpr const char* kReferralTotalsPath = "/referralService/getReferralTotals";
    static constexpr const char* kConfirmReferralPath = "/referralService/confirmSuccessfulReferral";
    static constexpr const char* kRedeemPackagePath = "/redeemPackage";
    static constexpr const char* kCreatePackagePath = "/createPackage";
    // The sample package the play command can redeem once.
    static constexpr const char* kSampleCode = "STARDUST-2026";

    // A gift package: its code, whether many may claim it, its reward commands.
    struct Package {
        std::string redeemCode;
        bool reusable = false;
        std::vector<std::string> rewards;
    };
    [[nodiscard]] static Package samplePackage();
    // Monday 2022-09-05 00:00 UTC, shortly before the play command's fixed
    // start (which falls in week 3), so indices stay small.
    static constexpr std::int64_t kEpochUnixMs = 1'662'336'000'000;
    static constexpr std::int64_t kWeekMs = 7LL * 24 * 60 * 60 * 1000;

    // What a path answers in place of its own: a status and body, held back
    // for delay first (past the client's time-out, it is no answer).
    struct Answer {
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay{0};
    };

    // A request: its path, its "Authorization" and "X-Authorization" values
    // ("" for none) and its body.
    struct Sent {
        std::string path;
        std::string authorization;
        std::string xAuthorization;
        std::string body;
    };

    // The event of one week, as answered.
    struct Event {
        std::vector<std::int32_t> list;
        std::int64_t eventStartDate = 0;
        std::int64_t eventEndDate = 0;
        std::int32_t invasionIndex = 0;
    };

    // Starts listening at once. Throws std::runtime_error when it cannot bind.
    explicit MakersStandIn(std::string token, std::int32_t regionCount = 12);
    ~MakersStandIn();
    MakersStandIn(const MakersStandIn&) = delete;
    MakersStandIn& operator=(const MakersStandIn&) = delete;

    [[nodiscard]] int port() const noexcept;
    // "http://127.0.0.1:{port}"; the service modes' addresses add "/dev" and "/prod".
    [[nodiscard]] std::string host() const;
    [[nodiscard]] std::string development() const;
    [[nodiscard]] std::string production() const;

    // Refuses connections (the port closed) until brought up again on the same port.
    void setDown(bool down);
    [[nodiscard]] bool down() const;

    // The UTC time in 100-ns ticks; Platform::SystemClock unless set.
    void setClock(std::function<std::int64_t()> utcTicks);
    // How many regions the lists name (0 to count - 1).
    void setRegionCount(std::int32_t count);
    // A path's answer in place of its own until cleared with none.
    void setAnswer(const std::string& path, std::optional<Answer> answer);

    // The event running now, and the one of week k.
    [[nodiscard]] Event currentEvent() const;
    [[nodiscard]] Event eventOfWeek(std::int64_t week) const;
    // The index of the event running now.
    [[nodiscard]] std::int32_t currentIndex() const;

    [[nodiscard]] std::vector<Sent> sent() const;

    // The token "/createPackage" wants; empty refuses every creation.
    void setAdminToken(std::string adminToken);
    // Confirms a referral as the path does; false when it does not count.
    bool confirmReferral(const std::string& senderId, const std::string& receiverId);
    // The confirmed receivers of a sender.
    [[nodiscard]] std::int32_t referralCount(const std::string& senderId) const;
    // Adds or replaces a package, unclaimed.
    void addPackage(Package package);
    // The package of a code, if any.
    [[nodiscard]] std::optional<Package> package(const std::string& redeemCode) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform::Makers
