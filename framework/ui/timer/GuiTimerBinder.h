#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/timer/CountdownTimer.h"
#include "framework/ui/timer/TimeLiteral.h"
#include "framework/ui/timer/TimerBase.h"
#include "framework/ui/timer/TimerFormat.h"
#include "platform/ui/Text.h"

namespace LumHost::UI {

// A countdown shown as text: whole seconds, seconds with one decimal, or in
// `Custom` format the widget's designed text read as a format of the
// countdown format language (TimerFormatter). With `useTemplate` the
// designed text is a template instead, and the braces of its placeholder
// hold the format: 'Ends in {HH:MM:SS}!'. Until the first counting frame the
// widget shows its designed text.
class GuiTimerBinder : public TimerBase {
public:
    std::shared_ptr<Platform::Text> myText;
    TimerFormat timerFormat = TimerFormat::SecondsFull;
    bool useTemplate = false;

    void setValue(double remainingSeconds) override;
    // The widget's text; none without a widget.
    [[nodiscard]] virtual std::optional<std::string> getText() const;
    // Without a widget an error is logged and nothing is written.
    virtual void setText(const std::string& text);

    // The text for seconds in the binder's format; none for an unknown format.
    [[nodiscard]] std::optional<std::string> formatTime(double seconds);

    // Also follows "timeFormatter": in `Custom` format, a published
    // formatter picks the pattern for each remaining time.
    void monitorProperties() override;

protected:
    // The creation step: reads the format from the designed text.
    void awake() override;

private:
    std::shared_ptr<const CountdownTimer::Formatter> formatter;
    ValueCallback formatterChanged;
    std::vector<TimeLiteralPtr> textTemplate;
    std::vector<std::string> template_;
    std::int32_t timerIndex = -1;
    std::string builder;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiTimerBinder>) {
    using T = GuiTimerBinder;
    return describeBinder<T>("LumHost.UI.GuiTimerBinder", Platform::makeField<T>("myText", &T::myText),
                             Platform::makeField<T>("timerFormat", &T::timerFormat),
                             Platform::makeField<T>("useTemplate", &T::useTemplate));
}

}  // namespace LumHost::UI
