// Fuzz target for the backend's answers as the client reads them: every
// envelope the client decodes, and the server time text. Any bytes either
// decode or are refused with the reader's (or the time parser's) error.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/foundation/LumException.h"
#include "framework/host/json/JsonSerializationException.h"
#include "framework/host/json/JsonToken.h"
#include "framework/host/json/JsonUtil.h"
#include "game/services/backend/PlayFabRecords.h"
#include "game/services/time/IsoTimeText.h"

namespace {

using Brask::Quarvel::Serialization::JsonSerializationException;
using Brask::Quarvel::Serialization::JsonUtil;

template <class Data>
void decode(std::string_view text) {
    try {
        (void)JsonUtil::Deserialize<Brask::Quarvel::PlayFabResponse<Data>>(text);
    } catch (const JsonSerializationException&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    decode<Brask::Quarvel::LoginResponse>(text);
    decode<Brask::Quarvel::UpdateUserNameBody>(text);
    decode<Brask::Quarvel::GetLeaderBoardResponse>(text);
    decode<Brask::Quarvel::GetTitleDataResponse>(text);
    decode<Brask::Quarvel::ExecuteCloudScriptResponse<Brask::Quarvel::Serialization::JsonToken>>(text);
    try {
        const auto answer = JsonUtil::Deserialize<Brask::Quarvel::PlayFabResponse<Brask::Quarvel::GetTimeResponse>>(text);
        (void)Brask::Quarvel::parseIsoUtc(answer.data.Time);
    } catch (const JsonSerializationException&) {
    } catch (const LumEngine::InvalidArgumentException&) {
    }
    try {
        (void)Brask::Quarvel::parseIsoUtc(text);
    } catch (const LumEngine::InvalidArgumentException&) {
    }
    return 0;
}
