#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/FutureWithProgress.h"
#include "framework/foundation/concurrent/PromiseWithProgress.h"
#include "framework/foundation/concurrent/Validation.h"
#include "framework/host/data/ExcelChangeTracking.h"
#include "framework/host/data/IConfigInfoLoader.h"
#include "framework/host/storage/IAssetStorage.h"

namespace LumHost::data {

// What ExcelDataLoader shares across row types: reading "<dataPrefix>.bytes"
// once from a storage, the load future, the log lines of a file without rows
// and the change tracking of the table's source files. Made only through a
// derived class's `create` (it must be owned by a std::shared_ptr). Main
// thread only.
class ExcelDataLoaderBase : public IConfigInfoLoader, public std::enable_shared_from_this<ExcelDataLoaderBase> {
public:
    using LoadFuture = LumEngine::concurrent::FutureWithProgress<bool>;

    ExcelDataLoaderBase(const ExcelDataLoaderBase&) = delete;
    ExcelDataLoaderBase& operator=(const ExcelDataLoaderBase&) = delete;

    // The table's file name without extension.
    [[nodiscard]] std::string dataPrefix() const override { return dataPrefix_; }
    void setDataPrefix(std::string dataPrefix);
    // dataPrefix + ".bytes".
    [[nodiscard]] std::string byteFileName() const { return dataPrefix_ + ".bytes"; }
    [[nodiscard]] bool recalculateExcel() const noexcept { return recalculateExcel_; }
    // Whether a load has started.
    [[nodiscard]] bool loaded() const noexcept { return loaded_; }
    // The folder of the tables' source files: the app's read-only assets
    // folder, then "Data/" (empty when no engine ran at construction).
    [[nodiscard]] const std::string& excelPath() const noexcept { return excelPath_; }

    // The first call reads byteFileName from storage (unversioned) and hands
    // its rows to the table in file order; every call returns the one load
    // future, which resolves with true once the rows are delivered, also
    // when the file holds no rows (logged "Reading Bytes: <file> EMPTY") or
    // no list of the row type ("... NULL"). A file the storage cannot give,
    // that does not decode, or whose rows the table refuses rejects the
    // future with that error, logged on the engine log; rows handed over
    // before stay in the table. With parseExcel, buildBytes runs first. The
    // progress is 0 until the load completes.
    [[nodiscard]] LoadFuture loadConfig(LumEngine::IO::IAssetStorage& storage, bool parseExcel) override;
    [[nodiscard]] LoadFuture loadConfigFuture() const override { return loadConfigPromise_.futureWithProgress(); }
    // Tables are built elsewhere: nothing to do.
    void buildBytes(LumEngine::IO::IAssetStorage& storage) override;

    // The change tracking of the table's source files below
    // excelPath + dataPrefix + "/" (see ExcelChangeTracking).
    [[nodiscard]] bool isChanged(const std::vector<std::string>& filePaths) const;
    void markChanges(const std::vector<std::string>& filePaths) const;
    void markFile(const std::string& filePath) const;
    [[nodiscard]] bool fileIsChanged(const std::string& filePath) const;
    [[nodiscard]] FileDigest::Digest GetFileHash(const std::string& filePath) const;

protected:
    // What a file turned out to hold.
    enum class Decoded { Rows, Empty, NotAList };

    ExcelDataLoaderBase(std::string dataPrefix, bool recalculateExcel);

    // Decodes the whole file and hands every row to the table, in file
    // order. Throws when the bytes do not decode or the table refuses a row.
    [[nodiscard]] virtual Decoded handRows(std::span<const std::uint8_t> bytes) = 0;

private:
    void complete(const LumEngine::concurrent::Validation<LumEngine::IO::Bytes>& read);
    void fail(const std::exception_ptr& error);
    [[nodiscard]] ExcelChangeTracking tracking() const { return {dataPrefix_, excelPath_}; }

    LumEngine::concurrent::PromiseWithProgress<bool> loadConfigPromise_;
    std::string dataPrefix_;
    bool recalculateExcel_;
    bool loaded_ = false;
    std::string excelPath_;
};

}  // namespace LumHost::data
