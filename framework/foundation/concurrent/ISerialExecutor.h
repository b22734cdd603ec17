#pragma once

#include <memory>
#include <type_traits>

#include "framework/foundation/concurrent/Procedure.h"

namespace LumEngine::concurrent {

// A queue of tasks that any thread may add to and whose owner runs them, in
// submission order, on its own thread. Executors live in std::shared_ptr: the
// callbacks made by `handleWith` keep theirs alive.
class ISerialExecutor : public std::enable_shared_from_this<ISerialExecutor> {
public:
    virtual ~ISerialExecutor() = default;

    // Adds a task; callable from any thread. Throws ArgumentNullException for
    // an empty task.
    virtual void submit(Procedure<> fn) = 0;

    // A callback whose every call submits one task that calls handler with the
    // given value; the handler itself runs when the owner runs the executor.
    template <class A>
    [[nodiscard]] Procedure<A> handleWith(Procedure<A> handler) {
        return [self = shared_from_this(), handler = std::move(handler)](A value) {
            self->submit([handler, kept = std::decay_t<A>(std::forward<A>(value))] { handler(kept); });
        };
    }

protected:
    ISerialExecutor() = default;
    ISerialExecutor(const ISerialExecutor&) = delete;
    ISerialExecutor& operator=(const ISerialExecutor&) = delete;
};

}  // namespace LumEngine::concurrent
