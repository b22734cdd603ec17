#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/font/CustomSystemLanguage.h"
#include "framework/ui/list/UISequence.h"
#include "framework/ui/state/StateButtonElement.h"
#include "game/shell/popup/ToggleButtonState.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// One language of the list: its own name under "language" and its toggle
// under "optionState".
class LanguageOptionUI final : public LumHost::UI::UIElement {
public:
    using OptionState = LumHost::UI::StateButtonElement<ToggleButtonState>;

    explicit LanguageOptionUI(CustomSystemLanguage language);

    [[nodiscard]] CustomSystemLanguage language() const noexcept { return sl; }
    [[nodiscard]] const std::shared_ptr<OptionState>& optionState() const noexcept { return state_; }

private:
    CustomSystemLanguage sl;
    std::shared_ptr<OptionState> state_ = OptionState::create();
};

// The language list ("languages_panel"). Choosing another language asks
// first; on Confirm the language is stored, the game saves and then starts
// again under it. When the save fails the player is told and plays on.
// Main thread only.
class LanguagePopupUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};
    friend class PanelSingleton<LanguagePopupUIPanel>;

public:
    explicit LanguagePopupUIPanel(Token);

    [[nodiscard]] static const std::shared_ptr<LanguagePopupUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Marks the current language's option, then shows the list.
    void showPanel() override;
    void cleanUp() override {}
    // Switches to language, closes the list and saves; resets the game once saved.
    void setLanguage(CustomSystemLanguage language);

    [[nodiscard]] const std::vector<std::shared_ptr<LanguageOptionUI>>& options() const noexcept { return options_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& cancelButton() const noexcept { return cancel_; }

private:
    void mount(const std::shared_ptr<LanguagePopupUIPanel>& self);
    void choose(const std::shared_ptr<LanguageOptionUI>& option);

    std::shared_ptr<LumHost::UI::ButtonElement> cancel_ = LumHost::UI::ButtonElement::create();
    std::vector<std::shared_ptr<LanguageOptionUI>> options_;
    std::weak_ptr<LanguagePopupUIPanel> self_;
};

}  // namespace Brask::Quarvel
