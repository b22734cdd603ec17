#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/foundation/concurrent/Future.h"

namespace Brask::Quarvel {

// The referral calls to the makers' web service. Stateless; lazily made;
// main thread only.
class ReferralService {
public:
    template <class T>
    using Future = LumEngine::concurrent::Future<T>;

    static constexpr const char* kTotalsPath = "/referralService/getReferralTotals";
    static constexpr const char* kConfirmPath = "/referralService/confirmSuccessfulReferral";

    [[nodiscard]] static ReferralService& instance();
    static void resetForTests();

    // The confirmed referrals of the sender id, as the service counts them
    // (unclamped); fails with the web client's errors or for an answer
    // without an integer "count".
    [[nodiscard]] Future<std::int32_t> GetFriendsInviteTotals(const std::string& id) const;
    // Confirms that senderId invited receiverId; the answer's body.
    [[nodiscard]] Future<std::string> ConfirmFacebookInvite(const std::string& senderId,
                                                            const std::string& receiverId) const;

    // The totals answer read; throws InvalidOperationException.
    [[nodiscard]] static std::int32_t readCount(std::string_view text);
};

}  // namespace Brask::Quarvel
