#pragma once

#include <exception>
#include <string>

namespace Brask::Quarvel {

// The message key of a failed name change at the backend: a time-out, no
// network or an answer without "errorCode" is an internal error; the code
// 1234 is an invalid name and 1058 a name already taken.
[[nodiscard]] std::string userNameErrorKey(const std::exception_ptr& error);

}  // namespace Brask::Quarvel
