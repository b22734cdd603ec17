/*
 * Instantiates the same event shapes for property maps as sequence elements, keyed by std::int32_t
 * instead of by property name. The elements are shared pointers, so an event carries a reference
 * to a map and not its contents.
 */
#include "framework/observable/ObservablePropertyMaps.h"

namespace LumEngine::concurrent {

template class detail::SmartEventCore<const detail::PooledPair<std::int32_t, observable::PropertyMapPtr>*>;
template class detail::SmartEventCore<
    const detail::PooledTriplet<std::int32_t, observable::PropertyMapPtr, observable::PropertyMapPtr>*>;
template class detail::SmartEventCore<observable::ChangeListPtr<std::int32_t, observable::PropertyMapPtr>>;
template class SmartEvent<const detail::PooledPair<std::int32_t, observable::PropertyMapPtr>*>;
template class SmartEvent<
    const detail::PooledTriplet<std::int32_t, observable::PropertyMapPtr, observable::PropertyMapPtr>*>;
template class detail::PooledArgumentEvent<detail::PooledPair<std::int32_t, observable::PropertyMapPtr>, std::int32_t,
                                           observable::PropertyMapPtr>;
// The key and value types appear twice, inside the triplet and again after it, so a change of
// either type touches both places.
template class detail::PooledArgumentEvent<
    detail::PooledTriplet<std::int32_t, observable::PropertyMapPtr, observable::PropertyMapPtr>, std::int32_t,
    observable::PropertyMapPtr, observable::PropertyMapPtr>;
template class SmartEvent<std::int32_t, observable::PropertyMapPtr>;
template class SmartEvent<std::int32_t, observable::PropertyMapPtr, observable::PropertyMapPtr>;
template class SmartEvent<observable::ChangeListPtr<std::int32_t, observable::PropertyMapPtr>>;

}  // namespace LumEngine::concurrent

namespace LumEngine::observable {

// An explicit instantiation has to stand in a namespace enclosing its template, hence this second
// block. A RangeImpl over PropertyMapPtr holds this type as its bulkOp_.
template class BulkOperationSupport<std::int32_t, PropertyMapPtr>;

}  // namespace LumEngine::observable
