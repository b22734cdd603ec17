#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Color.h"
#include "platform/Screen.h"

namespace Platform {

// How an immediate-mode GUI control draws its text.
struct GuiStyle {
    std::int32_t fontSize = 14;
    Color textColor = Color::black();

    friend bool operator==(const GuiStyle&, const GuiStyle&) = default;
};

// A button laid out by a GUI pass; its rectangle in GUI pixels from the top
// left of the screen.
struct GuiButton {
    std::string caption;
    Rect rect;
    GuiStyle style;
};

// The immediate-mode GUI of one engine: the buttons of the frame's GUI pass
// and of the last finished one, and the taps waiting for the next pass. A
// tap goes to the first button of the next pass whose rectangle holds its
// point; a tap no button takes is dropped when that pass ends. Main thread only.
class Gui {
public:
    // The skin's button style (each pass copies and changes it).
    [[nodiscard]] static GuiStyle skinButtonStyle() { return GuiStyle{}; }
    // Height and gap of the buttons the GUI places itself.
    static constexpr float kLayoutButtonHeight = 20.0f;
    static constexpr float kLayoutButtonWidth = 160.0f;

    // The engine brackets the GUI passes of a frame with these.
    void beginPass();
    void endPass();

    // Lays out a button; true when a tap pressed it in this pass.
    bool button(const Rect& rect, std::string_view caption, const GuiStyle& style);
    // A button placed below the ones the GUI placed before in this pass.
    bool layoutButton(std::string_view caption, const GuiStyle& style);

    // Test hooks. The buttons of the last finished pass, in layout order.
    [[nodiscard]] const std::vector<GuiButton>& lastPass() const noexcept { return lastPass_; }
    // A tap at a point for the next pass.
    void tap(float x, float y);
    // Taps the middle of the last pass's first button with this caption;
    // false (and no tap) when the last pass had none.
    bool press(std::string_view caption);

private:
    std::vector<GuiButton> pass_;
    std::vector<GuiButton> lastPass_;
    std::vector<std::pair<float, float>> taps_;
    std::vector<std::pair<float, float>> passTaps_;
    std::int32_t layoutCount_ = 0;
};

// The current engine's GUI, for the controls of a GUI pass.
namespace GUI {
// A button at rect (nothing without an engine); true when pressed.
bool button(const Rect& rect, std::string_view caption, const GuiStyle& style);
}  // namespace GUI

namespace GuiLayout {
// A button that the GUI places itself, in the skin's style; true when pressed.
bool button(std::string_view caption);
}  // namespace GuiLayout

}  // namespace Platform
