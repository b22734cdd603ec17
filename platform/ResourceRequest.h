#pragma once

#include <memory>
#include <utility>

#include "platform/AsyncOperation.h"
#include "platform/Object.h"

namespace Platform {

// An asynchronous load of a built-in resource: done in a later frame, with
// the asset (none when there was nothing of the asked kind at the path).
class ResourceRequest final : public AsyncOperation {
public:
    [[nodiscard]] const std::shared_ptr<Object>& asset() const noexcept { return asset_; }
    // Loader hook: sets the asset and finishes.
    void finishWith(std::shared_ptr<Object> asset) {
        asset_ = std::move(asset);
        complete();
    }

private:
    std::shared_ptr<Object> asset_;
};

}  // namespace Platform
