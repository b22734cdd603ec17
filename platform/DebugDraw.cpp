/*
 * Hands each debug line and GUI label to every live capture, stamped with the current frame
 * number. Captures register their own address on construction and remove it on destruction, so
 * with none alive a call records nothing.
 */
#include "platform/DebugDraw.h"

#include <algorithm>

#include "platform/Engine.h"

namespace Platform {

namespace {

std::vector<DebugDrawCapture*>& captures() {
    static std::vector<DebugDrawCapture*> active;
    return active;
}

// Without an engine the frame number is 0, so drawing still works then.
std::int32_t currentFrame() {
    const Engine* engine = Engine::tryCurrent();
    return engine != nullptr ? engine->time().frameCount() : 0;
}

}  // namespace

void drawLine(Vector3 start, Vector3 end, Color color, float duration) {
    for (DebugDrawCapture* capture : captures())
        capture->lines_.push_back(DebugLine{start, end, color, duration, currentFrame()});
}

void GuiLayout::label(std::string_view text) {
    // The text is copied because the view may not outlive the call.
    for (DebugDrawCapture* capture : captures())
        capture->labels_.push_back(GuiLabel{std::string(text), currentFrame()});
}

DebugDrawCapture::DebugDrawCapture() { captures().push_back(this); }

DebugDrawCapture::~DebugDrawCapture() { std::erase(captures(), this); }

std::vector<std::string> DebugDrawCapture::labelsOfFrame(std::int32_t frame) const {
    std::vector<std::string> texts;
    for (const GuiLabel& label : labels_)
        if (label.frame == frame) texts.push_back(label.text);
    return texts;
}

// Empties the records but leaves the capture registered, so later calls are still recorded.
void DebugDrawCapture::clear() {
    lines_.clear();
    labels_.clear();
}

}  // namespace Platform
