#pragma once

#include <cstdint>
#include <string>

#include "game/shell/data/GameTable.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// The referral records on the wire (JSON keys are the field names).
struct ReferralProtocol {
    struct GetReferralTotalsRequest {
        std::string senderId;
    };
    struct GetReferralTotalsResult {
        std::int32_t count = 0;
    };
    struct ReferralPair {
        std::string senderId;
        std::string receiverId;
    };
};
LUM_RECORD(ReferralProtocol::GetReferralTotalsRequest, "GetReferralTotalsRequest", kGameLibrary, senderId)
LUM_RECORD(ReferralProtocol::GetReferralTotalsResult, "GetReferralTotalsResult", kGameLibrary, count)
LUM_RECORD(ReferralProtocol::ReferralPair, "ReferralPair", kGameLibrary, senderId, receiverId)

// What the attribution SDK's conversion data says of an install.
struct AttributionConversionData {
    std::string af_status;
    std::string af_referrer_uid;
    std::string retargeting_conversion_type;
    bool is_first_launch = false;
    std::string http_referrer;
};

}  // namespace Brask::Quarvel
