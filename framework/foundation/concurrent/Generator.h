/*
 * Lets an owner push values into one shared stream, either typed or wrapped in std::any. The
 * untyped path checks the value first and then joins the typed push, so both deliver the same way.
 * A consumer's shared pointer can keep the stream alive after the generator is gone.
 */
#pragma once

#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/TypeName.h"
#include "framework/foundation/concurrent/EventStream.h"
#include "framework/foundation/concurrent/EventStreamImpl.h"
#include "framework/foundation/concurrent/IGenerator.h"

namespace LumEngine::concurrent {

// The producer side of a push stream: the owner pushes, consumers see only
// `stream()`.
template <class T>
class Generator final : public IGenerator {
public:
    using EventStreamImpl = concurrent::EventStreamImpl<T>;

    Generator() : _stream(std::make_shared<EventStreamImpl>()) {}
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;

    // The stream; the same one on every call.
    [[nodiscard]] std::shared_ptr<EventStream<T>> stream() const { return _stream; }

    // Delivers the value to the stream's handlers now.
    void push(T value) { _stream->push(std::move(value)); }

    void pushUnsafe(const std::any& value) override {
        if (!value.has_value()) {
            // Decided at compile time, so a T without a default constructor still compiles and
            // throws instead; with T = int, an empty value pushes 0.
            if constexpr (std::is_default_constructible_v<T>) {
                return push(T{});
            } else {
                throw InvalidCastException("An empty value cannot be pushed into a stream of " + typeName<T>());
            }
        }
        // The pointer form gives null on a mismatch, and only the exact type matches: an int is
        // refused by a stream of float.
        const T* typed = std::any_cast<T>(&value);
        if (typed == nullptr) {
            throw InvalidCastException("A value of type " + LumEngine::detail::demangle(value.type().name()) +
                                       " cannot be pushed into a stream of " + typeName<T>());
        }
        push(*typed);
    }

    void dispose() override { _stream->dispose(); }

private:
    const std::shared_ptr<EventStreamImpl> _stream;
};

}  // namespace LumEngine::concurrent
