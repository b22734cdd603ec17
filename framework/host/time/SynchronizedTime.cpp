#include "framework/host/time/SynchronizedTime.h"

#include <string>

#include "framework/foundation/LumException.h"

namespace Brask::Quarvel {

Platform::DateTime SynchronizedTime::parseUnixTimestampToLocalTime(std::int64_t ms) {
    if (ms < Platform::DateTime::kMinUnixMilliseconds || ms > Platform::DateTime::kMaxUnixMilliseconds)
        throw LumEngine::ArgumentOutOfRangeException("Unix timestamp out of range: " + std::to_string(ms));
    return Platform::DateTime::fromUnixTimeMilliseconds(ms).toLocalTime();
}

}  // namespace Brask::Quarvel
