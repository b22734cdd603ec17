/*
 * Runs a store over HTTP on one worker thread. Public calls queue jobs; run() takes them in order
 * and, once set-up has succeeded and the queue is empty, polls for events. Results go back through
 * toMain(), which posts them to the main thread, where the listener is called. A purchase is
 * settled by its own answer when that fails, or else by a later poll, with pending marking the one
 * still open.
 */
#include "platform/store/HttpInAppStore.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/store/StoreProtocol.h"

namespace Platform::Store {

using Json = nlohmann::json;

// The listener lives here, touched on the main thread only; the rest under the mutex.
struct HttpInAppStore::Impl : std::enable_shared_from_this<Impl> {
    std::string host;
    Post post;
    Options options;
    StoreListener listener;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    // Set by a successful doSetUp() and cleared by initialize(); run() polls only while it is
    // true.
    bool setUp = false;
    // The product whose purchase has no outcome yet. Whoever reports its failure clears it first,
    // so that it is not failed a second time.
    std::optional<std::string> pending;
    std::thread thread;

    // The answer's JSON; none when there is no answer in time or it is not JSON.
    std::optional<Json> send(const char* path, const Json& body) const {
        httplib::Client client(host);
        const auto seconds = [](std::chrono::milliseconds ms) {
            // Splits into whole seconds and leftover microseconds: 1500 ms gives 1 and 500000.
            return std::pair{static_cast<time_t>(ms.count() / 1000), static_cast<time_t>(ms.count() % 1000 * 1000)};
        };
        const auto [s, us] = seconds(options.timeout);
        client.set_connection_timeout(s, us);
        client.set_read_timeout(s, us);
        client.set_write_timeout(s, us);
        const httplib::Result result = client.Post(path, body.dump(), "application/json");
        if (!result || result->status != 200) return std::nullopt;
        Json answer = Json::parse(result->body, nullptr, false);
        // Also refuses parse errors, which come back as a discarded value, so callers can look up
        // keys in the answer directly.
        if (!answer.is_object()) return std::nullopt;
        return answer;
    }

    // Hands a listener call to the main thread; it does nothing once the store has gone.
    template <class F>
    void toMain(F call) {
        // Holds a weak pointer because the posted call may run after the store is destroyed. The
        // listener is looked up when the call runs, so a call posted before a second initialize()
        // reaches the newer listener.
        post([weak = weak_from_this(), call = std::move(call)]() mutable {
            if (const std::shared_ptr<Impl> self = weak.lock()) call(self->listener);
        });
    }

    void failPending() {
        std::optional<std::string> productId;
        {
            const std::scoped_lock lock(mutex);
            // Taken and cleared in one step under the lock. With nothing pending, as on an
            // ordinary failed poll, nothing is reported.
            productId = std::exchange(pending, std::nullopt);
        }
        if (productId) toMain([id = *productId](const StoreListener& l) {
            if (l.failed) l.failed(id, FailureReason::Unavailable);
        });
    }

    void reportTransactions(const Json& list) {
        if (!list.is_array()) return;
        for (const Json& entry : list) {
            std::optional<Transaction> transaction = protocol::transactionFrom(entry);
            if (!transaction) continue;
            toMain([t = std::move(*transaction)](const StoreListener& l) {
                if (l.completed) l.completed(t);
            });
        }
    }

    void doSetUp(const std::vector<ProductDefinition>& definitions) {
        Json asked = Json::array();
        for (const ProductDefinition& d : definitions) asked.push_back({{"id", d.id}, {"kind", static_cast<int>(d.kind)}});
        const std::optional<Json> answer = send(protocol::kSetUp, Json{{"products", std::move(asked)}});
        // A missing "products" reads as null and fails like no answer at all; an empty array
        // counts as success. On failure setUp stays as it is, so this job does not start polling.
        if (!answer || !answer->value("products", Json()).is_array()) {
            toMain([](const StoreListener& l) {
                if (l.setUpFailed) l.setUpFailed(FailureReason::Unavailable);
            });
            return;
        }
        std::vector<Product> products;
        for (const Json& entry : (*answer)["products"]) {
            // Entries that do not parse as products are left out without failing the set-up.
            if (std::optional<Product> product = protocol::productFrom(entry)) products.push_back(std::move(*product));
        }
        {
            const std::scoped_lock lock(mutex);
            setUp = true;
        }
        toMain([products = std::move(products)](const StoreListener& l) {
            if (l.setUp) l.setUp(products);
        });
        // Posted after the setUp call, so the products go out ahead of transactions left over from
        // earlier.
        reportTransactions(answer->value("unfinished", Json()));
    }

    void doPurchase(const std::string& productId) {
        {
            const std::scoped_lock lock(mutex);
            // Set before sending, so that failPending() has a product to report if no answer
            // comes.
            pending = productId;
        }
        const std::optional<Json> answer = send(protocol::kPurchase, Json{{"productId", productId}});
        if (!answer) return failPending();
        // An answer without "failed" reports nothing yet: pending stays set until a poll brings
        // the outcome or gets no usable answer.
        if (answer->contains("failed")) {
            const FailureReason reason = protocol::reasonFrom(answer->value("failed", std::string()));
            {
                const std::scoped_lock lock(mutex);
                pending.reset();
            }
            toMain([productId, reason](const StoreListener& l) {
                if (l.failed) l.failed(productId, reason);
            });
        }
    }

    void poll() {
        const std::optional<Json> answer = send(protocol::kPoll, Json::object());
        if (!answer || !answer->value("events", Json()).is_array()) return failPending();
        for (const Json& event : (*answer)["events"]) {
            if (!event.is_object()) continue;
            if (event.contains("completed")) {
                std::optional<Transaction> transaction = protocol::transactionFrom(event["completed"]);
                if (!transaction) continue;
                {
                    const std::scoped_lock lock(mutex);
                    // Compared before the transaction is moved into the callback below. The
                    // completion is reported even when it does not match, so a purchase already
                    // failed for lack of an answer can still complete later.
                    if (pending == transaction->productId) pending.reset();
                }
                toMain([t = std::move(*transaction)](const StoreListener& l) {
                    if (l.completed) l.completed(t);
                });
            } else if (event.contains("failed") && event["failed"].is_object()) {
                const Json& failed = event["failed"];
                const std::string productId = failed.value("productId", std::string());
                const FailureReason reason = protocol::reasonFrom(failed.value("reason", std::string()));
                {
                    const std::scoped_lock lock(mutex);
                    if (pending == productId) pending.reset();
                }
                toMain([productId, reason](const StoreListener& l) {
                    if (l.failed) l.failed(productId, reason);
                });
            }
        }
    }

    void run() {
        // Already due at the start, so the first poll follows set-up as soon as the queue is
        // empty.
        auto nextPoll = std::chrono::steady_clock::now();
        while (true) {
            std::function<void()> job;
            bool polling = false;
            {
                std::unique_lock lock(mutex);
                const auto due = [&] { return stopping || !jobs.empty(); };
                // Before set-up there is nothing to poll, so the thread sleeps until a job or the
                // stop arrives.
                if (setUp) {
                    wake.wait_until(lock, nextPoll, due);
                } else {
                    wake.wait(lock, due);
                }
                // Stopping wins over queued jobs: those still waiting are dropped without being
                // run.
                if (stopping) return;
                if (!jobs.empty()) {
                    job = std::move(jobs.front());
                    jobs.pop_front();
                } else {
                    // Reached when the wait timed out. setUp is read again because initialize()
                    // may have cleared it during the wait.
                    polling = setUp;
                }
            }
            // Runs outside the lock, since jobs take the mutex themselves and may wait on the
            // network.
            if (job) job();
            if (polling) {
                poll();
                // Counted from the end of the poll, so a slow answer does not cause polls back to
                // back.
                nextPoll = std::chrono::steady_clock::now() + options.pollInterval;
            }
        }
    }

    void enqueue(std::function<void()> job) {
        {
            const std::scoped_lock lock(mutex);
            jobs.push_back(std::move(job));
        }
        wake.notify_all();
    }
};

HttpInAppStore::HttpInAppStore(std::string host, Post post, Options options) : impl_(std::make_shared<Impl>()) {
    impl_->host = std::move(host);
    impl_->post = std::move(post);
    impl_->options = options;
    // Started last, once the fields that run() and its jobs read are filled in. The raw pointer is
    // valid because the destructor joins the thread before impl_ is released.
    impl_->thread = std::thread([impl = impl_.get()] { impl->run(); });
}

// Blocks until the job or poll in progress returns, which can take as long as its request needs to
// finish or time out.
HttpInAppStore::~HttpInAppStore() {
    {
        const std::scoped_lock lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->wake.notify_all();
    impl_->thread.join();
}

void HttpInAppStore::initialize(std::vector<ProductDefinition> products, StoreListener listener) {
    // Written without the mutex, so this must run on the main thread, where the posted calls read
    // it.
    impl_->listener = std::move(listener);
    {
        const std::scoped_lock lock(impl_->mutex);
        impl_->setUp = false;
        // A purchase still open is forgotten here without a failure call.
        impl_->pending.reset();
    }
    impl_->enqueue([impl = impl_.get(), products = std::move(products)] { impl->doSetUp(products); });
}

void HttpInAppStore::purchase(const std::string& productId) {
    impl_->enqueue([impl = impl_.get(), productId] { impl->doPurchase(productId); });
}

void HttpInAppStore::finishTransaction(const std::string& transactionId) {
    // Unanswered, it stays unfinished and comes back at the next set-up.
    impl_->enqueue([impl = impl_.get(), transactionId] {
        static_cast<void>(impl->send(protocol::kFinish, Json{{"transactionId", transactionId}}));
    });
}

void HttpInAppStore::restore() {
    impl_->enqueue([impl = impl_.get()] {
        // Restored purchases are reported as completed transactions; with no answer the listener
        // hears nothing.
        const std::optional<Json> answer = impl->send(protocol::kRestore, Json::object());
        if (answer) impl->reportTransactions(answer->value("transactions", Json()));
    });
}

}  // namespace Platform::Store
