#pragma once

#include <memory>

#include "platform/AsyncOperation.h"
#include "platform/Object.h"

namespace Platform {

// The load of one asset out of a bundle: done in the frame after it started,
// with the asset, or null when the bundle has none of that name.
class AssetBundleRequest : public AsyncOperation {
public:
    [[nodiscard]] const std::shared_ptr<Object>& asset() const noexcept { return asset_; }
    template <class T>
    [[nodiscard]] std::shared_ptr<T> assetAs() const {
        return std::dynamic_pointer_cast<T>(asset_);
    }

private:
    friend class AssetBundle;
    std::shared_ptr<Object> asset_;
};

}  // namespace Platform
