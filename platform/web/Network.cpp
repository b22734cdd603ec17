/*
 * Keeps the requests in flight in one process-wide hub and moves them on once a frame. A send goes
 * through begin(), which picks a transport, and arm(), which orders a one-frame engine operation
 * whose completion runs pump(). The pump drives the transports, takes finished requests off the
 * list, orders the next pump while others remain, and only then tells the completion handlers.
 */
#include "platform/web/Network.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "platform/AsyncOperation.h"
#include "platform/Debug.h"
#include "platform/web/CurlTransport.h"
#include "platform/web/FileTransport.h"
#include "platform/web/WebRequest.h"

namespace Platform {

namespace {

struct Hub {
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::shared_ptr<WebTransport> transport;  // libcurl's while empty
    std::shared_ptr<WebTransport> curl;
    std::shared_ptr<WebTransport> files = std::make_shared<FileTransport>();
    std::vector<std::shared_ptr<WebRequest>> active;
    // The engine operation that pumps in the coming frame while requests are
    // in flight; it goes with its engine.
    std::weak_ptr<AsyncOperation> ticket;
    bool pumping = false;
};

Hub& hub() {
    static Hub instance;
    return instance;
}

}  // namespace

NetworkReachability Network::internetReachability() noexcept { return hub().reachability; }

void Network::setInternetReachability(NetworkReachability reachability) noexcept { hub().reachability = reachability; }

void Network::setTransport(std::shared_ptr<WebTransport> transport) { hub().transport = std::move(transport); }

void Network::resetForTests() {
    forgetAll();
    Hub& h = hub();
    h.transport.reset();
    h.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    h.ticket.reset();
}

std::shared_ptr<WebTransport> Network::begin(const std::shared_ptr<WebRequest>& request) {
    Hub& h = hub();
    // Requests in flight without a pump to come belong to an engine that has gone.
    if (!h.pumping && h.ticket.expired() && !h.active.empty()) forgetAll();
    // Comes before the request joins the list, so a throw here leaves nothing new in flight.
    arm();
    std::shared_ptr<WebTransport> transport;
    if (FileTransport::isFileUrl(request->url())) {
        transport = h.files;
    } else if (h.transport) {
        transport = h.transport;
    } else {
        if (!h.curl) h.curl = std::make_shared<CurlTransport>();
        transport = h.curl;
    }
    h.active.push_back(request);
    transport->start(request->exchange_);
    return transport;
}

void Network::arm() {
    Hub& h = hub();
    if (h.pumping) return;  // the pump arms again as it ends
    // A pending ticket already brings a pump, so several sends in one frame share it; a done one
    // is spent and gets replaced.
    if (const auto ticket = h.ticket.lock(); ticket && !ticket->isDone()) return;
    const auto ticket = AsyncOperation::completingAfterFrames(1);
    ticket->addCompletedHandler([](AsyncOperation&) { pump(); });
    h.ticket = ticket;
}

void Network::pump() {
    Hub& h = hub();
    h.pumping = true;
    std::vector<WebTransport*> pumped;
    for (const auto& request : h.active) {
        WebTransport* transport = request->transport_.get();
        // Requests share transports, and each transport is pumped once: three libcurl requests and
        // one file make two pumps.
        if (transport == nullptr || std::ranges::find(pumped, transport) != pumped.end()) continue;
        pumped.push_back(transport);
        try {
            transport->pump();
        } catch (...) {
            // One transport's exception does not keep the others from being pumped.
            Debug::logException(std::current_exception());
        }
    }
    std::vector<std::shared_ptr<WebRequest>> finished;
    std::erase_if(h.active, [&finished](const auto& request) {
        if (!request->sync()) return false;
        finished.push_back(request);
        return true;
    });
    h.pumping = false;
    // Armed before the handlers run: a send from one of them could otherwise find no live ticket,
    // and begin() would forget the requests still in flight. The pumping flag must be down by now,
    // or arm() would return at once.
    if (!h.active.empty()) arm();
    // Completion handlers may send further requests.
    for (const auto& request : finished) request->deliver();
}

void Network::forgetAll() {
    Hub& h = hub();
    // The list is emptied before the first cancel, and no completion handler is told.
    for (const auto& request : std::exchange(h.active, {})) {
        if (request->transport_) request->transport_->cancel(*request->exchange_);
        request->transport_.reset();
    }
}

}  // namespace Platform
