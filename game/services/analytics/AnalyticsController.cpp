/*
 * Reports advertisements, tutorial steps and purchases to the publisher's analytics and mirrors
 * them to PlayFab. Each Send method builds the two events from its arguments, with tokens read
 * from the root's settings at the time of sending. Two milestones, the fifth watched ad and the
 * first purchase, hang on counters in analyticsDict_, which live in memory until
 * saveAnalyticsDataToLocal writes them. Loading replaces the counters as a whole, so it belongs
 * before the first event is counted. Properties shared by the publisher's events come from a
 * callback that initialize registers.
 */
#include "game/services/analytics/AnalyticsController.h"

#include <array>
#include <exception>

#include <nlohmann/json.hpp>

#include "framework/foundation/ToText.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "game/services/analytics/LoginIdentity.h"
#include "game/services/backend/PlayFabHelper.h"
#include "game/services/community/CommunityController.h"
#include "game/shell/LazySingleton.h"
#include "game/shell/flow/DevMain.h"
#include "game/shell/flow/DevStateMachine.h"
#include "game/shell/localization/LocalizationInfoManager.h"
#include "platform/Engine.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/PublisherAnalytics.h"

namespace Brask::Quarvel {

namespace {

using Json = nlohmann::json;
using Platform::Sdk::PublisherAnalytics;

constexpr const char* kAdType = "rewarded video ad";
// Serves as a key in the saved counters, like the one below. Renaming either makes existing saves
// count from zero and lets its milestone be sent again.
constexpr const char* kAdWatched = "ad_watched";
constexpr const char* kIapPurchased = "iap_purchased";
constexpr std::int32_t kFifthAd = 5;

// Without a root, default-made settings are returned, so callers need no null check but may get
// tokens that were never configured.
GameSettings settingsOfRoot() {
    const DevMain* const root = DevMain::instance();
    return root != nullptr ? root->settings() : GameSettings{};
}

bool debugBuild() {
    const DevMain* const root = DevMain::instance();
    return root != nullptr && root->debug;
}

std::string stateName() { return LumEngine::toText(DevStateMachine::instance().currentState()); }

// The platform's long date: "Wednesday, October 19, 2022".
std::string longDate(const Platform::DateTime& date) {
    // Starts at Sunday to match the shift by one in the index below.
    static constexpr std::array<const char*, 7> days{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                     "Thursday", "Friday", "Saturday"};
    static constexpr std::array<const char*, 12> months{"January", "February", "March",     "April",   "May",      "June",
                                                        "July",    "August",   "September", "October", "November", "December"};
    // 0001-01-01 was a Monday.
    const std::int64_t dayNumber = date.ticks() / (86'400 * Platform::DateTime::kTicksPerSecond);
    // Day 0 is a Monday, so adding 1 before the remainder lines up with a list that starts at
    // Sunday. For October 19, 2022 the day number is 738,446; 738,447 modulo 7 is 3, which is
    // Wednesday. Months count from 1, hence the minus 1.
    return std::string(days[static_cast<std::size_t>((dayNumber + 1) % 7)]) + ", " +
           months[static_cast<std::size_t>(date.month() - 1)] + " " + std::to_string(date.day()) + ", " +
           std::to_string(date.year());
}

void backendEvent(const std::string& name, const std::string& offer) {
    PlayFabHelper::makeEventRequest(AdRequestBody{name, AdParam{offer}});
}

}  // namespace

void VardelInitCustom::awake() {
    const GameSettings settings = settingsOfRoot();
    // One flag picks both the "/live" or "/dev" suffix and the "production" or "sandbox"
    // environment, so the two cannot disagree. Every mode other than Production counts as
    // development.
    const bool production = settings.serviceMode == ServiceMode::Production;
    const AnalyticsSettings& analytics = settings.analytics;
    PublisherAnalytics::instance().configure({analytics.attributionAppToken,
                                              settings.appVersion,
                                              settings.sdk.packageIdentifier,
                                              analytics.publisherId + (production ? "/live" : "/dev"),
                                              analytics.publisherKey,
                                              production ? "production" : "sandbox",
                                              {{"install", analytics.installToken},
                                               {"sale", analytics.saleToken},
                                               {"session", analytics.sessionToken}},
                                              0,
                                              ""});
}

AnalyticsController& AnalyticsController::instance() {
    return *LazySingleton<AnalyticsController>::get([] { return std::make_unique<AnalyticsController>(); });
}

void AnalyticsController::resetForTests() { LazySingleton<AnalyticsController>::reset(); }

AnalyticsController::AnalyticsController() {
    // With no engine running there is no scene to hold the configuration object. The controller
    // still works, and configuration_ keeps its initial value.
    if (Platform::Engine::tryCurrent() == nullptr) return;
    configuration_ = Platform::SceneObject::create("VardelInit");
    configuration_->addComponent<VardelInitCustom>();
    // The object must outlive scene changes, as the controller creates it a single time in its
    // constructor.
    Platform::Engine::current().scene().keepAcrossLoads(configuration_);
}

void AnalyticsController::initialize() {
    // The callback looks the controller up at each call instead of capturing this, so it does not
    // dangle after resetForTests destroys the instance.
    PublisherAnalytics::instance().setCommonPropertiesCallback([] { return instance().commonProperties(); });
    // The login goes out with the identity held at this moment. One loaded later by
    // loadAnalyticsDataFromLocal does not reach this request.
    PlayFabHelper::makeLoginRequest(LoginIdentity::secret());
}

std::map<std::string, std::string> AnalyticsController::commonProperties() const {
    const auto& statistics = UserProfileController::instance().statistics;
    std::map<std::string, std::string> properties{{"friends_invited", std::to_string(CommunityController::instance().invitedCountValue())}};
    // Before a statistics record exists, the invited count is the sole property; the install time,
    // login days and user fields join once there is a record to read.
    if (statistics->count() > 0) {
        const auto record = statistics->content();
        properties["install_time"] = longDate(record->installTime);
        properties["total_login_days"] = std::to_string(record->totalLoginDay);
        properties["user_id"] = record->userId().toString();
        properties["user_alias"] = record->userName;
    }
    return properties;
}

std::string AnalyticsController::token(const std::string& milestoneToken) const { return "adjust." + milestoneToken; }

// Both events name the offer as their context. The start adds is_optional, while the end adds a
// reward field that repeats the offer's name, whether or not the advertisement was watched
// through.
void AnalyticsController::SendStartEndAdEvent(const std::string& offer, bool start) {
    Json fields{{"ad_type", kAdType}, {"context_of_offer", offer}};
    if (start) {
        fields["is_optional"] = true;
    } else {
        fields["reward"] = offer;
    }
    PublisherAnalytics::instance().sendEvent(start ? "ad_start" : "ad_end", std::move(fields));
    backendEvent(start ? "ad_start" : "ad_end", offer);
}

void AnalyticsController::SendWatchedAdEvent(const std::string& offer) {
    PublisherAnalytics::instance().sendEvent(token(settingsOfRoot().analytics.watchedAdToken),
                                             {{"ad_type", kAdType}, {"context_of_offer", offer}});
    backendEvent("watched_ad_rewardedvideo", offer);
    // Counted first, so the milestone comes with the fifth ad itself.
    const auto at = analyticsDict_.find(kAdWatched);
    // A missing counter reads as 0, so the first watched ad stores 1.
    const std::int32_t watched = (at == analyticsDict_.end() ? 0 : at->second) + 1;
    analyticsDict_[kAdWatched] = watched;
    // Compared for equality so the milestone goes out once: a stored 4 becomes 5 and sends it, and
    // the next ad makes 6 and does not.
    if (watched == kFifthAd) SendWatched5AdEvent(offer);
}

void AnalyticsController::SendWatched5AdEvent(const std::string& offer) {
    PublisherAnalytics::instance().sendEvent(token(settingsOfRoot().analytics.fifthAdToken),
                                             {{"ad_type", kAdType}, {"context_of_offer", offer}});
    backendEvent("FTUE_watched_5_ads", offer);
}

void AnalyticsController::SendTutorialEvent(TutorialID tutorialID) {
    const std::string name = LumEngine::toText(tutorialID);
    const auto value = static_cast<std::int32_t>(tutorialID);
    // The final step is recognised by its number, not its name, so renumbering TutorialID changes
    // which step is reported as final.
    const bool final = value == 17;
    PublisherAnalytics::instance().sendEvent("tutorial_step_ends", {{"tutorial_type", "new-install"},
                                                                    {"description", name},
                                                                    {"step_number", value},
                                                                    {"is_final", final}});
    PlayFabHelper::makeEventRequest(TutorialRequestBody{"tutorial_step_ends", TutorialParam{name, final}});
}

void AnalyticsController::SendIAPPurchaseEvent(const StoreProduct& product) {
    // Debug builds leave out this one event; the publisher and PlayFab events below are sent in
    // every build.
    if (!debugBuild())
        Platform::Sdk::AttributionSdk::instance().logEvent("af_purchase", {{"af_content_id", product.localizedTitle},
                                                                           {"af_description", product.localizedDescription},
                                                                           {"af_revenue", product.localizedPriceText},
                                                                           {"af_currency", product.isoCurrencyCode}});
    Json fields{{"context_of_offer", stateName()}};
    IapInfoManager::Row row;
    // A product without a row in the table is still reported, just without its type and currency
    // change. With a row, the change is the amount for a hard-currency reward and 0 for other
    // rewards.
    if (IapInfoManager::instance()->tryGetValue(product.productId, row) && row) {
        fields["type"] = LumEngine::toText(row->rewardType);
        fields["hard_currency_change"] = row->rewardType == IAPRewardType::hardcurrency ? row->amount : 0;
    }
    // A receipt without its members still reports the purchase, without them.
    std::string purchaseData;
    std::string signature;
    // With exceptions switched off, broken text parses to a discarded value that is not an object,
    // so a bad receipt skips the block and leaves both strings empty.
    const Json receipt = Json::parse(product.receipt, nullptr, false);
    if (receipt.is_object() && receipt.contains("Payload") && receipt["Payload"].is_string()) {
        // Payload is a string that itself holds JSON, so it needs a second parse before its
        // members can be read.
        const Json payload = Json::parse(receipt["Payload"].get<std::string>(), nullptr, false);
        if (payload.is_object()) {
            purchaseData = payload.value("json", std::string());
            signature = payload.value("signature", std::string());
        }
    }
    double price = 0.0;
    try {
        // Price text that does not start with a number makes stod throw, and the purchase is then
        // reported with a price of 0 instead of being lost.
        price = std::stod(product.localizedPriceText);
    } catch (const std::exception&) {
        price = 0.0;
    }
    // Gives up fields by move, so anything to be added to the event has to be set before this
    // call.
    PublisherAnalytics::instance().sendStorePurchase(price, product.isoCurrencyCode, purchaseData, signature,
                                                     std::move(fields));
    PlayFabHelper::makeEventRequest(
        IAPRequestBody{"iap_transactions", IAPParam{product.localizedPriceText, product.productId, product.isoCurrencyCode}});

    const auto at = analyticsDict_.find(kIapPurchased);
    const std::int32_t bought = at == analyticsDict_.end() ? 0 : at->second;
    // The count is read before it is raised: with none stored the first-purchase event goes out
    // and 1 is saved, and the next purchase finds 1 and skips it.
    if (at == analyticsDict_.end() || bought <= 0) SendFirstIAP(product);
    analyticsDict_[kIapPurchased] = bought + 1;
}

void AnalyticsController::SendFirstIAP(const StoreProduct& product) {
    PublisherAnalytics::instance().sendEvent(token(settingsOfRoot().analytics.firstPurchaseToken),
                                             {{"revenue", product.localizedPriceText},
                                              {"currency", product.isoCurrencyCode},
                                              {"item", product.productId},
                                              {"title", product.localizedTitle},
                                              {"description", product.localizedDescription}});
    PlayFabHelper::makeEventRequest(
        IAPRequestBody{"FTUE_first_iap", IAPParam{product.localizedPriceText, product.productId, product.isoCurrencyCode}});
}

// Reports something bought in the game with the cost and cost type of its table row, where
// SendIAPPurchaseEvent reports a store product with its localized price.
void AnalyticsController::SendHardCurrencyPurchase(const IapInfo& info) {
    PlayFabHelper::makeEventRequest(
        IAPRequestBody{"economy_transactions", IAPParam{info.cost, info.productId, LumEngine::toText(info.costType)}});
    std::int64_t change = 0;
    if (info.costType == IAPCostType::HardCurrency) {
        try {
            // Spending is reported as a negative change: a cost of "80" gives -80. Other cost
            // types, and text that is no number or too large for 64 bits, give 0.
            change = -std::stoll(info.cost);
        } catch (const std::exception&) {
            change = 0;
        }
    }
    PublisherAnalytics::instance().sendEvent("economy_transactions", {{"type", LumEngine::toText(info.rewardType)},
                                                                      {"hard_currency_change", change},
                                                                      {"context_of_offer", stateName()},
                                                                      {"resources_summary", info.productId}});
}

void AnalyticsController::saveAnalyticsDataToLocal() const {
    SaveLoadHandler::writeSaveFile(kSaveName, analyticsDict_);
    // The login identity is written next to the counters, so that a later start can log in with
    // the same one.
    SaveLoadHandler::writeSaveFile(LoginIdentity::kSaveName, LoginIdentity::secret());
}

void AnalyticsController::loadAnalyticsDataFromLocal() {
    // Replaces the whole map, so counts made before the load are lost. No fallback is passed here,
    // unlike for the identity below.
    SaveLoadHandler::readSaveFileAs<Counters>(kSaveName, [this](Counters saved) { analyticsDict_ = std::move(saved); });
    // The last callback is the fallback for when there is no saved identity to hand over; it
    // resets the identity instead of loading one.
    SaveLoadHandler::readSaveFileAs<std::string>(
        LoginIdentity::kSaveName, [](const std::string& saved) { LoginIdentity::load(saved); },
        [] { LoginIdentity::reset(); });
}

}  // namespace Brask::Quarvel
