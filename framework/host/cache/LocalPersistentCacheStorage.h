#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/host/storage/DiskStorage.h"
#include "framework/host/storage/ICacheStorage.h"

namespace LumHost::IO {

// A disk storage answering as a cache storage: every file is reported
// Available and read at exactly the given path (a name the storage
// recorded); the check value is left to whoever loads the bytes.
class LocalPersistentCacheStorage : public LumEngine::IO::DiskStorage, public LumEngine::IO::ICacheStorage {
public:
    // As DiskStorage::create with a root.
    [[nodiscard]] static std::shared_ptr<LocalPersistentCacheStorage> create(std::string root);
    explicit LocalPersistentCacheStorage(Token token) : DiskStorage(token) {}

    [[nodiscard]] bool cacheFull() const override { return false; }
    [[nodiscard]] LumEngine::concurrent::Future<LumEngine::IO::GetResult> getFile(
        const std::string& path, const std::string& version, std::optional<std::uint32_t> expectedCrc) override;
    void prefetch(const std::string&, const std::string&, std::optional<std::uint32_t>) override {}
    // The path unchanged.
    [[nodiscard]] std::string getFullNameOfFile(const std::string& path, const std::string& version) const override;
};

}  // namespace LumHost::IO
