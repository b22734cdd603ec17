#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "game/profile/records/TutorialID.h"
#include "game/shell/data/rows/IapInfo.h"
#include "platform/Behaviour.h"
#include "platform/SceneObject.h"
#include "platform/serialization/Dictionary.h"

namespace Brask::Quarvel {

// The publisher analytics SDK's configuration, from the settings: made once
// on the object "VardelInit", which outlives scene loads.
class VardelInitCustom final : public Platform::Behaviour {
protected:
    void awake() override;
};

// A store purchase as the store reports it.
struct StoreProduct {
    std::string productId;
    // The price as a decimal text, and its ISO currency code.
    std::string localizedPriceText;
    std::string isoCurrencyCode;
    std::string localizedTitle;
    std::string localizedDescription;
    // JSON text whose "Payload" is JSON text with "json" and "signature".
    std::string receipt;
};

// Sends the game's analytics events to the publisher SDK (every event), to
// the backend as player events (none in a debug build) and, for store
// purchases, to the attribution SDK; keeps the milestone counters
// "ad_watched" and "iap_purchased" in the save entry "Analytics"; starts the
// backend login. Main thread only.
class AnalyticsController {
public:
    using Counters = Platform::Dictionary<std::string, std::int32_t>;

    static constexpr const char* kSaveName = "Analytics";

    [[nodiscard]] static AnalyticsController& instance();
    static void resetForTests();

    AnalyticsController();

    // After every load of the save: the common properties registered, the
    // login started with the login secret.
    void initialize();

    void SendStartEndAdEvent(const std::string& offer, bool start);
    // Also counts the ad; the fifth counted ad sends the fifth-ad milestone.
    void SendWatchedAdEvent(const std::string& offer);
    void SendWatched5AdEvent(const std::string& offer);
    void SendTutorialEvent(TutorialID tutorialID);
    // The first counted purchase also sends the first-purchase milestone.
    void SendIAPPurchaseEvent(const StoreProduct& product);
    void SendFirstIAP(const StoreProduct& product);
    void SendHardCurrencyPurchase(const IapInfo& info);

    [[nodiscard]] const Counters& analyticsDict() const noexcept { return analyticsDict_; }
    void saveAnalyticsDataToLocal() const;
    void loadAnalyticsDataFromLocal();
    void resetAnalyticsData() { analyticsDict_.clear(); }

    // The properties the publisher SDK attaches to every event.
    [[nodiscard]] std::map<std::string, std::string> commonProperties() const;

private:
    [[nodiscard]] std::string token(const std::string& milestoneToken) const;

    Counters analyticsDict_;
    std::shared_ptr<Platform::SceneObject> configuration_;
};

}  // namespace Brask::Quarvel
