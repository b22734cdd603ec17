#pragma once

#include "framework/foundation/LumException.h"

namespace LumEngine::observable {

// For the sequences a map view does not offer (its keys or pairs): throws
// NotSupportedException with the views' common text.
[[noreturn]] inline void throwNotSupported() {
    throw NotSupportedException("Currently not supported, can be implemented if required.");
}

}  // namespace LumEngine::observable
