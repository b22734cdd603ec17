#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "framework/foundation/Dynamic.h"
#include "framework/foundation/StringExtensionMethods.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/observable/LumNamespace.h"
#include "framework/observable/MappedSeq.h"
#include "framework/observable/PropertyMap.h"
#include "framework/observable/Seq.h"

// Every list the UI shows is a sequence of property maps: the code of its
// events is made once, in PropertyMapSeqs.cpp.
namespace LumEngine::concurrent {
extern template class detail::SmartEventCore<const detail::PooledPair<std::int32_t, observable::PropertyMapPtr>*>;
extern template class detail::SmartEventCore<
    const detail::PooledTriplet<std::int32_t, observable::PropertyMapPtr, observable::PropertyMapPtr>*>;
extern template class detail::SmartEventCore<observable::ChangeListPtr<std::int32_t, observable::PropertyMapPtr>>;
extern template class SmartEvent<const detail::PooledPair<std::int32_t, observable::PropertyMapPtr>*>;
extern template class SmartEvent<
    const detail::PooledTriplet<std::int32_t, observable::PropertyMapPtr, observable::PropertyMapPtr>*>;
extern template class detail::PooledArgumentEvent<detail::PooledPair<std::int32_t, observable::PropertyMapPtr>,
                                                  std::int32_t, observable::PropertyMapPtr>;
extern template class detail::PooledArgumentEvent<
    detail::PooledTriplet<std::int32_t, observable::PropertyMapPtr, observable::PropertyMapPtr>, std::int32_t,
    observable::PropertyMapPtr, observable::PropertyMapPtr>;
extern template class SmartEvent<std::int32_t, observable::PropertyMapPtr>;
extern template class SmartEvent<std::int32_t, observable::PropertyMapPtr, observable::PropertyMapPtr>;
extern template class SmartEvent<observable::ChangeListPtr<std::int32_t, observable::PropertyMapPtr>>;
}  // namespace LumEngine::concurrent

namespace LumEngine::observable {

extern template class BulkOperationSupport<std::int32_t, PropertyMapPtr>;

namespace detail {

// A sequence (list, view or interface) of shared property maps of any model type.
template <class S>
concept PropertyMapSeq = std::derived_from<S, Seq<typename S::value_type>> && requires {
    typename S::value_type::element_type;
    requires std::derived_from<typename S::value_type::element_type, PropertyMap>;
    requires std::same_as<typename S::value_type, std::shared_ptr<typename S::value_type::element_type>>;
};

// namespaces followed by the separator; an absent or empty one gives ".".
[[nodiscard]] std::string resolvePrefix(TextOrNull namespaces);

}  // namespace detail

namespace Observable {

// The process-wide number of the next registration entry ("_reg" + N). 64
// bits, so a long session never wraps it. Main thread only.
[[nodiscard]] std::int64_t& registrationCount() noexcept;

// Mounts subMap into map under namespaces: copies every entry of subMap to
// map under namespaces + "." + key (unprefixed when namespaces is absent or
// empty), firing through map, then keeps the copy in step with every later
// change of subMap (one single write to map per change, also for a batch).
// Writes one registration entry "_reg" + N into map, which owns the mounting:
// removing it (or clearing map) ends it. The mounting keeps subMap alive and
// holds map weakly. Returns the detach procedure: it ends the mounting,
// removes the registration entry (a second run fails there with
// KeyNotFoundException) and every key subMap holds at that moment.
// Throws ArgumentNullException for an absent map, and InvalidArgumentException,
// changing nothing, when map is subMap or is mounted (at any depth) below it.
[[nodiscard]] concurrent::Procedure<> attachSubMap(const MutablePropertyMapPtr& map, const PropertyMapPtr& subMap,
                                                    TextOrNull namespaces = std::nullopt);

// One-time copy of every entry of embed into map under namespaces + "."
// (just "." when namespaces is absent or empty); no subscription.
void embedMap(MutablePropertyMap& map, const PropertyMap& embed, TextOrNull namespaces);

// Writes value into map under namespaces + "." + key.
void embedProperty(MutablePropertyMap& map, const std::string& key, Dynamic value, TextOrNull namespaces);

// A view of s whose values are its item models seen as property maps, in
// step with s. Every call builds a new view.
template <detail::PropertyMapSeq S>
[[nodiscard]] SeqPtr<PropertyMapPtr> toUISeq(const std::shared_ptr<S>& s) {
    using Element = typename S::value_type;
    return MappedSeq<Element, PropertyMapPtr>::create(
        s, typename MappedSeq<Element, PropertyMapPtr>::MapFn(
               [](std::int32_t, const Element& model) -> PropertyMapPtr { return model; }));
}

// Publishes seq as one list property: self[listPropertyName] = toUISeq(seq),
// through the indexer. A later call with another sequence replaces it.
template <detail::PropertyMapSeq S>
void attachSeq(MutablePropertyMap& self, const std::string& listPropertyName, const std::shared_ptr<S>& seq) {
    self.set(listPropertyName, Dynamic(toUISeq(seq)));
}
// The same under namespaces + "." + listPropertyName.
template <detail::PropertyMapSeq S>
void attachSeq(MutablePropertyMap& self, const std::string& listPropertyName, const std::shared_ptr<S>& seq,
               TextOrNull namespaces) {
    self.set(detail::resolvePrefix(namespaces) + listPropertyName, Dynamic(toUISeq(seq)));
}

}  // namespace Observable

}  // namespace LumEngine::observable
