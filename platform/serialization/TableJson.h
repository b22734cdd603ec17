#pragma once

#include <string>

#include "platform/serialization/JsonText.h"
#include "platform/serialization/RecordGraph.h"

// The generic JSON view of a stream, for looking into table files without
// the game's types.
namespace Platform::Nrbf {

// The rows of the stream's root list: an array of its first `_size` items;
// "null" when the root is not a list. A row or nested record is an object of
// its members in stream order; an enumeration (a record whose one member is
// `value__`) its number; a big integer its decimal text as a string; a nested
// list an array of its items; text a string (non-ASCII escaped as \uXXXX).
// Throws SerializationError on a cycle or too deep a nesting.
[[nodiscard]] std::string tableJson(const RecordGraph& graph);

// One value in the same form.
[[nodiscard]] std::string valueJson(const RecordGraph& graph, const Value& value);

}  // namespace Platform::Nrbf
