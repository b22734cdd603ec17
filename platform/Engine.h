#pragma once

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "platform/Device.h"
#include "platform/EngineLog.h"
#include "platform/Gui.h"
#include "platform/Input.h"
#include "platform/Resources.h"
#include "platform/RoutineRunner.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"

namespace Platform {

class AsyncOperation;

// The headless engine: one scene, its clocks, device, input and log, and the
// frame loop that calls the behaviours. One engine at a time: constructing
// it makes it the current engine (the one scene objects are made in),
// destroying it destroys every object it holds. Tests make a fresh one per
// test and drive frames with `step`, `runFrames` and `runFor`. Main thread
// only (the thread that made it), except `current` and the log.
class Engine {
public:
    // A frame length that binary floating point holds exactly.
    static constexpr float kDefaultFrameTime = 1.0f / 64.0f;

    // Throws EngineException while another engine exists.
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine; throws EngineException when there is none.
    [[nodiscard]] static Engine& current();
    [[nodiscard]] static Engine* tryCurrent() noexcept;

    [[nodiscard]] bool isMainThread() const noexcept { return std::this_thread::get_id() == mainThread_; }

    [[nodiscard]] Time& time() noexcept { return time_; }
    [[nodiscard]] const Time& time() const noexcept { return time_; }
    [[nodiscard]] Device& device() noexcept { return device_; }
    [[nodiscard]] Input& input() noexcept { return input_; }
    // The immediate-mode GUI of the behaviours' GUI passes.
    [[nodiscard]] Gui& gui() noexcept { return gui_; }
    [[nodiscard]] EngineLog& log() noexcept { return log_; }
    [[nodiscard]] Scene& scene() noexcept { return scene_; }
    [[nodiscard]] RoutineRunner& routines() noexcept { return routines_; }
    // The built-in resources (templates, textures, sprites, fonts, texts).
    [[nodiscard]] Resources& resources() noexcept { return resources_; }
    // Scenes by name and their loading.
    [[nodiscard]] SceneManager& scenes() noexcept { return scenes_; }

    // One frame of deltaTime seconds (real time), in this order: input
    // events take effect; clocks advance; pending starts; every fixed step
    // now due (fixedUpdate; none while the time scale is 0); pending starts;
    // update; stand-in operations advance; routines whose wait is over
    // resume; lateUpdate (with the GUI passes); deferred destroys; the frame count grows. Throws
    // EngineException for a negative or non-finite length, inside a frame,
    // or after `quit`.
    void step(float deltaTime);
    void runFrames(int frames, float deltaTime = kDefaultFrameTime);
    // Whole frames of deltaTime until at least seconds of real time have passed.
    void runFor(float seconds, float deltaTime = kDefaultFrameTime);
    // Whether a frame is in progress.
    [[nodiscard]] bool inFrame() const noexcept { return inFrame_; }

    // Application events: each tells every enabled behaviour (on a change
    // only for pause and focus).
    void setPaused(bool paused);
    [[nodiscard]] bool paused() const noexcept { return paused_; }
    void setFocused(bool focused);
    [[nodiscard]] bool focused() const noexcept { return focused_; }
    // Tells every enabled behaviour, saves the preferences and destroys
    // every object; no frame runs afterwards.
    void quit();
    [[nodiscard]] bool hasQuit() const noexcept { return quit_; }

    // -1 (the platform's default) at first.
    [[nodiscard]] std::int32_t targetFrameRate() const noexcept { return targetFrameRate_; }
    void setTargetFrameRate(std::int32_t rate) noexcept { targetFrameRate_ = rate; }

private:
    friend class AsyncOperation;

    void trackOperation(const std::shared_ptr<AsyncOperation>& operation);
    void advanceOperations();

    std::thread::id mainThread_;
    EngineLog log_;
    Time time_;
    Input input_;
    Gui gui_;
    Device device_;
    RoutineRunner routines_;
    Scene scene_;
    Resources resources_;
    SceneManager scenes_;
    std::vector<std::shared_ptr<AsyncOperation>> operations_;
    std::int32_t targetFrameRate_ = -1;
    bool inFrame_ = false;
    bool paused_ = false;
    bool focused_ = true;
    bool quit_ = false;
};

}  // namespace Platform
