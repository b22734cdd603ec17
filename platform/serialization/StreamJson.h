#pragma once

#include <string>
#include <string_view>

#include "platform/serialization/RecordGraph.h"

namespace Platform::Nrbf {

// The whole object graph of a stream as JSON, so that a save's payload can be
// read without the game's types. Values are written by the declared type of
// their slot (the root's is `object`): 64-bit integers, big integers and
// decimals as decimal strings; floats in their shortest form; a char as a
// one-character string; DateTime as {"ticks","kind"}, TimeSpan as {"ticks"},
// a Guid as its "D" text; lists and arrays as arrays; dictionaries as arrays
// of [key, value] pairs (empty when the hash size is 0, as the platform reads
// them); enumerations as their number; boxed primitives as their value; other
// records as objects of their members in stream order, led by "$class" when
// the record's class is not the declared one (by simple name). A class
// instance reached more than once carries "$id" where it first appears and is
// {"$ref": n} after; cycles through other records fail. Throws
// SerializationError on a malformed system record, too deep a nesting or
// output far beyond the size of the stream.
[[nodiscard]] std::string streamJson(const RecordGraph& graph);

}  // namespace Platform::Nrbf
