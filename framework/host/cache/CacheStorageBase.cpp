/*
 * Schedules downloads over a fixed set of slots and a sorted pending list. A file from
 * getCacheStorageFile goes to tryStartDownload, which gives it a slot and a web request or queues
 * it. The request's completion comes back through onRequestDone, which settles the file's promise.
 * releaseSlot keeps the flow going: it empties a slot and hands the next pending file to
 * tryStartDownload. lock_ is not recursive, so methods that take it must not be called while it is
 * held.
 */
#include "framework/host/cache/CacheStorageBase.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/LumException.h"
#include "platform/Engine.h"

namespace LumHost::IO {

using LumEngine::LogUtil;
using LumEngine::concurrent::PromiseWithProgress;

CacheStorageBase::CacheStorageBase(std::int32_t maxConcurrentDownload) {
    if (maxConcurrentDownload < 1)
        throw LumEngine::InvalidArgumentException("A cache storage needs at least one download slot");
    // The slots start out null, meaning free, and their number stays fixed from here on.
    downloadingFiles_.resize(static_cast<std::size_t>(maxConcurrentDownload));
}

std::vector<CacheStorageBase::FilePtr> CacheStorageBase::downloadingFiles() const {
    const std::scoped_lock guard(lock_);
    return downloadingFiles_;
}

std::vector<CacheStorageBase::FilePtr> CacheStorageBase::pendingDownloadFiles() const {
    const std::scoped_lock guard(lock_);
    return pendingDownloadFiles_;
}

std::int32_t CacheStorageBase::getDownloadFileIndex(CacheStorageDownloadPriority priority) const {
    const std::scoped_lock guard(lock_);
    return indexFor(priority);
}

// The caller must hold lock_. Equal priority never displaces a running download: with slots
// holding RequestImmediately and Prefetch, a RequestImmediately file gets index 1 and a Prefetch
// file gets -1.
std::int32_t CacheStorageBase::indexFor(CacheStorageDownloadPriority priority) const {
    for (std::size_t i = 0; i < downloadingFiles_.size(); ++i) {
        const auto& holder = downloadingFiles_[i];
        if (!holder || holder->priority < priority) return static_cast<std::int32_t>(i);
    }
    return -1;
}

CacheStorageBase::FilePtr CacheStorageBase::getCacheStorageFile(const std::string& fullPath,
                                                                CacheStorageDownloadPriority priority) {
    FilePtr file;
    {
        const std::scoped_lock guard(lock_);
        // Free slots are null, hence the check before the path is compared.
        const auto same = [&fullPath](const FilePtr& f) { return f && f->fullPath == fullPath; };
        if (const auto it = std::find_if(pendingDownloadFiles_.begin(), pendingDownloadFiles_.end(), same);
            it != pendingDownloadFiles_.end()) {
            file = *it;
            // Taken out because tryStartDownload queues the file again if it finds no slot; left
            // in, it would be listed twice and its place would not follow a raised priority.
            pendingDownloadFiles_.erase(it);
        } else if (const auto slot = std::find_if(downloadingFiles_.begin(), downloadingFiles_.end(), same);
                   slot != downloadingFiles_.end()) {
            file = *slot;
        }
    }
    // The new file is in neither list until tryStartDownload places it.
    if (!file) return std::make_shared<CacheStorageFile>(fullPath, PromiseWithProgress<Bytes>(), priority);
    if (file->priority < priority) {
        LogUtil::log(fmt::format("Change download priority from {0} to {1}: {2}", LumEngine::enumName(file->priority),
                                 LumEngine::enumName(priority), fullPath));
        file->priority = priority;
    }
    return file;
}

CacheStorageBase::FilePtr CacheStorageBase::getNextDownloadFile() {
    const std::scoped_lock guard(lock_);
    if (pendingDownloadFiles_.empty()) return nullptr;
    FilePtr next = pendingDownloadFiles_.front();
    pendingDownloadFiles_.erase(pendingDownloadFiles_.begin());
    return next;
}

bool CacheStorageBase::canDownloadNextFile() const {
    // Asked before locking, so an override of cacheFull runs without lock_ held.
    if (!cacheFull()) return true;
    const std::scoped_lock guard(lock_);
    return std::any_of(pendingDownloadFiles_.begin(), pendingDownloadFiles_.end(), [](const FilePtr& f) {
        return f->priority > CacheStorageDownloadPriority::Prefetch;
    });
}

void CacheStorageBase::onDownloadFileFinished(const FilePtr& file) {
    LogUtil::log(fmt::format("Download file finished: {0}", file->fullPath));
    releaseSlot(file);
}

void CacheStorageBase::releaseSlot(const FilePtr& file) {
    std::int32_t freed = -1;
    bool pending = false;
    {
        const std::scoped_lock guard(lock_);
        const std::int32_t index = file->downloadIndex;
        // Clears the slot only if it still holds this very file, so a slot that has passed to
        // another download is left alone.
        if (index >= 0 && downloadingFiles_[static_cast<std::size_t>(index)] == file) {
            downloadingFiles_[static_cast<std::size_t>(index)] = nullptr;
            freed = index;
        }
        file->downloadIndex = -1;
        pending = !pendingDownloadFiles_.empty();
    }
    // canDownloadNextFile and getNextDownloadFile lock for themselves, so the guard above has to
    // be gone by now. When the cache is full, a file above Prefetch must be waiting, and queue has
    // put it in front.
    if (!pending || !canDownloadNextFile()) return;
    if (const FilePtr next = getNextDownloadFile()) {
        next->downloadIndex = freed;
        // Looks for a slot afresh under the lock, so the file goes back to the pending list if
        // none suits it.
        tryStartDownload(next);
    }
}

// The caller must hold lock_. Inserting before the first lower priority keeps the list sorted and
// equal files in order of arrival: a new RequestImmediately file goes behind the waiting ones of
// its kind and ahead of every Prefetch file.
void CacheStorageBase::queue(const FilePtr& file) {
    const auto lower = std::find_if(pendingDownloadFiles_.begin(), pendingDownloadFiles_.end(),
                                    [&file](const FilePtr& f) { return f->priority < file->priority; });
    pendingDownloadFiles_.insert(lower, file);
}

void CacheStorageBase::tryStartDownload(const FilePtr& file) {
    FilePtr preempted;
    {
        const std::scoped_lock guard(lock_);
        const std::int32_t index = indexFor(file->priority);
        file->downloadIndex = index;
        if (index < 0) {
            queue(file);
            return;
        }
        auto& slot = downloadingFiles_[static_cast<std::size_t>(index)];
        if (slot && slot != file) {
            // Queued by its own priority, so it is not passed by later and lesser ones.
            preempted = std::exchange(slot, nullptr);
            preempted->downloadIndex = -1;
            queue(preempted);
        }
        slot = file;
    }
    // Runs after the preempted file is queued and the lock is released; a completion handler that
    // led to releaseSlot under the lock would deadlock.
    if (preempted && preempted->httpRequest) preempted->httpRequest->abort();
    try {
        file->httpRequest = webRequest(file);
    } catch (...) {
        const auto error = std::current_exception();
        // The slot is freed before the promise is rejected, so code reacting to the rejection
        // already finds it released. Starting the next file can fail in the same way and come back
        // here, each time with one pending file fewer.
        releaseSlot(file);
        file->downloadPromise.reject(error);
    }
}

std::shared_ptr<Platform::WebRequest> CacheStorageBase::webRequest(const FilePtr& file) {
    LogUtil::log(fmt::format("Start download file: {0}", file->fullPath));
    const auto request = Platform::WebRequest::get(file->fullPath);
    request->send();
    const std::weak_ptr<Platform::WebRequest> weakRequest = request;
    // A weak pointer, since the file owns both promise and request and a strong one would close a
    // cycle. Progress reads 0 once the request is gone.
    file->downloadPromise.setProgressFn([weakRequest] {
        const auto r = weakRequest.lock();
        return r ? r->progress() : 0.0f;
    });
    // The file holds its request, and the storage holds the file while it
    // waits or runs: the request holds neither.
    const std::weak_ptr<CacheStorageBase> weakSelf = weak_from_this();
    const std::weak_ptr<CacheStorageFile> weakFile = file;
    request->addCompletedHandler([weakSelf, weakFile](Platform::AsyncOperation& done) {
        auto& finished = static_cast<Platform::WebRequest&>(done);
        const auto self = weakSelf.lock();
        const auto owner = weakFile.lock();
        if (self && owner) {
            self->onRequestDone(owner, finished);
        } else {
            finished.dispose();
        }
    });
    return request;
}

void CacheStorageBase::onRequestDone(const FilePtr& file, Platform::WebRequest& request) {
    const Platform::Engine* engine = Platform::Engine::tryCurrent();
    // With the engine gone or quitting, the promise stays unsettled and no further download is
    // started.
    if (!engine || engine->hasQuit()) {
        request.dispose();
        return;
    }
    if (!request.isNetworkError() && !request.isHttpError()) {
        // Success does not free the slot here; onDownloadFileFinished does that. The data is taken
        // before the request is disposed of below.
        file->downloadPromise.resolve(request.takeData());
    } else if (request.error() == Platform::kRequestAborted) {
        // Preempted: the file waits in the pending list with its promise.
        LogUtil::logWarning(fmt::format("Download file aborted: {0}", request.url()));
    } else {
        releaseSlot(file);
        file->downloadPromise.reject(LumEngine::LumException(fmt::format(
            "Download file failed: url={0}, responseCode={1}, error=\"{2}\"", request.url(), request.responseCode(),
            request.error())));
    }
    request.dispose();
}

}  // namespace LumHost::IO
