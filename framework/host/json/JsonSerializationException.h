#pragma once

#include "framework/foundation/LumException.h"

namespace Brask::Quarvel::Serialization {

// A text that is not JSON, a JSON value that does not fit the type asked
// for, or a value that cannot be written as JSON.
class JsonSerializationException : public LumEngine::LumException {
public:
    using LumException::LumException;
};

}  // namespace Brask::Quarvel::Serialization
