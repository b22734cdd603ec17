#pragma once

#include <atomic>
#include <typeindex>
#include <typeinfo>

namespace LumEngine::concurrent {

// The result types whose unhandled rejections are not logged.
class PromiseLogging {
public:
    PromiseLogging() = delete;

    template <class T>
    static void mute() {
        mute(typeid(T));
    }
    static void mute(std::type_index type);
    [[nodiscard]] static bool isMuted(std::type_index type);
    // Empties the set (tests start fresh; a type's cached answer stays).
    static void resetForTests();
};

// Whether unhandled rejections of T are silent. Looked up once, at the first
// unhandled rejection of T, then cached for the rest of the program.
template <class T>
[[nodiscard]] bool mutedReject() {
    static std::atomic<int> cached{-1};
    int answer = cached.load(std::memory_order_acquire);
    if (answer < 0) {
        answer = PromiseLogging::isMuted(typeid(T)) ? 1 : 0;
        cached.store(answer, std::memory_order_release);
    }
    return answer == 1;
}

}  // namespace LumEngine::concurrent
