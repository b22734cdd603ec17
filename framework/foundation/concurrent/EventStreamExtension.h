#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "framework/foundation/concurrent/EventStream.h"
#include "framework/foundation/concurrent/RegistrationGroup.h"
#include "framework/foundation/concurrent/RegistrationGroupMap.h"

namespace LumEngine {

// Attach a weak handler to a stream and file its registration in one call.
struct EventStreamExtension {
    // Adds the registration of stream->handleWeak(handler) to the group.
    template <class A>
    static void registerIntoGroup(const std::shared_ptr<concurrent::EventStream<A>>& stream,
                                  concurrent::RegistrationGroup& group,
                                  std::type_identity_t<concurrent::Procedure<A>> handler) {
        concurrent::EventStream<A>::requireStream(stream);
        group.addRegistration(stream->handleWeak(std::move(handler)));
    }

    // Adds the registration of a weak handler run for the values meeting the
    // condition to the group.
    template <class A>
    static void registerIntoGroup(const std::shared_ptr<concurrent::EventStream<A>>& stream,
                                  concurrent::RegistrationGroup& group,
                                  std::type_identity_t<concurrent::Function<A, bool>> condition,
                                  std::type_identity_t<concurrent::Procedure<A>> handler) {
        group.addRegistration(
            concurrent::EventStream<A>::handleWeakWithFilter(stream, std::move(condition), std::move(handler)));
    }

    // Adds the registration of stream->handleWeak(handler) to the key's group.
    template <class A, class K, class Hash, class KeyEqual>
    static void registerIntoGroupMap(const std::shared_ptr<concurrent::EventStream<A>>& stream,
                                     concurrent::RegistrationGroupMap<K, Hash, KeyEqual>& map,
                                     const std::type_identity_t<K>& key,
                                     std::type_identity_t<concurrent::Procedure<A>> handler) {
        concurrent::EventStream<A>::requireStream(stream);
        map.addRegistration(key, stream->handleWeak(std::move(handler)));
    }
};

}  // namespace LumEngine
