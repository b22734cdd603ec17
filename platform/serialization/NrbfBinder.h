/*
 * Turns a parsed record graph into C++ values, led by the declared C++ type rather than by what
 * the stream claims to hold. bindRoot hands the root to bind, which picks its branch at compile
 * time and recurses through members, elements and pairs. The recursion carries a depth, marks in
 * active_ the value objects it is inside, and draws on budget_ as it goes. Class checks are
 * remembered per class layout, and shared objects per record. A failure travels up as a
 * BindFailure, gains its path on the way, and leaves bindRoot as a SerializationError.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/serialization/BigIntegerParts.h"
#include "platform/serialization/NrbfTypes.h"
#include "platform/serialization/RecordGraph.h"
#include "platform/serialization/SerializationError.h"
#include "platform/serialization/SystemRecords.h"

namespace Platform::Nrbf {

namespace detail {

// A binding failure on its way out, gathering the member path as it goes.
struct BindFailure {
    // Built from the inside out: each level puts its part in front, so "[3].name" becomes
    // ".rows[3].name", and bindRoot drops the leading dot.
    std::string path;
    std::string problem;
};

// What identifies T is the address of its variable, not the zero in it. Comparing two such
// addresses tells whether two types are the same.
template <class T>
inline constexpr char typeTag = 0;

// Depends on the template argument, so the static_assert using it fires for a type that reaches
// that branch and not for the template as such.
template <class>
inline constexpr bool alwaysFalse = false;

}  // namespace detail

// Fills C++ values from a record graph through the compiled-in descriptors:
// a record binds to the type whose simple class name (after the namespace,
// whatever the library) it carries, member by member name; where a
// std::shared_ptr<Base> is declared, to the registered derived class it names
// (an unregistered one fails, naming it). Extra members in the stream are
// ignored; a missing or mistyped member, a wrong class, a malformed platform
// record, a cycle through values or too deep a chain fails with
// SerializationError. A null binds to an empty std::optional or shared
// pointer, or to a default value otherwise. A boxed primitive binds where its
// primitive is declared (a scalar root). An object referenced from several
// places is bound once into a std::shared_ptr and shared, and at each place
// otherwise; the work that sharing may multiply is bounded by the size of the
// graph. Cycles through shared pointers bind as cycles: the caller breaks
// them (a failed read breaks those it made). One binder serves one read.
class Binder {
public:
    // The graph is held by reference and has to outlive the binder. A graph of 1000 records with a
    // text size of 1600 starts with a budget of 4000 + 100 + 1048576 units.
    explicit Binder(const RecordGraph& graph)
        : graph_(graph),
          active_(graph.recordCount(), 0),
          bindings_(graph.classCount()),
          budget_(4 * graph.recordCount() + graph.textSize() / 16 + (std::size_t{1} << 20)) {}

    // Binds the root object into `out`.
    template <class T>
    void bindRoot(T& out) {
        try {
            bind(Value::record(graph_.rootIndex()), out, 0);
        } catch (detail::BindFailure& failure) {
            // Comes first in both handlers, so the shared objects are emptied whichever exception
            // leaves. Exceptions other than BindFailure, such as a failed allocation, pass on
            // unchanged. After a throw `out` may be partly filled.
            breakShared();
            std::string path = std::move(failure.path);
            if (!path.empty() && path.front() == '.') path.erase(0, 1);
            throw SerializationError("cannot read " + bareTypeNameOf<T>() + (path.empty() ? "" : " at " + path) +
                                     ": " + failure.problem);
        } catch (...) {
            breakShared();
            throw;
        }
    }

    // Whether the root is a class record of `T` (by its simple class name).
    template <class T>
    [[nodiscard]] bool rootIs() const {
        // Compares the class name and not the members, so bindRoot can still fail after a true
        // result.
        const Record& root = graph_.root();
        return root.kind == RecordKind::Class && simpleTypeName(graph_.classInfo(root).name) == simpleTypeNameOf<T>();
    }

private:
    struct ClassBinding {
        // The type tag this class layout was last checked against; null before the first check.
        const void* type = nullptr;
        // For each field in descriptor order, the position of its value among the record's stream
        // members.
        std::vector<std::uint32_t> members;
    };

    // The object a record was bound to as a std::shared_ptr.
    struct SharedObject {
        // The tag of the declared element type, which may be a base of the object's real class.
        const void* type = nullptr;
        std::shared_ptr<void> object;
        // The object at its own concrete type, as `clear` expects it. This address can differ from
        // the one in `object` when the base does not lie at the start.
        void* concrete = nullptr;
        void (*clear)(void*) = nullptr;  // drops what the object holds
    };

    template <class T>
    void bind(const Value& v, T& out, int depth) {
        if constexpr (isOptional<T>) {
            if (v.isNull()) {
                out.reset();
            } else {
                // The depth stays the same, because an optional adds no level to the stream.
                bind(v, out.emplace(), depth);
            }
        } else if constexpr (isSharedPtr<T>) {
            bindShared(v, out, depth);
        } else if constexpr (PrimitiveMember<T>) {
            constexpr PrimitiveType want = primitiveTypeOf<T>();
            const Value raw = unboxed(v, want);
            // The type has to match exactly: a stored Int64 does not bind to an Int32 member, and
            // a null is a mismatch as well.
            if (!raw.isPrimitive() || raw.primitiveType() != want) mismatch(primitiveName(want), raw);
            out = graph_.template primitive<T>(raw);
        } else if constexpr (SpecialPrimitive<T>) {
            bindSpecial(v, out);
        } else if constexpr (DescribedEnum<T>) {
            bindEnum(v, out, depth);
        } else {
            if (v.isNull()) {
                out = T{};
                return;
            }
            if (!v.isRecord()) mismatch(bareTypeNameOf<T>(), v);
            const Record& record = graph_.record(v.recordIndex());
            if constexpr (std::is_same_v<T, std::string>) {
                if (record.kind != RecordKind::String) mismatch("a string", v);
                // The text is copied at each place that refers to it, so each copy is charged by
                // length: a count of 640 costs 11 units.
                spend(1 + record.count / 64);
                out = graph_.text(record);
            } else if constexpr (isArray<T>) {
                if (record.kind == RecordKind::Class || record.kind == RecordKind::String) {
                    mismatch(bareTypeNameOf<T>(), v);
                }
                enter(v.recordIndex(), depth);
                bindElements(record, record.length, out, depth);
                // The mark covers just the time spent inside the object. Two members may therefore
                // refer to the same array one after the other, while an array that contains itself
                // is refused.
                active_[v.recordIndex()] = 0;
            } else {
                if (record.kind != RecordKind::Class) mismatch(bareTypeNameOf<T>(), v);
                enter(v.recordIndex(), depth);
                if constexpr (BigIntegerMember<T>) {
                    bindBigInteger(record, out);
                } else if constexpr (isVector<T>) {
                    bindList(record, out, depth);
                } else if constexpr (isDictionary<T>) {
                    bindDictionary(record, out, depth);
                } else if constexpr (std::is_same_v<T, Guid>) {
                    requireClass<Guid>(record);
                    out = checked([&] { return guidOf(graph_, record); });
                } else if constexpr (DescribedRecord<T>) {
                    bindRecord(record, out, depth);
                } else {
                    static_assert(detail::alwaysFalse<T>, "member type has no stream form: describe it with LUM_RECORD");
                }
                // After a throw the marks stay set, which is one reason a binder cannot be used
                // for a second read.
                active_[v.recordIndex()] = 0;
            }
        }
    }

    // Shared objects are bound once per reference; a stream whose sharing
    // would multiply the work beyond the graph's size is refused.
    void spend(std::size_t units) {
        // Compared before subtracting, since the unsigned budget would otherwise wrap round to a
        // huge value.
        if (units > budget_) problem("shared objects expand beyond the size of the stream");
        budget_ -= units;
    }

    void enter(RecordIndex index, int depth) {
        spend(1);
        if (depth > kMaxDepth) problem("objects nested deeper than " + std::to_string(kMaxDepth));
        // A mark still set means that the recursion is inside this very object, and binding it
        // again by value would not end.
        if (active_[index] != 0) problem("cyclic reference to object " + std::to_string(graph_.record(index).id));
        active_[index] = 1;
    }

    template <DescribedRecord T>
    void bindRecord(const Record& record, T& out, int depth) {
        // Nested binds may fill other entries, but bindings_ keeps the size it got in the
        // constructor, so this reference stays valid through the recursion.
        const ClassBinding& binding = classBinding<T>(record);
        const std::span<const Value> values = graph_.members(record);
        std::size_t field = 0;
        std::string_view name;
        try {
            forEachField<T>([&](const auto& descriptor) {
                // Noted before binding, so that the handler below can tell which member failed.
                name = descriptor.name;
                // `field` counts the descriptors and the binding translates it: if the stream
                // holds B, A and the type describes A, B, the members are {1, 0} and field 0 reads
                // value 1.
                bind(values[binding.members[field]], out.*(descriptor.member), depth + 1);
                ++field;
            });
        } catch (detail::BindFailure& failure) {
            failure.path.insert(0, "." + std::string(name));
            throw;
        }
    }

    template <class U>
    void bindList(const Record& record, std::vector<U>& out, int depth) {
        const ClassBinding& binding = classBinding<std::vector<U>>(record);
        const std::span<const Value> values = graph_.members(record);
        // Positions 0 and 1 follow the order in which classBinding requires _items and _size.
        const Value& items = values[binding.members[0]];
        const Value& sizeValue = values[binding.members[1]];
        if (!sizeValue.isPrimitive() || sizeValue.primitiveType() != PrimitiveType::Int32) {
            mismatch("Int32 for _size", sizeValue);
        }
        const std::int32_t size = graph_.primitive<std::int32_t>(sizeValue);
        // Has to come before the unsigned comparison below, where -1 would turn into 4294967295.
        if (size < 0) problem("negative list size " + std::to_string(size));
        out.clear();
        if (items.isNull()) {
            if (size != 0) problem("a list of " + std::to_string(size) + " items without an item array");
            return;
        }
        if (!items.isRecord()) mismatch("an array for _items", items);
        const Record& array = graph_.record(items.recordIndex());
        if (array.kind == RecordKind::Class || array.kind == RecordKind::String) mismatch("an array for _items", items);
        // The array may be longer than the list: with a size of 5 and an array of 8, the first
        // five elements are read and the spare three are ignored.
        if (static_cast<std::uint32_t>(size) > array.length) {
            problem("list size " + std::to_string(size) + " exceeds its array of " + std::to_string(array.length));
        }
        bindElements(array, static_cast<std::uint32_t>(size), out, depth);
    }

    // The first `count` elements of an array record.
    template <class U>
    void bindElements(const Record& array, std::uint32_t count, std::vector<U>& out, int depth) {
        // A run of nulls costs the stream a few bytes for any length.
        if (count > budget_) problem("a list of " + std::to_string(count) + " items is more than the stream holds");
        // Charged before the resize, so a huge count is refused before memory is set aside for it.
        spend(count);
        out.clear();
        out.resize(count);
        // std::vector<bool> packs its elements and offers no plain array to copy into, so bool
        // takes the element loop.
        if constexpr (PrimitiveMember<U> && !std::is_same_v<U, bool>) {
            // The bytes can be copied whole when the element type is exactly the stored one and
            // the machine shares the stream's little-endian order. Other cases go through bind,
            // which converts or refuses each element.
            if (array.kind == RecordKind::PrimitiveArray && array.elementType == primitiveTypeOf<U>() &&
                std::endian::native == std::endian::little) {
                // An empty vector may have a null data pointer, which memcpy must not be given.
                if (!out.empty()) std::memcpy(out.data(), graph_.primitiveData(array).data(), out.size() * sizeof(U));
                return;
            }
        }
        // Declared outside the try so that the handler can name the element that failed.
        std::uint32_t i = 0;
        try {
            for (; i < count; ++i) {
                if constexpr (std::is_same_v<U, bool>) {
                    // Indexing a std::vector<bool> yields a proxy, which cannot bind to the bool&
                    // that bind takes; hence the local.
                    bool element = false;
                    bind(graph_.element(array, i), element, depth + 1);
                    out[i] = element;
                } else {
                    bind(graph_.element(array, i), out[i], depth + 1);
                }
            }
        } catch (detail::BindFailure& failure) {
            failure.path.insert(0, "[" + std::to_string(i) + "]");
            throw;
        }
    }

    template <class M>
    void bindDictionary(const Record& record, M& out, int depth) {
        requireClass<M>(record);
        const DictionaryMembers pairs = checked([&] { return dictionaryMembers(graph_, record); });
        spend(pairs.pairCount);
        out.clear();
        // A trailing run of nulls is not stored: it would fail at its first pair.
        out.reserve(std::min(pairs.pairCount, pairs.pairs != nullptr ? pairs.pairs->count : 0));
        std::uint32_t i = 0;
        try {
            for (; i < pairs.pairCount; ++i) {
                const KeyValue pair = checked([&] { return keyValueAt(graph_, pairs, i); });
                typename M::key_type key{};
                typename M::mapped_type value{};
                // Two levels below the dictionary, since the pair lies between it and the key or
                // value.
                bind(pair.key, key, depth + 2);
                bind(pair.value, value, depth + 2);
                // emplace would keep the first value and drop the second without a word, so its
                // result is turned into a failure.
                if (!out.emplace(std::move(key), std::move(value)).second) problem("duplicate key");
            }
        } catch (detail::BindFailure& failure) {
            failure.path.insert(0, "[" + std::to_string(i) + "]");
            throw;
        }
    }

    // A boxed primitive's value where the primitive is declared; `v` otherwise.
    Value unboxed(const Value& v, PrimitiveType want) {
        if (!v.isRecord()) return v;
        const Record& record = graph_.record(v.recordIndex());
        // The full class name is compared here, namespace included, unlike the simple names used
        // for described records. Another class is handed back as it came, and the caller reports
        // the mismatch.
        if (record.kind != RecordKind::Class || graph_.classInfo(record).name != primitiveClassName(want)) return v;
        return checked([&] { return boxedValueOf(graph_, record); });
    }

    template <SpecialPrimitive T>
    void bindSpecial(const Value& v, T& out) {
        constexpr PrimitiveType want = specialPrimitiveType<T>();
        // The value may come as a record of its platform class or as an inline primitive. Records
        // are dealt with first, and one of another class falls through to the mismatch below.
        if (v.isRecord() && graph_.record(v.recordIndex()).kind == RecordKind::Class &&
            graph_.classInfo(graph_.record(v.recordIndex())).name == primitiveClassName(want)) {
            const Record& record = graph_.record(v.recordIndex());
            if constexpr (std::is_same_v<T, DateTime>) {
                out = dateTimeOf(checked([&] { return dateTimeDataOf(graph_, record); }));
            } else if constexpr (std::is_same_v<T, TimeSpan>) {
                out = TimeSpan(checked([&] { return timeSpanTicksOf(graph_, record); }));
            } else if constexpr (std::is_same_v<T, Decimal>) {
                out = checked([&] { return decimalOf(graph_, record); });
            } else {
                // The unboxed value goes through the whole function again, so its primitive type
                // is checked like that of an inline one.
                bindSpecial(checked([&] { return boxedValueOf(graph_, record); }), out);
            }
            return;
        }
        if (!v.isPrimitive() || v.primitiveType() != want) mismatch(primitiveName(want), v);
        if constexpr (std::is_same_v<T, DateTime>) {
            const auto data = graph_.primitive<std::uint64_t>(v);
            // Must precede dateTimeOf, which masks and shifts the bits without checking them.
            checked([&] { checkDateTimeData(data); });
            out = dateTimeOf(data);
        } else if constexpr (std::is_same_v<T, TimeSpan>) {
            out = TimeSpan(graph_.primitive<std::int64_t>(v));
        } else if constexpr (std::is_same_v<T, Decimal>) {
            const std::string_view text = graph_.decimalText(v);
            const auto d = Decimal::tryParse(text);
            if (!d) problem("invalid decimal '" + std::string(text) + "'");
            out = *d;
        } else {
            out = graph_.primitive<char16_t>(v);
        }
    }

    // A checked stored DateTime.
    static DateTime dateTimeOf(std::uint64_t data) {
        const auto ticks = static_cast<std::int64_t>(data & kDateTimeTicksMask);
        // The top two bits hold the kind: 0x4000000000000000 plus ticks shifts down to 1 and gives
        // Utc, while 2 and 3 both give Local.
        switch (data >> 62) {
            case 0: return DateTime(ticks, DateTimeKind::Unspecified);
            case 1: return DateTime(ticks, DateTimeKind::Utc);
            default: return DateTime(ticks, DateTimeKind::Local);
        }
    }

    // Runs a check of the platform's layouts, its failure a binding failure
    // at the current path.
    template <class F>
    static std::invoke_result_t<F> checked(F&& check) {
        try {
            return check();
        } catch (const SerializationError& e) {
            std::string_view what = e.what();
            // Drops the 15 characters of the prefix, because bindRoot puts its own introduction in
            // front of the problem.
            if (what.starts_with("binary stream: ")) what.remove_prefix(15);
            problem(std::string(what));
        }
    }

    template <class P>
    void bindShared(const Value& v, P& out, int depth) {
        using T = std::remove_const_t<typename P::element_type>;
        if (v.isNull()) {
            out.reset();
            return;
        }
        if (!v.isRecord() || graph_.record(v.recordIndex()).kind != RecordKind::Class) {
            mismatch(bareTypeNameOf<T>(), v);
        }
        spend(1);
        if (depth > kMaxDepth) problem("objects nested deeper than " + std::to_string(kMaxDepth));
        // Sized once, at the first shared pointer met. Later growth would invalidate the `slot`
        // reference that is held while nested members bind.
        if (shared_.empty()) shared_.resize(graph_.recordCount());
        SharedObject& slot = shared_[v.recordIndex()];
        // A filled slot may belong to an object whose members are still being bound. A reference
        // from within takes that unfinished object, which is how a cycle closes; active_ is not
        // consulted here.
        if (slot.object == nullptr) {
            const Record& record = graph_.record(v.recordIndex());
            const std::string& name = simpleName(record);
            bool made = false;
            // An abstract type cannot be constructed, so it can be met just through its registered
            // derived classes.
            if constexpr (!std::is_abstract_v<T>) {
                if (name == simpleTypeNameOf<T>()) made = makeShared<T, T>(slot, record, depth);
            }
            if constexpr (HasDerivedRecords<T>) {
                if (!made) made = makeDerived(lumDerived(std::type_identity<T>{}), slot, record, name, depth);
            }
            if (!made) {
                problem("unregistered class " + graph_.classInfo(record).name + " where " + bareTypeNameOf<T>() +
                        " is declared");
            }
        } else if (slot.type != &detail::typeTag<T>) {
            problem("object " + std::to_string(graph_.record(v.recordIndex()).id) + " is read as two types");
        }
        out = std::static_pointer_cast<T>(slot.object);
    }

    template <class Base, class... Derived>
    bool makeDerived(DerivedRecords<Base, Derived...>, SharedObject& slot, const Record& record, const std::string& name,
                     int depth) {
        // The fold stops at the first derived class whose name matches, since makeShared returns
        // true; with no match it yields false.
        return ((name == simpleTypeNameOf<Derived>() && makeShared<Base, Derived>(slot, record, depth)) || ...);
    }

    // Makes the object before binding its members, so references back to it
    // from within bind to it.
    template <class Declared, class Concrete>
    bool makeShared(SharedObject& slot, const Record& record, int depth) {
        auto object = std::make_shared<Concrete>();
        slot.type = &detail::typeTag<Declared>;
        // Converted to the declared type before it loses its type, so that the static cast in
        // bindShared gets back the right address even when Declared is a base at an offset.
        slot.object = std::shared_ptr<Declared>(object);
        slot.concrete = object.get();
        // Assigning a fresh object releases the shared pointers held in the members while the
        // object itself stays in place.
        slot.clear = [](void* p) { *static_cast<Concrete*>(p) = Concrete{}; };
        bindRecord(record, *object, depth);
        return true;
    }

    // After a failure: what the shared objects hold is dropped, so cycles
    // among them do not outlive the read.
    void breakShared() noexcept {
        // Records that did not become shared objects have no `clear` and are skipped. The slots
        // keep their objects alive until the loop has emptied them, so the raw pointers stay
        // valid; only then are the slots released.
        for (SharedObject& slot : shared_) {
            if (slot.clear != nullptr) slot.clear(slot.concrete);
        }
        shared_.clear();
    }

    const std::string& simpleName(const Record& record) {
        if (simpleNames_.empty()) simpleNames_.resize(graph_.classCount());
        // Empty means not yet worked out, so the name is derived once per class layout however
        // many records share it.
        std::optional<std::string>& name = simpleNames_[record.classIndex];
        if (!name) name = simpleTypeName(graph_.classInfo(record).name);
        return *name;
    }

    // Checks that the record's class is `T`'s.
    template <class T>
    void requireClass(const Record& record) {
        ClassBinding& binding = bindings_[record.classIndex];
        if (binding.type == &detail::typeTag<T>) return;
        if (simpleName(record) != simpleTypeNameOf<T>()) {
            problem("expected " + bareTypeNameOf<T>() + ", found " + graph_.classInfo(record).name);
        }
        // Sets the tag but leaves `members` empty. A type checked here must not also go through
        // classBinding, which would see the matching tag and return a binding without positions.
        binding.type = &detail::typeTag<T>;
    }

    template <DescribedEnum E>
    void bindEnum(const Value& v, E& out, int depth) {
        using Underlying = std::underlying_type_t<E>;
        constexpr PrimitiveType want = primitiveTypeOf<Underlying>();
        Value raw = v;
        // An enum comes either as a record holding value__ or directly as its number. No mark in
        // active_ is needed, since value__ has to be a primitive and the recursion ends here.
        if (v.isRecord()) {
            const Record& record = graph_.record(v.recordIndex());
            if (record.kind != RecordKind::Class) mismatch(bareTypeNameOf<E>(), v);
            if (depth > kMaxDepth) problem("objects nested deeper than " + std::to_string(kMaxDepth));
            raw = graph_.members(record)[classBinding<E>(record).members[0]];
        } else if (v.isNull()) {
            out = E{};
            return;
        }
        if (!raw.isPrimitive() || raw.primitiveType() != want) mismatch(primitiveName(want), raw);
        // The number is not compared with the named enumerators, so an unknown one is kept as it
        // is.
        out = static_cast<E>(graph_.primitive<Underlying>(raw));
    }

    void bindBigInteger(const Record& record, mpz_class& out) {
        const ClassBinding& binding = classBinding<mpz_class>(record);
        const std::span<const Value> values = graph_.members(record);
        const Value& sign = values[binding.members[0]];
        const Value& bits = values[binding.members[1]];
        if (!sign.isPrimitive() || sign.primitiveType() != PrimitiveType::Int32) mismatch("Int32 for _sign", sign);
        // Without words the sign is the number itself: 42 with null bits is 42. With words just
        // its sign counts, so -1 and the word 5 give -5.
        if (bits.isNull()) {
            out = graph_.primitive<std::int32_t>(sign);
            return;
        }
        if (!bits.isRecord()) mismatch("UInt32[] for _bits", bits);
        const Record& words = graph_.record(bits.recordIndex());
        if (words.kind != RecordKind::PrimitiveArray || words.elementType != PrimitiveType::UInt32) {
            mismatch("UInt32[] for _bits", bits);
        }
        out = bigIntegerFromBits(graph_.primitive<std::int32_t>(sign), graph_.primitiveData(words));
    }

    // The stream members that `T`'s fields read, checked once per class layout.
    template <class T>
    const ClassBinding& classBinding(const Record& record) {
        ClassBinding& binding = bindings_[record.classIndex];
        if (binding.type == &detail::typeTag<T>) return binding;
        const ClassInfo& info = graph_.classInfo(record);
        if (simpleName(record) != simpleTypeNameOf<T>()) problem("expected " + bareTypeNameOf<T>() + ", found " + info.name);
        std::vector<std::uint32_t> members;
        // Adds positions in the order of the calls, and callers rely on that order when they index
        // `members`. Extra stream members are passed over, and a missing one ends the read.
        const auto require = [&](std::string_view name) {
            for (std::size_t i = 0; i < info.memberNames.size(); ++i) {
                if (info.memberNames[i] == name) {
                    members.push_back(static_cast<std::uint32_t>(i));
                    return;
                }
            }
            problem(info.name + " has no member '" + std::string(name) + "'");
        };
        if constexpr (isVector<T>) {
            require("_items");
            require("_size");
        } else if constexpr (BigIntegerMember<T>) {
            require("_sign");
            require("_bits");
        } else if constexpr (DescribedEnum<T>) {
            require("value__");
        } else {
            forEachField<T>([&](const auto& descriptor) { require(descriptor.name); });
        }
        // Stored after all names were found, and the tag last, so a failed check does not leave
        // the entry marked as valid for T.
        binding.members = std::move(members);
        binding.type = &detail::typeTag<T>;
        return binding;
    }

    // Starts with an empty path; the handlers it passes on the way out fill it in.
    [[noreturn]] static void problem(std::string what) { throw detail::BindFailure{{}, std::move(what)}; }

    [[noreturn]] void mismatch(std::string_view expected, const Value& found) const {
        std::string what = "expected " + std::string(expected) + ", found ";
        switch (found.kind()) {
            case Value::Kind::Null: what += "null"; break;
            case Value::Kind::Primitive: what += primitiveName(found.primitiveType()); break;
            // Neither null nor primitive leaves a record, and a record that is neither class nor
            // string is reported as an array.
            default: {
                const Record& record = graph_.record(found.recordIndex());
                switch (record.kind) {
                    case RecordKind::Class: what += graph_.classInfo(record).name; break;
                    case RecordKind::String: what += "a string"; break;
                    default: what += "an array"; break;
                }
            }
        }
        problem(std::move(what));
    }

    const RecordGraph& graph_;
    // One byte per record, set while the recursion is inside that object.
    std::vector<std::uint8_t> active_;
    std::vector<ClassBinding> bindings_;
    std::vector<SharedObject> shared_;
    std::vector<std::optional<std::string>> simpleNames_;
    // Units of work left for the read; spend lowers it and nothing adds to it.
    std::size_t budget_;
};

}  // namespace Platform::Nrbf
