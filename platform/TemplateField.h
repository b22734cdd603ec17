/*
 * Turns JSON values into C++ values, with the reader chosen at compile time from the target type.
 * Readers for lists, described structs and pointers call the reader of the type inside them, so
 * nesting in the JSON follows nesting in the type. Each reader checks the form and throws
 * TemplateError on a mismatch, and the outer levels add the field name or item number as the error
 * passes up. The TemplateReader is handed down through the levels because the asset and reference
 * forms look things up through it.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/AnimationCurve.h"
#include "platform/Bounds.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Font.h"
#include "platform/Material.h"
#include "platform/Quaternion.h"
#include "platform/Screen.h"  // Rect
#include "platform/Sprite.h"
#include "platform/TemplateError.h"
#include "platform/TemplateReader.h"
#include "platform/TextAsset.h"
#include "platform/Texture2D.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "platform/Vector4.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Platform {

// How a template gives the value of one field type (the forms are listed in
// docs/templates.md). Specialise it for a type of your own: a static
// `read(const nlohmann::json&, T&, const TemplateReader&)` that throws
// TemplateError on a bad form.
template <class T, class Enable = void>
struct TemplateField;

// Tells whether a type has a reader. The primary TemplateField is declared but not defined, so a
// type without a specialisation gives false and not a compile error. A specialisation must be
// declared before its type is first tested, since the answer may not change later in the program.
template <class T>
concept TemplateReadable = requires(const nlohmann::json& json, T& out, const TemplateReader& reader) {
    TemplateField<T>::read(json, out, reader);
};

namespace detail {

// Reads a list of `least` to `most` numbers, both ends included. `what` describes the form and
// completes "expected ...". Whole numbers count as numbers, so [1, 2, 3] is fine for three floats.
inline std::vector<float> floats(const nlohmann::json& json, std::size_t least, std::size_t most, const char* what) {
    if (!json.is_array() || json.size() < least || json.size() > most)
        throw TemplateError(std::string("expected ") + what);
    std::vector<float> values;
    for (const auto& v : json) {
        // Tested before get(), which would throw the JSON library's own exception. The handlers
        // that add field and item names catch only TemplateError.
        if (!v.is_number()) throw TemplateError(std::string("expected ") + what);
        values.push_back(v.get<float>());
    }
    return values;
}

// Reads the described fields of out from an object, refusing names it does not have.
template <DescribedRecord T>
void readFields(const nlohmann::json& json, T& out, const TemplateReader& reader) {
    // Fields that the JSON leaves out keep the value they have in `out`. Values are written
    // straight into it, so those read before a bad one stay set. A caller that needs all or
    // nothing passes a temporary.
    if (!json.is_object()) throw TemplateError("expected an object of fields");
    for (const auto& item : json.items()) {
        // Plain names: not every compiler lets the lambda below capture structured bindings.
        const std::string& key = item.key();
        const nlohmann::json& value = item.value();
        bool found = false;
        // The visit has no early exit. `found` makes the remaining calls return at once, and it
        // also tells an unknown name from a known one afterwards.
        forEachField<T>([&](const auto& field) {
            using Member = typename std::remove_cvref_t<decltype(field)>::member_type;
            if (found || field.name != key) return;
            found = true;
            // Decided per field type at compile time, so a struct with an unreadable field still
            // compiles and can have its other fields set. The error comes only when the JSON names
            // that field.
            if constexpr (TemplateReadable<Member>) {
                try {
                    TemplateField<Member>::read(value, out.*(field.member), reader);
                } catch (const TemplateError& e) {
                    // Nested structs build up a path: "field 'gun': field 'range': expected a
                    // number".
                    throw TemplateError("field '" + key + "': " + e.what());
                }
            } else {
                throw TemplateError("field '" + key + "' has a type that templates cannot set");
            }
        });
        if (!found) throw TemplateError("unknown field '" + key + "'");
    }
}

}  // namespace detail

// Takes only true and false. The numbers 0 and 1 are refused.
template <>
struct TemplateField<bool> {
    static void read(const nlohmann::json& json, bool& out, const TemplateReader&) {
        if (!json.is_boolean()) throw TemplateError("expected true or false");
        out = json.get<bool>();
    }
};

// bool is an integral type as well, and is left to its own reader above.
template <std::integral T>
    requires(!std::same_as<T, bool>)
struct TemplateField<T> {
    static void read(const nlohmann::json& json, T& out, const TemplateReader&) {
        // Must come before the signed test, because is_number_integer() is true for unsigned
        // values too, and those above the int64 maximum would not survive the signed read. For an
        // int8 field, 200 enters here, exceeds 127 and drops to the throw. A number such as 1.0 is
        // stored as floating point, so it matches neither branch.
        if (json.is_number_unsigned()) {
            const auto v = json.get<std::uint64_t>();
            if (v <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                out = static_cast<T>(v);
                return;
            }
        } else if (json.is_number_integer()) {
            const auto v = json.get<std::int64_t>();
            // Compares by value across signedness: -1 for an unsigned field is out of range and is
            // not wrapped to a large number.
            if (std::in_range<T>(v)) {
                out = static_cast<T>(v);
                return;
            }
        }
        throw TemplateError("expected an integer in the field's range");
    }
};

// Accepts whole numbers too, so 2 and 2.0 read alike.
template <std::floating_point T>
struct TemplateField<T> {
    static void read(const nlohmann::json& json, T& out, const TemplateReader&) {
        if (!json.is_number()) throw TemplateError("expected a number");
        out = json.get<T>();
    }
};

// Enumerations as their number.
template <class T>
    requires std::is_enum_v<T>
struct TemplateField<T> {
    static void read(const nlohmann::json& json, T& out, const TemplateReader& reader) {
        std::underlying_type_t<T> raw{};
        // The integer reader checks the range of the underlying type. The number is then cast as
        // it is, without being matched against the named enumerators.
        TemplateField<std::underlying_type_t<T>>::read(json, raw, reader);
        out = static_cast<T>(raw);
    }
};

template <>
struct TemplateField<std::string> {
    static void read(const nlohmann::json& json, std::string& out, const TemplateReader&) {
        if (!json.is_string()) throw TemplateError("expected a text");
        out = json.get<std::string>();
    }
};

template <>
struct TemplateField<Vector2> {
    static void read(const nlohmann::json& json, Vector2& out, const TemplateReader&) {
        const auto v = detail::floats(json, 2, 2, "[x, y]");
        out = {v[0], v[1]};
    }
};

template <>
struct TemplateField<Vector3> {
    static void read(const nlohmann::json& json, Vector3& out, const TemplateReader&) {
        const auto v = detail::floats(json, 3, 3, "[x, y, z]");
        out = {v[0], v[1], v[2]};
    }
};

template <>
struct TemplateField<Vector4> {
    static void read(const nlohmann::json& json, Vector4& out, const TemplateReader&) {
        const auto v = detail::floats(json, 4, 4, "[x, y, z, w]");
        out = {v[0], v[1], v[2], v[3]};
    }
};

// [x, y, z] Euler degrees, or [x, y, z, w].
template <>
struct TemplateField<Quaternion> {
    static void read(const nlohmann::json& json, Quaternion& out, const TemplateReader&) {
        const auto v = detail::floats(json, 3, 4, "[x, y, z] Euler degrees or a quaternion [x, y, z, w]");
        // The count picks the form: three numbers are angles, four are a quaternion. The latter
        // need not have unit length, since [0, 0, 0, 2] is normalised to [0, 0, 0, 1].
        out = v.size() == 3 ? Quaternion::euler(v[0], v[1], v[2]) : Quaternion{v[0], v[1], v[2], v[3]}.normalized();
    }
};

// [r, g, b], [r, g, b, a] or "#RRGGBB" / "#RRGGBBAA".
template <>
struct TemplateField<Color> {
    static void read(const nlohmann::json& json, Color& out, const TemplateReader&) {
        if (json.is_string()) {
            // A string is settled here, by parsing or by the error, and never goes on to the list
            // form.
            if (!Color::tryParseHex(json.get<std::string>(), out)) throw TemplateError("expected \"#RRGGBB\" or \"#RRGGBBAA\"");
            return;
        }
        const auto v = detail::floats(json, 3, 4, "[r, g, b], [r, g, b, a] or \"#RRGGBB\"");
        // Alpha defaults to opaque: [1, 0, 0] becomes (1, 0, 0, 1).
        out = {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
    }
};

template <>
struct TemplateField<Rect> {
    static void read(const nlohmann::json& json, Rect& out, const TemplateReader&) {
        const auto v = detail::floats(json, 4, 4, "[x, y, width, height]");
        out = {v[0], v[1], v[2], v[3]};
    }
};

// {"center": [x, y, z], "size": [x, y, z]}.
template <>
struct TemplateField<Bounds> {
    static void read(const nlohmann::json& json, Bounds& out, const TemplateReader& reader) {
        // Two entries, with both names present, means exactly these two keys. A missing or an
        // additional key is refused.
        if (!json.is_object() || json.size() != 2 || !json.contains("center") || !json.contains("size"))
            throw TemplateError("expected {\"center\": [x, y, z], \"size\": [x, y, z]}");
        Vector3 center;
        Vector3 size;
        TemplateField<Vector3>::read(json.at("center"), center, reader);
        TemplateField<Vector3>::read(json.at("size"), size, reader);
        out = Bounds(center, size);
    }
};

// Keys [time, value] or [time, value, inTangent, outTangent].
template <>
struct TemplateField<AnimationCurve> {
    static void read(const nlohmann::json& json, AnimationCurve& out, const TemplateReader&) {
        if (!json.is_array()) throw TemplateError("expected a list of keys [time, value(, in, out)]");
        std::vector<Keyframe> keys;
        for (const auto& key : json) {
            const auto v = detail::floats(key, 2, 4, "a key [time, value] or [time, value, in, out]");
            // The range of 2 to 4 above lets three numbers through, and a key with only one
            // tangent, such as [0, 1, 0.5], has no meaning here.
            if (v.size() == 3) throw TemplateError("a key has two or four numbers");
            keys.push_back(v.size() == 2 ? Keyframe{v[0], v[1]} : Keyframe{v[0], v[1], v[2], v[3]});
        }
        // Replaces the whole curve, and only after each key has been read. An empty list gives a
        // curve built from no keys.
        out = AnimationCurve(std::move(keys));
    }
};

// {"name", "color", "floats", "ints", "colors", "vectors", "textures":
// {slot: {"texture": path, "scale": [x, y], "offset": [x, y]}}}, all optional.
template <>
struct TemplateField<Material> {
    static void read(const nlohmann::json& json, Material& out, const TemplateReader& reader);
};

// An inline material that the holder owns; null for none.
template <>
struct TemplateField<std::shared_ptr<Material>> {
    static void read(const nlohmann::json& json, std::shared_ptr<Material>& out, const TemplateReader& reader) {
        if (json.is_null()) {
            out = nullptr;
            return;
        }
        // Each read makes a material of its own, so two fields with equal JSON do not share one,
        // and changing one leaves the other alone.
        Material material;
        TemplateField<Material>::read(json, material, reader);
        out = std::make_shared<Material>(std::move(material));
    }
};

// The constraint makes a vector readable just when its element is, so TemplateReadable answers
// correctly for nested lists too.
template <class E, class A>
    requires TemplateReadable<E>
struct TemplateField<std::vector<E, A>> {
    static void read(const nlohmann::json& json, std::vector<E, A>& out, const TemplateReader& reader) {
        if (!json.is_array()) throw TemplateError("expected a list");
        // Sized up front, so E must have a default constructor. An empty list gives an empty
        // vector.
        std::vector<E, A> values(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            // std::vector<bool> packs its elements and indexing returns a proxy, which cannot bind
            // to the bool& that the reader takes. The value goes through a local instead.
            if constexpr (std::same_as<E, bool>) {
                bool b = false;
                TemplateField<bool>::read(json[i], b, reader);
                values[i] = b;
            } else {
                try {
                    TemplateField<E>::read(json[i], values[i], reader);
                } catch (const TemplateError& e) {
                    // Items count from 0: [1, "x"] read as floats fails with "item 1: expected a
                    // number".
                    throw TemplateError("item " + std::to_string(i) + ": " + e.what());
                }
            }
        }
        // The list replaces the old contents and is not appended to them. A bad item leaves `out`
        // untouched.
        out = std::move(values);
    }
};

// A described struct that is no engine object: an object of its fields.
template <DescribedRecord T>
    requires(!std::derived_from<T, Object>)
struct TemplateField<T> {
    static void read(const nlohmann::json& json, T& out, const TemplateReader& reader) {
        // Starts from the type's defaults and not from `out`, so fields that the JSON omits go
        // back to their defaults. The temporary also keeps a failed read from leaving a
        // half-filled struct.
        T value{};
        detail::readFields(json, value, reader);
        out = std::move(value);
    }
};

// An unchanging value held by pointer (a curve, a described struct): the
// value's own form, shared by every copy; null for none.
template <TemplateReadable T>
    requires(!std::derived_from<T, Object>)
struct TemplateField<std::shared_ptr<const T>> {
    static void read(const nlohmann::json& json, std::shared_ptr<const T>& out, const TemplateReader& reader) {
        if (json.is_null()) {
            out = nullptr;
            return;
        }
        // Filled as a mutable value first, because the object behind the pointer is const once it
        // is made.
        T value{};
        TemplateField<T>::read(json, value, reader);
        // Copying the holder copies just the pointer. All copies then see one value, which works
        // because none can change it through this pointer.
        out = std::make_shared<const T>(std::move(value));
    }
};

// Assets by resource path; null for none.
template <class T>
    requires(std::same_as<T, Texture2D> || std::same_as<T, Sprite> || std::same_as<T, Font> || std::same_as<T, TextAsset>)
struct TemplateField<std::shared_ptr<T>> {
    static void read(const nlohmann::json& json, std::shared_ptr<T>& out, const TemplateReader& reader) {
        if (json.is_null()) {
            out = nullptr;
            return;
        }
        if (!json.is_string()) throw TemplateError("expected a resource path or null");
        // Only the path is known here. The reader does the lookup, with the type taken from the
        // field.
        out = reader.resource<T>(json.get<std::string>());
    }
};

// {"ref": path} an object of this template; {"resource": path} another
// template; null for none.
template <>
struct TemplateField<std::shared_ptr<SceneObject>> {
    static void read(const nlohmann::json& json, std::shared_ptr<SceneObject>& out, const TemplateReader& reader) {
        if (json.is_null()) {
            out = nullptr;
            return;
        }
        // contains() comes before at(), which throws the JSON library's own exception for a
        // missing key. The size test refuses an object that has both "ref" and "resource".
        if (json.is_object() && json.size() == 1 && json.contains("ref") && json.at("ref").is_string()) {
            // Looks inside the template being built, which is why fields are read after the whole
            // tree exists.
            out = reader.object(json.at("ref").get<std::string>());
        } else if (json.is_object() && json.size() == 1 && json.contains("resource") && json.at("resource").is_string()) {
            out = reader.resource<SceneObject>(json.at("resource").get<std::string>());
        } else {
            throw TemplateError("expected {\"ref\": path}, {\"resource\": path} or null");
        }
    }
};

// {"ref": path}: the first component of the field's type on that object.
template <std::derived_from<Component> T>
struct TemplateField<std::shared_ptr<T>> {
    static void read(const nlohmann::json& json, std::shared_ptr<T>& out, const TemplateReader& reader) {
        if (json.is_null()) {
            out = nullptr;
            return;
        }
        if (!json.is_object() || json.size() != 1 || !json.contains("ref") || !json.at("ref").is_string())
            throw TemplateError("expected {\"ref\": path} or null");
        const std::string path = json.at("ref").get<std::string>();
        out = reader.object(path)->template getComponent<T>();
        // A missing component is an error and does not become a null pointer. A field meant to be
        // empty has to say null.
        if (!out) throw TemplateError("the object at '" + path + "' has no component of the field's type");
    }
};

// Takes the same forms as the matching shared_ptr, including null, which gives an empty pointer.
template <class T>
    requires TemplateReadable<std::shared_ptr<T>>
struct TemplateField<std::weak_ptr<T>> {
    static void read(const nlohmann::json& json, std::weak_ptr<T>& out, const TemplateReader& reader) {
        std::shared_ptr<T> strong;
        TemplateField<std::shared_ptr<T>>::read(json, strong, reader);
        // `strong` ends with this call, so the field keeps nothing alive. The target lasts only
        // while something else owns it, such as the tree it belongs to.
        out = strong;
    }
};

}  // namespace Platform
