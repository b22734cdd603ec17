#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

// An engine request that finishes later (a load, a download): progress from
// 0 to 1, done once, and a completion event. Main thread only. The stand-in
// made by `completingAfterFrames` finishes by itself; tests finish others
// with `complete` or `fail`. Loaders derive from it to carry a result.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    using CompletedHandler = std::function<void(AsyncOperation&)>;

    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;
    virtual ~AsyncOperation() = default;

    // An operation that finishes only through `complete` or `fail`.
    [[nodiscard]] static std::shared_ptr<AsyncOperation> create();
    // One the current engine finishes during the frames-th frame from now,
    // its progress rising by 1/frames each frame; done at once for 0.
    // Throws EngineException for a negative count or without an engine.
    [[nodiscard]] static std::shared_ptr<AsyncOperation> completingAfterFrames(int frames);

    [[nodiscard]] float progress() const noexcept { return progress_; }
    [[nodiscard]] bool isDone() const noexcept { return done_; }
    // Done with an error; `error` holds its text.
    [[nodiscard]] bool failed() const noexcept { return failed_; }
    [[nodiscard]] const std::string& error() const noexcept { return error_; }

    // Runs handler when the operation finishes, or at once when it is done.
    // Handlers run in the order added; one that throws is logged and the
    // others still run.
    void addCompletedHandler(CompletedHandler handler);

    // Test and loader hooks. Progress is clamped to [0, 1] and ignored once done.
    void setProgress(float progress);
    // Finishes successfully; nothing when already done.
    void complete();
    // Finishes with an error; nothing when already done.
    void fail(std::string error);

private:
    friend class Engine;

    void finish();
    // Advances a stand-in by one frame; true once it has finished.
    bool advanceFrame();

    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
    std::string error_;
    int framesToComplete_ = 0;
    int framesElapsed_ = 0;
    std::vector<CompletedHandler> handlers_;
};

}  // namespace Platform
