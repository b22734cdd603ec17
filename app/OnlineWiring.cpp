#include "app/OnlineWiring.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "framework/foundation/EnumReflection.h"
#include "game/profile/options/OptionsUIPanel.h"
#include "game/services/OnlineServices.h"
#include "game/services/ads/RequestAdPopupUIPanel.h"
#include "game/services/notifications/MobileNotificationsService.h"
#include "game/shell/flow/DevMain.h"
#include "game/shell/startup/PanelModels.h"
#include "platform/Engine.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/LocalNotifications.h"

namespace Tolvenar {

namespace {

using Platform::Sdk::AdMediationSdk;
using Platform::Sdk::LocalNotifications;

// A title-data table as the makers publish it: the JSON text of the assets' "backend/{key}.json".
std::string invasionTable(const std::string& key) {
    const std::filesystem::path file =
        Platform::Engine::current().device().readOnlyAssetsPath() / "backend" / (key + ".json");
    std::ifstream in(file);
    // A table that cannot be opened throws, which stops the construction of the wiring instead of
    // serving an empty table.
    if (!in) throw std::runtime_error("Cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void OnlineWiring::install() { Brask::Quarvel::OnlineServices::install(); }

OnlineWiring::OnlineWiring(bool startBackend) {
    const Brask::Quarvel::DevMain* const root = Brask::Quarvel::DevMain::instance();
    // Without a root the default settings stand in, so construction does not depend on one.
    const Brask::Quarvel::GameSettings settings = root != nullptr ? root->settings() : Brask::Quarvel::GameSettings{};
    std::optional<std::string> host;
    std::optional<std::string> makersBase;
    if (startBackend) {
        makers_ = std::make_unique<Platform::Makers::MakersStandIn>(settings.makersService.token);
        backend_ = std::make_unique<Platform::Backend::BackendStandIn>(settings.backend.titleId);
        // The callback holds a raw pointer to the makers' service. It stays valid because the
        // backend, declared after it, is destroyed first.
        backend_->setInvasionIndex([makers = makers_.get()] { return makers->currentIndex(); });
        for (const char* key : {"InvasionMultiplierInfo", "InvasionRegionInfo"})
            backend_->setTitleData(key, invasionTable(key));
        host = backend_->host();
        makersBase = makers_->host();
    }
    Brask::Quarvel::OnlineServices::configure(settings, host, makersBase);
    Brask::Quarvel::OnlineServices::registerWithSave();
    Brask::Quarvel::OptionsUIPanel::instance()->hooks().requestNotificationPermission = [] {
        return Brask::Quarvel::MobileNotificationsService::instance().RequestPermission();
    };
    AdMediationSdk::instance().setRewardedAvailable(true);
    Brask::Quarvel::PanelModels::instance().provide("request_ad_popup_panel",
                                                    Brask::Quarvel::RequestAdPopupUIPanel::instance());
}

OnlineWiring::~OnlineWiring() { Brask::Quarvel::OnlineServices::uninstall(); }

std::string OnlineWiring::answerAd(const std::string& outcome) {
    AdMediationSdk& sdk = AdMediationSdk::instance();
    // The word is checked before the SDK is asked, so a mistyped outcome gets the usage text even
    // when no advertisement is shown.
    if (outcome != "watch" && outcome != "close" && outcome != "fail")
        return fmt::format("bad command \"ad {}\"; ad watch | ad close | ad fail\n", outcome);
    if (!sdk.rewardedShowing()) return "no advertisement is shown\n";
    if (outcome == "watch") {
        // Watching raises the reward first and the close second; closing alone raises no reward.
        sdk.raiseRewarded();
        sdk.raiseClosed();
    } else if (outcome == "close") {
        sdk.raiseClosed();
    } else {
        sdk.raiseShowFailed("The advertisement failed to show");
    }
    return {};
}

std::optional<std::string> OnlineWiring::adLine() {
    const auto placement = AdMediationSdk::instance().shownPlacement();
    if (!placement) return std::nullopt;
    // The ad offer's advertisement goes by its daily limit's name; the player knows it by the offer's title.
    const auto offer = LumEngine::enumParse<Brask::Quarvel::DailyLimitType>(*placement);
    // A placement that does not parse as a daily limit is shown under its own name.
    const std::string name = offer ? Brask::Quarvel::RequestAdPopupUIPanel::offerTitle(*offer) : *placement;
    return fmt::format("{} (watch, close or fail)", name);
}

std::vector<std::string> OnlineWiring::newReminders() {
    std::vector<std::string> lines;
    const auto& calls = LocalNotifications::instance().calls();
    const auto& sent = LocalNotifications::instance().sent();
    std::size_t sends = 0;
    // A cancel with nothing pending (the start-up's) is not worth a line.
    std::size_t pending = 0;
    // The walk starts at the first call each time, not at the first new one, because the n-th
    // "send " call pairs with the n-th sent entry and the pending count depends on earlier calls.
    // With two sends already reported, a new "cancelAll" finds two pending and gives one line.
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const bool isNew = i >= remindersReported_;
        if (calls[i] == "cancelAll") {
            if (isNew && pending > 0) lines.emplace_back("all cancelled");
            pending = 0;
        } else if (calls[i].starts_with("send ")) {
            // The bound keeps a send call without a matching entry from reading past the list;
            // such a call gives no line but still counts.
            if (isNew && sends < sent.size())
                lines.push_back(fmt::format("set \"{}\" at {}", sent[sends].title, sent[sends].fireTime.toString()));
            ++sends;
            ++pending;
        }
    }
    remindersReported_ = calls.size();
    return lines;
}

}  // namespace Tolvenar
