#pragma once

#include <cstdint>

namespace Platform {

// The engine's clocks. Game (scaled) time advances by each frame's length
// times the time scale; unscaled time by the frame's length. Read as floats,
// kept as doubles. Main thread only.
class Time {
public:
    // Game time since start; inside a fixed step, the time of that step.
    [[nodiscard]] float time() const noexcept { return static_cast<float>(timeAsDouble()); }
    [[nodiscard]] double timeAsDouble() const noexcept { return inFixedStep_ ? fixedTimeAsDouble() : time_; }
    [[nodiscard]] float unscaledTime() const noexcept { return static_cast<float>(unscaledTime_); }
    [[nodiscard]] double unscaledTimeAsDouble() const noexcept { return unscaledTime_; }
    // Game time of the frame in progress; inside a fixed step, the fixed-step length.
    [[nodiscard]] float deltaTime() const noexcept {
        return static_cast<float>(inFixedStep_ ? fixedDeltaTime_ : deltaTime_);
    }
    [[nodiscard]] float unscaledDeltaTime() const noexcept { return static_cast<float>(unscaledDeltaTime_); }

    // Length of a fixed step in game time, 0.02 s at first.
    [[nodiscard]] float fixedDeltaTime() const noexcept { return static_cast<float>(fixedDeltaTime_); }
    // Throws EngineException unless above 0.
    void setFixedDeltaTime(float seconds);
    // Game time of the last fixed step begun.
    [[nodiscard]] float fixedTime() const noexcept { return static_cast<float>(fixedTimeAsDouble()); }
    [[nodiscard]] bool inFixedStep() const noexcept { return inFixedStep_; }

    // 1 at first; 0 stops game time and the fixed steps. Throws
    // EngineException below 0 or for NaN.
    [[nodiscard]] float timeScale() const noexcept { return static_cast<float>(timeScale_); }
    void setTimeScale(float scale);

    // Frames completed (the index of the frame in progress while one runs).
    [[nodiscard]] std::int32_t frameCount() const noexcept { return frameCount_; }

private:
    friend class Engine;

    [[nodiscard]] double fixedTimeAsDouble() const noexcept {
        return fixedBase_ + static_cast<double>(fixedSteps_) * fixedDeltaTime_;
    }
    void beginFrame(double unscaledDelta);
    [[nodiscard]] bool fixedStepDue() const noexcept;
    void beginFixedStep() noexcept;
    void endFixedStep() noexcept { inFixedStep_ = false; }
    void endFrame() noexcept { ++frameCount_; }

    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double fixedDeltaTime_ = static_cast<double>(0.02f);
    double fixedBase_ = 0.0;
    std::int64_t fixedSteps_ = 0;
    double timeScale_ = 1.0;
    std::int32_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace Platform
