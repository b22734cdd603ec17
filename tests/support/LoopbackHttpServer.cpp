/*
 * Runs an httplib server on a background thread and answers each route with a fixed reply. A
 * handler first records the request, then waits out the reply's delay and fills in the response,
 * so a test can see a request while its answer is still pending. One mutex guards both the
 * recorded requests and the `stopped` flag that cuts delays short. The port is settled in the
 * constructor, before any URL is built.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace LumTest {

namespace {

[[nodiscard]] bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

struct LoopbackHttpServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    std::condition_variable stopping;
    bool stopped = false;
    std::vector<Request> requests;

    void record(const httplib::Request& in) {
        // httplib has already split off the query string, so `path` holds the part before "?".
        Request request{in.method, in.path, {}, in.body};
        for (const auto& [name, value] : in.headers) request.headers.emplace_back(name, value);
        const std::scoped_lock lock(mutex);
        requests.push_back(std::move(request));
    }

    void answer(const Reply& reply, httplib::Response& out) {
        if (reply.delay.count() > 0) {
            std::unique_lock lock(mutex);
            // The wait releases the mutex, so other requests can be recorded meanwhile. The
            // predicate covers spurious wakeups and a stop that came before the wait; in either
            // case the reply is still sent.
            stopping.wait_for(lock, reply.delay, [this] { return stopped; });
        }
        out.status = reply.status;
        for (const auto& [name, value] : reply.headers) out.set_header(name, value);
        out.set_content(reply.body, reply.contentType.c_str());
    }
};

std::string LoopbackHttpServer::Request::header(std::string_view name) const {
    const auto it = std::ranges::find_if(headers, [name](const auto& h) { return sameName(h.first, name); });
    return it == headers.end() ? std::string() : it->second;
}

bool LoopbackHttpServer::Request::hasHeader(std::string_view name) const {
    return std::ranges::any_of(headers, [name](const auto& h) { return sameName(h.first, name); });
}

LoopbackHttpServer::LoopbackHttpServer() : impl_(std::make_unique<Impl>()) {
    // One request per connection: an idle kept-alive connection would hold
    // the server's stop for seconds.
    impl_->server.set_keep_alive_max_count(1);
    impl_->port = impl_->server.bind_to_any_port("127.0.0.1");
    if (impl_->port <= 0) throw std::runtime_error("The loopback server cannot bind to 127.0.0.1");
    // The thread uses the raw pointer, which stays valid because the destructor joins before
    // `impl_` is released.
    impl_->thread = std::thread([impl = impl_.get()] { impl->server.listen_after_bind(); });
    // A stop before the accept loop runs would be missed, and the join would hang.
    while (!impl_->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackHttpServer::~LoopbackHttpServer() {
    {
        // Set under the mutex, so a handler that has just found `stopped` false cannot miss the
        // notification before it sleeps. Waking the delayed handlers comes before the join, which
        // would otherwise last as long as their delays.
        const std::scoped_lock lock(impl_->mutex);
        impl_->stopped = true;
    }
    impl_->stopping.notify_all();
    impl_->server.stop();
    impl_->thread.join();
}

void LoopbackHttpServer::route(const std::string& method, const std::string& path, Reply reply) {
    // Runs only for a matched route; other requests get httplib's own error answer and leave no
    // record.
    auto handler = [impl = impl_.get(), reply = std::move(reply)](const httplib::Request& in, httplib::Response& out) {
        impl->record(in);
        impl->answer(reply, out);
    };
    if (method == "GET") {
        impl_->server.Get(path, handler);
    } else if (method == "POST") {
        impl_->server.Post(path, handler);
    } else if (method == "PUT") {
        impl_->server.Put(path, handler);
    } else {
        throw std::invalid_argument("The loopback server routes GET, POST and PUT: " + method);
    }
}

int LoopbackHttpServer::port() const noexcept { return impl_->port; }

std::string LoopbackHttpServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + std::string(path);
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const {
    const std::scoped_lock lock(impl_->mutex);
    return impl_->requests;
}

}  // namespace LumTest
