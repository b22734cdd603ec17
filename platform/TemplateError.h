#pragma once

#include "platform/EngineException.h"

namespace Platform {

// A scene-object template that cannot be built: bad JSON, an unknown key,
// component type or field, a value of the wrong form, a broken reference.
class TemplateError : public EngineException {
public:
    using EngineException::EngineException;
};

}  // namespace Platform
