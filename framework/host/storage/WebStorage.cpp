/*
 * Builds a location under the root and starts a coroutine on the shared RoutineExecutor to load
 * it. The caller gets the future at once, and the coroutine settles it through its own copy of the
 * promise when the request ends. A refused name becomes a failed future too, so getContent reports
 * both kinds of failure in the same way.
 */
#include "framework/host/storage/WebStorage.h"

#include <exception>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/FuturesWithProgress.h"
#include "framework/host/storage/StoragePath.h"
#include "framework/host/thread/RoutineExecutor.h"
#include "platform/Debug.h"
#include "platform/web/WebLoader.h"

namespace LumEngine::IO {

using concurrent::FuturesWithProgress;
using concurrent::FutureWithProgress;
using concurrent::PromiseWithProgress;

std::shared_ptr<WebStorage> WebStorage::create(std::string root) {
    return std::make_shared<WebStorage>(Token{}, std::move(root));
}

WebStorage::WebStorage(Token, std::string root) : root_(StoragePath::normalizedRoot(std::move(root))) {
    // Without a root every name would start at the top of the file system.
    if (root_.empty()) throw InvalidArgumentException("A web storage needs a root location");
}

std::string WebStorage::getFullNameOfFile(const std::string& path, const std::string& version) const {
    return StoragePath::fullName(root_, path, version);
}

FutureWithProgress<Bytes> WebStorage::getContent(const std::string& path, const std::string& version) {
    std::string location;
    try {
        location = getFullNameOfFile(path, version);
    } catch (const InvalidArgumentException&) {
        return FuturesWithProgress::failure<Bytes>(std::current_exception());
    }
    const PromiseWithProgress<Bytes> promise;
    LumHost::RoutineExecutor::instance()->execute(fetch(std::move(location), promise));
    return promise.futureWithProgress();
}

// Both parameters are taken by value because the coroutine outlives the getContent call that
// started it; references would dangle after the first suspension.
Platform::Routine WebStorage::fetch(std::string location, PromiseWithProgress<Bytes> promise) {
    const auto request = Platform::WebLoader::fetch(location);
    // Set before the wait, so that progress can be read while the download runs. The request is
    // captured by value, since the callback may be called from outside the coroutine.
    promise.setProgressFn([request] { return request->progress(); });
    co_await Platform::waitFor(request);
    // An empty error text is the sign of success, and the data is taken from the request on that
    // branch alone.
    if (request->error().empty()) {
        promise.resolve(request->takeData());
    } else {
        Platform::Debug::logError(request->error());
        promise.reject(request->error());
    }
}

void WebStorage::addContent(const std::string&, const std::string&, const Bytes&, std::int32_t, std::int32_t,
                            bool) {
    throw NotSupportedException("");
}

bool WebStorage::exists(const std::string&, const std::string&) { throw NotSupportedException(""); }

}  // namespace LumEngine::IO
