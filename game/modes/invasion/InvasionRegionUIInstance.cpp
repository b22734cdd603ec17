// The region view's making, apart from the units of its numbers and its
// two buttons.
#include "game/modes/invasion/InvasionRegionUI.h"

#include <string>
#include <vector>

#include "framework/observable/ObservablePropertyMaps.h"

namespace Brask::Quarvel {
namespace {

using LumHost::UI::BinderProperty;

}  // namespace

// Made in two steps because mount needs a shared pointer to the view, which does not exist yet
// inside a constructor.
std::shared_ptr<InvasionRegionUI> InvasionRegionUI::create() {
    auto view = std::make_shared<InvasionRegionUI>();
    view->mount(view);
    return view;
}

void InvasionRegionUI::mount(const std::shared_ptr<InvasionRegionUI>& self) {
    self_ = self;
    using LumEngine::observable::Observable::attachSubMap;
    (void)attachSubMap(self, cancelBtn_, std::string("cancel"));
    (void)attachSubMap(self, fightBtn_, std::string("fightButton"));
    (void)attachSubMap(self, progressFill_, std::string("currentFill"));
    (void)attachSubMap(self, reward_, std::string("reward"));
    (void)attachSubMap(self, progressTimer_, std::string("progressTimer"));
    (void)attachSubMap(self, monsterModel_, std::string("monsterModel"));
    (void)attachSubMap(self, towerModelSeq_, std::string("skel_list"));
    // Gives the list an empty sequence from the start, so SetUp and clearModels have one to walk
    // before any tower is shown.
    towerModelSeq_->setSequence(std::vector<std::shared_ptr<UISkelModelElement>>{});
    // The view owns the buttons and the timer, so strong captures in their callbacks would form a
    // cycle and the view would never be freed.
    const std::weak_ptr<InvasionRegionUI> weak = self;
    cancelBtn_->setLeftClick([weak] {
        if (const auto view = weak.lock()) view->OnCancelButtonClick();
    });
    fightBtn_->setLeftClick([weak] {
        if (const auto view = weak.lock()) view->OnFightButtonClicked();
    });
    progressTimer_->setTimerFormatter(&InvasionRegionUI::countdownFormat);
    progressTimer_->setTimeChangeCallback([weak](float remaining) {
        if (const auto view = weak.lock()) view->OnProgressTimerChange(remaining);
    });
    progressTimer_->setTimeUpCallback([weak] {
        if (const auto view = weak.lock()) view->OnProgressTimerUp();
    });
    progressTimer_->set(progressTimerLabel, std::string());
    reward_->set(rewardLabel, 0);
    // Stays off until SetupPanel finds the region invaded.
    fightBtn_->set(BinderProperty::interactableProperty, false);
}

// Leaves currentRegionIndex_ as it is, which OnCancelButtonClick relies on when it deals damage
// afterwards. SetupPanel subscribes again for the next region.
void InvasionRegionUI::clearModels() {
    monsterModel_->clearModel();
    // The models must be cleared before the list is emptied, or the loop would find none.
    towerModelSeq_->forEach([](const auto& model) { model->clearModel(); });
    towerModelSeq_->setSequence(std::vector<std::shared_ptr<UISkelModelElement>>{});
    onRegionRecordUpdated.reset();
}

}  // namespace Brask::Quarvel
