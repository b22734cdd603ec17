#pragma once

#include <memory>
#include <string>

#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/element/UIPanelElement.h"

namespace Brask::Quarvel {

// The full-screen loading panel ("LoadingUI"): "loadingBar", whose fill is the
// progress and whose "progress" key holds it in percent with two decimals;
// "state", the current step's label; "version", the app's version.
class LoadingUIPanel final : public LumHost::UI::UIPanelElement {
    struct Token {};

public:
    static constexpr const char* progressLabel = "progress";
    static constexpr const char* stateLabel = "state";
    static constexpr const char* versionLabel = "version";
    static constexpr const char* loadingBarKey = "loadingBar";

    LoadingUIPanel(Token, const std::string& version);

    // Made on first use with the app version of the settings.
    [[nodiscard]] static const std::shared_ptr<LoadingUIPanel>& instance();
    static void resetForTests();

    // Shows the panel; the bar only withProgress. "state" := the label key's
    // text, or empty for an empty key.
    void showPanel(bool withProgress, const std::string& labelKey);
    using UIPanelElement::showPanel;
    void setLoadingProgress(float progress);
    void refreshTips() {}

    [[nodiscard]] const std::shared_ptr<LumHost::UI::SpriteElement>& loadingBar() const noexcept { return bar_; }
    [[nodiscard]] float progress() const noexcept { return progress_; }
    [[nodiscard]] std::string label() const;
    // "50.00%" for 0.5.
    [[nodiscard]] static std::string percentText(float progress);

private:
    std::shared_ptr<LumHost::UI::SpriteElement> bar_ = LumHost::UI::SpriteElement::create();
    LumEngine::concurrent::Procedure<> detachBar_;
    float progress_ = 0.0f;
};

}  // namespace Brask::Quarvel
