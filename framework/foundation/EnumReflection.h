#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace LumEngine {

// Names and values of one reflected enumeration, read once from the text of
// its declaration ("A, B = 3, C"): values are integer literals or earlier names.
class EnumInfo {
public:
    struct Member {
        std::string name;
        std::int64_t value;
    };

    EnumInfo(std::string_view typeName, std::string_view declaration);

    [[nodiscard]] const std::string& typeName() const noexcept { return typeName_; }
    [[nodiscard]] const std::vector<Member>& members() const noexcept { return members_; }
    // The first member's name with this value, or nullptr.
    [[nodiscard]] const std::string* nameOf(std::int64_t value) const noexcept;
    [[nodiscard]] std::optional<std::int64_t> valueOf(std::string_view name) const noexcept;

private:
    std::string typeName_;
    std::vector<Member> members_;
};

template <class E>
concept ReflectedEnum = std::is_enum_v<E> && requires(E e) {
    { lumEnumInfo(e) } -> std::same_as<const EnumInfo&>;
};

template <ReflectedEnum E>
[[nodiscard]] const EnumInfo& enumInfo() {
    return lumEnumInfo(E{});
}

// The member's name, or its number when no member has that value.
template <ReflectedEnum E>
[[nodiscard]] std::string enumName(E value) {
    const auto raw = static_cast<std::int64_t>(value);
    if (const std::string* name = enumInfo<E>().nameOf(raw)) return *name;
    return std::to_string(raw);
}

// Every declared member, in declaration order.
template <ReflectedEnum E>
[[nodiscard]] std::vector<E> enumValues() {
    std::vector<E> out;
    for (const auto& m : enumInfo<E>().members()) out.push_back(static_cast<E>(m.value));
    return out;
}

// The member with this exact name.
template <ReflectedEnum E>
[[nodiscard]] std::optional<E> enumParse(std::string_view name) {
    if (auto v = enumInfo<E>().valueOf(name)) return static_cast<E>(*v);
    return std::nullopt;
}

}  // namespace LumEngine

// Declares `enum class Name : Underlying { members }` together with its member
// names (found by argument-dependent look-up). A macro because the names must
// come from the declaration's own text.
#define LUM_ENUM(Name, Underlying, ...)                                              \
    enum class Name : Underlying { __VA_ARGS__ };                                     \
    [[maybe_unused]] inline const ::LumEngine::EnumInfo& lumEnumInfo(Name) {          \
        static const ::LumEngine::EnumInfo info(#Name, #__VA_ARGS__);                 \
        return info;                                                                  \
    }

// The same for an enumeration declared inside a class.
#define LUM_NESTED_ENUM(Name, Underlying, ...)                                       \
    enum class Name : Underlying { __VA_ARGS__ };                                     \
    friend const ::LumEngine::EnumInfo& lumEnumInfo(Name) {                           \
        static const ::LumEngine::EnumInfo info(#Name, #__VA_ARGS__);                 \
        return info;                                                                  \
    }
