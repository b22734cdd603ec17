/*
 * Runs one floating damage number from pool to screen and back. setDamage writes the text, start_
 * begins the tween and lists the number at the mine root, and the tween's finish callback leads
 * through onTweenEnd to recycle.
 */
#include "game/mine/monster/MonsterDamageController.h"

#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/ui/scope/LumScope.h"
#include "game/mine/root/QuarvelController.h"
#include "game/shell/numbers/BigIntHelper.h"

namespace Brask::Quarvel {

std::shared_ptr<MonsterDamageUIPanel> MonsterDamageUIPanel::create(MonsterDamageController& owner) {
    auto panel = std::make_shared<MonsterDamageUIPanel>(Token{}, owner);
    panel->detach_ = LumEngine::observable::Observable::attachSubMap(panel, panel->tween, std::string());
    return panel;
}

MonsterDamageUIPanel::MonsterDamageUIPanel(Token, MonsterDamageController& owner) {
    // The callback holds the owner by reference, so the owner must outlive any tween that can
    // still finish.
    tween->setTweenFinishCallback([&owner](const std::string&) { owner.onTweenEnd(); });
}

MonsterDamageUIPanel::~MonsterDamageUIPanel() {
    if (detach_) detach_();
}

void MonsterDamageController::awake() {
    setEnabled(false);
    panel_ = MonsterDamageUIPanel::create(*this);
    uiPanel_ = getComponent<LumHost::UI::LumScope>().get();
    if (uiPanel_) uiPanel_->setProperty(panel_);
}

void MonsterDamageController::setDamage(const mpz_class& damage) {
    panel_->set(MonsterDamageUIPanel::damageLabel, BigIntHelper::toDisplayString(damage));
}

void MonsterDamageController::start_() {
    // Cleared first, since recycle returns early while the link says the number is pooled.
    link_.setInPool(false);
    setEnabled(true);
    panel_->tween->startTween(MonsterDamageUIPanel::tweenScaleUp);
    if (const auto root = QuarvelController::instance())
        root->AddPoolableObject(selfAs<MonsterDamageController>());
}

void MonsterDamageController::recycle() {
    // Tween end and mine teardown can both ask for recycling; the second request stops here.
    if (link_.inPool()) return;
    if (const auto root = QuarvelController::instance()) root->RemovePoolableObject(this);
    link_.pushBack(selfAs<MonsterDamageController>());
}

void MonsterDamageController::onTweenEnd() {
    if (!debugMode) recycle();
}

}  // namespace Brask::Quarvel
