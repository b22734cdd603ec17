#include "platform/serialization/NrbfEncoder.h"

#include <limits>
#include <string>

#include "platform/serialization/SerializationError.h"

namespace Platform::Nrbf {

std::int32_t Encoder::nextId() {
    if (lastId_ == std::numeric_limits<std::int32_t>::max()) throw SerializationError("too many objects to write");
    return ++lastId_;
}

std::int32_t Encoder::objectId() {
    lastMet_ = nextId();
    return lastMet_;
}

void Encoder::header(std::int32_t rootId) {
    byte(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
    int32(rootId);
    int32(-1);
    int32(1);
    int32(0);
}

void Encoder::messageEnd() { byte(static_cast<std::uint8_t>(RecordType::MessageEnd)); }

void Encoder::text(std::string_view value) {
    if (value.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw SerializationError("text too long to write");
    }
    auto length = static_cast<std::uint32_t>(value.size());
    while (length >= 0x80) {
        byte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    byte(static_cast<std::uint8_t>(length));
    out_->insert(out_->end(), value.begin(), value.end());
}

std::int32_t Encoder::library(std::string_view name) {
    if (name == kCoreLibrary) return 0;
    for (const auto& [known, id] : libraries_) {
        if (known == name) return id;
    }
    const std::int32_t id = objectId();
    libraries_.emplace_back(std::string(name), id);
    byte(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
    int32(id);
    text(name);
    return id;
}

void Encoder::typeInfo(const MemberSpec& spec) {
    switch (spec.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: byte(static_cast<std::uint8_t>(spec.primitiveType)); break;
        case BinaryType::SystemClass: text(spec.className); break;
        case BinaryType::Class:
            text(spec.className);
            int32(library(spec.library));
            break;
        default: break;
    }
}

void Encoder::classRecord(std::int32_t id, const ClassLayout& layout) {
    const std::int32_t own = library(layout.library);
    for (const MemberSpec& member : layout.members) {
        if (member.binaryType == BinaryType::Class) (void)library(member.library);
    }
    // Records of one class can differ in their members (an empty dictionary
    // has no pairs member): each shape is a class layout of its own.
    const auto [known, added] =
        classes_.try_emplace(layout.name + '\0' + std::to_string(layout.members.size()), id);
    if (!added) {
        byte(static_cast<std::uint8_t>(RecordType::ClassWithId));
        int32(id);
        int32(known->second);
        return;
    }
    byte(static_cast<std::uint8_t>(own == 0 ? RecordType::SystemClassWithMembersAndTypes
                                            : RecordType::ClassWithMembersAndTypes));
    int32(id);
    text(layout.name);
    int32(static_cast<std::int32_t>(layout.members.size()));
    for (const MemberSpec& member : layout.members) text(member.name);
    for (const MemberSpec& member : layout.members) byte(static_cast<std::uint8_t>(member.binaryType));
    for (const MemberSpec& member : layout.members) typeInfo(member);
    if (own != 0) int32(own);
}

void Encoder::binaryArray(std::int32_t id, std::uint32_t length, const MemberSpec& element, BinaryArrayType shape) {
    if (element.binaryType == BinaryType::Class) (void)library(element.library);
    byte(static_cast<std::uint8_t>(RecordType::BinaryArray));
    int32(id);
    byte(static_cast<std::uint8_t>(shape));
    int32(1);
    int32(static_cast<std::int32_t>(length));
    byte(static_cast<std::uint8_t>(element.binaryType));
    typeInfo(element);
}

void Encoder::primitiveArray(std::int32_t id, std::uint32_t length, PrimitiveType element) {
    byte(static_cast<std::uint8_t>(RecordType::ArraySinglePrimitive));
    int32(id);
    int32(static_cast<std::int32_t>(length));
    byte(static_cast<std::uint8_t>(element));
}

void Encoder::stringArray(std::int32_t id, std::uint32_t length) {
    byte(static_cast<std::uint8_t>(RecordType::ArraySingleString));
    int32(id);
    int32(static_cast<std::int32_t>(length));
}

void Encoder::string(std::string_view value) {
    const auto found = strings_.find(std::string(value));
    if (found != strings_.end()) {
        referenceAgain(found->second);
        return;
    }
    const std::int32_t id = objectId();
    strings_.emplace(std::string(value), id);
    byte(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
    int32(id);
    text(value);
}

void Encoder::stringRecord(std::int32_t id, std::string_view value) {
    strings_.try_emplace(std::string(value), id);
    byte(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
    int32(id);
    text(value);
}

void Encoder::character(char16_t unit) {
    if (unit < 0x80) {
        byte(static_cast<std::uint8_t>(unit));
    } else if (unit < 0x800) {
        byte(static_cast<std::uint8_t>(0xC0 | unit >> 6));
        byte(static_cast<std::uint8_t>(0x80 | (unit & 0x3F)));
    } else {
        byte(static_cast<std::uint8_t>(0xE0 | unit >> 12));
        byte(static_cast<std::uint8_t>(0x80 | (unit >> 6 & 0x3F)));
        byte(static_cast<std::uint8_t>(0x80 | (unit & 0x3F)));
    }
}

void Encoder::referenceAgain(std::int32_t id) {
    if (id != lastMet_) (void)nextId();
    lastMet_ = id;
    reference(id);
}

void Encoder::reference(std::int32_t id) {
    byte(static_cast<std::uint8_t>(RecordType::MemberReference));
    int32(id);
}

void Encoder::nulls(std::uint32_t count) {
    if (count == 0) return;
    if (count == 1) {
        null();
    } else if (count < 256) {
        byte(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
        byte(static_cast<std::uint8_t>(count));
    } else {
        byte(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
        int32(static_cast<std::int32_t>(count));
    }
}

}  // namespace Platform::Nrbf
