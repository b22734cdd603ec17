/*
 * Starts one thread per call and keeps it in a process-wide registry until it is joined, because
 * destroying a joinable std::thread ends the process. An exception from an action is caught on its
 * own thread: the plain form sends it to the main thread's executor for logging, the future form
 * rejects its promise with it.
 */
#include "framework/host/thread/ThreadUtil.h"

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/LumException.h"
#include "framework/host/thread/MainThreadExecutor.h"

namespace LumHost {

namespace {

// Every thread started here, joined when finished (reaped at the next
// start), on `joinAll`, and at process exit.
class BackgroundThreads {
public:
    BackgroundThreads() = default;
    BackgroundThreads(const BackgroundThreads&) = delete;
    BackgroundThreads& operator=(const BackgroundThreads&) = delete;
    ~BackgroundThreads() { joinAll(); }

    void start(std::function<void()> body) {
        // Shared by the thread and its entry, because the entry may move within the vector while
        // the thread runs.
        auto done = std::make_shared<std::atomic<bool>>(false);
        std::thread thread([body = std::move(body), done] {
            body();
            // The last step of the thread, paired with the acquire load in the reaping below: once
            // the flag reads true, only the thread's exit remains to be waited for.
            done->store(true, std::memory_order_release);
        });
        const std::scoped_lock lock(mutex_);
        std::erase_if(threads_, [](Entry& entry) {
            if (!entry.done->load(std::memory_order_acquire)) return false;
            entry.thread.join();  // returns at once: its body has ended
            return true;
        });
        threads_.push_back({std::move(thread), std::move(done)});
    }

    void joinAll() {
        const auto self = std::this_thread::get_id();
        while (true) {
            // Entries are moved out under the lock and joined after its release. A running thread
            // may call start, which needs the same mutex, so joining under the lock could
            // deadlock.
            std::vector<Entry> taken;
            {
                const std::scoped_lock lock(mutex_);
                for (auto& entry : threads_) {
                    if (entry.thread.get_id() == self) continue;  // a thread never waits for itself
                    taken.push_back(std::move(entry));
                }
                // A moved-from std::thread is not joinable, so this drops the entries just taken
                // and leaves the caller's own in place.
                std::erase_if(threads_, [](const Entry& entry) { return !entry.thread.joinable(); });
            }
            // Nothing taken means that this pass found no thread besides the caller's own.
            if (taken.empty()) return;
            for (auto& entry : taken) entry.thread.join();  // they may start more: loop
        }
    }

private:
    struct Entry {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    std::mutex mutex_;
    std::vector<Entry> threads_;
};

BackgroundThreads& threads() {
    // Built on first use; the language makes this initialization thread-safe, so any thread may be
    // the first to come here.
    static BackgroundThreads instance;
    return instance;
}

void reportOnMainThread(std::exception_ptr exception) {
    // The test and the submit are separate steps, so the executor can go in between;
    // executeInMainThread then throws, and the log call at the end takes over. An exception that
    // left the thread's body would end the process.
    if (MainThreadExecutor::sharedExecutor()) {
        try {
            ThreadUtil::executeInMainThread([exception] { LumEngine::LogUtil::logException(exception); });
            return;
        } catch (...) {  // the executor went meanwhile: log here instead
        }
    }
    LumEngine::LogUtil::logException(exception);
}

}  // namespace

void ThreadUtil::executeInMainThread(LumEngine::concurrent::Procedure<> procedure) {
    // The local shared pointer keeps the executor alive through submit, even when the component is
    // destroyed meanwhile.
    const auto executor = MainThreadExecutor::sharedExecutor();
    if (!executor)
        throw LumEngine::InvalidOperationException(
            "No main-thread executor: MainThreadExecutor.create must run before executeInMainThread");
    executor->submit(std::move(procedure));
}

void ThreadUtil::executeInThread(std::function<void()> action) {
    if (!action) throw LumEngine::ArgumentNullException("executeInThread needs an action");
    threads().start([action = std::move(action)] {
        try {
            action();
        } catch (...) {
            reportOnMainThread(std::current_exception());
        }
    });
}

LumEngine::concurrent::Future<bool> ThreadUtil::executeInThreadWithFuture(std::function<void()> action) {
    if (!action) throw LumEngine::ArgumentNullException("executeInThreadWithFuture needs an action");
    const LumEngine::concurrent::Promise<bool> promise;
    executeInThread([action = std::move(action), promise] {
        // The flag moves resolve out of the try block. An exception out of resolve would otherwise
        // be taken for the action's own and lead to a reject after the resolve; this way it goes
        // to executeInThread's handler.
        bool succeeded = false;
        try {
            action();
            succeeded = true;
        } catch (...) {
            promise.reject(std::current_exception());
        }
        if (succeeded) promise.resolve(true);
    });
    return promise.future();
}

void ThreadUtil::joinAll() { threads().joinAll(); }

}  // namespace LumHost
