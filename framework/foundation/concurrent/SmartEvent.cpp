/*
 * Provides the instantiations that the header's extern template declarations leave out elsewhere.
 */
#include "framework/foundation/concurrent/SmartEvent.h"

namespace LumEngine::concurrent {

template class detail::SmartEventCore<std::nullptr_t>;
template class SmartEvent<std::nullptr_t>;

}  // namespace LumEngine::concurrent
