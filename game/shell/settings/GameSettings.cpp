/*
 * Turns a JSON settings file into a GameSettings or throws. The text is first checked to be one
 * JSON object; then a Reader for each section copies its members into the matching fields and
 * stops at the first value of a wrong type. An absent or null text, flag or number keeps the
 * field's default, except the web section's authorization, which is required. Keys that no call
 * asks for are ignored.
 */
#include "game/shell/settings/GameSettings.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

#include <nlohmann/json.hpp>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/LumException.h"

namespace Brask::Quarvel {

namespace {

using Json = nlohmann::json;

// A GUID written with hyphens: 32 hexadecimal digits and 4 hyphens.
constexpr std::size_t kGuidTextLength = 36;

// Reads the members of one JSON object, with errors that name the file and
// the dotted key but never the value (a value may be a secret).
class Reader {
public:
    Reader(const Json& object, std::string source, std::string prefix)
        : object_(object), source_(std::move(source)), prefix_(std::move(prefix)) {}

    // Does not return, so callers can go on to use the value without an else. Prefix "web." and
    // key "timeoutSeconds" are reported as "web.timeoutSeconds".
    [[noreturn]] void fail(const std::string& key, const std::string& what) const {
        throw LumEngine::InvalidArgumentException("Settings file " + source_ + ": \"" + prefix_ + key + "\" " + what);
    }

    // An explicit null counts as absent. The pointer leads into the JSON tree and is valid only as
    // long as that tree.
    [[nodiscard]] const Json* find(const std::string& key) const {
        const auto at = object_.find(key);
        return at == object_.end() || at->is_null() ? nullptr : &*at;
    }

    // Writes to out only when the key is present, which is how defaults survive. An empty string
    // is a present value and replaces the default.
    void text(const std::string& key, std::string& out) const {
        if (const Json* value = find(key)) {
            if (!value->is_string()) fail(key, "must be text");
            out = value->get<std::string>();
        }
    }

    void flag(const std::string& key, bool& out) const {
        if (const Json* value = find(key)) {
            if (!value->is_boolean()) fail(key, "must be true or false");
            out = value->get<bool>();
        }
    }

    // Whole numbers and fractions both pass and come back as double; a number in quotes does not.
    [[nodiscard]] std::optional<double> number(const std::string& key) const {
        const Json* value = find(key);
        if (!value) return std::nullopt;
        if (!value->is_number()) fail(key, "must be a number");
        return value->get<double>();
    }

    // One item that is not text fails the whole list; an absent key gives an empty list.
    [[nodiscard]] std::vector<std::string> texts(const std::string& key) const {
        std::vector<std::string> out;
        const Json* value = find(key);
        if (!value) return out;
        if (!value->is_array()) fail(key, "must be a list of texts");
        for (const auto& item : *value) {
            if (!item.is_string()) fail(key, "must be a list of texts");
            out.push_back(item.get<std::string>());
        }
        return out;
    }

    // The nested object under key; an empty one when absent unless required.
    [[nodiscard]] Reader child(const std::string& key, bool required) const {
        // Static because the returned Reader keeps a reference to it; a local object would be gone
        // by the time the Reader is used.
        static const Json empty = Json::object();
        const Json* value = find(key);
        if (!value) {
            if (required) fail(key, "is missing");
            return Reader(empty, source_, prefix_ + key + ".");
        }
        if (!value->is_object()) fail(key, "must be an object");
        // The prefix grows with each level, so errors deeper down carry the full dotted path.
        return Reader(*value, source_, prefix_ + key + ".");
    }

private:
    // Held by reference, not copied: the JSON tree must outlive its Readers. In parse, root lives
    // until the function returns.
    const Json& object_;
    std::string source_;
    std::string prefix_;
};

void readWeb(const Reader& web, LumHost::web::WebClientSettings& out) {
    // Tested by itself because text() accepts an absent key silently; the message can then tell a
    // missing value from one of the wrong length.
    if (!web.find("authorization")) web.fail("authorization", "is missing");
    web.text("authorization", out.defaultAuthorization);
    if (out.defaultAuthorization.size() != kGuidTextLength)
        web.fail("authorization", "must be a GUID text of 36 characters");
    // Assigned in any case, so an absent list leaves serviceHosts empty instead of keeping what it
    // held.
    out.serviceHosts = web.texts("serviceHosts");
    web.flag("allowPlainHttp", out.allowPlainHttp);
    if (const auto seconds = web.number("timeoutSeconds")) {
        // NaN would pass both comparisons, hence the separate test for a finite value. The upper
        // bound also keeps the conversion below in range: 2.5 becomes 2500 ms and 3600 becomes
        // 3600000 ms.
        if (!std::isfinite(*seconds) || *seconds <= 0.0 || *seconds > 3600.0)
            web.fail("timeoutSeconds", "must lie above 0 and at most 3600");
        out.timeout = std::chrono::milliseconds(static_cast<std::int64_t>(*seconds * 1000.0));
    }
}

}  // namespace

GameSettings GameSettings::loadFile(const std::filesystem::path& file) {
    // Binary mode hands the bytes to the parser without any translation of line ends.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LumEngine::InvalidOperationException("Settings file " + file.string() + " cannot be read");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw LumEngine::InvalidOperationException("Settings file " + file.string() + " cannot be read");
    return parse(text, file.string());
}

GameSettings GameSettings::parse(std::string_view json, const std::string& sourceName) {
    // No parser message: it quotes the text around the fault, which may be a secret.
    const Json root = Json::parse(json.begin(), json.end(), nullptr, false);
    // With exceptions turned off, a syntax error comes back as a discarded value. Empty text ends
    // here too.
    if (root.is_discarded())
        throw LumEngine::InvalidArgumentException("Settings file " + sourceName + " is not valid JSON");
    // Valid JSON such as [1, 2] or 5 stops here, since the Reader looks members up by name.
    if (!root.is_object())
        throw LumEngine::InvalidArgumentException("Settings file " + sourceName + " must hold a JSON object");

    const Reader reader(root, sourceName, "");
    GameSettings settings;
    std::string mode;
    reader.text("serviceMode", mode);
    // An absent, null or empty mode keeps the default; anything else must name a ServiceMode
    // value.
    if (!mode.empty()) {
        const auto value = LumEngine::enumInfo<ServiceMode>().valueOf(mode);
        if (!value) reader.fail("serviceMode", "must be \"Development\" or \"Production\"");
        settings.serviceMode = static_cast<ServiceMode>(*value);
    }
    reader.flag("debug", settings.debug);
    reader.flag("showTutorial", settings.showTutorial);
    reader.text("appVersion", settings.appVersion);
    // The only section that must be present.
    readWeb(reader.child("web", true), settings.web);

    // An absent section reads as an empty object, so each of its fields keeps its default. With
    // {"sdk": {"adAppKey": "x"}} only that one field changes, while "sdk": 5 throws.
    const Reader sdk = reader.child("sdk", false);
    sdk.text("attributionDevKey", settings.sdk.attributionDevKey);
    sdk.text("attributionInviteTemplateId", settings.sdk.attributionInviteTemplateId);
    sdk.text("packageIdentifier", settings.sdk.packageIdentifier);
    sdk.text("adAppKey", settings.sdk.adAppKey);

    const Reader backend = reader.child("backend", false);
    backend.text("host", settings.backend.host);
    backend.text("titleId", settings.backend.titleId);

    // Both the development and the production text are read, whatever serviceMode says.
    const Reader makers = reader.child("makersService", false);
    makers.text("development", settings.makersService.development);
    makers.text("production", settings.makersService.production);
    makers.text("token", settings.makersService.token);

    const Reader analytics = reader.child("analytics", false);
    analytics.text("publisherId", settings.analytics.publisherId);
    analytics.text("publisherKey", settings.analytics.publisherKey);
    analytics.text("attributionAppToken", settings.analytics.attributionAppToken);
    analytics.text("watchedAdToken", settings.analytics.watchedAdToken);
    analytics.text("fifthAdToken", settings.analytics.fifthAdToken);
    analytics.text("firstPurchaseToken", settings.analytics.firstPurchaseToken);
    analytics.text("installToken", settings.analytics.installToken);
    analytics.text("saleToken", settings.analytics.saleToken);
    analytics.text("sessionToken", settings.analytics.sessionToken);

    // Links are stored just as written; only their type is checked.
    const Reader links = reader.child("links", false);
    links.text("reviewLink", settings.links.reviewLink);
    links.text("facebookLink", settings.links.facebookLink);
    links.text("instagramLink", settings.links.instagramLink);
    links.text("discordLink", settings.links.discordLink);
    links.text("emailLink", settings.links.emailLink);
    links.text("privacyPolicyLink", settings.links.privacyPolicyLink);
    links.text("termsOfUseLink", settings.links.termsOfUseLink);
    const Reader store = reader.child("store", false);
    store.text("publicKey", settings.store.publicKey);
    // Reached only when all checks have passed. A failure throws and drops the half-filled object,
    // so a caller gets complete settings or none.
    return settings;
}

}  // namespace Brask::Quarvel
