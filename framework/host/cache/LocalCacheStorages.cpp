/*
 * Lets a disk storage and a web storage answer cache queries without any cache of their own.
 * getFile passes path and version to the inherited getContent and wraps the content future it gets
 * in a result marked Available. The outer future is thus resolved at once, while loading, progress
 * and failure show up only in the inner one.
 */
#include <utility>

#include "framework/foundation/concurrent/Promise.h"
#include "framework/host/cache/LocalPersistentCacheStorage.h"
#include "framework/host/cache/LocalWebPersistentCacheStorage.h"

namespace LumHost::IO {

using LumEngine::IO::CacheStatus;
using LumEngine::IO::GetResult;
using LumEngine::concurrent::Future;
using LumEngine::concurrent::Promise;

namespace {

[[nodiscard]] Future<GetResult> availableAs(LumEngine::concurrent::FutureWithProgress<LumEngine::IO::Bytes> file) {
    const Promise<GetResult> promise;
    // Resolved before the file has loaded, so Available says nothing about whether the read will
    // succeed.
    promise.resolve(GetResult(std::move(file), CacheStatus::Available));
    return promise.future();
}

}  // namespace

std::shared_ptr<LocalPersistentCacheStorage> LocalPersistentCacheStorage::create(std::string root) {
    auto storage = std::make_shared<LocalPersistentCacheStorage>(Token{});
    // The root is set in a second step, on an object that a shared_ptr already owns.
    storage->initialize(std::move(root));
    return storage;
}

Future<GetResult> LocalPersistentCacheStorage::getFile(const std::string& path, const std::string& version,
                                                       std::optional<std::uint32_t>) {
    return availableAs(getContent(path, version));
}

std::string LocalPersistentCacheStorage::getFullNameOfFile(const std::string& path, const std::string&) const {
    return path;
}

std::shared_ptr<LocalWebPersistentCacheStorage> LocalWebPersistentCacheStorage::create(std::string root) {
    // Here the root goes through the constructor, so no second step follows.
    return std::make_shared<LocalWebPersistentCacheStorage>(Token{}, std::move(root));
}

Future<GetResult> LocalWebPersistentCacheStorage::getFile(const std::string& path, const std::string& version,
                                                          std::optional<std::uint32_t>) {
    return availableAs(getContent(path, version));
}

// The version plays no part in the name, so two versions of one path share it.
std::string LocalWebPersistentCacheStorage::getFullNameOfFile(const std::string& path, const std::string&) const {
    return path;
}

}  // namespace LumHost::IO
