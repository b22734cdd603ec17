/*
 * Keeps what an app tells an attribution SDK and answers it locally, by calling a component found
 * in the current scene. The configuration calls store their arguments and add one line to the
 * inherited call record; initSDK has to come before startSDK, which opens the way for callbacks.
 * The deliver functions look up the object named at startSDK, while generateInviteLink looks up
 * the receiver passed to it. Both go through callbacksOn, and a null from it becomes a false
 * result.
 */
#include "platform/sdk/AttributionSdk.h"

#include <array>
#include <cstdio>
#include <random>
#include <utility>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/EngineException.h"
#include "platform/Preferences.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace Platform::Sdk {

AttributionSdk& AttributionSdk::instance() { return SdkSlot<AttributionSdk>::get(); }
void AttributionSdk::resetForTests() { SdkSlot<AttributionSdk>::reset(); }

void AttributionSdk::initSDK(const std::string& developerKey, const std::string& inviteTemplateId, bool debug) {
    developerKey_ = developerKey;
    inviteTemplateId_ = inviteTemplateId;
    initialized_ = true;
    record(std::string("initSDK key:") + given(developerKey) + " template:" + given(inviteTemplateId) +
           " debug:" + (debug ? "True" : "False"));
}

void AttributionSdk::subscribeCallbacks() { record("subscribeCallbacks"); }

void AttributionSdk::setAppId(const std::string& packageIdentifier) {
    appId_ = packageIdentifier;
    record("setAppId " + packageIdentifier);
}

void AttributionSdk::startSDK(const std::string& developerKey, const std::string& callbackObjectName) {
    // Checked before anything is stored or recorded, so a refused start leaves the key, the
    // callback object and started_ as they were.
    if (!initialized_) throw EngineException("The attribution SDK was started before initSDK");
    developerKey_ = developerKey;
    callbackObject_ = callbackObjectName;
    started_ = true;
    record(std::string("startSDK key:") + given(developerKey) + " callbacks:" + callbackObjectName);
}

void AttributionSdk::logEvent(const std::string& name, std::map<std::string, std::string> values) {
    record("logEvent " + name);
    events_.push_back({name, std::move(values)});
}

namespace {

// 32 lower-case hexadecimal digits from the device's entropy.
std::string newInstallId() {
    std::random_device entropy;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        // Eight digits and the terminating zero. The padding in %08x keeps a small draw at full
        // width (0x2a gives "0000002a"), so four draws make 32 characters.
        std::array<char, 9> digits{};
        (void)std::snprintf(digits.data(), digits.size(), "%08x", static_cast<unsigned>(entropy()));
        id += digits.data();
    }
    return id;
}

// The query part of a link: letters, digits and "-._~" as they are, the rest %-escaped.
std::string escaped(const std::string& text) {
    std::string out;
    // Works byte by byte, and unsigned: 0xC3 becomes "%C3", where a negative char would widen to
    // FFFFFFC3 and be cut off by the four-byte buffer. A two-byte UTF-8 letter thus gives two
    // escapes.
    for (const unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            std::array<char, 4> hex{};
            (void)std::snprintf(hex.data(), hex.size(), "%%%02X", c);
            out += hex.data();
        }
    }
    return out;
}

}  // namespace

std::string AttributionSdk::installId() {
    Preferences& preferences = Engine::current().device().preferences();
    std::string id = preferences.getString(kInstallIdKey);
    if (id.empty()) {
        id = newInstallId();
        // Stored and saved before it is returned, so a link does not go out with an id that was
        // not yet kept.
        preferences.setString(kInstallIdKey, id);
        preferences.save();
    }
    return id;
}

std::shared_ptr<AttributionCallbacks> AttributionSdk::callbacksOn(const std::string& objectName) const {
    if (!started_) return nullptr;
    Engine* const engine = Engine::tryCurrent();
    if (engine == nullptr) return nullptr;
    // Looks at the scene's root objects, not at their children. A root with the right name but no
    // such component does not end the search: a later root of the same name may still answer.
    for (const auto& root : engine->scene().roots()) {
        if (root->name() != objectName) continue;
        for (const auto& component : root->getComponents<Component>())
            if (auto callbacks = std::dynamic_pointer_cast<AttributionCallbacks>(component)) return callbacks;
    }
    return nullptr;
}

bool AttributionSdk::generateInviteLink(const std::map<std::string, std::string>& parameters,
                                        const std::string& receiverObject, const std::string& method) {
    // Recorded ahead of the checks, so a refused request shows in the calls too.
    record("generateInviteLink " + receiverObject + "." + method);
    const auto callbacks = callbacksOn(receiverObject);
    if (!callbacks || method != "onInviteLinkGenerated") return false;
    // installId needs an engine; callbacksOn has already returned null if there was none. The
    // referrer opens the query, so each parameter can start with "&": the pair "a b", "c&d" adds
    // "&a%20b=c%26d".
    std::string link = kInviteLinkBase + escaped(inviteTemplateId_) + "?af_referrer_uid=" + escaped(installId());
    for (const auto& [key, value] : parameters) link += "&" + escaped(key) + "=" + escaped(value);
    callbacks->onInviteLinkGenerated(link);
    return true;
}

bool AttributionSdk::deliverConversionData(const std::string& json) {
    // The callback runs before this returns, and the shared pointer held here keeps the component
    // alive during it.
    const auto callbacks = callbacksOn(callbackObject_);
    if (!callbacks) return false;
    callbacks->onConversionDataSuccess(json);
    return true;
}

bool AttributionSdk::deliverConversionDataError(const std::string& error) {
    const auto callbacks = callbacksOn(callbackObject_);
    if (!callbacks) return false;
    callbacks->onConversionDataFail(error);
    return true;
}

bool AttributionSdk::deliverAppOpenAttribution(const std::string& json) {
    const auto callbacks = callbacksOn(callbackObject_);
    if (!callbacks) return false;
    callbacks->onAppOpenAttribution(json);
    return true;
}

}  // namespace Platform::Sdk
