#pragma once

#include <memory>
#include <string>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/AnimatorElement.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/element/TweenElement.h"
#include "framework/ui/element/UIElement.h"

namespace Brask::Quarvel {

class MonsterController;

// A monster's in-world widget: its hit-point bar ("hp_fill"), its appear
// tween ("monster_anim") and particles ("fx_monster_spawn"), and the coin or
// television it drops ("ani_drop_coin").
class MonsterUIPanel final : public LumHost::UI::UIElement {
    struct Token {};

public:
    static constexpr const char* tweenSpawn = "spawn";
    static constexpr const char* dropCoin = "drop_coin";
    static constexpr const char* dropTV = "drop_TV";

    // The widget of monster, following its hit points.
    [[nodiscard]] static std::shared_ptr<MonsterUIPanel> create(MonsterController& monster);
    MonsterUIPanel(Token, MonsterController& monster);
    ~MonsterUIPanel() override;

    void setHPBarFill(float fill) { hpBar->setFill(fill); }
    void startSpawnTween();
    void resetSpawnTween();
    // The appear tween has ended.
    void onSpawnTweenEnd();
    void StartDropCoinAnimation() { dropCoinAnimator->setAnimatorState(dropCoin); }
    // Also reports the dropped television of the current world 1 s later.
    void StartDropTVAnimation();

    const std::shared_ptr<LumHost::UI::SpriteElement> hpBar = LumHost::UI::SpriteElement::create();
    const std::shared_ptr<LumHost::UI::TweenElement> monsterTween = LumHost::UI::TweenElement::create();
    const std::shared_ptr<LumHost::UI::TweenElement> particleTween = LumHost::UI::TweenElement::create();
    const std::shared_ptr<LumHost::UI::AnimatorElement> dropCoinAnimator = std::make_shared<LumHost::UI::AnimatorElement>();

private:
    MonsterController& monster_;  // owns this panel
    LumEngine::concurrent::RegistrationPtr onMonsterHPChangedReg_;
    LumEngine::concurrent::Procedure<> detach_;
};

}  // namespace Brask::Quarvel
