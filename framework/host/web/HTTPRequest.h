#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace LumHost::web {

// The request methods; a request is sent with the member's name.
LUM_ENUM(HTTPRequest, std::int32_t, GET = 0, HEAD = 1, POST = 2, PUT = 3)

}  // namespace LumHost::web
