/*
 * Passes what the attribution SDK reports on to the game. awake() publishes the component for
 * instance(); conversion data, app-open data and invite links then go through hand() to their
 * relay, while failures are only logged. A store link takes another path: it has to pass
 * isHttpsLink() before the platform opens it. Error texts from the SDK are logged as they come,
 * whatever the debug flag says.
 */
#include "game/shell/startup/AttributionTrackerCallbacks.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string_view>

#include "game/shell/flow/DevMain.h"
#include "platform/Debug.h"
#include "platform/links/LinkOpener.h"

namespace Brask::Quarvel {

namespace {

// Held weakly, so this slot does not keep the component alive: once its owners let go, lock()
// gives null.
std::weak_ptr<AttributionTrackerCallbacks>& current() {
    static std::weak_ptr<AttributionTrackerCallbacks> held;
    return held;
}

// Ids and links reach the log only in a debug run.
bool debugRun() {
    // Without a root the run counts as non-debug, so the text stays hidden.
    const DevMain* const root = DevMain::instance();
    return root != nullptr && root->debug;
}

std::string shown(const std::string& prefix, const std::string& text) {
    return debugRun() ? prefix + text : prefix + "(hidden)";
}

// The event's listeners get the text; without any, the unhandled line is logged.
void hand(AttributionTrackerCallbacks::TextEvent& event, const std::string& text, const std::string& unhandled) {
    // The text is not kept here: a listener that subscribes after this call does not get it.
    if (event.listenerCount() == 0) {
        Platform::Debug::logError(shown(unhandled, text));
        return;
    }
    event.Dispatch(text);
}

// The SDK's text is outside input: only a web link over https, with a host and
// no blank or control character, may reach the platform's opener.
bool isHttpsLink(std::string_view link) {
    constexpr std::string_view scheme = "https://";
    // The bare scheme is refused too, which also makes link[scheme.size()] below a valid index.
    if (link.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(link[i])) != scheme[i]) return false;
    }
    if (std::string_view("/?#@").find(link[scheme.size()]) != std::string_view::npos) return false;
    return std::none_of(link.begin(), link.end(), [](char c) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
        // control characters.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

}  // namespace

std::shared_ptr<AttributionTrackerCallbacks> AttributionTrackerCallbacks::instance() { return current().lock(); }

void AttributionTrackerCallbacks::awake() {
    // shared_from_this() needs a shared owner, so this cannot move to the constructor. A later
    // component's awake() replaces the earlier one.
    current() = std::static_pointer_cast<AttributionTrackerCallbacks>(shared_from_this());
    Platform::Debug::log("AttributionTrackerCallbacks on Start");
}

void AttributionTrackerCallbacks::onConversionDataSuccess(const std::string& conversionData) {
    if (debugRun()) Platform::Debug::logError("DEBUG Attribution Conversion Data = " + conversionData);
    hand(*receivedConversionData_, conversionData, "Unhandled Callbacks - Conversion Data: ");
}

void AttributionTrackerCallbacks::onConversionDataFail(const std::string& error) {
    Platform::Debug::log("AttributionTrackerCallbacks:: got conversion data error = " + error);
}

void AttributionTrackerCallbacks::onAppOpenAttribution(const std::string& attributionData) {
    if (debugRun()) Platform::Debug::log("AttributionTrackerCallbacks:: app open attribution = " + attributionData);
    hand(*attributedAppOpen_, attributionData, "Unhandled Callbacks - OnAppOpen: ");
}

void AttributionTrackerCallbacks::onAppOpenAttributionFailure(const std::string& error) {
    Platform::Debug::log("AttributionTrackerCallbacks:: app open attribution failure = " + error);
}

void AttributionTrackerCallbacks::onInviteLinkGenerated(const std::string& link) {
    if (debugRun()) Platform::Debug::log("DEBUG Attribution Genrated Link = " + link);
    hand(*generatedInviteLink_, link, "Unhandled Callback - Generated Invite Link: ");
}

void AttributionTrackerCallbacks::onOpenStoreLinkGenerated(const std::string& link) {
    Platform::Debug::log(shown("onOpenStoreLinkGenerated:: generated store link ", link));
    if (!isHttpsLink(link)) {
        Platform::Debug::logError(shown("onOpenStoreLinkGenerated:: not an https link, not opened: ", link));
        return;
    }
    Platform::LinkOpener::instance().openURL(link);
}

}  // namespace Brask::Quarvel
