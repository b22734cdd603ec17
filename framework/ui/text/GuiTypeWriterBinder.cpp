/*
 * Splits a UTF-8 text into 16-bit units, each with the byte length to show once it is reached, and
 * reveals them over game time. The scope callbacks replace the text and place cursor_; update()
 * then moves cursor_ forward as nextCharTime comes due, and show() cuts fullText_ at the matching
 * byte. An instant text puts cursor_ at the end, which leaves update() nothing to do.
 */
#include "framework/ui/text/GuiTypeWriterBinder.h"

#include <cmath>

#include "framework/foundation/IntMath.h"
#include "framework/foundation/LogUtil.h"
#include "framework/ui/binder/BinderProperty.h"
#include "platform/Engine.h"
#include "platform/serialization/Utf8.h"

namespace LumHost::UI {

namespace {

[[nodiscard]] float gameTime() { return Platform::Engine::current().time().time(); }

}  // namespace

void GuiTypeWriterBinder::awake() {
    if (!myText) myText = getComponent<Platform::Text>();
}

void GuiTypeWriterBinder::monitorProperties() {
    GuiBinder::monitorProperties();
    // One test covers all four callbacks, as they are created together and kept for later calls.
    if (!textChanged) {
        textChanged = [this](const Dynamic& value) {
            setFullText(value.as<std::string>());
            cursor_ = 0;
            nextCharTime = gameTime();
            show(0);
        };
        instantChanged = [this](const Dynamic& value) {
            setFullText(value.as<std::string>());
            cursor_ = length();
            show(cursor_);
        };
        speedChanged = [this](const Dynamic& value) { charsPerSecond = value.as<std::int32_t>(); };
        durationChanged = [this](const Dynamic& value) {
            const float duration = value.as<float>();
            // The speed comes from the text held now: 25 units over 2 s give ceil(12.5) = 13 per
            // second, and a later text keeps that 13 until the speed is set again.
            charsPerSecond = duration > 0.0f ? LumEngine::IntMath::truncateTo<std::int32_t>(
                                                   std::ceil(static_cast<float>(length()) / duration))
                                             : 0;
        };
    }
    monitorProperty(BinderProperty::textProperty, textChanged);
    monitorProperty(BinderProperty::typewriterInstantProperty, instantChanged);
    if (canChangeSpeed) monitorProperty(BinderProperty::typewriterSpeedProperty, speedChanged);
    if (canChangeDuration) monitorProperty(BinderProperty::typewriterDurationProperty, durationChanged);
}

void GuiTypeWriterBinder::setFullText(const std::string& text) {
    fullText_ = Platform::Nrbf::replaceInvalidUtf8(text);
    units_.clear();
    std::size_t pos = 0;
    while (pos < fullText_.size()) {
        const std::size_t before = pos;
        const char32_t codePoint = Platform::Nrbf::nextCodePoint(fullText_, pos);
        if (codePoint >= 0x10000) {
            const char32_t v = codePoint - 0x10000;
            // U+1F600 gives 0xD83D and 0xDE00. The first half keeps the byte end before the
            // character, so show() does not cut its UTF-8 sequence in two.
            units_.push_back({static_cast<char16_t>(0xD800 + (v >> 10)), before});
            units_.push_back({static_cast<char16_t>(0xDC00 + (v & 0x3FF)), pos});
        } else {
            units_.push_back({static_cast<char16_t>(codePoint), pos});
        }
    }
}

void GuiTypeWriterBinder::show(std::int32_t units) {
    if (!myText) {
        LumEngine::LogUtil::logError("Text is Null at SceneObject: " + name());
        return;
    }
    myText->text = units <= 0 ? std::string() : fullText_.substr(0, units_[static_cast<std::size_t>(units - 1)].shownBytes);
}

void GuiTypeWriterBinder::update() {
    if (cursor_ >= length()) return;
    if (charsPerSecond <= 0) {  // no speed to reveal at: all at once
        cursor_ = length();
        show(cursor_);
        return;
    }
    const float now = gameTime();
    const std::int32_t before = cursor_;
    while (cursor_ < length() && nextCharTime <= now) {
        const char16_t c = units_[static_cast<std::size_t>(cursor_)].unit;
        float delay = 1.0f / static_cast<float>(charsPerSecond);
        if (c == u'.' || c == u'!' || c == u'?' || c == u'\n' || c == u'\0') delay *= 4.0f;
        // Added to the due time, not to now, so a long frame catches up: at 40 per second a plain
        // unit takes 0.025 s and a '.' 0.1 s.
        nextCharTime += delay;
        ++cursor_;
    }
    if (cursor_ != before) show(cursor_);
}

}  // namespace LumHost::UI
