// Fuzz target for the makers' answers as the client reads them: the event
// (the wire checks, then the dates as the rules convert them), the referral
// totals, a gift package and the attribution SDK's conversion data. Any
// bytes either read or are refused with the reader's (or the date
// conversion's) error.
#include <cstdint>
#include <string_view>

#include "framework/foundation/LumException.h"
#include "framework/host/time/SynchronizedTime.h"
#include "game/services/community/CommunityController.h"
#include "game/services/community/RedeemPackageController.h"
#include "game/services/community/ReferralService.h"
#include "game/services/invasion/InvasionService.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto event = Brask::Quarvel::InvasionService::readInvasionData(text);
        (void)Brask::Quarvel::SynchronizedTime::parseUnixTimestampToLocalTime(event.eventStartDate);
        (void)Brask::Quarvel::SynchronizedTime::parseUnixTimestampToLocalTime(event.eventEndDate);
    } catch (const LumEngine::LumException&) {
    }
    try {
        (void)Brask::Quarvel::ReferralService::readCount(text);
    } catch (const LumEngine::LumException&) {
    }
    try {
        (void)Brask::Quarvel::RedeemPackageController::readRewards(text);
    } catch (const LumEngine::LumException&) {
    }
    (void)Brask::Quarvel::CommunityController::readConversionData(text);
    return 0;
}
