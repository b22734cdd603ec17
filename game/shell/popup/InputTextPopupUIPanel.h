#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/element/ValueInputElement.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The text-input dialog ("input_text_popup_panel"): delivers the entered
// text, control characters removed and blanks trimmed, once it is 5 to
// maxLength characters long; a shorter (or empty) or longer one shows
// "Message_ErrorInvlidInputLength" and keeps the dialog open. A new question, or closing without an answer, rejects the open one
// "Force Clean Up". Main thread only.
class InputTextPopupUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};
    friend class PanelSingleton<InputTextPopupUIPanel>;

public:
    static constexpr std::int32_t kMinLength = 5;

    explicit InputTextPopupUIPanel(Token);

    [[nodiscard]] static const std::shared_ptr<InputTextPopupUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    [[nodiscard]] LumEngine::concurrent::Future<std::string> inquire(std::int32_t maxLength, const std::string& title,
                                                                     const std::string& description, bool canCancel);
    // Hides, then empties the input and the description.
    void hidePanel() override;
    void cleanUp() override;

    [[nodiscard]] const std::shared_ptr<LumHost::UI::ValueInputElement>& inputField() const noexcept { return input_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& confirmButton() const noexcept { return confirm_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& cancelButton() const noexcept { return cancel_; }

private:
    void mount(const std::shared_ptr<InputTextPopupUIPanel>& self);
    void confirm();

    std::optional<LumEngine::concurrent::Promise<std::string>> promise;
    std::int32_t inputLength = 0;
    std::shared_ptr<LumHost::UI::ValueInputElement> input_ = LumHost::UI::ValueInputElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> confirm_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> cancel_ = LumHost::UI::ButtonElement::create();
};

}  // namespace Brask::Quarvel
