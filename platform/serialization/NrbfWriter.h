#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serialization/BigIntegerParts.h"
#include "platform/serialization/NrbfEncoder.h"
#include "platform/serialization/NrbfTypes.h"
#include "platform/serialization/SerializationError.h"

namespace Platform::Nrbf {

// The declared type of a member of type `M`.
template <class M>
[[nodiscard]] MemberSpec memberSpec(std::string_view name) {
    if constexpr (isOptional<M>) {
        return memberSpec<typename M::value_type>(name);
    } else if constexpr (PrimitiveMember<M>) {
        return {std::string(name), BinaryType::Primitive, primitiveTypeOf<M>(), {}, {}};
    } else if constexpr (std::is_same_v<M, std::string>) {
        return {std::string(name), BinaryType::String, PrimitiveType::Null, {}, {}};
    } else if constexpr (libraryOf<M>() == kCoreLibrary) {
        return {std::string(name), BinaryType::SystemClass, PrimitiveType::Null, typeName<M>(), {}};
    } else {
        return {std::string(name), BinaryType::Class, PrimitiveType::Null, typeName<M>(),
                std::string(libraryOf<M>())};
    }
}

// The declared type of a member holding an array of `U`.
template <class U>
[[nodiscard]] MemberSpec arrayMemberSpec(std::string_view name) {
    if constexpr (isOptional<U>) {
        return arrayMemberSpec<typename U::value_type>(name);
    } else if constexpr (PrimitiveMember<U>) {
        return {std::string(name), BinaryType::PrimitiveArray, primitiveTypeOf<U>(), {}, {}};
    } else if constexpr (std::is_same_v<U, std::string>) {
        return {std::string(name), BinaryType::StringArray, PrimitiveType::Null, {}, {}};
    } else {
        MemberSpec spec = memberSpec<U>(name);
        spec.className += "[]";
        return spec;
    }
}

// The class layout of records of `T` (a described record or enumeration, a
// big integer, or a list).
template <class T>
[[nodiscard]] const ClassLayout& layoutOf() {
    static const ClassLayout layout = [] {
        ClassLayout out;
        out.name = typeName<T>();
        out.library = std::string(libraryOf<T>());
        if constexpr (isVector<T>) {
            out.members.push_back(arrayMemberSpec<typename T::value_type>("_items"));
            out.members.push_back(memberSpec<std::int32_t>("_size"));
            out.members.push_back(memberSpec<std::int32_t>("_version"));
        } else if constexpr (BigIntegerMember<T>) {
            out.members.push_back(memberSpec<std::int32_t>("_sign"));
            out.members.push_back(arrayMemberSpec<std::uint32_t>("_bits"));
        } else if constexpr (DescribedEnum<T>) {
            out.members.push_back(memberSpec<std::underlying_type_t<T>>("value__"));
        } else {
            forEachField<T>([&out](const auto& field) {
                using Member = typename std::remove_cvref_t<decltype(field)>::member_type;
                out.members.push_back(memberSpec<Member>(field.name));
            });
        }
        return out;
    }();
    return layout;
}

// The length the platform's list gives the array behind `size` items added
// one by one: none, then 4, doubling.
[[nodiscard]] constexpr std::uint32_t listCapacity(std::size_t size) noexcept {
    if (size == 0) return 0;
    return static_cast<std::uint32_t>(std::bit_ceil(std::max<std::size_t>(size, 4)));
}

// Writes one object graph the way the platform's serialiser does: the root
// first, then every referenced object in the order it was first met; structs,
// enumerations and big integers in place; lists as the platform's list. One
// writer per stream; the root must outlive the call.
class ObjectWriter {
public:
    template <class T>
    [[nodiscard]] std::vector<std::uint8_t> write(const T& root) {
        static_assert(DescribedRecord<T> || isVector<T>, "the root must be a described record or a list");
        const std::int32_t id = encoder_.objectId();
        encoder_.header(id);
        writeObject(root, id);
        while (!queue_.empty()) {
            const Pending next = queue_.front();
            queue_.pop_front();
            next.write(*this, next.object, next.id);
        }
        encoder_.messageEnd();
        return encoder_.take();
    }

private:
    struct Pending {
        std::int32_t id;
        const void* object;
        void (*write)(ObjectWriter&, const void*, std::int32_t);
    };

    template <class T>
    void enqueueObject(const T& object, std::int32_t id) {
        queue_.push_back({id, &object, [](ObjectWriter& writer, const void* p, std::int32_t objectId) {
                              writer.writeObject(*static_cast<const T*>(p), objectId);
                          }});
    }

    template <class T>
    void writeObject(const T& object, std::int32_t id) {
        if constexpr (isVector<T>) {
            writeList(object, id);
        } else if constexpr (BigIntegerMember<T>) {
            writeBigInteger(object, id);
        } else if constexpr (DescribedEnum<T>) {
            encoder_.classRecord(id, layoutOf<T>());
            encoder_.primitive(static_cast<std::underlying_type_t<T>>(object));
        } else {
            encoder_.classRecord(id, layoutOf<T>());
            forEachField<T>([&](const auto& field) { writeMember(object.*(field.member)); });
        }
    }

    template <class M>
    void writeMember(const M& value) {
        if constexpr (isOptional<M>) {
            if (value) {
                writeMember(*value);
            } else {
                encoder_.null();
            }
        } else if constexpr (PrimitiveMember<M>) {
            encoder_.primitive(value);
        } else if constexpr (std::is_same_v<M, std::string>) {
            encoder_.string(value);
        } else if constexpr (writtenInPlace<M>()) {
            writeObject(value, encoder_.structId());
        } else {
            const std::int32_t id = encoder_.objectId();
            enqueueObject(value, id);
            encoder_.reference(id);
        }
    }

    template <class U>
    void writeList(const std::vector<U>& list, std::int32_t id) {
        if (list.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 2)) {
            throw SerializationError("list too long to write");
        }
        encoder_.classRecord(id, layoutOf<std::vector<U>>());
        const std::int32_t items = encoder_.objectId();
        queue_.push_back({items, &list, [](ObjectWriter& writer, const void* p, std::int32_t itemsId) {
                              writer.writeItems(*static_cast<const std::vector<U>*>(p), itemsId);
                          }});
        encoder_.reference(items);
        encoder_.primitive(static_cast<std::int32_t>(list.size()));
        encoder_.primitive(static_cast<std::int32_t>(list.size()));
    }

    template <class U>
    void writeItems(const std::vector<U>& list, std::int32_t id) {
        const std::uint32_t capacity = listCapacity(list.size());
        const auto spare = static_cast<std::uint32_t>(capacity - list.size());
        if constexpr (PrimitiveMember<U>) {
            encoder_.primitiveArray(id, capacity, primitiveTypeOf<U>());
            for (const U element : list) encoder_.primitive(element);
            for (std::uint32_t i = 0; i < spare; ++i) encoder_.primitive(U{});
        } else {
            using Element = Unwrapped<U>;
            if constexpr (std::is_same_v<Element, std::string>) {
                encoder_.stringArray(id, capacity);
            } else {
                encoder_.binaryArray(id, capacity, memberSpec<Element>("element"));
            }
            std::uint32_t nulls = 0;
            for (const U& element : list) writeElement(element, nulls);
            if constexpr (writtenInPlace<U>() && !isOptional<U>) {
                // Objects queued from it are written later: it must outlive this call.
                static const U blank{};
                for (std::uint32_t i = 0; i < spare; ++i) writeElement(blank, nulls);
            } else {
                nulls += spare;
            }
            encoder_.nulls(nulls);
        }
    }

    template <class U>
    void writeElement(const U& element, std::uint32_t& nulls) {
        if constexpr (isOptional<U>) {
            if (!element) {
                ++nulls;
                return;
            }
        }
        encoder_.nulls(nulls);
        nulls = 0;
        writeMember(element);
    }

    void writeBigInteger(const mpz_class& value, std::int32_t id) {
        encoder_.classRecord(id, layoutOf<mpz_class>());
        BigIntegerParts parts = toBigIntegerParts(value);
        encoder_.primitive(parts.sign);
        if (parts.bits.empty()) {
            encoder_.null();
            return;
        }
        const std::int32_t bitsId = encoder_.objectId();
        queue_.push_back({bitsId, &value, [](ObjectWriter& writer, const void* p, std::int32_t wordsId) {
                              writer.writeBits(*static_cast<const mpz_class*>(p), wordsId);
                          }});
        encoder_.reference(bitsId);
    }

    void writeBits(const mpz_class& value, std::int32_t id) {
        const BigIntegerParts parts = toBigIntegerParts(value);
        encoder_.primitiveArray(id, static_cast<std::uint32_t>(parts.bits.size()), PrimitiveType::UInt32);
        for (const std::uint32_t word : parts.bits) encoder_.primitive(word);
    }

    Encoder encoder_;
    std::deque<Pending> queue_;
};

}  // namespace Platform::Nrbf
