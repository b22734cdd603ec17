#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/serialization/BigIntegerParts.h"
#include "platform/serialization/NrbfTypes.h"
#include "platform/serialization/RecordGraph.h"
#include "platform/serialization/SerializationError.h"

namespace Platform::Nrbf {

namespace detail {

// A binding failure on its way out, gathering the member path as it goes.
struct BindFailure {
    std::string path;
    std::string problem;
};

template <class T>
inline constexpr char typeTag = 0;

template <class>
inline constexpr bool alwaysFalse = false;

}  // namespace detail

// Fills C++ values from a record graph through the compiled-in descriptors:
// a record binds to the type whose class name it carries, member by member
// name. Extra members in the stream are ignored; a missing or mistyped member,
// a wrong class, a cycle or too deep a chain fails with SerializationError.
// A null binds to an empty std::optional, or to a default value otherwise.
// An object referenced from several places is bound at each; the work that
// sharing may multiply is bounded by the size of the graph. One binder serves
// one read.
class Binder {
public:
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
            std::string path = std::move(failure.path);
            if (!path.empty() && path.front() == '.') path.erase(0, 1);
            throw SerializationError("cannot read " + bareTypeNameOf<T>() + (path.empty() ? "" : " at " + path) +
                                     ": " + failure.problem);
        }
    }

    // Whether the root is a class record of `T` (by its bare class name).
    template <class T>
    [[nodiscard]] bool rootIs() const {
        const Record& root = graph_.root();
        return root.kind == RecordKind::Class && bareTypeName(graph_.classInfo(root).name) == bareTypeNameOf<T>();
    }

private:
    struct ClassBinding {
        const void* type = nullptr;
        std::vector<std::uint32_t> members;
    };

    template <class T>
    void bind(const Value& v, T& out, int depth) {
        if constexpr (isOptional<T>) {
            if (v.isNull()) {
                out.reset();
            } else {
                bind(v, out.emplace(), depth);
            }
        } else if constexpr (PrimitiveMember<T>) {
            constexpr PrimitiveType want = primitiveTypeOf<T>();
            if (!v.isPrimitive() || v.primitiveType() != want) mismatch(primitiveName(want), v);
            out = graph_.template primitive<T>(v);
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
                spend(1 + record.count / 64);
                out = graph_.text(record);
            } else {
                if (record.kind != RecordKind::Class) mismatch(bareTypeNameOf<T>(), v);
                enter(v.recordIndex(), depth);
                if constexpr (BigIntegerMember<T>) {
                    bindBigInteger(record, out);
                } else if constexpr (isVector<T>) {
                    bindList(record, out, depth);
                } else if constexpr (DescribedRecord<T>) {
                    bindRecord(record, out, depth);
                } else {
                    static_assert(detail::alwaysFalse<T>, "member type has no stream form: describe it with LUM_RECORD");
                }
                active_[v.recordIndex()] = 0;
            }
        }
    }

    // Shared objects are bound once per reference; a stream whose sharing
    // would multiply the work beyond the graph's size is refused.
    void spend(std::size_t units) {
        if (units > budget_) problem("shared objects expand beyond the size of the stream");
        budget_ -= units;
    }

    void enter(RecordIndex index, int depth) {
        spend(1);
        if (depth > kMaxDepth) problem("objects nested deeper than " + std::to_string(kMaxDepth));
        if (active_[index] != 0) problem("cyclic reference to object " + std::to_string(graph_.record(index).id));
        active_[index] = 1;
    }

    template <DescribedRecord T>
    void bindRecord(const Record& record, T& out, int depth) {
        const ClassBinding& binding = classBinding<T>(record);
        const std::span<const Value> values = graph_.members(record);
        std::size_t field = 0;
        std::string_view name;
        try {
            forEachField<T>([&](const auto& descriptor) {
                name = descriptor.name;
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
        const Value& items = values[binding.members[0]];
        const Value& sizeValue = values[binding.members[1]];
        if (!sizeValue.isPrimitive() || sizeValue.primitiveType() != PrimitiveType::Int32) {
            mismatch("Int32 for _size", sizeValue);
        }
        const std::int32_t size = graph_.primitive<std::int32_t>(sizeValue);
        if (size < 0) problem("negative list size " + std::to_string(size));
        out.clear();
        if (items.isNull()) {
            if (size != 0) problem("a list of " + std::to_string(size) + " items without an item array");
            return;
        }
        if (!items.isRecord()) mismatch("an array for _items", items);
        const Record& array = graph_.record(items.recordIndex());
        if (array.kind == RecordKind::Class || array.kind == RecordKind::String) mismatch("an array for _items", items);
        if (static_cast<std::uint32_t>(size) > array.length) {
            problem("list size " + std::to_string(size) + " exceeds its array of " + std::to_string(array.length));
        }
        // A run of nulls costs the stream a few bytes for any length.
        if (static_cast<std::size_t>(size) > budget_) {
            problem("a list of " + std::to_string(size) + " items is more than the stream holds");
        }
        spend(static_cast<std::size_t>(size));
        out.resize(static_cast<std::size_t>(size));
        if constexpr (PrimitiveMember<U> && !std::is_same_v<U, bool>) {
            if (array.kind == RecordKind::PrimitiveArray && array.elementType == primitiveTypeOf<U>() &&
                std::endian::native == std::endian::little) {
                if (!out.empty()) std::memcpy(out.data(), graph_.primitiveData(array).data(), out.size() * sizeof(U));
                return;
            }
        }
        std::uint32_t i = 0;
        try {
            for (; i < static_cast<std::uint32_t>(size); ++i) {
                if constexpr (std::is_same_v<U, bool>) {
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

    template <DescribedEnum E>
    void bindEnum(const Value& v, E& out, int depth) {
        using Underlying = std::underlying_type_t<E>;
        constexpr PrimitiveType want = primitiveTypeOf<Underlying>();
        Value raw = v;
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
        out = static_cast<E>(graph_.primitive<Underlying>(raw));
    }

    void bindBigInteger(const Record& record, mpz_class& out) {
        const ClassBinding& binding = classBinding<mpz_class>(record);
        const std::span<const Value> values = graph_.members(record);
        const Value& sign = values[binding.members[0]];
        const Value& bits = values[binding.members[1]];
        if (!sign.isPrimitive() || sign.primitiveType() != PrimitiveType::Int32) mismatch("Int32 for _sign", sign);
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
        const bool named = [&] {
            if constexpr (isVector<T>) {
                return bareTypeName(info.name) == bareTypeNameOf<T>();
            } else {
                return info.name == typeName<T>();
            }
        }();
        if (!named) problem("expected " + bareTypeNameOf<T>() + ", found " + info.name);
        std::vector<std::uint32_t> members;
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
        binding.members = std::move(members);
        binding.type = &detail::typeTag<T>;
        return binding;
    }

    [[noreturn]] static void problem(std::string what) { throw detail::BindFailure{{}, std::move(what)}; }

    [[noreturn]] void mismatch(std::string_view expected, const Value& found) const {
        std::string what = "expected " + std::string(expected) + ", found ";
        switch (found.kind()) {
            case Value::Kind::Null: what += "null"; break;
            case Value::Kind::Primitive: what += primitiveName(found.primitiveType()); break;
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
    std::vector<std::uint8_t> active_;
    std::vector<ClassBinding> bindings_;
    std::size_t budget_;
};

}  // namespace Platform::Nrbf
