#pragma once

#include <cstddef>
#include <string>

#include "framework/foundation/LumException.h"
#include "framework/host/json/JsonToken.h"

namespace Platform {
class WebRequest;
}

namespace LumHost::web {

// A failed web request: its message is the error text followed directly by
// the response body, and its data the body read as a JSON object (empty when
// the body is empty or no JSON object).
class WebRequestException : public LumEngine::LumException {
public:
    using Data = Brask::Quarvel::Serialization::JsonObject;

    // Bodies beyond this many bytes are cut in the message (which ends up in
    // log lines); the data keeps the whole object.
    static constexpr std::size_t kMaxBodyInMessage = 1024;

    // A failure without a request ("No network connection").
    explicit WebRequestException(std::string message);
    // A failure whose answer was read already.
    WebRequestException(std::string message, Data data);
    // The failure of a finished request.
    explicit WebRequestException(const Platform::WebRequest& request);

    [[nodiscard]] const Data& data() const noexcept { return data_; }

private:
    struct Body {
        std::string text;
    };
    WebRequestException(const std::string& error, Body body);

    Data data_;
};

}  // namespace LumHost::web
