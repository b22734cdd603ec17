#pragma once

#include <cstdint>
#include <string_view>

#include "game/shell/data/GameTable.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// The referral state kept in the save ("community.byte"): the counted
// referrals and whether this install has confirmed its own inviter. Saved as
// it stands: the field names and order are the stored format.
struct CommunityRecord {
    static constexpr std::string_view fullName = "Brask.Quarvel.CommunityRecord";

    std::int32_t friendsInvitedCount = 0;
    bool confirmedReferrer = false;

    friend bool operator==(const CommunityRecord&, const CommunityRecord&) = default;
};
LUM_RECORD(CommunityRecord, CommunityRecord::fullName, kGameLibrary, friendsInvitedCount, confirmedReferrer)

}  // namespace Brask::Quarvel
