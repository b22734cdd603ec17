/*
 * Builds the exception for a failed request from its error text and response body. The body is
 * first made valid UTF-8, then used twice: shortened for the message, and whole when parsed into
 * the data.
 */
#include "framework/host/web/WebRequestException.h"

#include <utility>

#include "framework/host/json/JsonSerializationException.h"
#include "framework/host/json/JsonUtil.h"
#include "platform/serialization/Utf8.h"
#include "platform/web/WebRequest.h"

namespace LumHost::web {

namespace {

using Brask::Quarvel::Serialization::JsonSerializationException;
using Brask::Quarvel::Serialization::JsonUtil;

// text cut to at most max bytes, on a character boundary, marked as cut.
[[nodiscard]] std::string bounded(const std::string& text, std::size_t max) {
    if (text.size() <= max) return text;
    // Steps back over continuation bytes (10xxxxxx) to the start of a character. With max 1024 and
    // a three-byte character at 1023 to 1025, end moves to 1023 and the character is left out
    // whole.
    std::size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end) + "... (" + std::to_string(text.size()) + " bytes)";
}

[[nodiscard]] WebRequestException::Data dataOf(const std::string& body) {
    if (body.empty()) return {};
    try {
        return JsonUtil::Deserialize<WebRequestException::Data>(body);
    } catch (const JsonSerializationException&) {
        // A body that is not a JSON object must not replace the request's own failure with a
        // parsing error.
        return {};
    }
}

}  // namespace

WebRequestException::WebRequestException(std::string message) : LumException(std::move(message)) {}

WebRequestException::WebRequestException(std::string message, Data data)
    : LumException(std::move(message)), data_(std::move(data)) {}

WebRequestException::WebRequestException(const Platform::WebRequest& request)
    : WebRequestException(request.error(), Body{Platform::Nrbf::replaceInvalidUtf8(request.text())}) {}

WebRequestException::WebRequestException(const std::string& error, Body body)
    : LumException(error + bounded(body.text, kMaxBodyInMessage)), data_(dataOf(body.text)) {}

}  // namespace LumHost::web
