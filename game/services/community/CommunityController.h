#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/foundation/concurrent/Future.h"
#include "framework/observable/MutableSingleSeq.h"
#include "game/services/community/CommunityRecord.h"
#include "game/services/community/ReferralProtocol.h"

namespace Brask::Quarvel {

// The referrals of this install: the counted referrals (at most
// `MAX_REFERRAL`), the last count fetched from the makers' service, the
// saved record ("community.byte") and the invite link. The attribution
// id of this install names it to the service. Lazily made; main thread only.
class CommunityController {
public:
    static constexpr const char* saveName = "community.byte";
    static constexpr std::int32_t MAX_REFERRAL = 20;
    static constexpr const char* kOffline = "Fetch Referral Count Failed: No Internet Connection";
    using Count = LumEngine::observable::MutableSingleSeq<std::int32_t>;

    [[nodiscard]] static CommunityController& instance();
    // Test only: the next instance() starts from nothing.
    static void resetForTests();

    CommunityController();

    // The counted referrals (read only for callers).
    [[nodiscard]] std::shared_ptr<const Count> invitedCount() const { return invitedCount_; }
    [[nodiscard]] std::int32_t invitedCountValue() const { return invitedCount_->content(); }
    // The last capped count fetched, -1 when none is known.
    [[nodiscard]] std::int32_t storedCount() const noexcept { return storedCount_; }
    [[nodiscard]] const std::string& cachedLink() const noexcept { return cachedLink_; }
    [[nodiscard]] const CommunityRecord& record() const noexcept { return _record; }

    // Listens to the callbacks object's invite links and conversion data.
    void Init();
    // Shares the cached link, or asks the attribution SDK for one.
    void Invite();
    // Keeps the link and opens the share sheet with it.
    void onInviteLinkGenerated(const std::string& link);
    // The service's count of this install's referrals, clamped to 0 to 20,
    // stored (and, with overwrite, counted); succeeds with its difference to
    // the count before. Fails at once offline with `kOffline`.
    [[nodiscard]] LumEngine::concurrent::Future<std::int32_t> FetchReferralCount(bool overwrite);
    // Counts the stored count when it is higher: the increase, else -1.
    std::int32_t ClaimReferralCount();
    // 1 + counted / 20: 1.0 to 2.0.
    [[nodiscard]] float GetReferralRewardMultiplier() const;
    // Confirms this install's inviter once: only for an install through a
    // link ("none" retargeting) that names an inviter other than itself.
    // Data that does not parse confirms nothing (logged).
    void OnReceivedConversionData(const std::string& json);

    // The conversion data read; none for text that is not a JSON object.
    [[nodiscard]] static std::optional<AttributionConversionData> readConversionData(std::string_view json);

    void saveCommunityDataToLocal();
    void loadCommunityDataFromLocal();
    void resetCommunityData();
    // The save owner `SaveOwner::Community`.
    static void registerSaveOwner();

private:
    std::shared_ptr<Count> invitedCount_ = Count::create(0);
    std::int32_t storedCount_ = -1;
    CommunityRecord _record;
    std::string cachedLink_;
};

}  // namespace Brask::Quarvel
