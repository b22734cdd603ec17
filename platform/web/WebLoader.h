#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/web/WebRequest.h"

namespace Platform {

// The loader of whole files by location, for storages and image loads.
class WebLoader {
public:
    WebLoader() = delete;

    // Sends a GET for location: an "http://", "https://" or "file:///" URL,
    // or a path of the device's files (read as its "file:///" URL). Await
    // the request, then read `error()` (empty on success) and `takeData()`.
    // Throws EngineException without an engine.
    [[nodiscard]] static std::shared_ptr<WebRequest> fetch(const std::string& location);

    // The "file:///" URL of a path (made absolute), with every byte outside
    // letters, digits, "-._~/" percent-escaped.
    [[nodiscard]] static std::string fileUrl(const std::filesystem::path& path);
};

}  // namespace Platform
