/*
 * Runs an httplib server on a background thread and passes each POST, whatever its path, to the
 * caller's handler, sending the reply back as JSON. Taking the server down destroys the httplib
 * object and bringing it up builds a new one, so a non-null server is what marks it as up. The
 * port number outlives both, and the mutex, condition variable and stopped flag let hold() end
 * early when a stop begins.
 */
#include "platform/web/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

namespace Platform::Web {

struct LoopbackServer::Impl {
    std::string serviceName;
    Handler handler;
    // 0 until the first bind, then kept, so a restart asks for the same number.
    int port = 0;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;

    mutable std::mutex mutex;
    mutable std::condition_variable stopping;
    bool stopped = false;

    void start() {
        server = std::make_unique<httplib::Server>();
        // One request per connection: an idle kept-alive connection would hold the stop.
        server->set_keep_alive_max_count(1);
        server->Post(R"(/.*)", [this](const httplib::Request& in, httplib::Response& out) {
            const Reply reply = handler({in.path, in.get_header_value("Authorization"),
                                         in.get_header_value("X-Authorization"), in.body});
            out.status = reply.status;
            out.set_content(reply.body, "application/json");
        });
        const bool bound = port == 0 ? (port = server->bind_to_any_port("127.0.0.1")) > 0
                                     : server->bind_to_port("127.0.0.1", port);
        if (!bound) throw std::runtime_error("The " + serviceName + " stand-in cannot bind to 127.0.0.1");
        {
            // Cleared before the new thread listens; left true from the last stop, it would make
            // hold() return at once.
            const std::scoped_lock lock(mutex);
            stopped = false;
        }
        thread = std::thread([live = server.get()] { live->listen_after_bind(); });
        // A stop before the accept loop runs would be missed, and the join would hang.
        while (!server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    void stop() {
        if (!server) return;
        {
            // Set before the notify and the join: httplib finishes running handlers before
            // listening ends, so one still in hold() would keep the join waiting for its full
            // delay.
            const std::scoped_lock lock(mutex);
            stopped = true;
        }
        stopping.notify_all();
        server->stop();
        thread.join();
        server.reset();
    }
};

LoopbackServer::LoopbackServer(std::string serviceName, Handler handler) : impl_(std::make_unique<Impl>()) {
    impl_->serviceName = std::move(serviceName);
    impl_->handler = std::move(handler);
    impl_->start();
}

LoopbackServer::~LoopbackServer() { impl_->stop(); }

int LoopbackServer::port() const noexcept { return impl_->port; }

std::string LoopbackServer::host() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

void LoopbackServer::setDown(bool isDown) {
    if (isDown == down()) return;
    if (isDown) {
        impl_->stop();
    } else {
        impl_->start();
    }
}

bool LoopbackServer::down() const { return impl_->server == nullptr; }

void LoopbackServer::hold(std::chrono::milliseconds delay) const {
    if (delay.count() <= 0) return;
    std::unique_lock lock(impl_->mutex);
    // The predicate covers a stop that came before the wait and ignores spurious wake-ups.
    impl_->stopping.wait_for(lock, delay, [this] { return impl_->stopped; });
}

}  // namespace Platform::Web
