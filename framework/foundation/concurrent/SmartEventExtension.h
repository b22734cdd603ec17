#pragma once

#include <type_traits>
#include <utility>

#include "framework/foundation/concurrent/Event.h"
#include "framework/foundation/concurrent/RegistrationGroup.h"
#include "framework/foundation/concurrent/RegistrationMap.h"

namespace LumEngine::concurrent {

// Subscribe and file the registration in one call, for events of any arity.
struct SmartEventExtension {
    // Registers the callback and adds the registration to the group.
    template <class... Args>
    static void registerIntoGroup(Event<Args...>& event, RegistrationGroup& group,
                                  std::type_identity_t<Procedure<Args...>> callback) {
        group.addRegistration(event.register_(std::move(callback)));
    }

    // Registers the callback and files the registration under the key. When
    // the key is already present this throws InvalidArgumentException and the
    // new registration, held by nobody, lapses.
    template <class K, class Hash, class KeyEqual, class... Args>
    static void registerIntoMap(Event<Args...>& event, RegistrationMap<K, Hash, KeyEqual>& map,
                                const std::type_identity_t<K>& key,
                                std::type_identity_t<Procedure<Args...>> callback) {
        map.addRegistration(key, event.register_(std::move(callback)));
    }
};

}  // namespace LumEngine::concurrent
