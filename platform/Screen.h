#pragma once

#include <cstdint>

namespace Platform {

// An axis-aligned rectangle in screen pixels from the bottom left.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    friend bool operator==(const Rect&, const Rect&) = default;
};

// The device screen: size in pixels, the safe area clear of notches and
// system bars, and how soon the screen may dim. Settable by tests.
class Screen {
public:
    static constexpr std::int32_t kNeverSleep = -1;
    static constexpr std::int32_t kSystemSetting = -2;

    [[nodiscard]] std::int32_t width() const noexcept { return width_; }
    [[nodiscard]] std::int32_t height() const noexcept { return height_; }
    // Also resets the safe area to the whole screen. Throws EngineException
    // unless both are above 0.
    void setResolution(std::int32_t width, std::int32_t height);

    [[nodiscard]] const Rect& safeArea() const noexcept { return safeArea_; }
    void setSafeArea(const Rect& area) { safeArea_ = area; }

    // Seconds, or kNeverSleep / kSystemSetting.
    [[nodiscard]] std::int32_t sleepTimeout() const noexcept { return sleepTimeout_; }
    void setSleepTimeout(std::int32_t timeout) noexcept { sleepTimeout_ = timeout; }

private:
    std::int32_t width_ = 1080;
    std::int32_t height_ = 1920;
    Rect safeArea_{0.0f, 0.0f, 1080.0f, 1920.0f};
    std::int32_t sleepTimeout_ = kSystemSetting;
};

}  // namespace Platform
