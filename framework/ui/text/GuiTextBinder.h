#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/binder/GuiBinder.h"
#include "platform/ui/Text.h"

namespace LumHost::UI {

// Drives a text widget from its scope. The text the widget holds when the
// binder starts is a template: each '{name}' in it shows the scope's value
// of the key name, rewritten whenever that key changes. Optionally "text"
// replaces the whole shown text and "template" the template; whichever
// writes last is shown. A binder hidden before it ever started (a panel
// hidden at load) starts when it is shown again, so the frame that shows
// it never shows the raw template.
class GuiTextBinder : public GuiBinder {
public:
    // Set in the scene, else the text widget on the binder's own object.
    std::shared_ptr<Platform::Text> myText;
    // Follow "text".
    bool canChangeText = false;
    // Follow "template".
    bool canChangeTemplate = false;

    void restart() override;
    void monitorProperties() override;
    void unmonitorAllProperties() override;

    // Makes text the template: the former variables are no longer watched,
    // the new ones are, and the widget shows the template filled in.
    void changeTemplate(const std::string& text);
    // Shows text as it is.
    virtual void changeText(const std::string& text) { setText(text); }
    // The widget's text; none without a widget.
    [[nodiscard]] virtual std::optional<std::string> getText() const;
    // Without a widget an error is logged and nothing is written.
    virtual void setText(const std::string& text);

    // The template's pieces: literal runs and one placeholder per variable.
    [[nodiscard]] const std::vector<std::string>& templatePieces() const noexcept { return template_; }

protected:
    // The creation step.
    void awake() override;
    // Runs once, at the engine's start or at an earlier showing.
    void start() override;
    void onEnable() override;

private:
    void monitorVariable(const std::string& name, std::int32_t index);
    void showVariable(const std::string& name, std::int32_t index, const Dynamic& value);
    void stopVariables();

    std::vector<std::string> template_;
    bool enabledBefore_ = false;
    bool started_ = false;
    std::vector<std::pair<std::string, ValueCallback>> stopMonitor;
    ValueCallback textChanged;
    ValueCallback templateChanged;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiTextBinder>) {
    return describeBinder<GuiTextBinder>("LumHost.UI.GuiTextBinder",
                                         Platform::makeField<GuiTextBinder>("myText", &GuiTextBinder::myText),
                                         Platform::makeField<GuiTextBinder>("canChangeText", &GuiTextBinder::canChangeText),
                                         Platform::makeField<GuiTextBinder>("canChangeTemplate", &GuiTextBinder::canChangeTemplate));
}

}  // namespace LumHost::UI
