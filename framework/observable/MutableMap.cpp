/*
 * Instantiates the templates that MutableMap.h declares extern; the two lists must match, or users
 * can fail to link.
 */
#include "framework/observable/MutableMap.h"

namespace LumEngine::observable {

template class BulkOperationSupport<std::string, std::int32_t>;
template class LiveSequences<std::string, std::int32_t>;
template class MutableSeq<datastructure::Pair<std::string, std::int32_t>>;
template class MutableMap<std::string, std::int32_t>;

}  // namespace LumEngine::observable
