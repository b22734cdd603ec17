#include "framework/host/cache/PersistentCacheStorage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/FuturesWithProgress.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/host/storage/StoragePath.h"
#include "platform/Engine.h"
#include "platform/bundles/Crc32.h"

namespace LumHost::IO {

namespace fs = std::filesystem;
using LumEngine::InvalidArgumentException;
using LumEngine::LogUtil;
using LumEngine::LumException;
using LumEngine::IO::CacheStatus;
using LumEngine::IO::GetResult;
using LumEngine::IO::StoragePath;
using LumEngine::concurrent::Future;
using LumEngine::concurrent::FuturesWithProgress;
using LumEngine::concurrent::FutureWithProgress;
using LumEngine::concurrent::Promise;

namespace {

[[nodiscard]] std::string lastComponentOf(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

[[nodiscard]] bool isVersionOf(const std::string& file, const std::string& component) {
    return file == component || (file.size() > component.size() + 1 && file.starts_with(component) &&
                                 file[component.size()] == '.');
}

[[nodiscard]] std::string crcMismatch(const std::string& url, std::uint32_t expected, std::uint32_t actual) {
    return fmt::format("Download file failed: url={0}, CRC {1} expected, the file has {2}", url, expected, actual);
}

}  // namespace

std::shared_ptr<PersistentCacheStorage> PersistentCacheStorage::create(std::string cacheMainDirName,
                                                                       std::int32_t maxConcurrentDownload) {
    return std::make_shared<PersistentCacheStorage>(Token{}, std::move(cacheMainDirName), maxConcurrentDownload);
}

PersistentCacheStorage::PersistentCacheStorage(Token, std::string cacheMainDirName, std::int32_t maxConcurrentDownload)
    : CacheStorageBase(maxConcurrentDownload),
      cacheMainDirName_(cacheMainDirName.empty() ? std::string(kDefaultDirName) : std::move(cacheMainDirName)) {
    StoragePath::check(cacheMainDirName_, "");
}

std::string PersistentCacheStorage::getCacheFullPath() const {
    return (Platform::Engine::current().device().persistentDataPath() / cacheMainDirName_).string();
}

std::string PersistentCacheStorage::getCacheDirectoryName(const std::string& path) {
    StoragePath::check(path, "");
    std::string name = lastComponentOf(path);
    if (name.empty() || name == "." || name == "..")
        throw InvalidArgumentException("A cache path must end in a file name: " + path);
    return name;
}

std::string PersistentCacheStorage::getCacheDirectoryPath(const std::string& path) const {
    return (fs::path(getCacheFullPath()) / getCacheDirectoryName(path)).string();
}

std::string PersistentCacheStorage::getFileFullPath(const std::string& path, const std::string& version) const {
    StoragePath::check(path, version);
    const std::string name = getCacheDirectoryName(path);
    const std::string file = version.empty() ? name : fmt::format("{0}.{1}", name, version);
    return (fs::path(getCacheDirectoryPath(path)) / file).string();
}

std::string PersistentCacheStorage::getWebFullPath(const std::string& path, const std::string& version) const {
    StoragePath::check(path, version);
    return version.empty() ? path : fmt::format("{0}.{1}", path, version);
}

CacheStatus PersistentCacheStorage::getCacheStatus(const std::string& cacheFileName) const {
    std::error_code error;
    if (!fs::is_directory(fs::path(cacheFileName).parent_path(), error)) return CacheStatus::Unavailable;
    if (!fs::is_regular_file(cacheFileName, error)) return CacheStatus::OutDated;
    return CacheStatus::Available;
}

Future<GetResult> PersistentCacheStorage::getFile(const std::string& path, const std::string& version,
                                                  std::optional<std::uint32_t> expectedCrc) {
    const Promise<GetResult> promise;
    try {
        const std::string fileName = getFileFullPath(path, version);
        CacheStatus status = getCacheStatus(fileName);
        if (status == CacheStatus::Available) {
            LogUtil::log(fmt::format("Load file from cache: {0}", fileName));
            try {
                Bytes bytes = readFile(fileName);
                const std::uint32_t crc = Platform::crc32Of(bytes);
                if (!expectedCrc || crc == *expectedCrc) {
                    promise.resolve(GetResult(FuturesWithProgress::success(std::move(bytes)), status));
                    return promise.future();
                }
                LogUtil::logWarning(fmt::format("Cached file fails its CRC, downloading it again: {0}", fileName));
                status = CacheStatus::OutDated;
            } catch (const LumException&) {
                promise.resolve(GetResult(FuturesWithProgress::failure<Bytes>(std::current_exception()), status));
                return promise.future();
            }
        }
        promise.resolve(
            GetResult(downloadFile(path, version, CacheStorageDownloadPriority::RequestImmediately, expectedCrc), status));
    } catch (const InvalidArgumentException&) {
        promise.reject(std::current_exception());
    }
    return promise.future();
}

void PersistentCacheStorage::prefetch(const std::string& path, const std::string& version,
                                      std::optional<std::uint32_t> expectedCrc) {
    const CacheStatus status = getCacheStatus(getFileFullPath(path, version));
    if (status == CacheStatus::Unavailable || status == CacheStatus::OutDated)
        (void)downloadFile(path, version, CacheStorageDownloadPriority::Prefetch, expectedCrc);
}

FutureWithProgress<CacheStorageBase::Bytes> PersistentCacheStorage::downloadFile(
    const std::string& path, const std::string& version, CacheStorageDownloadPriority priority,
    std::optional<std::uint32_t> expectedCrc) {
    const std::string cacheFileName = getFileFullPath(path, version);
    const FilePtr file = getCacheStorageFile(getWebFullPath(path, version), priority);
    if (!file->downloadFuture.valid()) {
        // The file holds this step through its promise, so the step holds the file weakly.
        const std::weak_ptr<PersistentCacheStorage> weakSelf =
            std::static_pointer_cast<PersistentCacheStorage>(shared_from_this());
        const std::weak_ptr<CacheStorageFile> weakFile = file;
        file->downloadFuture = file->downloadPromise.futureWithProgress().map(
            [weakSelf, weakFile, url = file->fullPath, cacheFileName, expectedCrc](const Bytes& bytes) {
                const auto self = weakSelf.lock();
                const auto ended = weakFile.lock();
                if (expectedCrc) {
                    if (const std::uint32_t crc = Platform::crc32Of(bytes); crc != *expectedCrc) {
                        if (self && ended) self->releaseSlot(ended);
                        throw LumException(crcMismatch(url, *expectedCrc, crc));
                    }
                }
                if (self) {
                    self->saveFile(cacheFileName, bytes, true);
                    if (ended) self->onDownloadFileFinished(ended);
                }
                return bytes;
            });
    }
    if (file->downloadIndex < 0) tryStartDownload(file);
    return file->downloadFuture;
}

CacheStorageBase::Bytes PersistentCacheStorage::loadFile(const std::string& path, const std::string& version) const {
    return readFile(getFileFullPath(path, version));
}

CacheStorageBase::Bytes PersistentCacheStorage::readFile(const std::string& fileName) {
    std::error_code error;
    const auto size = fs::file_size(fileName, error);
    if (error) throw LumException("Cannot read the cached file " + fileName + ": " + error.message());
    Bytes bytes(static_cast<std::size_t>(size));
    std::ifstream in(fileName, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        throw LumException("Cannot read the cached file " + fileName);
    return bytes;
}

void PersistentCacheStorage::saveFile(const std::string& cacheFileName, const Bytes& bytes,
                                      bool clearPreviousCache) const {
    const fs::path target(cacheFileName);
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (error) {
        LogUtil::logException(LumException("Cannot make the cache folder " + target.parent_path().string() + ": " +
                                           error.message()));
        return;
    }
    LogUtil::log(fmt::format("Save file to cache: {0}", cacheFileName));
    if (!writeFile(cacheFileName, bytes)) return;
    if (clearPreviousCache) deleteDirectoryContents(target.parent_path().string(), target.filename().string());
}

bool PersistentCacheStorage::writeFile(const std::string& fileName, const Bytes& bytes) {
    const std::string temporary = fileName + ".part";
    try {
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            out.close();
            if (!out) throw LumException("Cannot write " + fileName);
        }
        std::error_code error;
        fs::rename(temporary, fileName, error);
        if (error) throw LumException("Cannot write " + fileName + ": " + error.message());
        return true;
    } catch (const LumException& e) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        LogUtil::logException(e);
        return false;
    }
}

void PersistentCacheStorage::deleteDirectoryContents(const std::string& folder, const std::string& keep) {
    const std::string component = fs::path(folder).filename().string();
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        const std::string name = it->path().filename().string();
        if (name == keep || !isVersionOf(name, component) || !it->is_regular_file(ignored)) continue;
        fs::remove(it->path(), ignored);
    }
}

}  // namespace LumHost::IO
