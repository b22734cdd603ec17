#pragma once

#include <stdexcept>

namespace Platform {

// A binary stream that cannot be read as the expected objects, or objects
// that cannot be written; the message says what and where.
class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Platform
