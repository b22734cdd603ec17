#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/host/storage/IAssetStorage.h"

namespace LumEngine::IO {

// A stand-by storage that refuses every read and claims every name.
class DummyAssetStorage : public IAssetStorage {
protected:
    struct Token {};

public:
    [[nodiscard]] static std::shared_ptr<DummyAssetStorage> create();

    explicit DummyAssetStorage(Token);

    // The same failed future every time (NotSupportedException "no disk access").
    [[nodiscard]] concurrent::FutureWithProgress<Bytes> getContent(const std::string& path,
                                                                  const std::string& version) override;
    // Throws NotImplementedException.
    void addContent(const std::string& path, const std::string& version, const Bytes& bundleBytes,
                    std::int32_t dataOffset, std::int32_t dataLength, bool overwrite) override;
    // True for every name.
    [[nodiscard]] bool exists(const std::string& path, const std::string& version) override;

private:
    concurrent::FutureWithProgress<Bytes> notSupported_;
};

}  // namespace LumEngine::IO
