#pragma once

namespace LumEngine::pooling {

// An object that a constructor pool resets when it comes back and when the
// pool disposes of it.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;

    // Puts the object back into its idle state.
    virtual void clear() = 0;

protected:
    IPoolObject() = default;
    IPoolObject(const IPoolObject&) = default;
    IPoolObject& operator=(const IPoolObject&) = default;
};

}  // namespace LumEngine::pooling
