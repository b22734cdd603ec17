#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/timer/CountdownTimer.h"
#include "framework/ui/timer/TimeLiteral.h"
#include "framework/ui/timer/TimerBase.h"
#include "framework/ui/timer/TimerFormat.h"
#include "platform/TimeSpan.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace Brask::Quarvel {

// A countdown written as text on unscaled time. In `Custom` format the text
// is a template of the countdown format language: the label's designed text,
// or what "timeFormatter" makes of the time left. One second is added in that
// format, so 59.2 s left reads as one minute. After each redraw the scope's
// "timeChangeCallback" gets the seconds left.
class RealTimeTimerBase : public LumHost::UI::TimerBase {
public:
    using Formatter = LumHost::UI::CountdownTimer::Formatter;

    LumHost::UI::TimerFormat timerFormat = LumHost::UI::TimerFormat::SecondsFull;

    void monitorProperties() override;
    [[nodiscard]] bool useUnscaledTime() const override { return true; }
    void setValue(double remainingSeconds) override;
    // Parses text as the template.
    void ForceResetFormatter(const std::string& text);

    [[nodiscard]] virtual std::optional<std::string> getText() const = 0;
    virtual void setText(const std::string& text) = 0;

    // The time span last shown in `Custom` format.
    [[nodiscard]] Platform::TimeSpan lastSpan() const noexcept { return ts; }

protected:
    // Reads the template from the designed text. Subclasses find their label first.
    void awake() override;

private:
    std::shared_ptr<const Formatter> formatter;
    std::vector<LumHost::UI::TimeLiteralPtr> textTemplate;
    std::string builder;
    Platform::TimeSpan ts;
    LumHost::UI::ValueCallback formatterChanged;
};

// The countdown in a rich-text label.
class RichRealTimeTimerBinder : public RealTimeTimerBase {
public:
    // Set in the scene, else the label on the binder's own object.
    std::shared_ptr<Platform::RichText> myRichText;

    [[nodiscard]] std::optional<std::string> getText() const override;
    // Without a label an error naming the object is logged.
    void setText(const std::string& text) override;

protected:
    void awake() override;
};

// The rich-text countdown as panels place it.
class GuiRichRealTimeTimerBinder : public RichRealTimeTimerBinder {};

// The countdown in a plain label, for panels whose texts need no rich text.
class TextRealTimeTimerBinder : public RealTimeTimerBase {
public:
    // Set in the template, else the label on the binder's own object.
    std::shared_ptr<Platform::Text> myText;

    [[nodiscard]] std::optional<std::string> getText() const override;
    // Without a label an error naming the object is logged.
    void setText(const std::string& text) override;

protected:
    void awake() override;
};

template <class T>
[[nodiscard]] constexpr auto describeRichTimer(std::string_view className) {
    return LumHost::UI::describeBinder<T>(className, Platform::makeField<T>("myRichText", &T::myRichText),
                                          Platform::makeField<T>("timerFormat", &T::timerFormat));
}
[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<RichRealTimeTimerBinder>) {
    return describeRichTimer<RichRealTimeTimerBinder>("Brask.Quarvel.RichRealTimeTimerBinder");
}
[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiRichRealTimeTimerBinder>) {
    return describeRichTimer<GuiRichRealTimeTimerBinder>("Brask.Quarvel.GuiRichRealTimeTimerBinder");
}
[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<TextRealTimeTimerBinder>) {
    using T = TextRealTimeTimerBinder;
    return LumHost::UI::describeBinder<T>("Brask.Quarvel.TextRealTimeTimerBinder",
                                          Platform::makeField<T>("myText", &T::myText),
                                          Platform::makeField<T>("timerFormat", &T::timerFormat));
}

}  // namespace Brask::Quarvel
