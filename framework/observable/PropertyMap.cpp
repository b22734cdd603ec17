/*
 * Each line here pairs with an extern template line in PropertyMap.h; removing only this one can
 * leave users with unresolved symbols.
 */
#include "framework/observable/PropertyMap.h"

namespace LumEngine::observable {

template class BulkOperationSupport<std::string, Dynamic>;
template class LiveSequences<std::string, Dynamic>;
template class MutableSeq<Dynamic>;
template class MutableSeq<datastructure::Pair<std::string, Dynamic>>;
template class Map<std::string, Dynamic>;
template class MutableMap<std::string, Dynamic>;

}  // namespace LumEngine::observable
