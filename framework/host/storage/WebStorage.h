#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/foundation/concurrent/PromiseWithProgress.h"
#include "framework/host/storage/IAssetStorage.h"
#include "platform/Routine.h"

namespace LumEngine::IO {

// A read-only storage whose files are fetched under a root location (a
// folder of the app's read-only assets, or an address) by a frame-stepped
// routine on the shared routine executor. Keeps no state between calls.
// Main thread only; futures complete on the main thread, in a later frame.
class WebStorage : public IAssetStorage {
protected:
    struct Token {};

public:
    static constexpr std::string_view fullName = "LumEngine.IO.WebStorage";

    // Nothing is read until asked. Throws InvalidArgumentException for an empty root.
    [[nodiscard]] static std::shared_ptr<WebStorage> create(std::string root);

    WebStorage(Token, std::string root);

    [[nodiscard]] const std::string& root() const noexcept { return root_; }

    // Starts fetching the file and returns its future at once. The future
    // fails with the fetch's error text (also logged as an engine error), or
    // at once for a refused path.
    [[nodiscard]] concurrent::FutureWithProgress<Bytes> getContent(const std::string& path,
                                                                  const std::string& version) override;
    // The storage's name for path and version (see StoragePath). Throws
    // InvalidArgumentException for a refused path or version.
    [[nodiscard]] virtual std::string getFullNameOfFile(const std::string& path, const std::string& version) const;
    // Throws NotSupportedException: this storage is read-only.
    void addContent(const std::string& path, const std::string& version, const Bytes& bundleBytes,
                    std::int32_t dataOffset, std::int32_t dataLength, bool overwrite) override;
    // Throws NotSupportedException.
    [[nodiscard]] bool exists(const std::string& path, const std::string& version) final;

private:
    [[nodiscard]] static Platform::Routine fetch(std::string location,
                                                 concurrent::PromiseWithProgress<Bytes> promise);

    std::string root_;
};

}  // namespace LumEngine::IO
