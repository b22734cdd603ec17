/*
 * Emits the integer and text list code once; each instantiation here must match an `extern
 * template` in the header.
 */
#include "framework/observable/MutableSeq.h"

namespace LumEngine::observable {

template class BulkOperationSupport<std::int32_t, std::int32_t>;
template class BulkOperationSupport<std::int32_t, std::string>;
template class MutableSeq<std::int32_t>;
template class MutableSeq<std::string>;

}  // namespace LumEngine::observable
