#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/host/storage/ICacheStorage.h"
#include "framework/host/storage/WebStorage.h"

namespace LumHost::IO {

// A web storage answering as a cache storage: every file is reported
// Available and fetched at exactly the given location (a path of the
// read-only assets or an address); the check value is left to whoever loads
// the bytes. The game reads its bundles through one.
class LocalWebPersistentCacheStorage : public LumEngine::IO::WebStorage, public LumEngine::IO::ICacheStorage {
public:
    // As WebStorage::create.
    [[nodiscard]] static std::shared_ptr<LocalWebPersistentCacheStorage> create(std::string root);
    LocalWebPersistentCacheStorage(Token token, std::string root) : WebStorage(token, std::move(root)) {}

    [[nodiscard]] bool cacheFull() const override { return false; }
    [[nodiscard]] LumEngine::concurrent::Future<LumEngine::IO::GetResult> getFile(
        const std::string& path, const std::string& version, std::optional<std::uint32_t> expectedCrc) override;
    void prefetch(const std::string&, const std::string&, std::optional<std::uint32_t>) override {}
    // The path unchanged.
    [[nodiscard]] std::string getFullNameOfFile(const std::string& path, const std::string& version) const override;
};

}  // namespace LumHost::IO
