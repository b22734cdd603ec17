/*
 * Renders the time left into a label in one of three formats and then reports it to the scope. In
 * Custom format a parsed template does the writing; it comes from the label's own text at awake,
 * or from the bound formatter at each redraw. The subclasses only supply the label, and must find
 * it before the base awake runs.
 */
#include "game/shell/binders/RealTimeTimerBase.h"

#include "framework/foundation/IntMath.h"
#include "framework/foundation/ToText.h"
#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/timer/TimerFormatter.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {

using LumHost::UI::BinderProperty;
using LumHost::UI::TimerFormat;

void RealTimeTimerBase::awake() {
    // The template has to be read before the first setValue(), which overwrites the label's text.
    // A formatter that is already bound makes this unnecessary, and a missing label counts as
    // empty text.
    if (timerFormat == TimerFormat::Custom && !formatter) ForceResetFormatter(getText().value_or(std::string()));
}

void RealTimeTimerBase::monitorProperties() {
    TimerBase::monitorProperties();
    if (!formatterChanged) {
        formatterChanged = [this](const LumEngine::Dynamic& value) {
            formatter = value.as<std::shared_ptr<const Formatter>>();
        };
    }
    monitorProperty(BinderProperty::timeFormatterProperty, formatterChanged);
}

void RealTimeTimerBase::ForceResetFormatter(const std::string& text) {
    textTemplate = LumHost::UI::TimerFormatter::parse(text);
}

void RealTimeTimerBase::setValue(double remainingSeconds) {
    std::string text;
    switch (timerFormat) {
        case TimerFormat::Custom: {
            // The fraction below one tick is cut off, then a second is added: 59.2 s left becomes
            // a span of 60.2 s. A formatter receives this raised span, not the real time left.
            ts = Platform::TimeSpan(LumEngine::IntMath::truncateTo<std::int64_t>(
                     remainingSeconds * static_cast<double>(Platform::TimeSpan::kTicksPerSecond))) +
                 Platform::TimeSpan(Platform::TimeSpan::kTicksPerSecond);
            builder.clear();
            // Both the pointer and the function it holds may be empty; then the last parsed
            // template stays in use.
            if (formatter && *formatter) textTemplate = LumHost::UI::TimerFormatter::parse((*formatter)(ts));
            for (const auto& piece : textTemplate) builder += piece->evaluate(ts);
            text = builder;
            break;
        }
        case TimerFormat::SecondsFrac:
            text = LumEngine::toFixed(remainingSeconds, 1);
            break;
        case TimerFormat::SecondsFull:
            // No second is added here, so 59.9 s left shows as 59.
            text = std::to_string(LumEngine::IntMath::truncateTo<std::int32_t>(remainingSeconds));
            break;
    }
    setText(text);
    // Reports the real time left, without the second added for Custom. It fires even when there is
    // no label, since setText() then just logs and returns.
    fireCallback(BinderProperty::timeChangeCallbackProperty, {LumEngine::Dynamic(static_cast<float>(remainingSeconds))});
}

void RichRealTimeTimerBinder::awake() {
    // A label set in the scene wins. The search must precede the base awake, which reads the
    // template through getText().
    if (!myRichText) myRichText = getComponent<Platform::RichText>();
    RealTimeTimerBase::awake();
}

std::optional<std::string> RichRealTimeTimerBinder::getText() const {
    if (!myRichText) return std::nullopt;
    return myRichText->text;
}

void RichRealTimeTimerBinder::setText(const std::string& text) {
    if (!myRichText) {
        Platform::Debug::logError("Rich Text is Null at SceneObject: " + name(), sceneObject().get());
        return;
    }
    myRichText->text = text;
}

void TextRealTimeTimerBinder::awake() {
    if (!myText) myText = getComponent<Platform::Text>();
    RealTimeTimerBase::awake();
}

std::optional<std::string> TextRealTimeTimerBinder::getText() const {
    if (!myText) return std::nullopt;
    return myText->text;
}

void TextRealTimeTimerBinder::setText(const std::string& text) {
    if (!myText) {
        Platform::Debug::logError("Text is Null at SceneObject: " + name(), sceneObject().get());
        return;
    }
    myText->text = text;
}

}  // namespace Brask::Quarvel
