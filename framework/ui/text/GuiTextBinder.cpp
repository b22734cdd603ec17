/*
 * Turns a text with '{name}' parts into pieces and shows those pieces joined in the widget.
 * start() finds the scope, takes the widget's text as the template and registers the watches; from
 * then on a variable's callback writes one piece and rejoins them all. stopMonitor remembers the
 * variable watches, so that they can be dropped for a new template or put back by restart().
 */
#include "framework/ui/text/GuiTextBinder.h"

#include "framework/foundation/LogUtil.h"
#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/text/TextTemplateHelper.h"
#include "platform/Debug.h"

namespace LumHost::UI {

void GuiTextBinder::awake() {
    if (!myText) myText = getComponent<Platform::Text>();
}

void GuiTextBinder::onEnable() {
    // The enabling at creation waits for the engine's start, as every binder does.
    if (enabledBefore_ && !started_) start();
    // Set on the first enabling, so only a later onEnable can start the binder ahead of the
    // engine; started_ then makes the engine's own start() call return at once.
    enabledBefore_ = true;
}

void GuiTextBinder::start() {
    if (started_) return;
    started_ = true;
    // Comes before changeTemplate, because monitorVariable registers a watch only while myScope is
    // set.
    static_cast<void>(findScope());
    const auto designed = getText();
    if (designed && !designed->empty()) changeTemplate(*designed);
    monitorProperties();
}

void GuiTextBinder::restart() {
    if (!shouldRestart_) return;
    static_cast<void>(findScope());
    if (myScope) {
        for (const auto& [key, callback] : stopMonitor) myScope->monitorProperty(key, callback);
    }
    monitorProperties();
    shouldRestart_ = false;
}

void GuiTextBinder::monitorProperties() {
    GuiBinder::monitorProperties();
    if (canChangeText) {
        if (!textChanged) textChanged = [this](const Dynamic& value) { changeText(value.as<std::string>()); };
        monitorProperty(BinderProperty::textProperty, textChanged);
    }
    if (canChangeTemplate) {
        if (!templateChanged) templateChanged = [this](const Dynamic& value) { changeTemplate(value.as<std::string>()); };
        monitorProperty(BinderProperty::templateProperty, templateChanged);
    }
}

void GuiTextBinder::stopVariables() {
    if (!myScope) return;
    for (const auto& [key, callback] : stopMonitor) myScope->stopMonitoring(key, callback);
}

void GuiTextBinder::unmonitorAllProperties() {
    stopVariables();  // kept for a restart
    GuiBinder::unmonitorAllProperties();
}

void GuiTextBinder::changeTemplate(const std::string& text) {
    // Must run before the list is cleared: stopMonitoring needs the stored key and callback pairs.
    stopVariables();
    stopMonitor.clear();
    TextTemplateHelper::parseVariables(text, template_, [this](const std::string& name, std::int32_t index) {
        monitorVariable(name, index);
    });
    setText(TextTemplateHelper::writeTemplate(template_));
}

void GuiTextBinder::monitorVariable(const std::string& name, std::int32_t index) {
    const ValueCallback callback = [this, name, index](const Dynamic& value) { showVariable(name, index, value); };
    if (myScope) myScope->monitorProperty(name, callback);
    // Recorded without a scope too, so that restart() can register the watch once one is found.
    stopMonitor.emplace_back(name, callback);
}

// For 'Gold: {gold}' the placeholder has index 1, so a value of 7 replaces only that piece and the
// text becomes 'Gold: 7'.
void GuiTextBinder::showVariable(const std::string& name, std::int32_t index, const Dynamic& value) {
    const auto at = static_cast<std::size_t>(index);
    if (at >= template_.size()) return;  // a stale watch of a longer template
    if (value.isNull()) {
        template_[at].clear();
        Platform::Debug::logError("Null value passed to Variable: " + name, sceneObject().get());
    } else {
        template_[at] = value.toString();
    }
    setText(TextTemplateHelper::writeTemplate(template_));
}

std::optional<std::string> GuiTextBinder::getText() const {
    if (!myText) return std::nullopt;
    return myText->text;
}

void GuiTextBinder::setText(const std::string& text) {
    if (!myText) {
        LumEngine::LogUtil::logError("Text is Null at SceneObject: " + name());
        return;
    }
    myText->text = text;
}

}  // namespace LumHost::UI
