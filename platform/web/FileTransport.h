#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/web/WebTransport.h"

namespace Platform {

// Carries "file:///" requests: the whole file is read at the next pump.
// GET gives the file, HEAD only its length; the answer is 200. A missing
// file, a folder or a URL that names no local file fails as a connection error.
class FileTransport final : public WebTransport {
public:
    // Whether url is a "file:" URL (any case).
    [[nodiscard]] static bool isFileUrl(std::string_view url) noexcept;
    // The local path a "file:///" (or "file://localhost/") URL names, with
    // percent escapes decoded; nothing for another host, a relative path or
    // a bad or NUL escape.
    [[nodiscard]] static std::optional<std::filesystem::path> pathOf(std::string_view url);

    void start(std::shared_ptr<WebExchange> exchange) override;
    void cancel(const WebExchange& exchange) override;
    void pump() override;

private:
    std::vector<std::shared_ptr<WebExchange>> waiting_;
};

}  // namespace Platform
