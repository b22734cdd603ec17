// Fuzz target for the makers' event answer as the client reads it: the wire
// checks, then the dates as the rules convert them. Any bytes either read as
// an event or are refused with the reader's (or the date conversion's) error.
#include <cstdint>
#include <string_view>

#include "framework/foundation/LumException.h"
#include "framework/host/time/SynchronizedTime.h"
#include "game/services/invasion/InvasionService.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto event = Brask::Quarvel::InvasionService::readInvasionData(text);
        (void)Brask::Quarvel::SynchronizedTime::parseUnixTimestampToLocalTime(event.eventStartDate);
        (void)Brask::Quarvel::SynchronizedTime::parseUnixTimestampToLocalTime(event.eventEndDate);
    } catch (const LumEngine::LumException&) {
    }
    return 0;
}
