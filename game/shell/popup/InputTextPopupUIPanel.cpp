/*
 * Asks the player for a text and answers through a future. A question opens when inquire stores a
 * promise and shows the panel; confirm then cleans and measures the input and either resolves the
 * promise or reports the length error. An engaged promise means that a question is waiting, and
 * both confirm and cleanUp empty the member before they settle it, so one question gets one
 * answer.
 */
#include "game/shell/popup/InputTextPopupUIPanel.h"

#include <string_view>

#include "framework/observable/ObservablePropertyMaps.h"
#include "game/shell/popup/ConfirmationPopupUIPanel.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {
namespace {

// Cuts blanks at both ends and keeps inner ones. For two spaces, "ab c" and one space, first is 2
// and the last non-blank is 5, so 5 - 2 + 1 = 4 characters are kept. Empty or all-blank text gives
// an empty string.
[[nodiscard]] std::string trimmed(const std::string& text) {
    constexpr std::string_view blanks = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Without the control characters (C0, DEL and C1) a keyboard or a paste may
// bring in: the answer is stored and sent as it is delivered.
[[nodiscard]] std::string withoutControlCharacters(const std::string& text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and fall under the test below
        // 0x20; the cast keeps multi-byte characters whole.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) continue;
        // U+0080 to U+009F are 0xC2 0x80 to 0xC2 0x9F.
        if (c == 0xC2 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80) {
            // Skips the second byte; the loop's own step passes the first. 0xC2 0x85 is dropped
            // since 0x85 & 0xE0 is 0x80, while 0xC2 0xA0 gives 0xA0 and is kept.
            ++i;
            continue;
        }
        kept += text[i];
    }
    return kept;
}

// Characters, not bytes: every byte that does not continue a UTF-8 sequence.
[[nodiscard]] std::int64_t characters(const std::string& text) {
    std::int64_t count = 0;
    // Continuation bytes have the bit form 10xxxxxx. In 0xC3 0xA9 the first byte masks to 0xC0 and
    // counts, the second to 0x80 and does not, so the pair is one character.
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

}  // namespace

InputTextPopupUIPanel::InputTextPopupUIPanel(Token) {}

const std::shared_ptr<InputTextPopupUIPanel>& InputTextPopupUIPanel::instance() { return PanelSingleton<InputTextPopupUIPanel>::get(); }

void InputTextPopupUIPanel::resetForTests() { PanelSingleton<InputTextPopupUIPanel>::reset(); }

void InputTextPopupUIPanel::mount(const std::shared_ptr<InputTextPopupUIPanel>& self) {
    const std::weak_ptr<InputTextPopupUIPanel> weak = self;
    confirm_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->confirm();
    });
    cancel_->setLeftClick([weak] {
        if (const auto popup = weak.lock()) popup->cleanUpAndHide();
    });
    using LumEngine::observable::Observable::attachSubMap;
    (void)attachSubMap(self, input_, std::string("InputField"));
    (void)attachSubMap(self, confirm_, std::string("confirmButton"));
    (void)attachSubMap(self, cancel_, std::string("cancelButton"));
}

LumEngine::concurrent::Future<std::string> InputTextPopupUIPanel::inquire(std::int32_t maxLength,
                                                                          const std::string& title,
                                                                          const std::string& description,
                                                                          bool canCancel) {
    // The replaced caller would otherwise wait for ever.
    if (promise) promise->reject("Force Clean Up");
    promise.emplace();
    const auto future = promise->future();
    // Kept for confirm, which runs later on a click. A limit below kMinLength admits no text at
    // all.
    inputLength = maxLength;
    set("title", title);
    set("description", description);
    cancel_->setEnabled(canCancel);
    showPanel();
    return future;
}

void InputTextPopupUIPanel::confirm() {
    // A click with no open question, such as a second one after the answer, does nothing.
    if (!promise) return;
    // Control characters go first, so blanks that stood behind them reach the ends and are
    // trimmed. Tabs and line breaks count as control characters, so "ab", a line break and "cd"
    // become "abcd". The length is measured on the text that will be delivered.
    const std::string value = trimmed(withoutControlCharacters(input_->currentValue()));
    const std::int64_t length = characters(value);
    if (length >= kMinLength && length <= inputLength) {
        // Hidden first, so that a handler may ask again.
        const auto answered = *promise;
        // Emptied before hiding and resolving: a cleanUp from here on finds nothing to reject, and
        // a question asked by the handler is not wiped afterwards.
        promise.reset();
        hidePanel();
        answered.resolve(value);
        return;
    }
    ConfirmationPopupUIPanel::instance()->tell("Message_ErrorInvlidInputLength", "OK",
                                               ConfirmationPopupUIPanel::Avatar::Quit);
}

void InputTextPopupUIPanel::hidePanel() {
    PopupPanelElement::hidePanel();
    // The next question starts with an empty field; confirm has already copied the value by this
    // point.
    input_->setValue("");
    set("description", std::string());
}

void InputTextPopupUIPanel::cleanUp() {
    if (!promise) return;
    // The copy outlives the reset, so the member is already free when rejection handlers run.
    const auto dropped = *promise;
    promise.reset();
    dropped.reject("Force Clean Up");
}

}  // namespace Brask::Quarvel
