/*
 * Appends bytes and whole records to one vector in memory. The appending methods return the stream
 * itself, so a test chains them, and the order of the calls is the order of the bytes. Nothing
 * checks that order or the ids, so a malformed stream can be built as easily as a good one.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/serialization/NrbfFormat.h"

namespace LumTest {

// Hand-made binary object streams, record by record, as the platform's own
// serialiser lays them out.
class NrbfStream {
public:
    using RecordType = Platform::Nrbf::RecordType;

    NrbfStream& u8(std::uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    template <class Code>
    NrbfStream& code(Code c) {
        return u8(static_cast<std::uint8_t>(c));
    }
    NrbfStream& record(RecordType type) { return code(type); }
    NrbfStream& i32(std::int32_t v) {
        // Low byte first: 1 becomes 01 00 00 00, and -1 becomes four FF bytes.
        for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    NrbfStream& text(std::string_view s) {
        auto n = static_cast<std::uint32_t>(s.size());
        // The byte length goes first, seven bits at a time from the low end, with the top bit set
        // while more follow: 300 gives AC 02, an empty text a single 00.
        for (; n >= 0x80; n >>= 7) u8(static_cast<std::uint8_t>(n | 0x80));
        u8(static_cast<std::uint8_t>(n));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    NrbfStream& header(std::int32_t root = 1, std::int32_t major = 1) {
        return record(RecordType::SerializedStreamHeader).i32(root).i32(-1).i32(major).i32(0);
    }
    NrbfStream& library(std::int32_t id, std::string_view name) {
        return record(RecordType::BinaryLibrary).i32(id).text(name);
    }
    NrbfStream& string(std::int32_t id, std::string_view s) {
        return record(RecordType::BinaryObjectString).i32(id).text(s);
    }
    NrbfStream& reference(std::int32_t id) { return record(RecordType::MemberReference).i32(id); }
    NrbfStream& null() { return record(RecordType::ObjectNull); }
    NrbfStream& end() { return record(RecordType::MessageEnd); }
    // A class record without member types; the values follow as records.
    NrbfStream& untypedClass(std::int32_t id, std::string_view name, std::vector<std::string_view> members,
                             std::int32_t libraryId = 0) {
        // Library id 0 picks the system class record, which carries no library id; any other id
        // follows the member names. The caller then appends the values in the order of the names.
        record(libraryId == 0 ? RecordType::SystemClassWithMembers : RecordType::ClassWithMembers).i32(id).text(name);
        i32(static_cast<std::int32_t>(members.size()));
        for (const auto m : members) text(m);
        if (libraryId != 0) i32(libraryId);
        return *this;
    }
    NrbfStream& primitiveInt(std::int32_t v) { return record(RecordType::MemberPrimitiveTyped).u8(8).i32(v); }

    std::vector<std::uint8_t> bytes;
};

}  // namespace LumTest
