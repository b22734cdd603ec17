/*
 * Reads and writes single device preferences, and caches the number style for the whole process so
 * that repeated reads skip the device.
 */
#include "game/shell/preferences/PlayerPreferences.h"

#include "platform/Engine.h"

namespace Brask::Quarvel {

namespace {

// 0 = not read yet, positive = letters, negative = scientific.
std::int32_t cachedBigIntAB = 0;

// Looked up at each call, so a change of the current engine is followed.
[[nodiscard]] Platform::Preferences& devicePreferences() {
    return Platform::Engine::current().device().preferences();
}

}  // namespace

bool PlayerPreferences::linkedToCloud() { return devicePreferences().getInt(OPTION_LINKTOCLOUD, 0) == 1; }

bool PlayerPreferences::BigIntAB() {
    if (cachedBigIntAB == 0) cachedBigIntAB = devicePreferences().getInt(OPTION_BIGINTAB, 1);
    return cachedBigIntAB > 0;
}

void PlayerPreferences::setBigIntAB(bool letters) {
    // With nothing cached the value is 0 and neither test holds, so the first call stores the
    // style even if the device already has it.
    if (letters ? cachedBigIntAB >= 1 : cachedBigIntAB < 0) return;
    cachedBigIntAB = letters ? 1 : -1;
    Platform::Preferences& preferences = devicePreferences();
    preferences.setInt(OPTION_BIGINTAB, cachedBigIntAB);
    preferences.save();
}

void PlayerPreferences::resetForTests() noexcept { cachedBigIntAB = 0; }

}  // namespace Brask::Quarvel
