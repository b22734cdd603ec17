#pragma once

#include <any>

namespace LumEngine::concurrent {

// The producer side of a push stream, without its value type.
class IGenerator {
public:
    virtual ~IGenerator() = default;

    // Disposes the stream.
    virtual void dispose() = 0;
    // Pushes a value of the stream's type (an empty value pushes the type's
    // empty value); throws InvalidCastException for any other type, before
    // anything is delivered.
    virtual void pushUnsafe(const std::any& value) = 0;

protected:
    IGenerator() = default;
    IGenerator(const IGenerator&) = default;
    IGenerator& operator=(const IGenerator&) = default;
};

}  // namespace LumEngine::concurrent
