#pragma once

#include <string_view>

#include "framework/host/json/JsonToken.h"

namespace Brask::Quarvel::Serialization {

// The token a path selects below root, or nullptr when it selects nothing
// (a missing member, an index past the end, or a step into a token of
// another kind). The path is the platform's token-path syntax: an optional
// "$", then member names ("a.b"), indices ("[0]") and quoted names
// ("['a b']" or "[\"a b\"]"). Throws JsonSerializationException for a path
// that does not parse.
[[nodiscard]] const JsonToken* selectToken(const JsonToken& root, std::string_view path);

}  // namespace Brask::Quarvel::Serialization
