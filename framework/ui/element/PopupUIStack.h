#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace LumHost::UI {

class PopupPanelElement;

// The popups now shown, the latest on top: shown popups push themselves,
// hidden ones remove themselves at whatever depth they lie. The back key
// looks at the top. One per program. Main thread only.
class PopupUIStack {
public:
    [[nodiscard]] static PopupUIStack& instance();
    // Empties the stack (tests start from a fresh one).
    static void resetForTests();

    void push(std::shared_ptr<PopupPanelElement> popup) { popups_.push_back(std::move(popup)); }
    // The top popup, removed; none when empty.
    std::shared_ptr<PopupPanelElement> pop();
    // The top popup; none when empty.
    [[nodiscard]] std::shared_ptr<PopupPanelElement> peek() const { return popups_.empty() ? nullptr : popups_.back(); }
    [[nodiscard]] bool empty() const noexcept { return popups_.empty(); }
    [[nodiscard]] std::int32_t count() const noexcept { return static_cast<std::int32_t>(popups_.size()); }
    [[nodiscard]] bool contains(const PopupPanelElement& popup) const;
    // Removes the topmost entry of popup; the popups above it keep their
    // order. Nothing when it is not on the stack.
    void remove(const PopupPanelElement& popup);
    // Bottom first.
    [[nodiscard]] const std::vector<std::shared_ptr<PopupPanelElement>>& items() const noexcept { return popups_; }

private:
    std::vector<std::shared_ptr<PopupPanelElement>> popups_;
};

}  // namespace LumHost::UI
