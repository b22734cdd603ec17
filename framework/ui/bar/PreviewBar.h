#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/ui/bar/SimpleBar.h"

namespace LumHost::UI {

// A bar with a second bar that previews a future amount, mounted under
// "preview" ("preview.current", "preview.fillPercent", ...), and the signed
// change to it under "changePreview" ("+15", "", "-10").
class PreviewBar : public SimpleBar {
public:
    static constexpr const char* changePreviewProperty = "changePreview";

    [[nodiscard]] static std::shared_ptr<PreviewBar> create();
    [[nodiscard]] static std::shared_ptr<PreviewBar> create(std::int64_t min, std::int64_t max);

    // Puts the preview bar at amount (not capped) and publishes the change.
    void preview(std::int64_t amount);
    // "preview.enable".
    void setPreviewEnable(bool enabled) { previewBar_->setEnabled(enabled); }
    // "changePreview"; reading it before the first preview throws KeyNotFoundException.
    [[nodiscard]] std::string previewAmount() const { return get(changePreviewProperty).as<std::string>(); }
    void setPreviewAmount(const std::string& text) { set(changePreviewProperty, text); }
    // The preview bar's range first, then the bar's.
    void updateMinMax(std::int64_t min, std::int64_t max) override;

    [[nodiscard]] const std::shared_ptr<SimpleBar>& previewBar() const noexcept { return previewBar_; }

private:
    std::shared_ptr<SimpleBar> previewBar_ = SimpleBar::create();
    LumEngine::concurrent::Procedure<> detachPreview;  // the mount lives as long as the bar
};

}  // namespace LumHost::UI
