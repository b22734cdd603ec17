#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "framework/foundation/concurrent/Future.h"

namespace Brask::Quarvel {

// The save thread and the game's ways to ask for a save: local, local and
// cloud, a long timer of foreground play, and the synchronous save on pause.
// Main thread only, except the thread's own loop.
class AutoSaveController {
public:
    // 25 hours of summed frame time: the requested saves are the ones that matter.
    static constexpr int AUTOSAVE_PERIOD = 90000;

    [[nodiscard]] static AutoSaveController& instance();

    AutoSaveController() = default;
    AutoSaveController(const AutoSaveController&) = delete;
    AutoSaveController& operator=(const AutoSaveController&) = delete;
    ~AutoSaveController();

    // Starts the timer and the thread; `cloudSave` is the "linkToCloud" preference.
    void init(bool cloudSave);
    // Shows a confirmation popup ("OK", the quit avatar) with the text key;
    // its future is true when the player confirmed.
    using ErrorPopup = std::function<LumEngine::concurrent::Future<bool>(const std::string& key)>;
    // The popup of a save error (of the save thread or of the pause save);
    // confirming it saves locally again. A popup cleared unanswered is asked
    // again in a later frame, one at a time. Until one is set the key is only
    // logged.
    void setErrorPopup(ErrorPopup popup) {
        errorPopup_ = std::move(popup);
        errorAsked_ = false;
    }
    // Whether pausing now saves synchronously (the in-game states do).
    void setSavesOnPause(std::function<bool()> inGame) { savesOnPause_ = std::move(inGame); }

    // Resets the timer, then a local and cloud save when the cloud link is on, else a local one.
    [[nodiscard]] LumEngine::concurrent::Future<bool> Save();
    [[nodiscard]] LumEngine::concurrent::Future<bool> SaveLocal();
    // SaveLocal for a caller that does not wait: its failures are shown by
    // the save-error popup, not left unhandled.
    void SaveLocalUnattended();
    // Shows the "LoadingLabel_Saving" popup until the save completes either way.
    [[nodiscard]] LumEngine::concurrent::Future<bool> SaveLocalAndCloud();

    void resetTimer() noexcept { timer_ = AUTOSAVE_PERIOD; }
    [[nodiscard]] float timer() const noexcept { return timer_; }
    [[nodiscard]] bool cloudsavePref() const noexcept { return cloudsavePref_; }
    void setCloudsavePref(bool on) noexcept { cloudsavePref_ = on; }

    // Per frame: counts the timer down and saves when it runs out, then
    // drains the cloud upload queue.
    void onUpdate(float deltaTime);
    // On pause: stops the thread between requests, then (in game) drops the
    // waiting requests "Cancelled" and writes a new save before returning.
    void pause(bool isPaused);
    // Stops the thread after the request in flight; waiting ones stay queued.
    void terminate();
    void ensureThreadStart();
    [[nodiscard]] bool threadRunning() const;

private:
    void saveLoop(std::stop_token stop);
    void onSaveError(std::exception_ptr error);
    void askAfterSaveError();

    bool initialized_ = false;
    bool cloudsavePref_ = true;
    float timer_ = AUTOSAVE_PERIOD;
    std::function<bool()> savesOnPause_ = [] { return false; };
    ErrorPopup errorPopup_;
    // The save-error popup is open (or about to be asked again).
    bool errorAsked_ = false;
    mutable std::mutex threadGuard_;
    std::jthread thread_;
    bool threadEnded_ = true;
};

}  // namespace Brask::Quarvel
