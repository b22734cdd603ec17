#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"

namespace LumEngine::concurrent {

template <class Signature>
class Callback;

namespace detail {

// Identity of a member function bound to an object: (object, member).
struct BoundMemberKey {
    const void* object = nullptr;
    std::type_index memberType = typeid(void);
    std::vector<unsigned char> memberBytes;

    friend bool operator==(const BoundMemberKey&, const BoundMemberKey&) = default;
};

template <class M>
BoundMemberKey makeBoundMemberKey(const void* object, M member) {
    BoundMemberKey key{object, typeid(M), std::vector<unsigned char>(sizeof(M))};
    std::memcpy(key.memberBytes.data(), &member, sizeof(M));
    return key;
}

template <class R, class... Args>
struct CallbackPart {
    std::function<R(Args...)> fn;
    std::shared_ptr<const BoundMemberKey> key;  // set for bound members only

    [[nodiscard]] bool sameAs(const CallbackPart& other) const {
        if (this == &other) return true;
        return key && other.key && *key == *other.key;
    }
};

template <class T>
struct IsCallback : std::false_type {};
template <class S>
struct IsCallback<Callback<S>> : std::true_type {};

}  // namespace detail

// A nullable callable with identity. Copies compare equal; two separately
// wrapped callables do not; `bind(obj, &T::m)` compares by (object, member).
// Values combine with `+` into one that calls the parts in order (the result
// of the last part is returned) and `-` removes the last occurrence of a part
// sequence. Cheap to copy: the parts are shared and never changed.
template <class R, class... Args>
class Callback<R(Args...)> {
    using Part = detail::CallbackPart<R, Args...>;
    using Parts = std::vector<std::shared_ptr<const Part>>;

public:
    using result_type = R;

    Callback() noexcept = default;
    Callback(std::nullptr_t) noexcept {}  // NOLINT: empty callback from null

    template <class F>
        requires(!detail::IsCallback<std::remove_cvref_t<F>>::value &&
                 !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> &&
                 std::is_invocable_r_v<R, F&, Args...>)
    Callback(F&& f)  // NOLINT: implicit, like the platform's delegate conversion
    {
        if constexpr (std::is_pointer_v<std::remove_cvref_t<F>> ||
                      std::is_member_pointer_v<std::remove_cvref_t<F>>) {
            if (f == nullptr) return;
        }
        parts_ = std::make_shared<const Parts>(
            Parts{std::make_shared<const Part>(Part{std::function<R(Args...)>(std::forward<F>(f)), nullptr})});
    }

    // A member function bound to its object; equal to every other binding of
    // the same member on the same object.
    template <class T, class M>
    [[nodiscard]] static Callback bind(T* object, M member) {
        Callback c;
        auto key = std::make_shared<const detail::BoundMemberKey>(detail::makeBoundMemberKey(object, member));
        std::function<R(Args...)> fn = [object, member](Args... args) -> R {
            return std::invoke(member, object, std::forward<Args>(args)...);
        };
        c.parts_ = std::make_shared<const Parts>(Parts{std::make_shared<const Part>(Part{std::move(fn), std::move(key)})});
        return c;
    }

    [[nodiscard]] explicit operator bool() const noexcept { return parts_ != nullptr; }
    [[nodiscard]] bool empty() const noexcept { return parts_ == nullptr; }
    // Number of combined parts (0 when empty).
    [[nodiscard]] std::size_t size() const noexcept { return parts_ ? parts_->size() : 0; }

    // Calls every part in order; an exception stops the call. Throws
    // InvalidOperationException when empty.
    R operator()(Args... args) const {
        if (!parts_) throw InvalidOperationException("Invoke of an empty callback");
        const auto hold = parts_;  // a part may reassign the variable holding this value
        const std::size_t last = hold->size() - 1;
        for (std::size_t i = 0; i < last; ++i) (*hold)[i]->fn(args...);
        return (*hold)[last]->fn(std::forward<Args>(args)...);
    }
    R invoke(Args... args) const { return (*this)(std::forward<Args>(args)...); }

    [[nodiscard]] friend Callback operator+(const Callback& a, const Callback& b) {
        if (!a) return b;
        if (!b) return a;
        Parts joined(*a.parts_);
        joined.insert(joined.end(), b.parts_->begin(), b.parts_->end());
        return Callback(std::make_shared<const Parts>(std::move(joined)));
    }

    // Removes the last occurrence of b's parts (as one run); unchanged when absent.
    [[nodiscard]] friend Callback operator-(const Callback& a, const Callback& b) {
        if (!a || !b || b.size() > a.size()) return a;
        const Parts& as = *a.parts_;
        const Parts& bs = *b.parts_;
        for (std::size_t start = as.size() - bs.size() + 1; start-- > 0;) {
            bool match = true;
            for (std::size_t j = 0; j < bs.size() && match; ++j) match = as[start + j]->sameAs(*bs[j]);
            if (!match) continue;
            Parts rest(as.begin(), as.begin() + static_cast<std::ptrdiff_t>(start));
            rest.insert(rest.end(), as.begin() + static_cast<std::ptrdiff_t>(start + bs.size()), as.end());
            if (rest.empty()) return Callback();
            return Callback(std::make_shared<const Parts>(std::move(rest)));
        }
        return a;
    }

    Callback& operator+=(const Callback& other) { return *this = *this + other; }
    Callback& operator-=(const Callback& other) { return *this = *this - other; }

    [[nodiscard]] friend bool operator==(const Callback& a, const Callback& b) {
        if (a.parts_ == b.parts_) return true;
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!(*a.parts_)[i]->sameAs(*(*b.parts_)[i])) return false;
        return true;
    }
    [[nodiscard]] friend bool operator==(const Callback& a, std::nullptr_t) noexcept { return !a; }

    // Stable for equal values; for hashing callbacks held in sets.
    [[nodiscard]] std::size_t hashCode() const noexcept {
        if (!parts_) return 0;
        const Part& first = *parts_->front();
        if (first.key) return std::hash<const void*>{}(first.key->object) ^ parts_->size();
        return std::hash<const void*>{}(&first) ^ parts_->size();
    }

private:
    explicit Callback(std::shared_ptr<const Parts> parts) : parts_(std::move(parts)) {}

    std::shared_ptr<const Parts> parts_;
};

}  // namespace LumEngine::concurrent
