#pragma once

#include <string>

namespace Brask::Quarvel {

// The id the backend login is made with: a random 128-bit secret (32
// lower-case hexadecimal digits), kept in its own save entry so that it
// travels with the save (a cloud restore brings its owner's), made anew for
// a save without one. Unlike the user id it is never shown, logged or sent
// anywhere but in the login. Main thread only.
class LoginIdentity {
public:
    static constexpr const char* kSaveName = "loginId.byte";

    LoginIdentity() = delete;

    // The secret, made on first use.
    [[nodiscard]] static const std::string& secret();
    // The saved secret; a text that is not 32 hexadecimal digits is replaced by a new one.
    static void load(const std::string& saved);
    // Forgets it: the next read makes a new one.
    static void reset();
};

}  // namespace Brask::Quarvel
