#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/foundation/NoDestructor.h"
#include "framework/foundation/concurrent/RegistrationHelper.h"
#include "framework/foundation/concurrent/RegistrationImpl.h"

namespace LumEngine {

// Per argument type, registrations filed under weak references to their
// owners; `purge` drops the entries whose owner is gone. The first use of a
// type hooks its purge into `RegistrationHelper`. Main thread only.
template <class A>
class RegistrationCache {
public:
    // The cache of type A, made on first use and kept for the rest of the program.
    [[nodiscard]] static RegistrationCache& instance() {
        static NoDestructor<RegistrationCache> cache;
        return *cache;
    }

    // Removes the entries whose weak reference has expired.
    void purge() {
        std::vector<std::weak_ptr<void>> expired;
        for (const auto& [key, registration] : weakRefCache) {
            if (key.expired()) expired.push_back(key);
        }
        for (const auto& key : expired) weakRefCache.erase(key);
    }

private:
    RegistrationCache() { RegistrationHelper::instance().onPurge += [this] { purge(); }; }
    template <class T>
    friend class NoDestructor;

    // Keyed by owner identity, which stays comparable after the owner is gone.
    std::map<std::weak_ptr<void>, std::shared_ptr<concurrent::RegistrationImpl<A>>, std::owner_less<>> weakRefCache;
};

}  // namespace LumEngine
