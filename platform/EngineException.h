#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

// Misuse of the engine stand-in: a call its state or arguments do not allow.
class EngineException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A change asked of an object the engine has already destroyed.
class MissingReferenceException : public EngineException {
public:
    using EngineException::EngineException;
};

}  // namespace Platform
