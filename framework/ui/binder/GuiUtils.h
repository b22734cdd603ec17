#pragma once

#include <string>
#include <string_view>

#include "framework/foundation/Dynamic.h"
#include "platform/Color.h"

namespace LumHost::UI {

// Rich-text helpers of the UI layer.
struct GuiUtils {
    GuiUtils() = delete;

    // "<color=#RRGGBB>" + the value's text + "</color>".
    [[nodiscard]] static std::string wrapWithColor(const LumEngine::Dynamic& value, const Platform::Color& color) {
        return wrapWithColor(std::string_view(value.toString()), color);
    }
    [[nodiscard]] static std::string wrapWithColor(std::string_view text, const Platform::Color& color) {
        std::string wrapped;
        wrapped.reserve(text.size() + 24);
        wrapped.append("<color=#").append(color.toHexRgb()).append(">").append(text).append("</color>");
        return wrapped;
    }
};

}  // namespace LumHost::UI
