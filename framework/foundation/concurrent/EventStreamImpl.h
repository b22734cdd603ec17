#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/EventStream.h"
#include "framework/foundation/concurrent/IEventStream.h"
#include "framework/foundation/concurrent/KeyValuePairCV.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/foundation/concurrent/SmartEvent.h"

namespace LumEngine::concurrent {

// The stream a generator pushes into, and every stream an operator derives.
template <class A>
class EventStreamImpl final : public EventStream<A>, public IEventStream {
public:
    EventStreamImpl() = default;
    EventStreamImpl(const EventStreamImpl&) = delete;
    EventStreamImpl& operator=(const EventStreamImpl&) = delete;

    // Delivers the value to the weak handlers (with the event's deferral and
    // gathering of exceptions), then to the strong ones in the order they were
    // added. An exception of the weak handlers keeps it from the strong ones;
    // a strong handler's exception stops those behind it. A push from inside
    // a strong handler is delivered at once.
    void push(A value) {
        if (const auto weakHandlers = smartEvent) weakHandlers->fire(value);
        if (const Procedure<A> strongHandlers = source) strongHandlers(std::move(value));
    }

    void handle(Procedure<A> handler) override { source += handler; }

    [[nodiscard]] RegistrationPtr handleWeak(Procedure<A> handler) override {
        if (!smartEvent) smartEvent = std::make_shared<SmartEvent<A>>();
        return smartEvent->register_(std::move(handler));
    }

    void unhandle(const Procedure<A>& handler) override { source -= handler; }

    // Drops every strong handler and the weak-handler event. Weak registrations
    // handed out before are not ended but receive nothing more; handlers may
    // be attached again.
    void dispose() override {
        source = {};
        smartEvent.reset();
    }

    // A stream of the values in arrays of exactly size values; a partly filled
    // array waits. Throws ArgumentOutOfRangeException for a size below 1.
    [[nodiscard]] std::shared_ptr<EventStream<std::vector<A>>> grouped(std::int32_t size) {
        if (size < 1) throw ArgumentOutOfRangeException("grouped needs a size of at least 1");
        const auto length = static_cast<std::size_t>(size);
        auto next = std::make_shared<EventStreamImpl<std::vector<A>>>();
        auto filling = std::make_shared<std::vector<A>>();
        filling->reserve(length);
        handle([next, filling, length](A value) {
            filling->push_back(std::move(value));
            if (filling->size() < length) return;
            std::vector<A> full = std::exchange(*filling, {});
            filling->reserve(length);
            next->push(std::move(full));
        });
        return next;
    }

    // A stream announcing one sub-stream per key of the classifier, before the
    // sub-stream's first value, so a handler attached while handling the
    // announcement receives that value.
    template <class F>
    [[nodiscard]] auto groupBy(F classifier) {
        using K = std::remove_cvref_t<std::invoke_result_t<F&, A&>>;
        using SubStream = std::shared_ptr<EventStream<A>>;
        using Announcement = std::shared_ptr<KeyValuePairCV<K, SubStream>>;
        auto next = std::make_shared<EventStreamImpl<Announcement>>();
        auto groups = std::make_shared<std::unordered_map<K, std::shared_ptr<EventStreamImpl<A>>>>();
        handle([next, groups, classifier = std::move(classifier)](A value) mutable {
            K key = classifier(value);
            std::shared_ptr<EventStreamImpl<A>> group;
            if (const auto found = groups->find(key); found != groups->end()) {
                group = found->second;
            } else {
                group = std::make_shared<EventStreamImpl<A>>();
                groups->emplace(key, group);
                next->push(std::make_shared<KeyValuePairImpl<K, SubStream>>(std::move(key), SubStream(group)));
            }
            group->push(std::move(value));
        });
        return std::shared_ptr<EventStream<Announcement>>(next);
    }

private:
    Procedure<A> source;                        // strong handlers, in the order added
    std::shared_ptr<SmartEvent<A>> smartEvent;  // weak handlers; made by the first handleWeak
};

}  // namespace LumEngine::concurrent
