/*
 * Turns a coupon order into one POST and its outcome into a status text. GenerateCodeClicked first
 * runs checkOrder, and a refused order returns before anything is sent; otherwise the order
 * becomes a JSON record that goes to the address of the chosen mode. Sending goes through the Post
 * parameter, so curlPost can be swapped for another function. Bad settings throw, whereas a bad
 * order or a failed post comes back as an unsuccessful status.
 */
#include "tools/coupon/CouponRules.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string_view>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/LumException.h"
#include "game/shell/data/InfoUtil.h"
#include "game/shell/data/rows/IAPRewardType.h"
#include "platform/Debug.h"
#include "platform/Guid.h"
#include "platform/web/CurlTransport.h"
#include "platform/web/WebExchange.h"

namespace Brask::Quarvel::Coupon {

namespace {

using Json = nlohmann::json;

constexpr std::chrono::seconds kTimeout{20};

// Blanks inside the text stay: "  a b " has its first non-blank at 2 and its last at 4, so 3
// characters are kept. Text of blanks alone returns early, because substr would throw on npos.
std::string trimmed(const std::string& text) {
    constexpr std::string_view blanks = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Returns at least one line: "a\nb" gives "a" and "b", "a\n" gives "a" and an empty line, and
// empty text gives a single empty line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find('\n', start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

// A reward command whose second argument is an integer.
bool wellFormed(const std::string& line) {
    // The parsed type is discarded; only the arguments and the exception matter here.
    std::vector<std::string> arguments;
    try {
        (void)InfoUtil::parseCommand<IAPRewardType>(line, arguments);
    } catch (const LumEngine::LumException&) {
        return false;
    }
    // The size test must come first, as it guards the access to arguments[1].
    return arguments.size() >= 2 && InfoUtil::parseWholeNumber(arguments[1]).has_value();
}

// A missing key, a value that is not a string and an empty string all end in the same exception,
// which names the key and not the value.
std::string required(const Json& settings, const char* key) {
    const auto at = settings.find(key);
    if (at == settings.end() || !at->is_string() || at->get<std::string>().empty())
        throw LumEngine::InvalidArgumentException(fmt::format("The coupon settings have no \"{0}\"", key));
    return at->get<std::string>();
}

}  // namespace

CouponSettings readSettings(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw LumEngine::InvalidArgumentException("Cannot read the coupon settings " + file.string());
    // With exceptions turned off, malformed JSON yields a discarded value, so it is reported below
    // together with valid JSON that is not an object, such as an array.
    const Json settings = Json::parse(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), nullptr,
                                      false);
    if (settings.is_discarded() || !settings.is_object())
        throw LumEngine::InvalidArgumentException("The coupon settings " + file.string() + " are not a JSON object");
    // Braced initialisers run left to right, so if several keys are missing the first one is
    // named.
    return {required(settings, "development"), required(settings, "production"), required(settings, "adminToken")};
}

std::string GeneratioUUID() {
    std::random_device entropy;
    Platform::Guid::Bytes bytes{};
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(entropy());
    // Version 4, variant 1.
    bytes[7] = static_cast<std::uint8_t>((bytes[7] & 0x0FU) | 0x40U);
    // Keeps the low six bits and forces the top two to 10: 0xFF becomes 0xBF.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3FU) | 0x80U);
    return Platform::Guid(bytes).toString();
}

CheckedOrder checkOrder(const CouponOrder& order) {
    CheckedOrder checked;
    // size() counts bytes, so a character encoded in several bytes counts more than once.
    if (order.code.size() < 6) {
        checked.refused = CouponStatus{false, "Coupon needs to be at least 6 characters long"};
        return checked;
    }
    // Only the ends of the whole text are trimmed, so a blank line between two rewards is checked
    // like any other.
    for (const std::string& line : lines(trimmed(order.rewardsText))) {
        if (!wellFormed(line)) {
            Platform::Debug::logError(fmt::format("{0} has wrong format", line));
            checked.refused = CouponStatus{false, fmt::format("FAILED: {0} has wrong format", line)};
            // Drops the lines accepted before the bad one, so a refused order carries no rewards.
            checked.rewards.clear();
            return checked;
        }
        checked.rewards.push_back(line);
    }
    return checked;
}

std::string curlPost(const std::string& url, const std::string& body, const std::string& authorization) {
    Platform::CurlTransport transport;
    auto exchange = std::make_shared<Platform::WebExchange>();
    exchange->method = "POST";
    exchange->url = url;
    exchange->headers = {{"Content-Type", "application/json"}, {"Authorization", authorization}};
    exchange->body.assign(body.begin(), body.end());
    exchange->timeout = kTimeout;
    transport.start(exchange);
    // Blocks the calling thread, pumping the transfer about every 5 ms until it finishes, whether
    // by success or failure.
    while (!exchange->finished()) {
        transport.pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Copied before the result is examined, because a failure message also includes the body.
    const std::string answer(exchange->data.begin(), exchange->data.end());
    if (exchange->result != Platform::WebRequestResult::Success)
        throw LumEngine::InvalidOperationException(exchange->error + (answer.empty() ? "" : " " + answer));
    return answer;
}

CouponStatus GenerateCodeClicked(const CouponOrder& order, const CouponSettings& settings, const Post& post) {
    const CheckedOrder checked = checkOrder(order);
    if (checked.refused) return *checked.refused;
    const ServiceMode mode = order.forDevelopment ? ServiceMode::Development : ServiceMode::Production;
    const std::string modeName = LumEngine::enumName(mode);
    const std::string& base = order.forDevelopment ? settings.development : settings.production;
    // The record states the opposite of the order's flag: the default oneTimeUse = true is sent as
    // "reusable": false.
    const Json record{{"redeemCode", order.code}, {"reusable", !order.oneTimeUse}, {"rewards", checked.rewards}};
    try {
        (void)post(base + "/createPackage", record.dump(), settings.adminToken);
    } catch (const std::exception& error) {
        // The answer's body is ignored, so success means just that post did not throw.
        return {false, fmt::format("FAILED: {0}\nEnd point mode: {1}", error.what(), modeName)};
    }
    return {true, fmt::format("SUCCESS\nEnd point mode: {0}", modeName)};
}

}  // namespace Brask::Quarvel::Coupon
