#include "game/services/dailyreward/DailyRewardPopupUIPanel.h"

#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {

DailyRewardItemUI::DailyRewardItemUI(const DailyRewardItemInfo& row, DailyRewardType) : row_(row) {}

std::shared_ptr<DailyRewardItemUI> DailyRewardItemUI::create(const DailyRewardItemInfo& row, DailyRewardType type) {
    return std::make_shared<DailyRewardItemUI>(row, type);
}

std::string DailyRewardItemUI::spriteOf(const std::string&) { return "daily_none"; }

const std::shared_ptr<DailyRewardPopupUIPanel>& DailyRewardPopupUIPanel::instance() {
    return PanelSingleton<DailyRewardPopupUIPanel>::get();
}

void DailyRewardPopupUIPanel::resetForTests() { PanelSingleton<DailyRewardPopupUIPanel>::reset(); }

void DailyRewardPopupUIPanel::mount(const std::shared_ptr<DailyRewardPopupUIPanel>& self) { self_ = self; }
void DailyRewardPopupUIPanel::inquire(DailyRewardType type) { type_ = type; }
void DailyRewardPopupUIPanel::preview(DailyRewardType type) { type_ = type; }
void DailyRewardPopupUIPanel::RefreshDailyRewardList() {}
void DailyRewardPopupUIPanel::OnCollectBtnPressed() {}
void DailyRewardPopupUIPanel::UpdateState(bool) {}
void DailyRewardPopupUIPanel::cleanUp() {}
std::string DailyRewardPopupUIPanel::timerFormat(const Platform::TimeSpan&) { return "Ss"; }
void DailyRewardPopupUIPanel::buildDays(DailyRewardType) {}
void DailyRewardPopupUIPanel::setDayStates(std::int32_t, bool) {}

}  // namespace Brask::Quarvel
