/*
 * Keeps one mutex-guarded set of muted types for the whole program. mutedReject reads it once per
 * type and caches the answer, so a mute takes effect only if it comes before that first lookup.
 */
#include "framework/foundation/concurrent/PromiseLogging.h"

#include <mutex>
#include <unordered_set>

#include "framework/foundation/NoDestructor.h"

namespace LumEngine::concurrent {

namespace {

struct MutedTypes {
    std::mutex mutex;
    std::unordered_set<std::type_index> types;
};

MutedTypes& mutedTypes() {
    static NoDestructor<MutedTypes> instance;
    return *instance;
}

}  // namespace

void PromiseLogging::mute(std::type_index type) {
    const std::scoped_lock lock(mutedTypes().mutex);
    mutedTypes().types.insert(type);
}

bool PromiseLogging::isMuted(std::type_index type) {
    const std::scoped_lock lock(mutedTypes().mutex);
    return mutedTypes().types.contains(type);
}

void PromiseLogging::resetForTests() {
    // Answers already cached by mutedReject are out of reach here.
    const std::scoped_lock lock(mutedTypes().mutex);
    mutedTypes().types.clear();
}

}  // namespace LumEngine::concurrent
