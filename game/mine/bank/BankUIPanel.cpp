#include "game/mine/bank/BankUIPanel.h"

#include <string>

#include "framework/observable/BulkChangeExtension.h"
#include "game/mine/PanelParts.h"
#include "game/mine/StationLevelText.h"
#include "game/mine/adjusted/AdjustedBankLevelInfo.h"
#include "game/mine/root/QuarvelController.h"
#include "game/profile/UserProfileController.h"
#include "game/shell/flow/DevStateMachine.h"

namespace Brask::Quarvel {

std::shared_ptr<BankUIPanel> BankUIPanel::create() {
    auto panel = std::make_shared<BankUIPanel>(Token{});
    panel->detach_ = attachParts(panel, {{panel->bankSpriteState, "sprites"}, {panel->bankUpgradeBtn, "btn_lv_bank"}});
    return panel;
}

BankUIPanel::BankUIPanel(Token) {
    onBankUpgradedReg_ =
        LumEngine::observable::BulkChangeExtension::registerUpdateOnly<std::string, RecordPtr<BankRecord>>(
            *UserProfileController::instance().bankRecordSet,
            [this](const std::string& mapID, const RecordPtr<BankRecord>& now, const RecordPtr<BankRecord>& before) {
                if (mapID != QuarvelController::mapID() || !now || (before && before->level == now->level)) return;
                if (DevStateMachine::instance().currentState() == TzState::Quarvel_ResetUser) return;
                updateBankUpgradeBtn();
                updateBankSprite();
            });
}

BankUIPanel::~BankUIPanel() {
    if (detach_) detach_();
}

void BankUIPanel::initialize() {
    setProperty("enable", true);
    updateBankUpgradeBtn();
    updateBankSprite();
}

void BankUIPanel::updateBankUpgradeBtn() {
    const std::string& mapID = QuarvelController::mapID();
    const std::int32_t level = UserProfileController::instance().getBankLevel(mapID);
    const std::int32_t count = AdjustedBankLevelInfo::MapBankLevelCount(mapID);
    bankUpgradeBtn->setProperty("level", stationLevelText(level, count));
    if (level >= count) bankUpgradeBtn->setProperty("arrow", false);
}

void BankUIPanel::updateBankSprite() {
    bankSpriteState->setCurrentState(bankSpriteFor(UserProfileController::instance().getBankLevel(QuarvelController::mapID())));
}

}  // namespace Brask::Quarvel
