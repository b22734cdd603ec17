#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/animation/SkeletonData.h"

namespace Platform {

// The posed instance of skeleton data: which skin it wears and whether it
// stands in its setup pose (no animation applied since the last reset).
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data)
        : data_(std::move(data)), skin_(SkeletonData::kDefaultSkin) {}

    [[nodiscard]] const std::shared_ptr<const SkeletonData>& data() const noexcept { return data_; }

    [[nodiscard]] const std::string& skinName() const noexcept { return skin_; }
    // Throws EngineException for a skin the data lacks.
    void setSkin(std::string_view name);

    void setToSetupPose() noexcept { setupPose_ = true; }
    [[nodiscard]] bool inSetupPose() const noexcept { return setupPose_; }

private:
    friend class SkeletonAnimation;

    std::shared_ptr<const SkeletonData> data_;
    std::string skin_;
    bool setupPose_ = true;
};

}  // namespace Platform
