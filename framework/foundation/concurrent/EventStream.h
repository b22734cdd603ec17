#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Function.h"
#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/foundation/concurrent/Validation.h"

namespace LumEngine::concurrent {

template <class A>
class EventStreamImpl;
template <class T>
class Generator;

// Detaches the handler that `EventStream::handleWithFilter` attached.
using UnsubscribeAction = Procedure<>;

// The consumer side of a push stream: values reach the handlers at the moment
// they are pushed; nothing is stored or replayed. Strong handlers (`handle`)
// stay until `unhandle`; weak ones (`handleWeak`) as long as the caller keeps
// their registration. Operators derive streams that live as long as their
// source. One thread.
template <class A>
class EventStream {
    static_assert(!std::is_reference_v<A>, "a stream carries values");

public:
    using value_type = A;

    virtual ~EventStream() = default;

    // Adds a strong handler behind the others.
    virtual void handle(Procedure<A> handler) = 0;
    // Adds a weak handler; it runs before the strong ones while the caller
    // keeps the registration.
    [[nodiscard]] virtual RegistrationPtr handleWeak(Procedure<A> handler) = 0;
    // Removes the last added strong handler equal to this one; weak handlers
    // are not touched.
    virtual void unhandle(const Procedure<A>& handler) = 0;

    // A stream of fn(value) for each value.
    template <class F>
    [[nodiscard]] auto map(F fn) -> std::shared_ptr<EventStream<std::remove_cvref_t<std::invoke_result_t<F&, A&>>>> {
        using B = std::remove_cvref_t<std::invoke_result_t<F&, A&>>;
        auto next = std::make_shared<EventStreamImpl<B>>();
        handle([next, fn = std::move(fn)](A value) mutable { next->push(fn(value)); });
        return next;
    }

    // A stream of what the streams or futures fn returns deliver: each value
    // attaches the new stream to the stream fn(value), or to the success of
    // the future fn(value) (failed futures deliver nothing).
    template <class F>
    [[nodiscard]] auto flatmap(F fn) {
        using R = std::remove_cvref_t<std::invoke_result_t<F&, A&>>;
        if constexpr (requires { typename R::element_type; }) {
            using B = typename R::element_type::value_type;
            auto next = std::make_shared<EventStreamImpl<B>>();
            handle([next, fn = std::move(fn)](A value) mutable {
                const R inner = fn(value);
                if (!inner) throw ArgumentNullException("flatmap function returned no stream");
                inner->handle([next](B b) { next->push(std::move(b)); });
            });
            return std::shared_ptr<EventStream<B>>(next);
        } else {
            using B = typename R::value_type;
            auto next = std::make_shared<EventStreamImpl<B>>();
            handle([next, fn = std::move(fn)](A value) mutable {
                fn(value).onSuccess([next](const B& b) { next->push(b); });
            });
            return std::shared_ptr<EventStream<B>>(next);
        }
    }

    // A stream of the values for which the condition holds.
    [[nodiscard]] std::shared_ptr<EventStream<A>> filter(Function<A, bool> condition) {
        auto next = std::make_shared<EventStreamImpl<A>>();
        handle([next, condition = std::move(condition)](A value) {
            if (condition(value)) next->push(std::move(value));
        });
        return next;
    }

    // Attaches a strong handler that runs for the values meeting the
    // condition; the result detaches exactly that handler.
    [[nodiscard]] static UnsubscribeAction handleWithFilter(const std::shared_ptr<EventStream>& stream,
                                                            Function<A, bool> condition, Procedure<A> handler) {
        requireStream(stream);
        const Procedure<A> conditional = onlyWhen(std::move(condition), std::move(handler));
        stream->handle(conditional);
        return [weak = std::weak_ptr<EventStream>(stream), conditional] {
            if (const auto held = weak.lock()) held->unhandle(conditional);
        };
    }

    // As handleWithFilter, through a weak handler.
    [[nodiscard]] static RegistrationPtr handleWeakWithFilter(const std::shared_ptr<EventStream>& stream,
                                                              Function<A, bool> condition, Procedure<A> handler) {
        requireStream(stream);
        return stream->handleWeak(onlyWhen(std::move(condition), std::move(handler)));
    }

    // A stream that delivers each value of the stream, then calls cleanUp with
    // it (not when one of its handlers threw).
    [[nodiscard]] static std::shared_ptr<EventStream> withCleanUp(const std::shared_ptr<EventStream>& stream,
                                                                  Procedure<A> cleanUp) {
        requireStream(stream);
        auto generator = std::make_shared<Generator<A>>();
        stream->handle([generator, cleanUp = std::move(cleanUp)](A value) {
            generator->push(value);
            cleanUp(std::move(value));
        });
        return generator->stream();
    }

    // One stream of the values of all the streams, in the order they are pushed.
    template <class Base>
        requires std::is_convertible_v<A, Base>
    [[nodiscard]] static std::shared_ptr<EventStream<Base>> join(
        const std::shared_ptr<EventStream>& stream, const std::vector<std::shared_ptr<EventStream<Base>>>& others) {
        requireStream(stream);
        for (const auto& other : others) EventStream<Base>::requireStream(other);
        auto generator = std::make_shared<Generator<Base>>();
        stream->handle([generator](A value) { generator->push(Base(std::move(value))); });
        for (const auto& other : others) other->handle([generator](Base value) { generator->push(std::move(value)); });
        return generator->stream();
    }

    // A future of the first value pushed after the call; the waiting handler
    // leaves the stream once the future completes. Until a value arrives the
    // wait holds itself, however long that is.
    [[nodiscard]] static Future<A> awaitMessage(const std::shared_ptr<EventStream>& stream) {
        requireStream(stream);
        const Promise<A> promise;
        const Procedure<A> waiter = resolving(promise);
        promise.future().onComplete([weak = std::weak_ptr<EventStream>(stream), waiter](const Validation<A>&) {
            if (const auto held = weak.lock()) held->unhandle(waiter);
        });
        stream->handle(waiter);
        return promise.future();
    }

    // As awaitMessage, failed when no value came within timeout seconds. The
    // time-out fails only the returned future: the wait goes on until a value.
    [[nodiscard]] static Future<A> awaitMessage(const std::shared_ptr<EventStream>& stream, float timeout) {
        return Futures::rejectAfter(awaitMessage(stream), timeout);
    }

    // A future of the first value pushed after the call that meets the condition.
    [[nodiscard]] static Future<A> awaitMessageWithFilter(const std::shared_ptr<EventStream>& stream,
                                                          Function<A, bool> condition) {
        const Promise<A> promise;
        const UnsubscribeAction unsubscribe = handleWithFilter(stream, std::move(condition), resolving(promise));
        promise.future().onComplete([unsubscribe](const Validation<A>&) { unsubscribe(); });
        return promise.future();
    }

    // As awaitMessageWithFilter, failed when no such value came within timeout seconds.
    [[nodiscard]] static Future<A> awaitMessageWithFilter(const std::shared_ptr<EventStream>& stream,
                                                          Function<A, bool> condition, float timeout) {
        return Futures::rejectAfter(awaitMessageWithFilter(stream, std::move(condition)), timeout);
    }

    static void requireStream(const std::shared_ptr<EventStream>& stream) {
        if (!stream) throw ArgumentNullException("stream");
    }

protected:
    EventStream() = default;
    EventStream(const EventStream&) = default;
    EventStream& operator=(const EventStream&) = default;

private:
    static Procedure<A> onlyWhen(Function<A, bool> condition, Procedure<A> handler) {
        return [condition = std::move(condition), handler = std::move(handler)](A value) {
            if (condition(value)) handler(std::move(value));
        };
    }

    static Procedure<A> resolving(const Promise<A>& promise) {
        return [promise](A value) {
            if (!promise.isCompleted()) promise.resolve(std::move(value));
        };
    }
};

}  // namespace LumEngine::concurrent

// The streams the operators make.
#include "framework/foundation/concurrent/Generator.h"
