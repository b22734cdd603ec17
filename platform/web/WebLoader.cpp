/*
 * Turns a location into a URL and sends a GET for it; a string without a URL scheme is taken as a
 * file path and escaped into a file URL first.
 */
#include "platform/web/WebLoader.h"

#include <system_error>

namespace Platform {

namespace {

[[nodiscard]] bool isUrl(const std::string& location) {
    const auto colon = location.find("://");
    if (colon == std::string::npos || colon == 0) return false;
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = location[i];
        const bool schemeChar = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
        if (!schemeChar) return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<WebRequest> WebLoader::fetch(const std::string& location) {
    auto request = WebRequest::get(isUrl(location) ? location : fileUrl(location));
    request->send();
    return request;
}

std::string WebLoader::fileUrl(const std::filesystem::path& path) {
    std::error_code error;
    auto absolute = std::filesystem::absolute(path, error);
    if (error) absolute = path;
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char c : absolute.generic_string()) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            url.push_back(c);
        } else {
            url.push_back('%');
            url.push_back(kHex[byte >> 4]);
            url.push_back(kHex[byte & 0x0F]);
        }
    }
    return url;
}

}  // namespace Platform
