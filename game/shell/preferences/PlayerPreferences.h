#pragma once

#include <cstdint>

namespace Brask::Quarvel {

// The player's options kept in the device's preferences (not in the save):
// the keys every part of the game reads and writes alike, and the cached
// number style read on every money text. Main thread only; needs a current
// engine.
class PlayerPreferences {
public:
    PlayerPreferences() = delete;

    // 32-bit int, a CustomSystemLanguage; absent: the device's language.
    static constexpr const char* OPTION_LANGUAGE = "language";
    // Float 0 to 1, the music volume; absent: 1.
    static constexpr const char* OPTION_MUSIC = "musicOn";
    // Float 0 to 1, the effects and voice-over volume; absent: 1.
    static constexpr const char* OPTION_SOUND = "soundOn";
    // 32-bit int, 1 when the cloud save is linked; absent: 0.
    static constexpr const char* OPTION_LINKTOCLOUD = "linkToCloud";
    // 32-bit int, minutes before power saving, 0 for never; absent: 10.
    static constexpr const char* OPTION_POWERSAVE = "Option_PowerSave";
    // 32-bit int, 1 for letter suffixes, -1 for the scientific form; absent: 1.
    static constexpr const char* OPTION_BIGINTAB = "Option_BigIntAB";
    // 32-bit int, 1 when local notifications are allowed; absent: 1.
    static constexpr const char* OPTION_NOTIFICATION = "Option_Notification";

    // Whether the player linked the cloud save (OPTION_LINKTOCLOUD is 1).
    [[nodiscard]] static bool linkedToCloud();

    // Whether numbers show letter suffixes (k, m, b, ...) rather than the
    // scientific form. Read from the device on first use and cached; a stored
    // 0 is not cached, so it is read again every time (and means scientific).
    [[nodiscard]] static bool BigIntAB();
    // Stores the style and saves the preferences at once, only when it
    // differs from the cached one.
    static void setBigIntAB(bool letters);

    // Test only: forgets the cached style, as a fresh start would.
    static void resetForTests() noexcept;
};

}  // namespace Brask::Quarvel
