#pragma once

#include <string>

#include "framework/foundation/concurrent/Future.h"
#include "framework/host/web/JsonPayload.h"

namespace Brask::Quarvel {

inline constexpr const char* kNoService = "The makers' web service has no address";

// POSTs the payload to the makers' address of the root's service mode
// (Development without a root) plus path, with the makers' token; the answer's
// body, or the web client's error; fails at once with kNoService when the
// settings give no address. Main thread only.
[[nodiscard]] LumEngine::concurrent::Future<std::string> postToMakers(const std::string& path,
                                                                      const LumHost::web::JsonPayload& payload);

}  // namespace Brask::Quarvel
