#pragma once

#include <memory>
#include <string>

#include "framework/foundation/Dynamic.h"
#include "framework/observable/Map.h"
#include "framework/observable/MutableMap.h"

namespace LumEngine::observable {

// The models the UI binding shows: maps from property names to dynamic values.
using PropertyMap = Map<std::string, Dynamic>;
using PropertyMapPtr = std::shared_ptr<PropertyMap>;
using MutablePropertyMap = MutableMap<std::string, Dynamic>;
using MutablePropertyMapPtr = std::shared_ptr<MutablePropertyMap>;

}  // namespace LumEngine::observable

// The property map is the model of nearly every widget, so nearly every unit
// uses it: its code and that of its parts is made once, in PropertyMap.cpp.
namespace LumEngine::concurrent {
extern template class detail::SmartEventCore<const detail::PooledPair<std::string, Dynamic>*>;
extern template class detail::SmartEventCore<const detail::PooledTriplet<std::string, Dynamic, Dynamic>*>;
extern template class detail::SmartEventCore<observable::ChangeListPtr<std::string, Dynamic>>;
extern template class SmartEvent<const detail::PooledPair<std::string, Dynamic>*>;
extern template class SmartEvent<const detail::PooledTriplet<std::string, Dynamic, Dynamic>*>;
extern template class detail::PooledArgumentEvent<detail::PooledPair<std::string, Dynamic>, std::string, Dynamic>;
extern template class detail::PooledArgumentEvent<detail::PooledTriplet<std::string, Dynamic, Dynamic>, std::string,
                                                  Dynamic, Dynamic>;
extern template class SmartEvent<std::string, Dynamic>;
extern template class SmartEvent<std::string, Dynamic, Dynamic>;
extern template class SmartEvent<observable::ChangeListPtr<std::string, Dynamic>>;
}  // namespace LumEngine::concurrent

namespace LumEngine::observable {

extern template class BulkOperationSupport<std::string, Dynamic>;
extern template class LiveSequences<std::string, Dynamic>;
extern template class MutableSeq<Dynamic>;
extern template class MutableSeq<datastructure::Pair<std::string, Dynamic>>;
extern template class Map<std::string, Dynamic>;
extern template class MutableMap<std::string, Dynamic>;

}  // namespace LumEngine::observable
