#pragma once

#include <memory>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/host/scheduler/RepeatingTask.h"
#include "platform/SceneObject.h"

namespace LumEngine::fx {

// The handle of one emitted effect: cancelling it runs its cancel action
// (which gives the effect back to its pool) at most once, however often it
// is cancelled.
class EffectObject final : public LumHost::scheduler::Cancelable {
public:
    EffectObject(std::shared_ptr<Platform::SceneObject> sceneObject, concurrent::Procedure<> onCancel);

    // Runs the cancel action (the first time only), then forgets the object.
    void cancel() override;

    // The effect's scene object; none once cancelled.
    [[nodiscard]] const std::shared_ptr<Platform::SceneObject>& sceneObject() const noexcept { return sceneObject_; }

private:
    std::shared_ptr<Platform::SceneObject> sceneObject_;
    concurrent::Procedure<> onCancel_;
};

}  // namespace LumEngine::fx
