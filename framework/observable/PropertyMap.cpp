#include "framework/observable/PropertyMap.h"

namespace LumEngine::concurrent {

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

namespace LumEngine::observable {

template class BulkOperationSupport<std::string, Dynamic>;
template class LiveSequences<std::string, Dynamic>;
template class MutableSeq<Dynamic>;
template class MutableSeq<datastructure::Pair<std::string, Dynamic>>;
template class Map<std::string, Dynamic>;
template class MutableMap<std::string, Dynamic>;

}  // namespace LumEngine::observable
