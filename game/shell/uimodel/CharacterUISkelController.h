#pragma once

#include <memory>
#include <string>

#include "game/shell/pooling/PooledBehaviour.h"
#include "platform/Vector3.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SkeletonGraphic.h"

namespace Brask::Quarvel {

// A tower's or manager's skeletal model shown in the UI, reused through its
// model name's pool. In the pool it is inactive, in its setup pose and
// playing its starting animation.
class CharacterUISkelController final : public PooledBehaviour<CharacterUISkelController> {
public:
    // Enabled and active.
    void start_() override;
    void startWithAnimation(const std::string& animation);
    // On track 0.
    void playAnimation(const std::string& animation, bool loop);
    // Back to the scale recorded when the model was made.
    void ResetScale();
    // Setup pose, then back into the pool.
    void recycle() override;
    // The starting animation again, looping.
    void clear() override;

    [[nodiscard]] const std::shared_ptr<Platform::SkeletonGraphic>& skeletonGraphic() const noexcept { return graphic_; }

protected:
    void awake() override;

private:
    std::shared_ptr<Platform::SkeletonGraphic> graphic_;
    std::shared_ptr<Platform::RectTransform> rectTransform;
    Platform::Vector3 initialScale = Platform::Vector3::one();
};

}  // namespace Brask::Quarvel
