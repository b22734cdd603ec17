/*
 * Turns selection, click and enable events into showing or hiding one graphic through the
 * SelectionMarker functions. `selected` belongs to the instance, while the shared flag decides who
 * may show: onSelect and the Show case give up when it is set and otherwise set it. Deselection
 * leaves the flag set; onDisable clears it.
 */
#include "game/shell/touch/ButtonSelectedGraphic.h"

#include "framework/host/scene/SceneObjectExtension.h"
#include "framework/ui/selection/SelectionMarker.h"

namespace Brask::Quarvel {

namespace Marker = LumHost::UI::SelectionMarker;

void ButtonSelectedGraphic::enableTarget() { Marker::show(*this, graphic, relocate, lastPosition, onSelectSoundEvent); }

void ButtonSelectedGraphic::disableTarget() { Marker::hide(graphic); }

void ButtonSelectedGraphic::onEnable() {
    switch (Marker::whenEnabled(*this)) {
        case Marker::OnEnable::Show:
            if (firstSelected_()) return;
            enableTarget();
            selected = true;
            firstSelected_() = true;
            return;
        case Marker::OnEnable::Keep:
            return;
        case Marker::OnEnable::Hide:
            disableTarget();
            selected = false;
            return;
    }
}

void ButtonSelectedGraphic::start() {
    buttonBinder = getComponent<LumHost::UI::GuiButtonBinder>();
    reshow();
}

// The layout, parent and animation callbacks also come here, so a selected button's graphic is
// placed again after such a change.
void ButtonSelectedGraphic::reshow() {
    if (selected) enableTarget();
}

void ButtonSelectedGraphic::onSelect(Platform::BaseEventData&) {
    if (firstSelected_()) return;
    selected = true;
    enableTarget();
    firstSelected_() = true;
}

void ButtonSelectedGraphic::onDeselect(Platform::BaseEventData&) {
    selected = false;
    if (!dontDisableOnDeselect) disableTarget();
}

// Neither reads nor sets the shared flag, so a click can show the graphic where onSelect gave up.
// Clicks before start has found the binder are ignored.
void ButtonSelectedGraphic::onPointerClick(Platform::PointerEventData&) {
    if (!buttonBinder || !SceneObjectExtension::isNotNull(buttonBinder->mySelectable) ||
        !buttonBinder->mySelectable->isInteractable()) {
        return;
    }
    selected = true;
    enableTarget();
}

// Clears the shared flag even if another instance set it.
void ButtonSelectedGraphic::onDisable() {
    if (Marker::ownsSelection(*this)) disableTarget();
    firstSelected_() = false;
}

void ButtonSelectedGraphic::update() {
    if (relocate && selected) Marker::follow(*this, graphic, lastPosition);
}

}  // namespace Brask::Quarvel
