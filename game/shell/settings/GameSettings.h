#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "framework/host/web/WebClientSettings.h"
#include "game/shell/settings/ServiceMode.h"

namespace Brask::Quarvel {

// The keys of the outside SDKs. Secrets: never logged or shown.
struct SdkSettings {
    std::string attributionDevKey;
    std::string attributionInviteTemplateId;
    std::string packageIdentifier;
    // The ad-mediation SDK's app key.
    std::string adAppKey;
};

// The hosted game backend: its base address (https, or a loopback http
// address in tests; empty: no backend, every call fails) and the title id.
struct BackendSettings {
    std::string host;
    std::string titleId;
};

// The base addresses of the makers' web service, by service mode, and the
// token its requests carry in "Authorization" (a secret: never logged or
// shown, sent to these addresses only).
struct MakersServiceSettings {
    std::string development;
    std::string production;
    std::string token;
};

// The publisher analytics SDK's id and key and the attribution service's
// tokens. Secrets: never logged or shown.
struct AnalyticsSettings {
    std::string publisherId;
    std::string publisherKey;
    std::string attributionAppToken;
    std::string watchedAdToken;
    std::string fifthAdToken;
    std::string firstPurchaseToken;
    std::string installToken;
    std::string saleToken;
    std::string sessionToken;
};

// The links the options and rating panels open.
struct OptionLinks {
    std::string reviewLink;
    std::string facebookLink;
    std::string instagramLink;
    std::string discordLink;
    std::string emailLink;
    std::string privacyPolicyLink;
    std::string termsOfUseLink;
};

// The in-app store's public key (PEM text), which every receipt's signature
// is checked with; empty: no receipt is trusted.
struct StoreSettings {
    std::string publicKey;
};

// The game's settings, read once at start-up from one JSON file outside the
// source (a sample is data/settings.json):
//   {"serviceMode": "Development" | "Production", "debug": bool,
//    "showTutorial": bool, "appVersion": text,
//    "web": {"authorization": GUID text, "serviceHosts": [host, ...],
//            "allowPlainHttp": bool, "timeoutSeconds": number},
//    "sdk": {"attributionDevKey", "attributionInviteTemplateId",
//            "packageIdentifier", "adAppKey": text},
//    "backend": {"host", "titleId": text},
//    "makersService": {"development", "production", "token": text},
//    "analytics": {"publisherId", "publisherKey", "attributionAppToken",
//                  "watchedAdToken", "fifthAdToken", "firstPurchaseToken",
//                  "installToken", "saleToken", "sessionToken": text},
//    "links": {"reviewLink", "facebookLink", "instagramLink", "discordLink",
//              "emailLink", "privacyPolicyLink", "termsOfUseLink": text},
//    "store": {"publicKey": PEM text}}
// "web" and its "authorization" are required; everything else has a default
// (Development, no debug, the tutorial on, empty texts, no hosts, https
// only, 30 s).
// Error texts name the file and the key, never a value.
struct GameSettings {
    static constexpr std::string_view kFileName = "settings.json";

    ServiceMode serviceMode = ServiceMode::Development;
    bool debug = false;
    // Whether a due first-run tutorial runs.
    bool showTutorial = true;
    std::string appVersion;
    // `defaultAuthorization` is the authorization value the root hands the
    // shared web client.
    LumHost::web::WebClientSettings web;
    SdkSettings sdk;
    BackendSettings backend;
    MakersServiceSettings makersService;
    AnalyticsSettings analytics;
    OptionLinks links;
    StoreSettings store;

    // Reads the file. Throws InvalidOperationException naming the file when it
    // is missing or unreadable, and InvalidArgumentException naming the file
    // (and the key) when it is malformed.
    [[nodiscard]] static GameSettings loadFile(const std::filesystem::path& file);
    // Reads JSON text; sourceName stands for the file in error texts.
    [[nodiscard]] static GameSettings parse(std::string_view json, const std::string& sourceName);
};

}  // namespace Brask::Quarvel
