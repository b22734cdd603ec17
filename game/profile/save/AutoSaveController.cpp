/*
 * Queues save requests with SaveLoadHandler and works them off on a background thread, while
 * onUpdate handles the cloud requests frame by frame. An exception from a save ends the loop and
 * goes to onSaveError; confirming the popup queues a local save, which starts a new thread.
 * threadGuard_ covers thread_ and threadEnded_, because the loop itself marks its end.
 */
#include "game/profile/save/AutoSaveController.h"

#include <chrono>
#include <condition_variable>

#include "framework/foundation/concurrent/Promise.h"
#include "framework/host/thread/MainThreadExecutor.h"
#include "framework/host/thread/ThreadUtil.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "game/shell/startup/LoadingPopupUIPanel.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {
namespace {

using LumEngine::concurrent::Future;
using LumEngine::concurrent::Promise;

constexpr auto loopPause = std::chrono::milliseconds(200);
constexpr const char* failedToSave = "Message_ErrorFailedToSave";

// A save nobody waits for: a write error reaches the player through the
// save-error popup, and a request cleared by a later save ("Cancelled") is
// no failure at all.
void unattended(const Future<bool>& save) {
    save.onFailure([](const std::exception_ptr&) {});
}

}  // namespace

AutoSaveController& AutoSaveController::instance() {
    static AutoSaveController controller;
    return controller;
}

AutoSaveController::~AutoSaveController() { terminate(); }

void AutoSaveController::init(bool cloudSave) {
    timer_ = AUTOSAVE_PERIOD;
    cloudsavePref_ = cloudSave;
    ensureThreadStart();
    initialized_ = true;
}

Future<bool> AutoSaveController::Save() {
    resetTimer();
    return cloudsavePref_ ? SaveLocalAndCloud() : SaveLocal();
}

void AutoSaveController::SaveLocalUnattended() { unattended(SaveLocal()); }

Future<bool> AutoSaveController::SaveLocal() {
    ensureThreadStart();
    return SaveLoadHandler::requestSaveGame(false);
}

Future<bool> AutoSaveController::SaveLocalAndCloud() {
    LoadingPopupUIPanel::instance()->inquire("LoadingLabel_Saving");
    ensureThreadStart();
    const Future<bool> saved = SaveLoadHandler::requestSaveGame(true);
    const Promise<bool> done;
    // The panel is hidden before the outer future completes, so code waiting on it finds the popup
    // already gone.
    saved.onSuccess([done](const bool& value) {
        LoadingPopupUIPanel::instance()->hidePanel();
        done.resolve(value);
    });
    saved.onFailure([done](std::exception_ptr error) {
        LoadingPopupUIPanel::instance()->hidePanel();
        done.reject(std::move(error));
    });
    return done.future();
}

void AutoSaveController::onUpdate(float deltaTime) {
    // Before init, frames neither run the timer down nor process cloud requests.
    if (!initialized_) return;
    timer_ -= deltaTime;
    if (timer_ <= 0) {
        // Starts a full period again; time past zero is not carried over.
        timer_ = AUTOSAVE_PERIOD;
        ensureThreadStart();
        unattended(SaveLoadHandler::requestSaveGame(cloudsavePref_));
    }
    SaveLoadHandler::ProcessCloudSaveRequest();
}

void AutoSaveController::onSaveError(std::exception_ptr error) {
    Platform::Debug::logException(error);
    if (!errorPopup_) {
        SaveLoadHandler::showPopup(failedToSave);
        return;
    }
    askAfterSaveError();
}

void AutoSaveController::askAfterSaveError() {
    // Further errors while the question is open add no second popup.
    if (errorAsked_) return;
    errorAsked_ = true;
    const auto asked = errorPopup_(failedToSave);
    asked.onSuccess([this](const bool& confirmed) {
        // Cleared before the new save, so that a failure of that save can ask again.
        errorAsked_ = false;
        if (confirmed) unattended(SaveLocal());
    });
    // A screen change that clears the popups must not hide the error: it is
    // asked again once the change is over.
    asked.onFailure([this](const std::exception_ptr&) {
        errorAsked_ = false;
        if (LumHost::MainThreadExecutor::sharedExecutor())
            LumHost::ThreadUtil::executeInMainThread([this] { askAfterSaveError(); });
    });
}

void AutoSaveController::pause(bool isPaused) {
    // Resuming does nothing here; the next request restarts the thread through ensureThreadStart.
    if (!isPaused) return;
    // With the thread joined, the save below has no loop competing for the queue.
    terminate();
    if (!savesOnPause_()) return;
    SaveLoadHandler::ClearSaveQueue();
    unattended(SaveLoadHandler::requestSaveGame(false));
    try {
        // Runs the save on the calling thread, so it is finished or has failed when pause returns.
        SaveLoadHandler::ProcessSaveRequest();
    } catch (...) {
        onSaveError(std::current_exception());
    }
}

void AutoSaveController::terminate() {
    std::jthread ending;
    {
        const std::scoped_lock lock(threadGuard_);
        // Moved out under the lock but joined outside it: the ending loop takes threadGuard_ to
        // set threadEnded_, so joining with the lock held would deadlock.
        ending = std::move(thread_);
    }
    // The loop stops between requests, so the joined thread holds no save lock.
    if (ending.joinable()) {
        ending.request_stop();
        ending.join();
    }
}

void AutoSaveController::ensureThreadStart() {
    const std::scoped_lock lock(threadGuard_);
    // A thread whose loop has finished stays joinable until joined, so joinable alone does not
    // show that it is running.
    if (thread_.joinable() && !threadEnded_) return;
    if (thread_.joinable()) {
        // Without a main-thread executor the error's retry runs on the ending thread itself.
        if (thread_.get_id() == std::this_thread::get_id()) {
            thread_.detach();
        } else {
            thread_.join();
        }
    }
    threadEnded_ = false;
    thread_ = std::jthread([this](std::stop_token stop) { saveLoop(std::move(stop)); });
}

bool AutoSaveController::threadRunning() const {
    const std::scoped_lock lock(threadGuard_);
    return thread_.joinable() && !threadEnded_;
}

void AutoSaveController::saveLoop(std::stop_token stop) {
    std::mutex sleepGuard;
    std::condition_variable_any wake;
    std::exception_ptr error;
    try {
        while (!stop.stop_requested()) {
            SaveLoadHandler::ProcessSaveRequest();
            std::unique_lock lock(sleepGuard);
            // The predicate is constantly false, so the wait lasts the full 200 ms unless a stop
            // request ends it early.
            wake.wait_for(lock, stop, loopPause, [] { return false; });
        }
    } catch (...) {
        // Kept for later, since an exception leaving the thread's function would end the program.
        error = std::current_exception();
    }
    {
        const std::scoped_lock lock(threadGuard_);
        threadEnded_ = true;
    }
    // Marked ended first, so the retry of the error popup starts a new thread.
    if (!error) return;
    // The popup belongs on the main thread, so the error is handed over there when an executor
    // exists.
    if (LumHost::MainThreadExecutor::sharedExecutor()) {
        LumHost::ThreadUtil::executeInMainThread([this, error] { onSaveError(error); });
    } else {
        onSaveError(error);
    }
}

}  // namespace Brask::Quarvel
