#include "framework/host/fx/EffectObject.h"

#include <utility>

#include "framework/foundation/concurrent/ProcedureExtension.h"

namespace LumEngine::fx {

EffectObject::EffectObject(std::shared_ptr<Platform::SceneObject> sceneObject, concurrent::Procedure<> onCancel)
    : sceneObject_(std::move(sceneObject)),
      onCancel_(onCancel ? concurrent::ProcedureExtension::onceOnly(std::move(onCancel)) : concurrent::Procedure<>()) {}

void EffectObject::cancel() {
    concurrent::ProcedureExtension::dispatch(onCancel_);
    sceneObject_.reset();
}

}  // namespace LumEngine::fx
