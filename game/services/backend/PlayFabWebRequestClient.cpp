/*
 * Adds the session ticket to backend requests through one shared client.
 */
#include "game/services/backend/PlayFabWebRequestClient.h"

#include "game/shell/LazySingleton.h"
#include "platform/web/WebRequest.h"

namespace Brask::Quarvel {

namespace {

using Slot = LazySingleton<PlayFabWebRequestClient, std::shared_ptr<PlayFabWebRequestClient>>;

}  // namespace

const std::shared_ptr<PlayFabWebRequestClient>& PlayFabWebRequestClient::instance() {
    return Slot::get([] { return std::make_shared<PlayFabWebRequestClient>(Token{}); });
}

void PlayFabWebRequestClient::resetForTests() { Slot::reset(); }

PlayFabWebRequestClient::PlayFabWebRequestClient(Token token) : WebRequestClient(token) { setAuthorizationToken({}); }

void PlayFabWebRequestClient::customizeHttpRequest(Platform::WebRequest& request, const std::optional<std::string>& auth) {
    // A call's auth wins whenever it is present, even when empty, and an empty value sends no
    // header. A URL that does not pass the credentials check goes out without the ticket as well.
    const std::string& value = auth ? *auth : authorizationToken();
    if (!value.empty() && mayCarryCredentials(request.url())) request.setRequestHeader("X-Authorization", value);
}

}  // namespace Brask::Quarvel
