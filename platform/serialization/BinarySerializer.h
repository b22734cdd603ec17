#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/serialization/NrbfBinder.h"
#include "platform/serialization/NrbfReader.h"
#include "platform/serialization/NrbfWriter.h"

namespace Platform {

// The platform's binary object serialiser over compiled-in descriptors
// (LUM_RECORD and its kin). Streams are read in two steps: the bytes into a
// record graph that constructs nothing by name, then the graph into the
// expected C++ type by class and member names. Every failure is a
// SerializationError.
class BinarySerializer {
public:
    // One stream holding `root`: a described record or a std::vector of
    // serialisable values (written as the platform's generic list). Equal
    // texts are written once and referenced.
    template <class T>
    [[nodiscard]] static std::vector<std::uint8_t> serialize(const T& root) {
        return Nrbf::ObjectWriter().write(root);
    }

    // The same stream appended to `out`, so several streams can share one
    // buffer without copies. On a throw `out` may hold part of the stream.
    template <class T>
    static void serializeAppending(const T& root, std::vector<std::uint8_t>& out) {
        (void)Nrbf::ObjectWriter(out).write(root);
    }

    // The root object of the stream as a `T`; throws when the root is of
    // another class or does not bind.
    template <class T>
    [[nodiscard]] static T deserialize(std::span<const std::uint8_t> bytes) {
        const Nrbf::RecordGraph graph = Nrbf::readBorrowedRecordGraph(bytes);
        T out{};
        Nrbf::Binder(graph).bindRoot(out);
        return out;
    }

    // The first `_size` rows of a stream whose root is a list of `Row`;
    // nullopt when the root is anything else. Throws on a malformed stream or
    // rows that do not bind.
    template <class Row>
    [[nodiscard]] static std::optional<std::vector<Row>> deserializeList(std::span<const std::uint8_t> bytes) {
        const Nrbf::RecordGraph graph = Nrbf::readBorrowedRecordGraph(bytes);
        Nrbf::Binder binder(graph);
        if (!binder.rootIs<std::vector<Row>>()) return std::nullopt;
        std::vector<Row> rows;
        binder.bindRoot(rows);
        return rows;
    }
};

}  // namespace Platform
