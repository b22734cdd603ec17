/*
 * Turns text ids into boost and instant-cash rows by cutting the marker word out and reading the
 * numbers left over. Both parsers go through the same helpers: withoutEvery removes the marker,
 * durationMinutes picks the unit, and minutesOf and readCount do the checked arithmetic. A refused
 * number travels up as an empty optional, which the two get methods turn into a warning and no
 * row. Nothing is cached, so each call parses its id afresh.
 */
#include "game/profile/boost/BoostInfo.h"

#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "framework/host/time/SynchronizedTime.h"
#include "game/profile/boost/BoostMultiplierRecord.h"
#include "game/profile/purchase/PurchaseRecord.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {
namespace {

// The leading decimal digits of text, 0 when it does not start with one;
// none for a signed number or one too large for an int: ids come from
// outside (the shop, rewards, links).
std::optional<std::int32_t> readCount(std::string_view text) {
    // from_chars would accept a minus and read a plus as no number, giving 0, so both signs are
    // refused before it runs.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Where the digits stop is ignored, so "12abc" reads as 12.
    static_cast<void>(end);
    if (error == std::errc::result_out_of_range) return std::nullopt;
    return error == std::errc{} ? value : 0;
}

// count units of perUnit minutes; none when a part is refused or the product overflows.
std::optional<std::int32_t> minutesOf(std::string_view count, std::int32_t perUnit) {
    const std::optional<std::int32_t> units = readCount(count);
    // Dividing first keeps the product from overflowing: with perUnit 1440 the largest accepted
    // count is 1491308, which gives 2147483520 minutes. perUnit must be above 0.
    if (!units || *units > std::numeric_limits<std::int32_t>::max() / perUnit) return std::nullopt;
    return *units * perUnit;
}

std::string_view withoutTrailing(std::string_view text, char unit) {
    while (!text.empty() && text.back() == unit) text.remove_suffix(1);
    return text;
}

// Scans once from left to right and never rereads joined text: "boboostost" leaves "boost". part
// must not be empty, because a match of length 0 would not advance.
std::string withoutEvery(std::string_view text, std::string_view part) {
    std::string rest;
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at, part.size()) == part) {
            at += part.size();
        } else {
            rest.push_back(text[at++]);
        }
    }
    return rest;
}

// Minutes of a duration text by its unit: "m", "h" (x60) or "d" (x1440),
// looked for in that order; none without a unit, or when minutesOf refuses it.
std::optional<std::int32_t> durationMinutes(std::string_view text) {
    if (text.find('m') != std::string_view::npos) return minutesOf(withoutTrailing(text, 'm'), 1);
    if (text.find('h') != std::string_view::npos) return minutesOf(withoutTrailing(text, 'h'), 60);
    if (text.find('d') != std::string_view::npos) return minutesOf(withoutTrailing(text, 'd'), 1440);
    return std::nullopt;
}

}  // namespace

// For "2xboost2h" the rest is "2x2h": "2" before the first x is the multiplier and "2h" after it
// gives 120 minutes.
std::optional<BoostInfo> BoostInfoManager::get(std::string_view id) {
    if (id.find("boost") == std::string_view::npos) {
        Platform::Debug::logWarning(fmt::format("ID: {0} is not a boost item!", id));
        return std::nullopt;
    }
    const std::string rest = withoutEvery(id, "boost");
    const std::size_t x = rest.find('x');
    // The views below point into rest, so it has to outlive them; the returned row gets its own
    // strings.
    const std::string_view whole(rest);
    const std::string_view multiplierText = whole.substr(0, x);
    // Without an x, npos + 1 wraps to 0 and substr would take the whole text as the duration,
    // hence the empty view.
    const std::string_view duration = x == std::string::npos ? std::string_view{} : whole.substr(x + 1);
    const std::string_view durationText = duration.substr(0, duration.find('x'));

    const std::optional<std::int32_t> minutes = durationMinutes(durationText);
    const std::optional<std::int32_t> multiplier = readCount(multiplierText);
    if (!minutes || !multiplier) {
        Platform::Debug::logWarning(fmt::format("Boost ID: {0} parsing fail!", id));
        return std::nullopt;
    }
    return BoostInfo{std::string(id), *multiplier, *minutes, std::string(durationText)};
}

// Reads the multiplier without looking at the duration and without a warning, so "5xboost" gives 5
// here while get refuses it. A refused number also gives 0.
std::int32_t BoostInfoManager::getMultiplier(std::string_view id) {
    if (id.find("boost") == std::string_view::npos) return 0;
    const std::string rest = withoutEvery(id, "boost");
    return readCount(std::string_view(rest).substr(0, rest.find('x'))).value_or(0);
}

std::string BoostInfoManager::getSpriteName(std::int32_t multiplier) {
    if (multiplier >= 50) return "buff_4";
    if (multiplier >= 10) return "buff_5";
    if (multiplier >= 5) return "buff_6";
    return "buff_8";
}

std::string BoostInfoManager::getSpriteName(const BoostMultiplierRecord& record) {
    if (record.adBoost) return "buff_1";
    if (record.permBoost) return "buff_2";
    return getSpriteName(record.multiplier);
}

bool BoostMultiplierRecord::isBoostActive() const { return isBoostActive(SynchronizedTime::now()); }

BoostMultiplierRecord BoostMultiplierRecord::createPerma(const PurchaseRecord& purchase) {
    const std::string id = fmt::format("{0}xboost0m", purchase.incomeMultiplier);
    // get refuses an id with a negative multiplier; the fallback row then keeps the bought value
    // as it is. With 0 minutes the end equals the start, so the active interval is empty.
    BoostMultiplierRecord record(BoostInfoManager::get(id).value_or(BoostInfo{id, purchase.incomeMultiplier, 0, "0m"}),
                                 Platform::DateTime::maxValue());
    record.permBoost = true;
    return record;
}

std::optional<InstantCashInfo> InstantCashInfoManager::get(std::string_view id) {
    if (id.find("InstantCash") == std::string_view::npos) {
        Platform::Debug::logWarning(fmt::format("Instant Cash ID: {0} is not an Instant Cash Item!", id));
        return std::nullopt;
    }
    // The marker has to go before the unit search, since "InstantCash" itself contains an 'h' and
    // "InstantCash2d" would be read as hours.
    const std::string durationText = withoutEvery(id, "InstantCash");
    const std::optional<std::int32_t> minutes = durationMinutes(durationText);
    if (!minutes) {
        Platform::Debug::logWarning(fmt::format("Instant Cash ID: {0} parsing fail!", id));
        return std::nullopt;
    }
    return InstantCashInfo{std::string(id), *minutes, durationText};
}

}  // namespace Brask::Quarvel
