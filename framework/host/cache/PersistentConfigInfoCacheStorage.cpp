#include "framework/host/cache/PersistentConfigInfoCacheStorage.h"

#include <utility>

#include <fmt/format.h>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/PromiseWithProgress.h"

namespace LumHost::IO {

using LumEngine::concurrent::FutureWithProgress;
using LumEngine::concurrent::PromiseWithProgress;
using LumEngine::concurrent::Validation;

std::shared_ptr<PersistentConfigInfoCacheStorage> PersistentConfigInfoCacheStorage::create(std::string cacheMainDirName,
                                                                                           std::string root) {
    return std::make_shared<PersistentConfigInfoCacheStorage>(Token{}, std::move(cacheMainDirName), std::move(root));
}

PersistentConfigInfoCacheStorage::PersistentConfigInfoCacheStorage(Token token, std::string cacheMainDirName,
                                                                   std::string root)
    : PersistentCacheStorage(token, std::move(cacheMainDirName), kSlots), root_(std::move(root)) {}

std::string PersistentConfigInfoCacheStorage::getWebFullPath(const std::string& path, const std::string& version) const {
    return fmt::format("{0}{1}", root_, PersistentCacheStorage::getWebFullPath(path, version));
}

FutureWithProgress<CacheStorageBase::Bytes> PersistentConfigInfoCacheStorage::getContent(const std::string& path,
                                                                                        const std::string& version) {
    const PromiseWithProgress<Bytes> promise;
    getFile(path, version, std::nullopt).onComplete([promise](const Validation<LumEngine::IO::GetResult>& result) {
        if (result.hasException()) return promise.reject(result.exception());
        promise.completeWith(result.value().file);
    });
    return promise.futureWithProgress();
}

void PersistentConfigInfoCacheStorage::addContent(const std::string&, const std::string&, const Bytes&, std::int32_t,
                                                  std::int32_t, bool) {
    throw LumEngine::NotSupportedException("");
}

bool PersistentConfigInfoCacheStorage::exists(const std::string& path, const std::string& version) {
    try {
        return getCacheStatus(getFileFullPath(path, version)) == LumEngine::IO::CacheStatus::Available;
    } catch (const LumEngine::InvalidArgumentException&) {
        return false;
    }
}

}  // namespace LumHost::IO
