/*
 * Runs a table's one load from a storage read to a settled promise, and leaves the decoding to the
 * derived class through handRows. loadConfig starts the read, complete takes its outcome, and
 * either fail rejects the promise or the rows go in and it resolves. Callers share that single
 * promise, so a second load joins the first. The source-file checks at the end take no part in
 * loading and go to a tracking object made per call.
 */
#include "framework/host/data/ExcelDataLoaderBase.h"

#include <exception>
#include <utility>

#include "framework/foundation/LumException.h"
#include "platform/Debug.h"
#include "platform/Engine.h"

namespace LumHost::data {

using LumEngine::IO::Bytes;
using LumEngine::concurrent::Validation;

namespace {

std::string excelFolder() {
    Platform::Engine* engine = Platform::Engine::tryCurrent();
    // With an assets path of /app/assets this gives /app/assets/Data/. The constructor stores the
    // result, so an engine started later does not change the loader's folder.
    return engine ? engine->device().readOnlyAssetsPath().string() + "/Data/" : std::string();
}

}  // namespace

ExcelDataLoaderBase::ExcelDataLoaderBase(std::string dataPrefix, bool recalculateExcel)
    : dataPrefix_(std::move(dataPrefix)), recalculateExcel_(recalculateExcel), excelPath_(excelFolder()) {}

void ExcelDataLoaderBase::setDataPrefix(std::string dataPrefix) { dataPrefix_ = std::move(dataPrefix); }

ExcelDataLoaderBase::LoadFuture ExcelDataLoaderBase::loadConfig(LumEngine::IO::IAssetStorage& storage,
                                                                bool parseExcel) {
    if (loaded_) return loadConfigFuture();
    // Held by the read until it completes, so the rows arrive even if the
    // table lets go of its loader meanwhile.
    const std::shared_ptr<ExcelDataLoaderBase> self = weak_from_this().lock();
    // Thrown before loaded_ is set, so a loader without a shared owner is not marked as started.
    if (!self) throw LumEngine::InvalidOperationException("A table loader must be made by its create");
    // Set before buildBytes and the read, so a loadConfig call made from inside either one gets
    // the future and starts no second read.
    loaded_ = true;
    if (parseExcel) buildBytes(storage);
    try {
        storage.getContent(byteFileName(), "").onComplete(
            [self](const Validation<Bytes>& read) { self->complete(read); });
    } catch (...) {
        fail(std::current_exception());
    }
    return loadConfigFuture();
}

void ExcelDataLoaderBase::buildBytes(LumEngine::IO::IAssetStorage&) {}

void ExcelDataLoaderBase::complete(const Validation<Bytes>& read) {
    if (read.hasException()) return fail(read.exception());
    Decoded decoded = Decoded::Rows;
    try {
        // Rows go to the table while decoding runs, so a throw at the third row rejects the load
        // with the first two already added.
        decoded = handRows(read.value());
    } catch (...) {
        return fail(std::current_exception());
    }
    if (decoded == Decoded::Empty) Platform::Debug::log("Reading Bytes: " + byteFileName() + " EMPTY");
    if (decoded == Decoded::NotAList) Platform::Debug::log("Reading Bytes: " + byteFileName() + " NULL");
    // Empty and NotAList also end here: a file without rows counts as a finished load, told apart
    // by its log line alone.
    loadConfigPromise_.resolve(true);
}

void ExcelDataLoaderBase::fail(const std::exception_ptr& error) {
    Platform::Debug::logException(error);
    loadConfigPromise_.reject(error);
}

bool ExcelDataLoaderBase::isChanged(const std::vector<std::string>& filePaths) const {
    // The tracking object is built from the current prefix, so a setDataPrefix call shows in the
    // next check.
    return tracking().isChanged(filePaths);
}

void ExcelDataLoaderBase::markChanges(const std::vector<std::string>& filePaths) const {
    tracking().markChanges(filePaths);
}

void ExcelDataLoaderBase::markFile(const std::string& filePath) const { tracking().markFile(filePath); }

bool ExcelDataLoaderBase::fileIsChanged(const std::string& filePath) const {
    return tracking().fileIsChanged(filePath);
}

FileDigest::Digest ExcelDataLoaderBase::GetFileHash(const std::string& filePath) const {
    return tracking().GetFileHash(filePath);
}

}  // namespace LumHost::data
