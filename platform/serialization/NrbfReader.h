#pragma once

#include <cstdint>
#include <span>

#include "platform/serialization/RecordGraph.h"

namespace Platform::Nrbf {

// Reads one whole stream (header, the records of one object graph, message
// end) into its record graph, constructing no type named in it. Throws
// SerializationError, with the offset, on anything malformed: a truncated or
// unknown record, a length beyond the bytes left, a duplicate or dangling
// object id, an undefined class or library, records nested deeper than
// kMaxDepth. Never reads outside `bytes`; bytes after the message end are ignored.
[[nodiscard]] RecordGraph readRecordGraph(std::span<const std::uint8_t> bytes);

// As readRecordGraph, without a copy of the stream: the graph reads its texts
// and wide primitives from `bytes`, which must outlive it.
[[nodiscard]] RecordGraph readBorrowedRecordGraph(std::span<const std::uint8_t> bytes);

}  // namespace Platform::Nrbf
