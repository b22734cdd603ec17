#pragma once

#include <cstdint>

namespace Platform {

// The keys and buttons the stand-in knows. On the phone the back key
// arrives as Escape.
enum class KeyCode : std::int32_t {
    None,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Mouse0,
    Mouse1,
    Mouse2,
};

inline constexpr KeyCode kBackKey = KeyCode::Escape;

}  // namespace Platform
