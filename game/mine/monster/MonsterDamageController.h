#pragma once

#include <gmpxx.h>

#include <memory>
#include <string>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/pooling/IObjectPool.h"
#include "framework/host/pool/IPoolableBehaviour.h"
#include "framework/ui/element/TweenElement.h"
#include "framework/ui/element/UIElement.h"
#include "game/mine/character/CharacterPools.h"
#include "game/mine/character/PoolLink.h"
#include "game/mine/root/IRecyclable.h"
#include "platform/Behaviour.h"
#include "platform/reflection/FieldDescriptor.h"

namespace LumHost::UI {
class LumScope;
}

namespace Brask::Quarvel {

class MonsterDamageController;

// The model of a damage number: its text under "damage" and its "scaleUp"
// tween at the panel's own level.
class MonsterDamageUIPanel final : public LumHost::UI::UIElement {
    struct Token {};

public:
    static constexpr const char* damageLabel = "damage";
    static constexpr const char* tweenScaleUp = "scaleUp";

    [[nodiscard]] static std::shared_ptr<MonsterDamageUIPanel> create(MonsterDamageController& owner);
    MonsterDamageUIPanel(Token, MonsterDamageController& owner);
    ~MonsterDamageUIPanel() override;

    const std::shared_ptr<LumHost::UI::TweenElement> tween = LumHost::UI::TweenElement::create();

private:
    LumEngine::concurrent::Procedure<> detach_;
};

// One floating damage number: shown when taken from its pool, back there
// when its tween ends (or when the mine is torn down). Main thread only.
class MonsterDamageController final : public Platform::Behaviour, public LumHost::IPoolableBehaviour, public IRecyclable {
public:
    // The pool key of the damage numbers.
    static constexpr const char* kPoolName = "MonsterDamage";

    // When true the number stays after its tween.
    bool debugMode = false;

    // The standard money text of damage under "damage".
    void setDamage(const mpz_class& damage);

    // Out of the pool: enabled, the "scaleUp" tween started, listed for recycling at the mine root.
    void start_() override;
    // Back into its pool, unlisted; nothing when it is there already.
    void recycle() override;
    void clear() override {}
    [[nodiscard]] bool inPool() const override { return link_.inPool(); }
    void setInPool(bool value) override { link_.setInPool(value); }
    void assignPool(const LumEngine::pooling::IObjectPool<>& pool) { link_.assign(pool); }
    // The tween has ended.
    void onTweenEnd();

    [[nodiscard]] const std::shared_ptr<MonsterDamageUIPanel>& monsterDamageUIPanel() const noexcept { return panel_; }

protected:
    void awake() override;

private:
    LumHost::UI::LumScope* uiPanel_ = nullptr;  // a sibling component
    std::shared_ptr<MonsterDamageUIPanel> panel_;
    PoolLink link_;
};

LUM_RECORD(MonsterDamageController, "Brask.Quarvel.MonsterDamageController", "game_mine", debugMode)

using MonsterDamageControllerPool = CharacterPools<MonsterDamageController>;
// Instantiated once, in MonsterPools.cpp.
extern template class CharacterPools<MonsterDamageController>;

}  // namespace Brask::Quarvel
