#pragma once

#include <new>
#include <utility>

namespace LumEngine {

// Holds a T that is built on first use and never destroyed, so per-type and
// process-wide state stays valid through static destruction.
template <class T>
class NoDestructor {
public:
    template <class... Args>
    explicit NoDestructor(Args&&... args) {
        ::new (static_cast<void*>(storage_)) T(std::forward<Args>(args)...);
    }
    NoDestructor(const NoDestructor&) = delete;
    NoDestructor& operator=(const NoDestructor&) = delete;
    ~NoDestructor() = default;  // intentionally leaves the T alive

    [[nodiscard]] T& get() noexcept { return *std::launder(reinterpret_cast<T*>(storage_)); }
    [[nodiscard]] const T& get() const noexcept { return *std::launder(reinterpret_cast<const T*>(storage_)); }
    T* operator->() noexcept { return &get(); }
    T& operator*() noexcept { return get(); }

private:
    alignas(T) unsigned char storage_[sizeof(T)];
};

}  // namespace LumEngine
