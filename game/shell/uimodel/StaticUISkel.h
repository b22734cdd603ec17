#pragma once

#include <memory>
#include <string>

#include "game/shell/uimodel/CharacterUISkelController.h"
#include "platform/Behaviour.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// One tower's skeletal model in a fixed spot of a panel, shown when the spot
// is enabled (its template loaded on first use) and mirrored unless `flipX`.
class StaticUISkel : public Platform::Behaviour {
public:
    std::string towerID;
    std::string animation;
    bool flipX = false;

    // A shown model goes back to its pool.
    void RecycleModel();

    [[nodiscard]] const std::shared_ptr<CharacterUISkelController>& currentModel() const noexcept { return model_; }

protected:
    void onEnable() override;

private:
    void setModel(const std::string& modelName);

    std::shared_ptr<CharacterUISkelController> model_;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<StaticUISkel>) {
    using T = StaticUISkel;
    return Platform::makeRecordDescriptor<T>(Platform::TypeKind::Reference, "Brask.Quarvel.StaticUISkel", "game_shell",
                                             Platform::makeField<T>("towerID", &T::towerID),
                                             Platform::makeField<T>("animation", &T::animation),
                                             Platform::makeField<T>("flipX", &T::flipX));
}

// Four fixed animation entry points that a scene's animations call.
class MonoSkelAnim : public Platform::Behaviour {
public:
    std::shared_ptr<Platform::SkeletonGraphic> monster;
    std::shared_ptr<Platform::SkeletonGraphic> agent;

    void MonsterDie();
    void MonsterSpawn();
    void AgentIdle();
    void AgentAttack();
};

}  // namespace Brask::Quarvel
