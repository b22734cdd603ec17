#pragma once

#include <array>
#include <memory>
#include <string>

#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/list/UISequence.h"
#include "game/shell/localization/LocalizationController.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// One tip: its text under "tip_content", set again after a change of language.
class ATipUI final : public LumHost::UI::UIElement, public ILocalizationTrigger {
public:
    explicit ATipUI(std::string key);

    // Makes the tip and registers it with the localization controller.
    [[nodiscard]] static std::shared_ptr<ATipUI> create(std::string key);

    void LocalizeText() override;
    [[nodiscard]] const std::string& key() const noexcept { return key_; }

private:
    std::string key_;
};

// The tips list ("tips_panel"): one list per tip group, filled once from
// the tips table when the model is made. Main thread only.
class TipsPopupUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};
    friend class PanelSingleton<TipsPopupUIPanel>;

public:
    using TipList = LumHost::UI::UISequence<ATipUI>;

    explicit TipsPopupUIPanel(Token);

    [[nodiscard]] static const std::shared_ptr<TipsPopupUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    void cleanUp() override {}

    [[nodiscard]] const std::shared_ptr<TipList>& list(std::size_t group) const { return lists_.at(group); }

private:
    void mount(const std::shared_ptr<TipsPopupUIPanel>& self);

    std::shared_ptr<LumHost::UI::ButtonElement> cancel_ = LumHost::UI::ButtonElement::create();
    std::array<std::shared_ptr<TipList>, 4> lists_;
};

}  // namespace Brask::Quarvel
