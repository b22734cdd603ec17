/*
 * Instantiates the event templates in three argument shapes: a key with one value, a key with two
 * values, and a change list.
 */
#include "framework/observable/PropertyMap.h"

// The property map's events, compiled apart from its containers so that neither unit is long.

namespace LumEngine::concurrent {

// Instantiating a class explicitly covers its own members, not those of its bases or of other
// templates it uses, so each layer has its own line.
template class detail::SmartEventCore<const detail::PooledPair<std::string, Dynamic>*>;
template class detail::SmartEventCore<const detail::PooledTriplet<std::string, Dynamic, Dynamic>*>;
template class detail::SmartEventCore<observable::ChangeListPtr<std::string, Dynamic>>;
template class SmartEvent<const detail::PooledPair<std::string, Dynamic>*>;
template class SmartEvent<const detail::PooledTriplet<std::string, Dynamic, Dynamic>*>;
template class detail::PooledArgumentEvent<detail::PooledPair<std::string, Dynamic>, std::string, Dynamic>;
template class detail::PooledArgumentEvent<detail::PooledTriplet<std::string, Dynamic, Dynamic>, std::string,
                                           Dynamic, Dynamic>;
template class SmartEvent<std::string, Dynamic>;
template class SmartEvent<std::string, Dynamic, Dynamic>;
template class SmartEvent<observable::ChangeListPtr<std::string, Dynamic>>;

}  // namespace LumEngine::concurrent
