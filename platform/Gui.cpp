/*
 * Collects the buttons of a GUI pass and matches them with queued taps. beginPass takes over the
 * waiting taps, each button call may use up one of them, and endPass publishes the buttons and
 * drops the taps left. The free functions forward to the current engine's Gui.
 */
#include "platform/Gui.h"

#include <algorithm>
#include <utility>

#include "platform/Engine.h"

namespace Platform {

namespace {

bool holds(const Rect& rect, float x, float y) {
    // The right and bottom edges lie outside, so of two stacked layout buttons a tap at y = 20
    // hits only the second.
    return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}

}  // namespace

void Gui::beginPass() {
    pass_.clear();
    layoutCount_ = 0;
    // Leaves taps_ empty, so a tap made during this pass waits for the next one.
    passTaps_ = std::exchange(taps_, {});
}

void Gui::endPass() {
    lastPass_ = std::exchange(pass_, {});
    passTaps_.clear();
}

bool Gui::button(const Rect& rect, std::string_view caption, const GuiStyle& style) {
    pass_.push_back(GuiButton{std::string(caption), rect, style});
    const auto hit = std::find_if(passTaps_.begin(), passTaps_.end(),
                                  [&rect](const std::pair<float, float>& tap) { return holds(rect, tap.first, tap.second); });
    if (hit == passTaps_.end()) return false;
    // One tap presses one button; an overlapping button laid out later needs a tap of its own.
    passTaps_.erase(hit);
    return true;
}

bool Gui::layoutButton(std::string_view caption, const GuiStyle& style) {
    // The third button of a pass sees a count of 2 and lands at y = 40.
    const Rect rect{0.0f, static_cast<float>(layoutCount_) * kLayoutButtonHeight, kLayoutButtonWidth,
                    kLayoutButtonHeight};
    ++layoutCount_;
    return button(rect, caption, style);
}

void Gui::tap(float x, float y) { taps_.emplace_back(x, y); }

bool Gui::press(std::string_view caption) {
    const auto found = std::find_if(lastPass_.begin(), lastPass_.end(),
                                    [caption](const GuiButton& b) { return b.caption == caption; });
    if (found == lastPass_.end()) return false;
    tap(found->rect.x + found->rect.width / 2.0f, found->rect.y + found->rect.height / 2.0f);
    return true;
}

bool GUI::button(const Rect& rect, std::string_view caption, const GuiStyle& style) {
    Engine* engine = Engine::tryCurrent();
    return engine != nullptr && engine->gui().button(rect, caption, style);
}

bool GuiLayout::button(std::string_view caption) {
    Engine* engine = Engine::tryCurrent();
    return engine != nullptr && engine->gui().layoutButton(caption, Gui::skinButtonStyle());
}

}  // namespace Platform
