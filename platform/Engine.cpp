/*
 * Runs the program frame by frame and owns the order of phases within each frame. A single atomic
 * pointer names the current engine, set by the constructor and cleared at the end of the
 * destructor. Each step runs starts, fixed steps, updates, async operations, routines and late
 * updates, then handles destroys. After quit, no further frame can run.
 */
#include "platform/Engine.h"

#include <atomic>
#include <cmath>
#include <exception>
#include <utility>

#include "platform/AsyncOperation.h"
#include "platform/Behaviour.h"
#include "platform/EngineException.h"

namespace Platform {

namespace {

std::atomic<Engine*> currentEngine{nullptr};

// Marks a frame as running for its extent, also when something throws.
class FrameScope {
public:
    explicit FrameScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FrameScope() { flag_ = false; }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

Engine::Engine()
    : mainThread_(std::this_thread::get_id()), routines_(*this), scene_(*this), resources_(device_), scenes_(*this) {
    // The exchange succeeds only from null. If it fails, the throw skips ~Engine, so the running
    // engine's pointer stays in place.
    Engine* expected = nullptr;
    if (!currentEngine.compare_exchange_strong(expected, this))
        throw EngineException("Another engine is running; only one may exist at a time");
}

Engine::~Engine() {
    // The pointer is cleared last, so code run by this teardown can still reach the engine through
    // current().
    scene_.destroyAll();
    resources_.clear();
    routines_.clear();
    operations_.clear();
    currentEngine.store(nullptr);
}

Engine& Engine::current() {
    Engine* engine = currentEngine.load();
    if (engine == nullptr) throw EngineException("No engine is running");
    return *engine;
}

Engine* Engine::tryCurrent() noexcept { return currentEngine.load(); }

void Engine::step(float deltaTime) {
    // The negated comparison also catches NaN, which fails every ordering test.
    if (!(deltaTime >= 0.0f) || !std::isfinite(deltaTime))
        throw EngineException("A frame needs a finite length of 0 or more");
    if (inFrame_) throw EngineException("A frame cannot run inside a frame");
    if (quit_) throw EngineException("The engine has quit");
    const FrameScope frame(inFrame_);

    input_.beginFrame();
    time_.beginFrame(static_cast<double>(deltaTime));
    scene_.runPendingStarts();
    // May run no times or several, depending on the time gathered; starts are run again before
    // each fixed step and before the updates.
    while (time_.fixedStepDue()) {
        time_.beginFixedStep();
        scene_.runPendingStarts();
        scene_.forEachTicking(Scene::fixedUpdateList);
        time_.endFixedStep();
    }
    scene_.runPendingStarts();
    scene_.forEachTicking(Scene::updateList);
    // Advanced before the routines, so an operation finishing in this frame is already done when
    // they resume.
    advanceOperations();
    routines_.resumeDue();
    gui_.beginPass();
    scene_.forEachTicking(Scene::lateUpdateList);
    gui_.endPass();
    scene_.processDestroys();
    if (scene_.needsCompact()) scene_.compact();
    input_.endFrame();
    time_.endFrame();
}

void Engine::runFrames(int frames, float deltaTime) {
    for (int i = 0; i < frames; ++i) step(deltaTime);
}

void Engine::runFor(float seconds, float deltaTime) {
    // Also rules out NaN and a division by zero below.
    if (!(deltaTime > 0.0f)) throw EngineException("runFor needs a frame length above 0");
    // Rounds up to whole frames: 1 second at 0.4 is 2.5, so 3 frames run. The small subtraction
    // stops a rounding error just above a whole number from adding one. Zero or negative seconds
    // run none.
    const double frames = std::ceil(static_cast<double>(seconds) / static_cast<double>(deltaTime) - 1e-9);
    for (double i = 0; i < frames; ++i) step(deltaTime);
}

void Engine::setPaused(bool paused) {
    if (paused_ == paused) return;
    // Set before the callbacks, so they see the new state and a repeated call with the same value
    // returns early.
    paused_ = paused;
    scene_.forEachLive([paused](Behaviour& b) { b.onApplicationPause(paused); });
}

void Engine::setFocused(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    scene_.forEachLive([focused](Behaviour& b) { b.onApplicationFocus(focused); });
}

void Engine::quit() {
    if (quit_) return;
    scene_.forEachLive([](Behaviour& b) { b.onApplicationQuit(); });
    try {
        // Saved after the quit callbacks, so preferences they change are included. A failure is
        // logged and the shutdown goes on.
        if (device_.preferences().hasUnsavedChanges()) device_.preferences().save();
    } catch (...) {
        log_.logException(std::current_exception());
    }
    quit_ = true;
    scene_.destroyAll();
    routines_.clear();
}

void Engine::trackOperation(const std::shared_ptr<AsyncOperation>& operation) { operations_.push_back(operation); }

void Engine::advanceOperations() {
    // Operations started by a completion handler begin counting next frame.
    const std::size_t count = operations_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, because a completion handler may add an operation and reallocate the vector; it
        // also keeps this operation alive during the call.
        const auto operation = operations_[i];
        operation->advanceFrame();
    }
    // Finished operations are removed only after the loop, so the indexes above stay valid.
    std::erase_if(operations_, [](const auto& operation) { return operation->isDone(); });
}

}  // namespace Platform
