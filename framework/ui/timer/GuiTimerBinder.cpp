/*
 * Turns the remaining seconds into a widget's text. The awake step reads the designed text and
 * leaves parsed pieces behind, plus the template's parts and the index of the changing one in
 * template mode. From then on setValue formats the seconds, puts them into that part when a
 * template is used, and writes the whole text.
 */
#include "framework/ui/timer/GuiTimerBinder.h"

#include "framework/foundation/IntMath.h"
#include "framework/foundation/ToText.h"
#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/text/TextTemplateHelper.h"
#include "framework/ui/timer/TimerFormatter.h"
#include "platform/Debug.h"
#include "platform/TimeSpan.h"

namespace LumHost::UI {

void GuiTimerBinder::awake() {
    if (!myText) myText = getComponent<Platform::Text>();
    const std::string designed = getText().value_or(std::string());
    if (timerFormat == TimerFormat::Custom && !useTemplate) textTemplate = TimerFormatter::parse(designed);
    if (useTemplate && !designed.empty()) {
        // A later call replaces both the format and the index, so one placeholder at most is kept
        // up to date. The format matters only when timerFormat is Custom; otherwise the
        // placeholder shows plain seconds.
        TextTemplateHelper::parseVariables(designed, template_, [this](const std::string& format, std::int32_t index) {
            textTemplate = TimerFormatter::parse(format);
            timerIndex = index;
        });
        setText(TextTemplateHelper::writeTemplate(template_));
    }
}

void GuiTimerBinder::monitorProperties() {
    TimerBase::monitorProperties();
    if (!formatterChanged) {
        formatterChanged = [this](const Dynamic& value) {
            formatter = value.as<std::shared_ptr<const CountdownTimer::Formatter>>();
        };
    }
    monitorProperty(BinderProperty::timeFormatterProperty, formatterChanged);
}

std::optional<std::string> GuiTimerBinder::formatTime(double seconds) {
    switch (timerFormat) {
        case TimerFormat::SecondsFull:
            // Truncated, not rounded: 59.9 shows 59, and the last second before the end shows 0.
            return std::to_string(LumEngine::IntMath::truncateTo<std::int32_t>(seconds));
        case TimerFormat::SecondsFrac:
            return LumEngine::toFixed(seconds, 1);
        case TimerFormat::Custom: {
            // Saturating, so that no count of seconds overflows the ticks.
            const Platform::TimeSpan span(LumEngine::IntMath::truncateTo<std::int64_t>(
                seconds * static_cast<double>(Platform::TimeSpan::kTicksPerSecond)));
            builder.clear();
            // The pattern is parsed again on every call and replaces the one from awake, so it
            // stays in use if the formatter later becomes null.
            if (formatter && *formatter) textTemplate = TimerFormatter::parse((*formatter)(span));
            // With 'HH:MM:SS', 3725 seconds prints 01:02:05.
            for (const TimeLiteralPtr& piece : textTemplate) builder += piece->evaluate(span);
            return builder;
        }
    }
    return std::nullopt;
}

void GuiTimerBinder::setValue(double remainingSeconds) {
    const auto text = formatTime(remainingSeconds);
    if (!text) return;
    if (!useTemplate) {
        setText(*text);
        return;
    }
    // The index stays -1 when no placeholder was found; the template is then written unchanged.
    if (timerIndex >= 0 && static_cast<std::size_t>(timerIndex) < template_.size()) {
        template_[static_cast<std::size_t>(timerIndex)] = *text;
    }
    setText(TextTemplateHelper::writeTemplate(template_));
}

std::optional<std::string> GuiTimerBinder::getText() const {
    if (!myText) return std::nullopt;
    return myText->text;
}

void GuiTimerBinder::setText(const std::string& text) {
    if (!myText) {
        Platform::Debug::logError("Text is Null at SceneObject: " + name(), sceneObject().get());
        return;
    }
    myText->text = text;
}

}  // namespace LumHost::UI
