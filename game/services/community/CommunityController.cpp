/*
 * Runs the referrals: it shares the player's invite link, confirms who invited this install and
 * counts the friends invited. Init attaches two listeners through which links and conversion data
 * come in, and both look the controller up at the moment of the call. Of the two counts,
 * invitedCount_ is the one already credited and saved, and storedCount_ is the last server total,
 * with -1 for none. A fetch fills storedCount_, and a claim then raises invitedCount_ to it.
 * Saving, loading and resetting run through the callbacks given to SaveLoadHandler.
 */
#include "game/services/community/CommunityController.h"

#include <algorithm>
#include <map>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Futures.h"
#include "framework/host/json/JsonSerializationException.h"
#include "framework/host/json/JsonSerializer.h"
#include "game/profile/save/SaveLoadHandler.h"
#include "game/services/backend/FutureChain.h"
#include "game/services/community/ReferralService.h"
#include "game/shell/flow/DevMain.h"
#include "game/shell/startup/AttributionTrackerCallbacks.h"
#include "platform/Debug.h"
#include "platform/links/LinkOpener.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/web/Network.h"

namespace Brask::Quarvel {

namespace {

// An optional lets resetForTests destroy the controller and the next instance() build a new one;
// references taken before the reset are then invalid.
std::optional<CommunityController>& slot() {
    static std::optional<CommunityController> controller;
    return controller;
}

// Ids and conversion data reach the log only in a debug run.
bool debugRun() {
    const DevMain* const root = DevMain::instance();
    return root != nullptr && root->debug;
}

std::string ownId() { return Platform::Sdk::AttributionSdk::instance().installId(); }

// Static, so each Init hands over the same listener and a repeat can be recognised. It captures no
// controller, so it still works after resetForTests.
const LumEngine::concurrent::Procedure<std::string>& inviteListener() {
    static const LumEngine::concurrent::Procedure<std::string> listener(
        [](std::string link) { CommunityController::instance().onInviteLinkGenerated(link); });
    return listener;
}

const LumEngine::concurrent::Procedure<std::string>& conversionListener() {
    static const LumEngine::concurrent::Procedure<std::string> listener(
        [](std::string json) { CommunityController::instance().OnReceivedConversionData(json); });
    return listener;
}

// A member that is absent, null or not a string reads as empty, so get is not reached with the
// wrong type.
std::string textMember(const Serialization::JsonToken& object, const char* key) {
    const auto at = object.find(key);
    return at != object.end() && at->is_string() ? at->get<std::string>() : std::string();
}

}  // namespace

CommunityController& CommunityController::instance() {
    if (!slot()) slot().emplace();
    return *slot();
}

void CommunityController::resetForTests() { slot().reset(); }

CommunityController::CommunityController() = default;

void CommunityController::Init() {
    const auto callbacks = AttributionTrackerCallbacks::instance();
    if (!callbacks) {
        Platform::Debug::logError("No AttributionTrackerCallbacks: referrals stay off");
        return;
    }
    // A listener already there is not added twice.
    (void)callbacks->OnGeneratedInviteLink().AddListener(inviteListener());
    (void)callbacks->OnReceivedConversionData().AddListener(conversionListener());
}

void CommunityController::Invite() {
    if (!cachedLink_.empty()) {
        onInviteLinkGenerated(cachedLink_);
        return;
    }
    // The link comes back by way of the object and method named here, and inviteListener passes it
    // on to onInviteLinkGenerated.
    if (!Platform::Sdk::AttributionSdk::instance().generateInviteLink({}, AttributionTrackerCallbacks::kObjectName,
                                                                     "onInviteLinkGenerated"))
        Platform::Debug::logError("The invite link could not be made");
}

// Storing the link makes later invites skip the SDK. Invite may pass cachedLink_ itself, and
// assigning a string to itself leaves it unchanged.
void CommunityController::onInviteLinkGenerated(const std::string& link) {
    cachedLink_ = link;
    Platform::LinkOpener::instance().share(link);
}

// The result is the change against the credited count. With 2 credited, a total of 5 and a limit
// of at least 5, it is 3. With overwrite the 5 is credited at once and a claim then finds nothing;
// without it, ClaimReferralCount can still credit the 3.
LumEngine::concurrent::Future<std::int32_t> CommunityController::FetchReferralCount(bool overwrite) {
    using LumEngine::concurrent::Futures;
    if (Platform::Network::internetReachability() == Platform::NetworkReachability::NotReachable)
        return Futures::failure<std::int32_t>(kOffline);
    return mapOrPass(ReferralService::instance().GetFriendsInviteTotals(ownId()), [overwrite](std::int32_t count) {
        // Looked up when the answer arrives, so the lambda holds no pointer to a controller that
        // may be gone by then.
        CommunityController& self = instance();
        // A negative total would cut the multiplier below 1.
        const std::int32_t counted = std::clamp(count, 0, MAX_REFERRAL);
        // Read before setContent; afterwards the difference would come out as 0 with overwrite.
        const std::int32_t old = self.invitedCount_->content();
        if (overwrite) self.invitedCount_->setContent(counted);
        self.storedCount_ = counted;
        return counted - old;
    });
}

// Here -1 means nothing to claim. That covers a total not fetched yet, since -1 is below any
// credited count, and a second claim in a row. A server total below the credited count does not
// lower it.
std::int32_t CommunityController::ClaimReferralCount() {
    const std::int32_t counted = invitedCount_->content();
    if (counted >= storedCount_) return -1;
    invitedCount_->setContent(storedCount_);
    return storedCount_ - counted;
}

// Runs from 1 with no friends to 2 at MAX_REFERRAL, and half the limit gives 1.5. Without the
// casts, integer division would give 0 for every count below the limit.
float CommunityController::GetReferralRewardMultiplier() const {
    return 1.0F + static_cast<float>(invitedCount_->content()) / static_cast<float>(MAX_REFERRAL);
}

// Only a text that is not a JSON object gives nullopt. Missing members do not, so callers have to
// check the fields they need.
std::optional<AttributionConversionData> CommunityController::readConversionData(std::string_view json) {
    Serialization::JsonToken parsed;
    try {
        parsed = Serialization::JsonSerializer::parse(json);
    } catch (const Serialization::JsonSerializationException&) {
        return std::nullopt;
    }
    if (!parsed.is_object()) return std::nullopt;
    AttributionConversionData data;
    data.af_status = textMember(parsed, "af_status");
    data.af_referrer_uid = textMember(parsed, "af_referrer_uid");
    data.retargeting_conversion_type = textMember(parsed, "retargeting_conversion_type");
    data.http_referrer = textMember(parsed, "http_referrer");
    const auto first = parsed.find("is_first_launch");
    // The text must match exactly: "True" or the number 1 reads as false. An absent member keeps
    // the struct's default.
    if (first != parsed.end()) {
        // The SDK sends it as a boolean or as its text.
        data.is_first_launch = first->is_boolean() ? first->get<bool>()
                                                   : first->is_string() && first->get<std::string>() == "true";
    }
    return data;
}

void CommunityController::OnReceivedConversionData(const std::string& json) {
    // One confirmed inviter is enough, and the flag is part of the saved record, so later launches
    // stop here too.
    if (_record.confirmedReferrer) return;
    const std::optional<AttributionConversionData> data = readConversionData(json);
    if (!data) {
        Platform::Debug::logError(debugRun() ? "Conversion data that does not parse: " + json
                                             : std::string("Conversion data that does not parse"));
        return;
    }
    // An empty or missing conversion type is not "none", so it stops here as well.
    if (data->retargeting_conversion_type != "none" || data->af_referrer_uid.empty()) return;
    const std::string receiver = ownId();
    if (data->af_referrer_uid == receiver) {
        Platform::Debug::logError("Conversion data names this install as its own inviter: nothing confirmed");
        return;
    }
    ReferralService::instance()
        .ConfirmFacebookInvite(data->af_referrer_uid, receiver)
        .onComplete([](const LumEngine::concurrent::Validation<std::string>& confirmed) {
            // A failure is silent: the next conversion data tries again.
            if (!confirmed.hasException()) instance()._record.confirmedReferrer = true;
        });
}

void CommunityController::saveCommunityDataToLocal() {
    // The record's count is brought up to date only here; between saves the current number is in
    // invitedCount_.
    _record.friendsInvitedCount = invitedCount_->content();
    SaveLoadHandler::writeSaveFile(saveName, _record);
}

void CommunityController::loadCommunityDataFromLocal() {
    // A total fetched before the load must not be claimed against the count now read, so it is
    // forgotten first.
    storedCount_ = -1;
    SaveLoadHandler::readSaveFileAs<CommunityRecord>(
        saveName,
        [this](const CommunityRecord& stored) {
            _record = stored;
            // Limits a saved number that is out of range, which keeps the reward multiplier
            // between 1 and 2.
            invitedCount_->setContent(std::clamp(stored.friendsInvitedCount, 0, MAX_REFERRAL));
        },
        [this] {
            _record = CommunityRecord{};
            invitedCount_->setContent(0);
        });
}

// Ends in the same state as a load that finds no save. The cached invite link is kept.
void CommunityController::resetCommunityData() {
    _record = CommunityRecord{};
    storedCount_ = -1;
    invitedCount_->setContent(0);
}

// The callbacks go through instance() and not through a captured pointer, so they reach the
// controller that exists when they run.
void CommunityController::registerSaveOwner() {
    SaveLoadHandler::registerOwner(SaveOwner::Community, {[] { instance().saveCommunityDataToLocal(); },
                                                          [] { instance().loadCommunityDataFromLocal(); },
                                                          [] { instance().resetCommunityData(); }});
}

}  // namespace Brask::Quarvel
