#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/host/web/WebRequestClient.h"

namespace Brask::Quarvel {

// The web client of the backend's player calls: it starts with no
// authorization value (the login sends none) and adds "X-Authorization",
// the call's auth value or its own, where credentials may go. Main thread only.
class PlayFabWebRequestClient final : public LumHost::web::WebRequestClient {
public:
    // Made on first use.
    [[nodiscard]] static const std::shared_ptr<PlayFabWebRequestClient>& instance();
    static void resetForTests();

    explicit PlayFabWebRequestClient(Token token);

protected:
    void customizeHttpRequest(Platform::WebRequest& request, const std::optional<std::string>& auth) override;
};

}  // namespace Brask::Quarvel
