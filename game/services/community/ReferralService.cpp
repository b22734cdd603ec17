/*
 * Posts referral requests to the makers' web service and turns the totals answer into a number.
 * Both calls send a protocol struct to a fixed path; the totals call then passes its answer
 * through the strict reader, while the confirm call hands the body on unread. Neither call depends
 * on the other, so they may come in either order.
 */
#include "game/services/community/ReferralService.h"

#include <limits>

#include "framework/foundation/LumException.h"
#include "framework/host/json/JsonSerializationException.h"
#include "framework/host/json/JsonSerializer.h"
#include "game/services/backend/FutureChain.h"
#include "game/services/community/MakersPost.h"
#include "game/services/community/ReferralProtocol.h"
#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {

namespace {
using Slot = LazySingleton<ReferralService>;
}  // namespace

ReferralService& ReferralService::instance() {
    return *Slot::get([] { return std::make_unique<ReferralService>(); });
}

void ReferralService::resetForTests() { Slot::reset(); }

std::int32_t ReferralService::readCount(std::string_view text) {
    // One message serves each failure, so text that is not JSON, a missing key and an unfit number
    // look the same to the caller.
    constexpr const char* kBad = "The referral totals answer has no integer \"count\"";
    Serialization::JsonToken answer;
    try {
        answer = Serialization::JsonSerializer::parse(text);
    } catch (const Serialization::JsonSerializationException&) {
        throw LumEngine::InvalidOperationException(kBad);
    }
    // A non-object has no keys to search, so it yields end() and fails the same test as a missing
    // key.
    const auto count = answer.is_object() ? answer.find("count") : answer.end();
    if (count == answer.end() || !count->is_number_integer()) throw LumEngine::InvalidOperationException(kBad);
    const auto value = count->get<std::int64_t>();
    // Tested at 64 bits before the cast: 3000000000 is above 2147483647 and throws instead of
    // being narrowed.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw LumEngine::InvalidOperationException(kBad);
    return static_cast<std::int32_t>(value);
}

ReferralService::Future<std::int32_t> ReferralService::GetFriendsInviteTotals(const std::string& id) const {
    return mapOrPass(postToMakers(kTotalsPath, ReferralProtocol::GetReferralTotalsRequest{id}),
                     [](const std::string& text) { return readCount(text); });
}

ReferralService::Future<std::string> ReferralService::ConfirmFacebookInvite(const std::string& senderId,
                                                                            const std::string& receiverId) const {
    return postToMakers(kConfirmPath, ReferralProtocol::ReferralPair{senderId, receiverId});
}

}  // namespace Brask::Quarvel
