#pragma once

#include <memory>

#include "platform/AsyncOperation.h"

namespace Platform {

class AssetBundle;

// The load of a bundle from memory: done in the frame after it started, with
// the bundle, or null when the bytes are no bundle.
class AssetBundleCreateRequest : public AsyncOperation {
public:
    [[nodiscard]] const std::shared_ptr<AssetBundle>& assetBundle() const noexcept { return bundle_; }

private:
    friend class AssetBundle;
    std::shared_ptr<AssetBundle> bundle_;
};

}  // namespace Platform
