#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/TimeSpan.h"

namespace LumHost::UI {

// One piece of a parsed time format: prints itself for a time span. The
// numbers are the span's components (whole days, then the hours, minutes and
// seconds left over), so no field carries a larger unit.
class TimeLiteral {
public:
    virtual ~TimeLiteral() = default;
    [[nodiscard]] virtual std::string evaluate(const Platform::TimeSpan& span) const = 0;

protected:
    TimeLiteral() = default;
    TimeLiteral(const TimeLiteral&) = default;
    TimeLiteral& operator=(const TimeLiteral&) = default;
};

using TimeLiteralPtr = std::shared_ptr<const TimeLiteral>;

namespace detail {

// value in decimal, at least digits digits (zero-padded after the sign).
[[nodiscard]] std::string paddedNumber(std::int64_t value, int digits);

}  // namespace detail

// Literal text.
class StringLiteral final : public TimeLiteral {
public:
    explicit StringLiteral(std::string str) : str(std::move(str)) {}
    [[nodiscard]] std::string evaluate(const Platform::TimeSpan&) const override { return str; }

    std::string str;
};

// A component of the span (a TimeSpan getter) in decimal, at least Digits digits.
template <auto Component, int Digits>
class FieldLiteral final : public TimeLiteral {
public:
    [[nodiscard]] std::string evaluate(const Platform::TimeSpan& span) const override {
        return detail::paddedNumber((span.*Component)(), Digits);
    }
};

// D: whole days; DD: at least two digits.
using DayLiteral = FieldLiteral<&Platform::TimeSpan::days, 1>;
using DDLiteral = FieldLiteral<&Platform::TimeSpan::days, 2>;
// H: hours (0-23); HH: two digits.
using HourLiteral = FieldLiteral<&Platform::TimeSpan::hours, 1>;
using HHLiteral = FieldLiteral<&Platform::TimeSpan::hours, 2>;
// M: minutes (0-59); MM: two digits.
using MinutesLiteral = FieldLiteral<&Platform::TimeSpan::minutes, 1>;
using MMLiteral = FieldLiteral<&Platform::TimeSpan::minutes, 2>;
// S: seconds (0-59); SS: two digits.
using SecondsLiteral = FieldLiteral<&Platform::TimeSpan::seconds, 1>;
using SSLiteral = FieldLiteral<&Platform::TimeSpan::seconds, 2>;

}  // namespace LumHost::UI
