#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/Vector3.h"

namespace Platform {

// A line drawn for debugging, in world space, shown for duration seconds
// (0: one frame), in the frame it was asked for.
struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color;
    float duration = 0.0f;
    std::int32_t frame = 0;
};

// A text label laid out by an immediate-mode GUI pass.
struct GuiLabel {
    std::string text;
    std::int32_t frame = 0;
};

// Draws a debug line. The headless stand-in shows nothing; captures record it.
void drawLine(Vector3 start, Vector3 end, Color color = Color::white(), float duration = 0.0f);

namespace GuiLayout {
// Lays out a text label with no layout options. Recorded by captures.
void label(std::string_view text);
}  // namespace GuiLayout

// Test hook: records every debug line and GUI label for its lifetime.
// Several captures may be alive at once; each records everything. Main thread only.
class DebugDrawCapture {
public:
    DebugDrawCapture();
    ~DebugDrawCapture();
    DebugDrawCapture(const DebugDrawCapture&) = delete;
    DebugDrawCapture& operator=(const DebugDrawCapture&) = delete;

    [[nodiscard]] const std::vector<DebugLine>& lines() const noexcept { return lines_; }
    [[nodiscard]] const std::vector<GuiLabel>& labels() const noexcept { return labels_; }
    // The texts of the labels laid out in that frame, in order.
    [[nodiscard]] std::vector<std::string> labelsOfFrame(std::int32_t frame) const;
    void clear();

private:
    friend void drawLine(Vector3, Vector3, Color, float);
    friend void GuiLayout::label(std::string_view);

    std::vector<DebugLine> lines_;
    std::vector<GuiLabel> labels_;
};

}  // namespace Platform
