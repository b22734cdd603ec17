#pragma once

#include <string>
#include <vector>

#include "game/shell/data/GameTable.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// The gift-package records on the wire (JSON keys are the field names).
struct RedeemPackageProtocol {
    struct RedeemPackageRequest {
        std::string redeemCode;
        std::string userId;
    };
    // The request of "/createPackage" and the answer of both calls.
    struct CouponPackageRecord {
        std::string redeemCode;
        bool reusable = false;
        std::vector<std::string> rewards;
        friend bool operator==(const CouponPackageRecord&, const CouponPackageRecord&) = default;
    };
};
LUM_RECORD(RedeemPackageProtocol::RedeemPackageRequest, "RedeemPackageRequest", kGameLibrary, redeemCode, userId)
LUM_RECORD(RedeemPackageProtocol::CouponPackageRecord, "CouponPackageRecord", kGameLibrary, redeemCode, reusable,
           rewards)

}  // namespace Brask::Quarvel
