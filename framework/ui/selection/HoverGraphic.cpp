/*
 * Turns selection and pointer events into showing or hiding the marker through SelectionMarker,
 * with the selected flag remembering that this widget was selected. Pointer entry shows the marker
 * without setting the flag, so a merely hovered widget is neither shown again after layout changes
 * nor followed in update.
 */
#include "framework/ui/selection/HoverGraphic.h"

#include "framework/ui/selection/SelectionMarker.h"
#include "platform/ui/EventSystem.h"

namespace LumHost::UI {

void HoverGraphic::enableTarget() { SelectionMarker::show(*this, graphic, relocate, lastPosition, onSelectSoundEvent); }

void HoverGraphic::disableTarget() { SelectionMarker::hide(graphic); }

void HoverGraphic::onEnable() { SelectionMarker::enable(*this); }

void HoverGraphic::onDisable() {
    // While another widget holds the selection the marker is left alone, since both may share it.
    // Without an event system there is no selection to respect, so it is hidden.
    if (!Platform::EventSystem::current() || SelectionMarker::ownsSelection(*this)) disableTarget();
}

void HoverGraphic::start() { reshow(); }

void HoverGraphic::reshow() {
    if (selected) enableTarget();
}

void HoverGraphic::onSelect(Platform::BaseEventData&) {
    if (!handleSelect) return;
    enableTarget();
    selected = true;
}

void HoverGraphic::onDeselect(Platform::BaseEventData&) {
    if (!handleSelect) return;
    disableTarget();
    selected = false;
}

void HoverGraphic::onPointerEnter(Platform::PointerEventData&) { enableTarget(); }

void HoverGraphic::onPointerExit(Platform::PointerEventData&) {
    // Leaving a selected widget keeps its marker; with handleSelect off, the marker is hidden
    // whatever the flag says.
    if (!(handleSelect && selected)) disableTarget();
}

void HoverGraphic::update() {
    if (relocate && selected) SelectionMarker::follow(*this, graphic, lastPosition);
}

}  // namespace LumHost::UI
