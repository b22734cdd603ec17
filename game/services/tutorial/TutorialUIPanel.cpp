/*
 * Builds the tutorial overlay and drives its parts. Mounting attaches each element to the panel
 * under its key and wires the end button; afterwards the steps switch dialog lines and start ship
 * animations. The end of an animation comes back through a finish callback and goes out as an
 * event, which is how the rest of the game learns that the ship has arrived or left.
 */
#include "game/services/tutorial/TutorialUIPanel.h"

#include <string>

#include "framework/observable/ObservablePropertyMaps.h"
#include "game/services/tutorial/TutorialController.h"
#include "game/shell/events/QelEventManager.h"
#include "game/shell/events/QelTutorialEventID.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {

namespace {

constexpr const char* kShipComing = "tutorshipComing";
constexpr const char* kShipLeaving = "tutorshipLeaving";
constexpr const char* kDisableUISkel = "disableUISkel";

}  // namespace

const std::shared_ptr<TutorialUIPanel>& TutorialUIPanel::instance() { return PanelSingleton<TutorialUIPanel>::get(); }

void TutorialUIPanel::resetForTests() { PanelSingleton<TutorialUIPanel>::reset(); }

void TutorialUIPanel::mount(const std::shared_ptr<TutorialUIPanel>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    // The sub-maps stay mounted for the program's life. The overlay's keys
    // are the panel's own.
    (void)attachSubMap(self, tutorialState_, std::string());
    (void)attachSubMap(self, tutorialShipComing_, std::string("Tutorship"));
    (void)attachSubMap(self, tutorGirl_, std::string("tutorGirl"));
    (void)attachSubMap(self, tutorialDialog_, std::string("dialogBox"));
    (void)attachSubMap(self, end_, std::string("endButton"));
    (void)attachSubMap(self, tutorialStep_, std::string("step"));
    // The panel owns the button and the button owns this callback, so a shared pointer here would
    // form a cycle and keep the panel alive.
    const std::weak_ptr<TutorialUIPanel> weak = self;
    end_->setLeftClick([weak] {
        // The controller ends the tutorial before the panel hides; without a controller the panel
        // still hides.
        if (const auto controller = TutorialController::instance()) controller->TutorialCleanUp();
        if (const auto panel = weak.lock()) panel->hidePanel();
    });
    // The tutor and her bubble start hidden until a dialog line is asked for.
    HideTutorAndDialog();
}

void TutorialUIPanel::HideTutorAndDialog() {
    tutorGirl_->setEnabled(false);
    tutorialDialog_->setEnabled(false);
}

void TutorialUIPanel::showDialog(TuorialDialogState line) {
    tutorGirl_->setEnabled(true);
    tutorialDialog_->setEnabled(true);
    tutorialDialog_->setCurrentState(line);
}

void TutorialUIPanel::ShowFirstDialog() { showDialog(TuorialDialogState::firstLine); }

void TutorialUIPanel::ShowSecondDialog() { showDialog(TuorialDialogState::secondLine); }

// Arrival and leaving share one animator element, so each sets its own finish callback before
// starting its animation; otherwise the end of one could be reported as the other.
void TutorialUIPanel::SetTutorShipIncomingState() {
    tutorialShipComing_->setFinishCallback([this] { ShipComingEnd(); });
    tutorialShipComing_->setAnimatorState(kShipComing);
}

void TutorialUIPanel::SetTutorShipLeavingState() {
    tutorialShipComing_->setFinishCallback([this] { ShipLeavingEnd(); });
    tutorialShipComing_->setAnimatorState(kShipLeaving);
}

void TutorialUIPanel::ShipComingEnd() { QelEventManager::instance().triggerEvent(QelTutorialEventID::onTutorshipArrived); }

// The event goes out before the key is written.
void TutorialUIPanel::ShipLeavingEnd() {
    QelEventManager::instance().triggerEvent(QelTutorialEventID::onTutorshipLeft);
    set(kDisableUISkel, true);
}

}  // namespace Brask::Quarvel
