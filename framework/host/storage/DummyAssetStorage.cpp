/*
 * Reads hand out one failed future built in the constructor, so a refusal reaches the caller
 * through the future and not as an exception. Writes throw at the call itself. A true from exists
 * does not mean that getContent will succeed.
 */
#include "framework/host/storage/DummyAssetStorage.h"

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/FuturesWithProgress.h"

namespace LumEngine::IO {

std::shared_ptr<DummyAssetStorage> DummyAssetStorage::create() { return std::make_shared<DummyAssetStorage>(Token{}); }

DummyAssetStorage::DummyAssetStorage(Token)
    : notSupported_(
          concurrent::FuturesWithProgress::failure<Bytes>(makeException(NotSupportedException("no disk access")))) {}

concurrent::FutureWithProgress<Bytes> DummyAssetStorage::getContent(const std::string&, const std::string&) {
    return notSupported_;
}

void DummyAssetStorage::addContent(const std::string&, const std::string&, const Bytes&, std::int32_t,
                                   std::int32_t, bool) {
    throw NotImplementedException("");
}

bool DummyAssetStorage::exists(const std::string&, const std::string&) { return true; }

}  // namespace LumEngine::IO
