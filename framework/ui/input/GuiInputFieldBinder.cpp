/*
 * Passes an input field's text changes to the scope and turns the end of editing into a submit or
 * a cancel. Text also flows the other way, from a monitored property into the field. Both field
 * events are subscribed at start and ended at destruction.
 */
#include "framework/ui/input/GuiInputFieldBinder.h"

#include <string>

#include "framework/host/scene/SceneObjectExtension.h"
#include "framework/ui/binder/BinderProperty.h"
#include "platform/Engine.h"
#include "platform/ui/EventSystem.h"

namespace LumHost::UI {

void GuiInputFieldBinder::awake() {
    GuiButtonBinder::awake();
    if (SceneObjectExtension::isNull(myInputField)) myInputField = getComponent<Platform::InputField>();
}

void GuiInputFieldBinder::start() {
    GuiButtonBinder::start();
    if (SceneObjectExtension::isNull(myInputField)) return;
    valueChanged_.subscribe(myInputField, &Platform::InputField::onValueChanged, [this](const std::string& text) {
        fireCallback(BinderProperty::inputCallbackProperty, {text});
    });
    endEdit_.subscribe(myInputField, &Platform::InputField::onEndEdit, [this](const std::string&) { endEdit(); });
}

void GuiInputFieldBinder::monitorProperties() {
    GuiButtonBinder::monitorProperties();
    if (!_changeText) {
        _changeText = [this](const Dynamic& value) {
            // The field can disappear while the property is still monitored, so each delivery
            // checks it.
            if (SceneObjectExtension::isNull(myInputField)) return logMissingWidget("InputField");
            myInputField->setText(value.as<std::string>());
        };
    }
    monitorProperty(BinderProperty::inputValueProperty, _changeText);
}

void GuiInputFieldBinder::endEdit() {
    // Clears the selection before submit or cancel is handled, so a callback that selects another
    // object keeps its choice.
    if (const auto system = Platform::EventSystem::current()) system->setSelectedGameObject(nullptr);
    const Platform::Input& input = Platform::Engine::current().input();
    Platform::BaseEventData data;
    // The end-edit event carries only text, so the cause is read from the keys pressed in this
    // frame. Submit is tested first and wins if both are down.
    if (input.getButtonDown("Submit") || input.getKeyDown(Platform::KeyCode::Return)) {
        // The field is emptied only after this call, and the button's own handling supplies the
        // callback and the sound.
        GuiButtonBinder::onSubmit(data);
    } else if (input.getButtonDown("Cancel") || input.getKeyDown(Platform::KeyCode::Escape)) {
        GuiSelectableBinder::onCancel(data);
    }
    // Kept as the panels expect it: the field empties itself whenever
    // editing ends, also when the player neither submitted nor cancelled,
    // so a text left unsubmitted is dropped.
    if (SceneObjectExtension::isNotNull(myInputField)) myInputField->setText("");
}

void GuiInputFieldBinder::onDestroy() {
    GuiButtonBinder::onDestroy();
    // Both handlers capture this binder, so they must be detached before it is gone.
    valueChanged_.end();
    endEdit_.end();
}

}  // namespace LumHost::UI
