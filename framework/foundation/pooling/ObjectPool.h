#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Function.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/pooling/IObjectPool.h"

namespace LumEngine::pooling {

// A stack of idle objects described by four callbacks: how to make one, what
// to do to one that comes back (deactivate), to one that is taken (activate)
// and to an idle one when the pool is emptied. Unbounded: `push` always
// stores, `pop` always yields. The pool owns its idle objects; a taken object
// belongs to the taker until it is pushed back, at most once per take (a
// debug build asserts this; a release build does not check). For one thread.
//
// The constructors that take an initial size preload with this class's own
// `create` and `push`: a derived pool that overrides either starts from the
// default constructor, sets the callbacks and preloads in its own constructor.
template <class T>
class ObjectPool : public IObjectPool<T> {
public:
    using CreateFn = concurrent::Function<std::shared_ptr<T>>;
    using Action = concurrent::Procedure<T&>;

    // No callbacks and no preload; for derived pools that set them themselves.
    ObjectPool() = default;
    // Callbacks that do nothing besides `createFn`; no preload.
    explicit ObjectPool(CreateFn createFn) : ObjectPool(std::move(createFn), nothing(), nothing(), nothing(), 0) {}
    ObjectPool(CreateFn createFn, Action onPoolDispose, std::int32_t initSize)
        : ObjectPool(std::move(createFn), nothing(), nothing(), std::move(onPoolDispose), initSize) {}
    ObjectPool(CreateFn createFn, Action deactivateFn, Action activateFn, Action onPoolDispose, std::int32_t initSize)
        : createFn(std::move(createFn)),
          deactivateFn(std::move(deactivateFn)),
          activateFn(std::move(activateFn)),
          onPoolDispose(std::move(onPoolDispose)) {
        preload(initSize);
    }
    ~ObjectPool() override = default;

    // Runs the deactivate callback on obj and stores it. Null is ignored. A
    // throwing callback is logged to the exception sink and obj is dropped.
    void push(std::shared_ptr<T> obj) override {
        if (!obj) return;
        assert((doubleReturnReported || !isIdle(*obj)) && "object pushed to its pool twice");
        try {
            deactivateFn(*obj);
            pool.push_back(std::move(obj));
        } catch (...) {
            LogUtil::logException(std::current_exception());
        }
    }

    // The most recently pushed idle object, or a new one (counted in
    // `generatedNum`), after the activate callback ran on it. Exceptions of
    // the callbacks go to the caller; a creation stays counted.
    [[nodiscard]] std::shared_ptr<T> pop() override {
        std::shared_ptr<T> obj;
        if (pool.empty()) {
            obj = create();
            ++generatedNum_;
        } else {
            obj = std::move(pool.back());
            pool.pop_back();
        }
        if (obj) activateFn(*obj);
        return obj;
    }

    // Makes objects until the pool has made `size` in all (handed-out ones
    // count), pushing each; `customAction`, when present, runs on each new
    // object before its push.
    void preload(std::int32_t size) final { preload(size, nullptr); }
    virtual void preload(std::int32_t size, Action customAction) {
        if (generatedNum_ >= size) return;
        for (std::int32_t i = generatedNum_; i < size; ++i) {
            std::shared_ptr<T> obj = create();
            if (obj && customAction) customAction(*obj);
            push(std::move(obj));
        }
        generatedNum_ = size;
    }

    void pushUnsafe(PoolObjectRef obj) final {
        if (std::shared_ptr<T> typed = obj.template as<T>()) push(std::move(typed));
    }
    [[nodiscard]] PoolObjectRef popUnsafe() final { return PoolObjectRef(pop()); }

    // One new object from `createFn`. Throws InvalidOperationException when
    // there is no create function (also after `dispose`) or it yields null.
    [[nodiscard]] virtual std::shared_ptr<T> create() {
        if (!createFn) throw InvalidOperationException("Object pool has no create function");
        std::shared_ptr<T> obj = createFn();
        if (!obj) throw InvalidOperationException("Object pool create function returned null");
        return obj;
    }

    // Passes every idle object to `onPoolDispose`, most recently pushed first,
    // and forgets what was made. Handed-out objects are not touched. If the
    // callback throws, the objects passed so far are gone, the rest stay idle
    // and the made count stays.
    virtual void flush() {
        while (!pool.empty()) {
            std::shared_ptr<T> obj = std::move(pool.back());
            pool.pop_back();
            onPoolDispose(*obj);
        }
        generatedNum_ = 0;
    }

    // Passes every idle object to `onPoolDispose`, then releases them and the
    // callbacks; `generatedNum` becomes -1 and the pool must not be used
    // again. If the callback throws, the pool is left as it was.
    virtual void dispose() {
        for (auto it = pool.rbegin(); it != pool.rend(); ++it) onPoolDispose(**it);
        std::vector<std::shared_ptr<T>>().swap(pool);
        generatedNum_ = -1;
        createFn = nullptr;
        deactivateFn = nullptr;
        activateFn = nullptr;
        onPoolDispose = nullptr;
    }

    // The number of idle objects.
    [[nodiscard]] std::int32_t count() const noexcept { return static_cast<std::int32_t>(pool.size()); }
    // The number of objects the pool counts as made: 0 when new or flushed,
    // -1 after `dispose`.
    [[nodiscard]] std::int32_t generatedNum() const noexcept { return generatedNum_; }

protected:
    [[nodiscard]] static Action nothing() {
        return [](T&) {};
    }

    // Whether obj lies idle in this pool (a linear scan; for debug checks).
    [[nodiscard]] bool isIdle(const T& obj) const {
        return std::any_of(pool.begin(), pool.end(),
                           [&obj](const std::shared_ptr<T>& idle) { return idle.get() == &obj; });
    }

    std::vector<std::shared_ptr<T>> pool;  // the idle objects; the back is popped first
    std::int32_t generatedNum_ = 0;
    CreateFn createFn;
    Action deactivateFn;
    Action activateFn;
    Action onPoolDispose;
    // Set by a pool that reports a double return itself and lets it through.
    bool doubleReturnReported = false;
};

}  // namespace LumEngine::pooling
