#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/host/cache/CacheStorageDownloadPriority.h"
#include "framework/host/cache/CacheStorageFile.h"
#include "framework/host/storage/ICacheStorage.h"

namespace LumHost::IO {

// The download scheduler of the cache storages: a fixed number of slots, a
// pending list (higher priority first, first come first within one), and
// preemption: a download takes the first slot that is free or holds a lower
// priority, whose download is aborted and queued again by its own priority
// with the same promise. A location asked for again while it waits or
// downloads shares that download. Requests and web completions arrive on the
// main thread; one lock guards the slots and the pending list and is never
// held while a web request is started or aborted.
class CacheStorageBase : public LumEngine::IO::ICacheStorage, public std::enable_shared_from_this<CacheStorageBase> {
public:
    using Bytes = LumEngine::IO::Bytes;
    using FilePtr = std::shared_ptr<CacheStorageFile>;

    // Copies of the slots (null: free) and of the pending list, for inspection.
    [[nodiscard]] std::vector<FilePtr> downloadingFiles() const;
    [[nodiscard]] std::vector<FilePtr> pendingDownloadFiles() const;

protected:
    // Throws InvalidArgumentException for fewer than one slot.
    explicit CacheStorageBase(std::int32_t maxConcurrentDownload);

    // The first slot, in index order, that is free or holds a lower
    // priority; -1 when none.
    [[nodiscard]] std::int32_t getDownloadFileIndex(CacheStorageDownloadPriority priority) const;
    // The download of that location (waiting: taken out of the pending list;
    // downloading: left in its slot), its priority raised to the requested
    // one when lower; else a new one with a new promise.
    [[nodiscard]] FilePtr getCacheStorageFile(const std::string& fullPath, CacheStorageDownloadPriority priority);
    // Takes the first pending file out of the list; null when there is none.
    [[nodiscard]] FilePtr getNextDownloadFile();
    // True unless the cache is full and nothing above Prefetch waits.
    [[nodiscard]] bool canDownloadNextFile() const;
    // Logs "Download file finished: {0}", frees the file's slot and starts
    // the next pending file.
    void onDownloadFileFinished(const FilePtr& file);
    // Gives the file a slot, preempting a lower priority, or queues it.
    void tryStartDownload(const FilePtr& file);
    // Starts the GET of the file's location; the promise follows it.
    [[nodiscard]] std::shared_ptr<Platform::WebRequest> webRequest(const FilePtr& file);
    // Frees the file's slot and starts the next pending file, without a log line.
    void releaseSlot(const FilePtr& file);

private:
    [[nodiscard]] std::int32_t indexFor(CacheStorageDownloadPriority priority) const;
    void queue(const FilePtr& file);
    void onRequestDone(const FilePtr& file, Platform::WebRequest& request);

    std::vector<FilePtr> downloadingFiles_;
    std::vector<FilePtr> pendingDownloadFiles_;
    mutable std::mutex lock_;
};

}  // namespace LumHost::IO
