/*
 * Turns a C++ object graph into a stream of records by driving an Encoder. Function templates
 * first derive, from a C++ type, the member specs and class layouts that records are declared
 * with; ObjectWriter then writes the values in the same member order, so the two halves must be
 * changed together. Writing is breadth first: a referenced object gets its id at once, a reference
 * goes into the record being written, and the object itself waits in a queue until the main loop
 * reaches it. The queue holds bare pointers, so the graph must stay alive and unchanged until the
 * call returns.
 */
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/serialization/BigIntegerParts.h"
#include "platform/serialization/NrbfEncoder.h"
#include "platform/serialization/NrbfTypes.h"
#include "platform/serialization/SerializationError.h"

namespace Platform::Nrbf {

// Declared ahead because memberSpec calls it for array members; the argument is a
// std::string_view, so argument-dependent lookup would search std and not this namespace.
template <class U>
[[nodiscard]] MemberSpec arrayMemberSpec(std::string_view name);

// The declared type of a member of type `M`.
template <class M>
[[nodiscard]] MemberSpec memberSpec(std::string_view name) {
    if constexpr (isOptional<M> || isSharedPtr<M>) {
        // A std::optional<std::string> is declared exactly as a std::string, and a
        // std::shared_ptr<const T> as T, since Held drops the const too.
        return memberSpec<Held<M>>(name);
    } else if constexpr (PrimitiveMember<M>) {
        return {std::string(name), BinaryType::Primitive, primitiveTypeOf<M>(), {}, {}};
    } else if constexpr (SpecialPrimitive<M>) {
        return {std::string(name), BinaryType::Primitive, specialPrimitiveType<M>(), {}, {}};
    } else if constexpr (std::is_same_v<M, std::string>) {
        return {std::string(name), BinaryType::String, PrimitiveType::Null, {}, {}};
    } else if constexpr (isArray<M>) {
        return arrayMemberSpec<typename M::value_type>(name);
    } else if constexpr (libraryOf<M>() == kCoreLibrary) {
        // Primitives and strings also belong to the core library, so they have to be caught by the
        // branches above. What is left here is, for example, a list, a dictionary or a Guid.
        return {std::string(name), BinaryType::SystemClass, PrimitiveType::Null, typeName<M>(), {}};
    } else {
        return {std::string(name), BinaryType::Class, PrimitiveType::Null, typeName<M>(),
                std::string(libraryOf<M>())};
    }
}

// The declared type of a member holding an array of `U`. The platform
// declares arrays of dates, spans and decimals as system classes, though it
// writes them as primitive arrays.
template <class U>
[[nodiscard]] MemberSpec arrayMemberSpec(std::string_view name) {
    using E = Held<U>;
    if constexpr (PrimitiveMember<E>) {
        return {std::string(name), BinaryType::PrimitiveArray, primitiveTypeOf<E>(), {}, {}};
    } else if constexpr (std::is_same_v<E, char16_t>) {
        return {std::string(name), BinaryType::PrimitiveArray, PrimitiveType::Char, {}, {}};
    } else if constexpr (std::is_same_v<E, std::string>) {
        // Held was applied first, so an array of nullable strings is a string array as well.
        return {std::string(name), BinaryType::StringArray, PrimitiveType::Null, {}, {}};
    } else if constexpr (libraryOf<E>() == kCoreLibrary) {
        // Nested arrays gain one pair of brackets per level: for an Array<Array<std::string>>
        // member, E is Array<std::string> and the name ends in [][].
        return {std::string(name), BinaryType::SystemClass, PrimitiveType::Null, typeName<E>() + "[]", {}};
    } else {
        return {std::string(name), BinaryType::Class, PrimitiveType::Null, typeName<E>() + "[]",
                std::string(libraryOf<E>())};
    }
}

// The comparer the platform's dictionary records for keys of `K`.
template <class K>
[[nodiscard]] const ClassLayout& comparerLayoutOf() {
    // The comparer has no members, so its class name tells it apart. writeDictionary queues a
    // pointer to this layout, which therefore needs static lifetime.
    static const ClassLayout layout{std::string(DescribedEnum<K> ? "System.Collections.Generic.EnumEqualityComparer`1[["
                                                                 : "System.Collections.Generic.GenericEqualityComparer`1[[") +
                                        qualifiedTypeName<K>() + "]]",
                                    std::string(kCoreLibrary),
                                    {}};
    return layout;
}

// "KeyValuePair`2[[K, Library],[V, Library]]" of a dictionary type.
template <class M>
[[nodiscard]] const std::string& keyValuePairName() {
    // The KeyValuePairs member, the element type of the pair array and the class of a pair take
    // their name from here, so they agree.
    static const std::string name = std::string(kKeyValuePairClassPrefix) +
                                    qualifiedTypeName<typename M::key_type>() + "],[" +
                                    qualifiedTypeName<typename M::mapped_type>() + "]]";
    return name;
}

// The class layout of records of `T` (a described record or enumeration, a
// big integer, a GUID, a list, a dictionary with pairs or, with `empty`, one
// without: the platform leaves the pairs out of a dictionary never filled).
template <class T>
[[nodiscard]] const ClassLayout& layoutOf(bool empty = false) {
    // The order of the push_back calls is the order in which ObjectWriter must write the values.
    // writeList, writeDictionary, writeBigInteger and writeGuid follow these branches by hand, so
    // a member added or moved here needs the same change there.
    static const auto make = [](bool none) {
        ClassLayout out;
        out.name = typeName<T>();
        out.library = std::string(libraryOf<T>());
        if constexpr (isVector<T>) {
            out.members.push_back(arrayMemberSpec<typename T::value_type>("_items"));
            out.members.push_back(memberSpec<std::int32_t>("_size"));
            out.members.push_back(memberSpec<std::int32_t>("_version"));
        } else if constexpr (isDictionary<T>) {
            out.members.push_back(memberSpec<std::int32_t>("Version"));
            out.members.push_back({"Comparer", BinaryType::SystemClass, PrimitiveType::Null,
                                   comparerLayoutOf<typename T::key_type>().name, {}});
            out.members.push_back(memberSpec<std::int32_t>("HashSize"));
            // Only the dictionary branch looks at `none`. writeDictionary stops after HashSize
            // when there are no pairs, so the layout has to end there too.
            if (!none) {
                out.members.push_back({"KeyValuePairs", BinaryType::SystemClass, PrimitiveType::Null,
                                       keyValuePairName<T>() + "[]", {}});
            }
        } else if constexpr (BigIntegerMember<T>) {
            out.members.push_back(memberSpec<std::int32_t>("_sign"));
            out.members.push_back(arrayMemberSpec<std::uint32_t>("_bits"));
        } else if constexpr (std::is_same_v<T, Guid>) {
            // One 32-bit part, two 16-bit parts and eight single bytes: 4 + 4 + 8 = 16 bytes.
            out.members.push_back(memberSpec<std::int32_t>("_a"));
            out.members.push_back(memberSpec<std::int16_t>("_b"));
            out.members.push_back(memberSpec<std::int16_t>("_c"));
            for (const char* name : {"_d", "_e", "_f", "_g", "_h", "_i", "_j", "_k"}) {
                out.members.push_back(memberSpec<std::uint8_t>(name));
            }
        } else if constexpr (DescribedEnum<T>) {
            out.members.push_back(memberSpec<std::underlying_type_t<T>>("value__"));
        } else {
            // writeObject walks the same forEachField for the values, which keeps specs and values
            // in step.
            forEachField<T>([&out](const auto& field) {
                using Member = typename std::remove_cvref_t<decltype(field)>::member_type;
                out.members.push_back(memberSpec<Member>(field.name));
            });
        }
        return out;
    };
    // Function statics keep the returned references valid after the call, and the names are put
    // together once per type.
    static const ClassLayout full = make(false);
    if constexpr (isDictionary<T>) {
        // The second layout exists for dictionaries alone; for other types `empty` has no effect.
        static const ClassLayout none = make(true);
        if (empty) return none;
    }
    return full;
}

// The layout of a scalar root: the platform boxes it into a system record.
template <class T>
[[nodiscard]] const ClassLayout& boxedLayoutOf() {
    static const ClassLayout layout = [] {
        ClassLayout out{typeName<T>(), std::string(kCoreLibrary), {}};
        // A DateTime has two values as a root but one as a member, where only the combined form of
        // dateTimeData is written. writeRoot must follow the member order of these branches.
        if constexpr (std::is_same_v<T, DateTime>) {
            out.members.push_back(memberSpec<std::int64_t>("ticks"));
            out.members.push_back(memberSpec<std::uint64_t>("dateData"));
        } else if constexpr (std::is_same_v<T, TimeSpan>) {
            out.members.push_back(memberSpec<std::int64_t>("_ticks"));
        } else if constexpr (std::is_same_v<T, Decimal>) {
            for (const char* name : {"flags", "hi", "lo", "mid"}) out.members.push_back(memberSpec<std::int32_t>(name));
        } else {
            out.members.push_back(memberSpec<T>("m_value"));
        }
        return out;
    }();
    return layout;
}

// The length the platform's list gives the array behind `size` items added
// one by one: none, then 4, doubling.
[[nodiscard]] constexpr std::uint32_t listCapacity(std::size_t size) noexcept {
    // Zero is answered first because the max below would turn it into 4. Sizes 1 to 4 give 4, 5
    // gives 8 and 9 gives 16.
    if (size == 0) return 0;
    return static_cast<std::uint32_t>(std::bit_ceil(std::max<std::size_t>(size, 4)));
}

// The bucket count the platform's dictionary has after `size` keys were
// added one by one: 3 at first, then the next size of its prime table past
// twice the last.
[[nodiscard]] std::int32_t dictionaryHashSize(std::size_t size);

// A stored DateTime: its ticks, and its kind in the top two bits.
[[nodiscard]] inline std::uint64_t dateTimeData(const DateTime& value) noexcept {
    // UTC gives 1, local 2 and any other kind 0, so a UTC value is its ticks with
    // 0x4000000000000000 added. The ticks must stay below 2^62, or the OR would blend them into
    // the kind.
    const std::uint64_t kind = value.kind() == DateTimeKind::Utc ? 1 : (value.kind() == DateTimeKind::Local ? 2 : 0);
    return static_cast<std::uint64_t>(value.ticks()) | kind << 62;
}

// Writes one object graph the way the platform's serialiser does: the root
// first, then every referenced object in the order it was first met; structs,
// enumerations, GUIDs and big integers in place; lists, arrays and
// dictionaries in the platform's layouts; an object held by several
// std::shared_ptr once, then referenced; a derived record under its own class.
// One writer per stream; the root must outlive the call. Throws
// SerializationError for an object of a derived class that is not
// registered.
class ObjectWriter {
public:
    // Writes into a buffer of its own, returned by `write`.
    ObjectWriter() = default;
    // Appends the stream to `out` (which must outlive the writer); `write`
    // then returns nothing worth keeping.
    explicit ObjectWriter(std::vector<std::uint8_t>& out) noexcept : encoder_(out), appending_(true) {}

    template <class T>
    [[nodiscard]] std::vector<std::uint8_t> write(const T& root) {
        // The root takes its id before any other object so that the header can name it.
        const std::int32_t id = encoder_.objectId();
        encoder_.header(id);
        writeRoot(root, id);
        while (!queue_.empty()) {
            // The entry is copied and removed before it runs, because running it may push further
            // entries. The loop ends once an object adds none and the queue has run dry.
            const Pending next = queue_.front();
            queue_.pop_front();
            next.write(*this, next.object, next.id);
        }
        encoder_.messageEnd();
        if (appending_) return {};
        return encoder_.take();
    }

private:
    // One object still to be written, with its type erased: `write` is a captureless lambda that
    // casts `object` back to the type it was queued with. The entry owns nothing.
    struct Pending {
        std::int32_t id;
        const void* object;
        void (*write)(ObjectWriter&, const void*, std::int32_t);
    };

    // Unwraps optionals and shared pointers, then picks the form of the root. Values that
    // writeMember would put in place under a struct id, such as a Guid or an enumeration, are
    // written here under the id the header names.
    template <class T>
    void writeRoot(const T& root, std::int32_t id) {
        if constexpr (isOptional<T>) {
            if (!root) throw SerializationError("cannot write a null root");
            writeRoot(*root, id);
        } else if constexpr (isSharedPtr<T>) {
            if (!root) throw SerializationError("cannot write a null root");
            writeDynamic(*root, id);
        } else if constexpr (std::is_same_v<T, std::string>) {
            encoder_.stringRecord(id, root);
        } else if constexpr (PrimitiveMember<T> || SpecialPrimitive<T>) {
            encoder_.classRecord(id, boxedLayoutOf<T>());
            if constexpr (std::is_same_v<T, DateTime>) {
                // UTC ticks of 10 are written as 10 and then as 0x400000000000000A.
                encoder_.primitive(root.ticks());
                encoder_.primitive(dateTimeData(root));
            } else if constexpr (std::is_same_v<T, TimeSpan>) {
                encoder_.primitive(root.ticks());
            } else if constexpr (std::is_same_v<T, Decimal>) {
                // The order is that of boxedLayoutOf. The cast keeps the bits: a word of
                // 0x80000000 is written as -2147483648.
                for (const std::uint32_t word : {root.flags(), root.hi(), root.lo(), root.mid()}) {
                    encoder_.primitive(static_cast<std::int32_t>(word));
                }
            } else {
                writeMember(root);
            }
        } else {
            writeDynamic(root, id);
        }
    }

    // Keeps the address of `object`, so it must be part of the graph or a static, not a temporary.
    // Its actual class is looked up only when the entry leaves the queue.
    template <class T>
    void enqueueObject(const T& object, std::int32_t id) {
        queue_.push_back({id, &object, [](ObjectWriter& writer, const void* p, std::int32_t objectId) {
                              writer.writeDynamic(*static_cast<const T*>(p), objectId);
                          }});
    }

    // `object` under the class it is of, when that is a registered derived class.
    template <class T>
    void writeDynamic(const T& object, std::int32_t id) {
        if constexpr (HasDerivedRecords<T>) {
            if (writeDerived(lumDerived(std::type_identity<T>{}), object, id)) return;
            // Getting here with another dynamic class means no registered class matched. Writing
            // the object as a plain T would silently lose the derived fields, so it is refused.
            if (typeid(object) != typeid(T)) {
                throw SerializationError("cannot write " + typeName<T>() + ": the class " +
                                         std::string(typeid(object).name()) + " derived from it is not registered");
            }
        }
        writeObject(object, id);
    }

    template <class Base, class... Derived>
    bool writeDerived(DerivedRecords<Base, Derived...>, const Base& object, std::int32_t id) {
        // The fold stops at the first match, and the comma lets the void writeObject yield true.
        // The typeid must be equal, so the order of the derived classes does not matter and a
        // class derived further from a listed one does not match it.
        return ((typeid(object) == typeid(Derived) && (writeObject(static_cast<const Derived&>(object), id), true)) ||
                ...);
    }

    // Writes under the static type T, the class having been settled by the caller. The id may be
    // an object id or, for a value in place, a struct id.
    template <class T>
    void writeObject(const T& object, std::int32_t id) {
        if constexpr (isVector<T>) {
            writeList(object, id);
        } else if constexpr (isArray<T>) {
            writeArray(object, id);
        } else if constexpr (isDictionary<T>) {
            writeDictionary(object, id);
        } else if constexpr (BigIntegerMember<T>) {
            writeBigInteger(object, id);
        } else if constexpr (std::is_same_v<T, Guid>) {
            writeGuid(object, id);
        } else if constexpr (DescribedEnum<T>) {
            encoder_.classRecord(id, layoutOf<T>());
            encoder_.primitive(static_cast<std::underlying_type_t<T>>(object));
        } else {
            encoder_.classRecord(id, layoutOf<T>());
            // A field that refers to another object adds only a reference here and queues the
            // object, so a long chain of shared records does not deepen the call stack.
            forEachField<T>([&](const auto& field) { writeMember(object.*(field.member)); });
        }
    }

    // The single-value form used inside records and primitive arrays. A Decimal is its text here,
    // but four Int32 words when it is the root.
    template <SpecialPrimitive T>
    void writeSpecial(const T& value) {
        if constexpr (std::is_same_v<T, DateTime>) {
            encoder_.primitive(dateTimeData(value));
        } else if constexpr (std::is_same_v<T, TimeSpan>) {
            encoder_.primitive(value.ticks());
        } else if constexpr (std::is_same_v<T, Decimal>) {
            encoder_.decimal(value.toString());
        } else {
            encoder_.character(value);
        }
    }

    // Writes one member, array element, key or value. Strings and values in place go out at once;
    // other objects get an id, a reference and a place in the queue, so `value` has to outlive
    // this call.
    template <class M>
    void writeMember(const M& value) {
        if constexpr (isOptional<M>) {
            if (value) {
                writeMember(*value);
            } else {
                encoder_.null();
            }
        } else if constexpr (isSharedPtr<M>) {
            if (!value) {
                encoder_.null();
                return;
            }
            // The address is the object's identity: two std::shared_ptr members holding one record
            // give one record and two references. The 0 is a placeholder, replaced below before
            // the object is queued. Having the id on record before the object is written also ends
            // cycles among shared records.
            const auto [known, added] = sharedIds_.try_emplace(static_cast<const void*>(value.get()), 0);
            if (!added) {
                encoder_.referenceAgain(known->second);
                return;
            }
            known->second = encoder_.objectId();
            enqueueObject(*value, known->second);
            encoder_.reference(known->second);
        } else if constexpr (PrimitiveMember<M>) {
            encoder_.primitive(value);
        } else if constexpr (SpecialPrimitive<M>) {
            writeSpecial(value);
        } else if constexpr (std::is_same_v<M, std::string>) {
            encoder_.string(value);
        } else if constexpr (writtenInPlace<M>()) {
            // The record is nested right here, inside the one being written, and no reference to
            // its id is made.
            writeObject(value, encoder_.structId());
        } else {
            // Objects held by value are not looked up in sharedIds_: two members with equal lists
            // become two objects with two ids.
            const std::int32_t id = encoder_.objectId();
            enqueueObject(value, id);
            encoder_.reference(id);
        }
    }

    static void checkLength(std::size_t size) {
        // The limit is 1073741823. listCapacity rounds that up to 2^30, which still fits an Int32;
        // from 2^30 + 1 items on it would give 2^31, which does not.
        if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 2)) {
            throw SerializationError("collection too long to write");
        }
    }

    template <class U>
    void writeList(const std::vector<U>& list, std::int32_t id) {
        checkLength(list.size());
        encoder_.classRecord(id, layoutOf<std::vector<U>>());
        // The array behind the list is an object of its own, so a list takes two ids: one for its
        // record and one for the array that _items refers to.
        const std::int32_t items = encoder_.objectId();
        queue_.push_back({items, &list, [](ObjectWriter& writer, const void* p, std::int32_t itemsId) {
                              writer.writeItems(*static_cast<const std::vector<U>*>(p), itemsId);
                          }});
        encoder_.reference(items);
        // _size and _version both get the item count, as if the items had been added one by one:
        // three items give 3 and 3.
        encoder_.primitive(static_cast<std::int32_t>(list.size()));
        encoder_.primitive(static_cast<std::int32_t>(list.size()));
    }

    // Writes the array behind a list, padded to its capacity. Five items declare a length of 8, so
    // three spare slots must follow or the array would fall short of its declared length.
    template <class U>
    void writeItems(const std::vector<U>& list, std::int32_t id) {
        const std::uint32_t capacity = listCapacity(list.size());
        const auto spare = static_cast<std::uint32_t>(capacity - list.size());
        if constexpr (PrimitiveMember<U> || SpecialPrimitive<U>) {
            writePrimitiveElements(list, id, capacity);
            // A temporary will do, since primitives are written at once and their address is not
            // kept.
            for (std::uint32_t i = 0; i < spare; ++i) writeMember(U{});
        } else {
            using Element = Held<U>;
            if constexpr (std::is_same_v<Element, std::string>) {
                encoder_.stringArray(id, capacity);
            } else {
                encoder_.binaryArray(id, capacity, memberSpec<Element>("element"));
            }
            std::uint32_t nulls = 0;
            for (const U& element : list) writeElement(element, nulls);
            // Spare slots of plain values cannot be null and get a default value. Optionals are
            // excluded because writtenInPlace looks through them; their spare slots are null, like
            // those of strings and referenced objects.
            if constexpr (writtenInPlace<U>() && !isOptional<U>) {
                // Objects queued from it are written later: it must outlive this call.
                static const U blank{};
                for (std::uint32_t i = 0; i < spare; ++i) writeElement(blank, nulls);
            } else {
                // Spare slots join the nulls still pending from the last elements. Four strings
                // and a null have capacity 8, so the final run is 1 + 3 = 4.
                nulls += spare;
            }
            encoder_.nulls(nulls);
        }
    }

    // `length` may exceed the number of elements: writeItems passes the capacity and adds the
    // padding itself, while writeArray passes the exact count.
    template <class U>
    void writePrimitiveElements(const std::vector<U>& elements, std::int32_t id, std::uint32_t length) {
        if constexpr (PrimitiveMember<U>) {
            encoder_.primitiveArray(id, length, primitiveTypeOf<U>());
        } else {
            encoder_.primitiveArray(id, length, specialPrimitiveType<U>());
        }
        for (const U& element : elements) writeMember(element);
    }

    template <class U>
    void writeArray(const Array<U>& array, std::int32_t id) {
        checkLength(array.size());
        const auto length = static_cast<std::uint32_t>(array.size());
        if constexpr (PrimitiveMember<U> || SpecialPrimitive<U>) {
            writePrimitiveElements(array, id, length);
        } else {
            using Element = Held<U>;
            if constexpr (std::is_same_v<Element, std::string>) {
                encoder_.stringArray(id, length);
            } else {
                // An array has no spare slots, so the declared length is its size. One whose
                // elements are arrays is marked as jagged.
                encoder_.binaryArray(id, length, memberSpec<Element>("element"),
                                     isArray<Element> ? BinaryArrayType::Jagged : BinaryArrayType::Single);
            }
            std::uint32_t nulls = 0;
            for (const U& element : array) writeElement(element, nulls);
            // Nulls at the end have no later element to send them out, so they are written here.
            encoder_.nulls(nulls);
        }
    }

    // Counts nulls instead of writing them one by one, and sends the count out before the next
    // element that is present. For x, null, null, y the encoder gets nulls(0), x, nulls(2), y. The
    // caller starts the count at 0 and writes what remains after the last element.
    template <class U>
    void writeElement(const U& element, std::uint32_t& nulls) {
        if constexpr (isOptional<U> || isSharedPtr<U>) {
            if (!element) {
                ++nulls;
                return;
            }
        }
        encoder_.nulls(nulls);
        nulls = 0;
        writeMember(element);
    }

    // Writes Version, Comparer, HashSize and, unless the dictionary is empty, KeyValuePairs. Four
    // entries give Version 4 and HashSize 7.
    template <class M>
    void writeDictionary(const M& dictionary, std::int32_t id) {
        checkLength(dictionary.size());
        const bool empty = dictionary.empty();
        encoder_.classRecord(id, layoutOf<M>(empty));
        encoder_.primitive(static_cast<std::int32_t>(dictionary.size()));
        const ClassLayout& comparer = comparerLayoutOf<typename M::key_type>();
        // Dictionaries with the same key type share one comparer object in the stream. The first
        // one queues its layout, which is the whole record as there are no members; later ones
        // refer back to its id.
        const auto [known, added] = comparerIds_.try_emplace(comparer.name, 0);
        if (added) {
            known->second = encoder_.objectId();
            queue_.push_back({known->second, &comparer, [](ObjectWriter& writer, const void* p, std::int32_t objectId) {
                                  writer.encoder_.classRecord(objectId, *static_cast<const ClassLayout*>(p));
                              }});
            encoder_.reference(known->second);
        } else {
            encoder_.referenceAgain(known->second);
        }
        encoder_.primitive(empty ? 0 : dictionaryHashSize(dictionary.size()));
        // The layout chosen above for an empty dictionary has no KeyValuePairs member, so no value
        // may follow.
        if (empty) return;
        const std::int32_t pairs = encoder_.objectId();
        queue_.push_back({pairs, &dictionary, [](ObjectWriter& writer, const void* p, std::int32_t pairsId) {
                              writer.writePairs(*static_cast<const M*>(p), pairsId);
                          }});
        encoder_.reference(pairs);
    }

    template <class M>
    void writePairs(const M& dictionary, std::int32_t id) {
        static const MemberSpec element{"element", BinaryType::SystemClass, PrimitiveType::Null,
                                        keyValuePairName<M>(), {}};
        // The members stand in the order of the two writeMember calls below, key before value.
        static const ClassLayout pair{keyValuePairName<M>(),
                                      std::string(kCoreLibrary),
                                      {memberSpec<typename M::key_type>("key"), memberSpec<typename M::mapped_type>("value")}};
        encoder_.binaryArray(id, static_cast<std::uint32_t>(dictionary.size()), element);
        // Bound by reference because writeMember may queue the address of a key or value, which
        // must then lie in the map itself.
        for (const auto& [key, value] : dictionary) {
            encoder_.classRecord(encoder_.structId(), pair);
            writeMember(key);
            writeMember(value);
        }
    }

    void writeGuid(const Guid& guid, std::int32_t id) {
        const Guid::Bytes& b = guid.bytes();
        encoder_.classRecord(id, layoutOf<Guid>());
        // The first byte is the most significant: 00 11 22 33 gives 0x00112233. Widening to 32
        // unsigned bits before the shift keeps a first byte of 0x80 or more from overflowing an
        // int.
        encoder_.primitive(static_cast<std::int32_t>(std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 |
                                                     std::uint32_t{b[2]} << 8 | b[3]));
        encoder_.primitive(static_cast<std::int16_t>(b[4] << 8 | b[5]));
        encoder_.primitive(static_cast<std::int16_t>(b[6] << 8 | b[7]));
        for (std::size_t i = 8; i < 16; ++i) encoder_.primitive(b[i]);
    }

    void writeBigInteger(const mpz_class& value, std::int32_t id) {
        encoder_.classRecord(id, layoutOf<mpz_class>());
        BigIntegerParts parts = toBigIntegerParts(value);
        encoder_.primitive(parts.sign);
        // When the sign part alone expresses the number there are no words, and _bits is null
        // rather than an empty array.
        if (parts.bits.empty()) {
            encoder_.null();
            return;
        }
        const std::int32_t bitsId = encoder_.objectId();
        // `parts` ends with this call, so the entry points to the number itself and writeBits
        // splits it again.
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
    bool appending_ = false;  // into a caller's buffer, which `write` must not take
    // Filled at the back and emptied from the front, which yields the first-met order.
    std::deque<Pending> queue_;
    // Ids by address, for records held through std::shared_ptr members. Neither this map nor the
    // next is cleared by `write`, so a second call would refer to objects of the earlier stream.
    std::unordered_map<const void*, std::int32_t> sharedIds_;
    // Ids by the comparer's class name, which differs with the key type.
    std::unordered_map<std::string, std::int32_t> comparerIds_;
};

}  // namespace Platform::Nrbf
