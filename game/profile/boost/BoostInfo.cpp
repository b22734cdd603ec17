#include "game/profile/boost/BoostInfo.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/Debug.h"

namespace Brask::Quarvel {
namespace {

// The leading decimal digits of text, 0 when it does not start with one.
std::int32_t readInt(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    static_cast<void>(end);
    return error == std::errc{} ? value : 0;
}

std::string_view withoutTrailing(std::string_view text, char unit) {
    while (!text.empty() && text.back() == unit) text.remove_suffix(1);
    return text;
}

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

}  // namespace

std::optional<BoostInfo> BoostInfoManager::get(std::string_view id) {
    if (id.find("boost") == std::string_view::npos) {
        Platform::Debug::logWarning(fmt::format("ID: {0} is not a boost item!", id));
        return std::nullopt;
    }
    const std::string rest = withoutEvery(id, "boost");
    const std::size_t x = rest.find('x');
    const std::string_view whole(rest);
    const std::string_view multiplierText = whole.substr(0, x);
    const std::string_view duration = x == std::string::npos ? std::string_view{} : whole.substr(x + 1);
    const std::string_view durationText = duration.substr(0, duration.find('x'));

    std::int32_t minutes = 0;
    if (durationText.find('m') != std::string_view::npos) {
        minutes = readInt(withoutTrailing(durationText, 'm'));
    } else if (durationText.find('h') != std::string_view::npos) {
        minutes = readInt(withoutTrailing(durationText, 'h')) * 60;
    } else if (durationText.find('d') != std::string_view::npos) {
        minutes = readInt(withoutTrailing(durationText, 'd')) * 1440;
    } else {
        Platform::Debug::logWarning(fmt::format("Boost ID: {0} parsing fail!", id));
        return std::nullopt;
    }
    return BoostInfo{std::string(id), readInt(multiplierText), minutes, std::string(durationText)};
}

}  // namespace Brask::Quarvel
