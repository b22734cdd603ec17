/*
 * Sends one JSON POST to the address belonging to the current service mode and returns the future
 * of its answer without waiting for it.
 */
#include "game/services/community/MakersPost.h"

#include "framework/foundation/concurrent/Futures.h"
#include "framework/host/web/WebRequestClient.h"
#include "game/services/time/ServiceEndpoint.h"
#include "game/shell/flow/DevMain.h"

namespace Brask::Quarvel {

LumEngine::concurrent::Future<std::string> postToMakers(const std::string& path,
                                                        const LumHost::web::JsonPayload& payload) {
    const ServiceMode mode = DevMain::instance() != nullptr ? DevMain::instance()->serviceMode : ServiceMode::Development;
    const std::string& base = ServiceEndpoint::getEndpoint(mode);
    // A game without the service (played offline) fails at once, as offline.
    if (base.empty()) return LumEngine::concurrent::Futures::failure<std::string>(kNoService);
    // The two texts are joined with nothing between them, so a slash has to come from one of them;
    // RedeemPackageController::kRedeemPath, for one, brings its own.
    return LumHost::web::WebRequestClient::instance()->makeRequest(LumHost::web::HTTPRequest::POST, base + path, payload,
                                                                   ServiceEndpoint::token());
}

}  // namespace Brask::Quarvel
