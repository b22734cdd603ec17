/*
 * Shows the marker on selection and hides it on deselection, leaving the display work to
 * SelectionMarker. The selected flag gates both the repeated show after start or layout changes
 * and the following in update.
 */
#include "framework/ui/selection/SelectedGraphic.h"

#include "framework/ui/selection/SelectionMarker.h"

namespace LumHost::UI {

void SelectedGraphic::enableTarget() { SelectionMarker::show(*this, graphic, relocate, lastPosition, onSelectSoundEvent); }

void SelectedGraphic::disableTarget() { SelectionMarker::hide(graphic); }

void SelectedGraphic::onEnable() { SelectionMarker::enable(*this); }

void SelectedGraphic::onDisable() {
    // A widget without the selection leaves the marker as it is, because the selected widget may
    // be sharing it.
    if (SelectionMarker::ownsSelection(*this)) disableTarget();
}

void SelectedGraphic::start() { reshow(); }

void SelectedGraphic::reshow() {
    if (selected) enableTarget();
}

void SelectedGraphic::onSelect(Platform::BaseEventData&) {
    selected = true;
    enableTarget();
}

void SelectedGraphic::onDeselect(Platform::BaseEventData&) {
    selected = false;
    // The flag is already cleared even when the marker stays, so update no longer moves it after
    // this widget.
    if (!dontDisableOnDeselect) disableTarget();
}

void SelectedGraphic::update() {
    if (relocate && selected) SelectionMarker::follow(*this, graphic, lastPosition);
}

}  // namespace LumHost::UI
