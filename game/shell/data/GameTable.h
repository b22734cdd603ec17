#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/host/data/ExcelConfigInfoManager.h"
#include "game/shell/data/TableCells.h"

namespace Brask::Quarvel {

// The library the game's row records are stored under.
inline constexpr std::string_view kGameLibrary = "game_shell";

// Whether a table hands its rebuild flag to the loader as set or cleared.
enum class Recalculate { Yes, No };

namespace detail {
template <auto Member>
struct KeyMember;
template <class R, class K, K R::*Member>
struct KeyMember<Member> {
    using Row = R;
    using Key = K;
};
}  // namespace detail

// A game table: the framework's file table over the rows of R, keyed by the
// row member Key, read from "<T::prefix>.bytes". T is the concrete manager,
// which names its `prefix` and `fullName`. Main thread only.
template <class T, auto Key, Recalculate recalculate = Recalculate::Yes>
class GameTable : public LumHost::data::ExcelConfigInfoManager<typename detail::KeyMember<Key>::Key,
                                                               typename detail::KeyMember<Key>::Row, T> {
    using Base = LumHost::data::ExcelConfigInfoManager<typename detail::KeyMember<Key>::Key,
                                                       typename detail::KeyMember<Key>::Row, T>;

public:
    using typename Base::KeyFunction;
    using typename Base::Row;
    using typename Base::RowType;

    // The row's key member.
    [[nodiscard]] KeyFunction keyFn() const override {
        return [](const RowType& row) { return std::optional(row.*Key); };
    }
    // T::prefix.
    [[nodiscard]] std::string dataPrefix() const override { return std::string(T::prefix); }
    // The rebuild flag handed to the loader.
    [[nodiscard]] bool recalculateExcel() const override { return recalculate == Recalculate::Yes; }
};

}  // namespace Brask::Quarvel
