#pragma once

#include <exception>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/state/StateControl.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The player's answer to a question.
LUM_ENUM(ConfirmationResponse, std::int32_t, Confirm = 0, Cancel = 1, Watch = 2)
// The picture beside a question (`ConfirmationPopupUIPanel::Avatar`).
LUM_ENUM(ConfirmationAvatar, std::int32_t, Quit = 0, Collect = 1, Money = 2, NotEnough = 3, Rating = 4)

// The common yes/no dialog ("confirmation_popup_panel"), also the way errors
// reach the player. One question at a time: the answer's future completes
// after the dialog has hidden, so a handler may ask again. Closing it without
// an answer rejects "Forced Clean Up"; while its advertisement plays the
// question stays open until the advertisement ends: watched answers Watch,
// otherwise a dialog closed meanwhile rejects "Forced Clean Up" and an open
// one waits for another answer. Main thread only.
class ConfirmationPopupUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};
    friend class PanelSingleton<ConfirmationPopupUIPanel>;

public:
    using Avatar = ConfirmationAvatar;
    static constexpr const char* kWatchPlacement = "unspecified: on confirmation";

    explicit ConfirmationPopupUIPanel(Token);

    [[nodiscard]] static const std::shared_ptr<ConfirmationPopupUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Asks with the localized text of messageKey. While a question is open
    // the future fails at once with "Duplicated Confirmation Request".
    [[nodiscard]] LumEngine::concurrent::Future<ConfirmationResponse> inquire(const std::string& messageKey,
                                                                              const std::string& confirmKey,
                                                                              Avatar icon, bool watchEnable);
    // Asks as inquire does, without the advertisement: true when answered
    // with Confirm. Fails as inquire does.
    [[nodiscard]] LumEngine::concurrent::Future<bool> inquireConfirmed(const std::string& messageKey,
                                                                       const std::string& confirmKey, Avatar icon);
    // Asks with message as it is.
    [[nodiscard]] LumEngine::concurrent::Future<ConfirmationResponse> inquireCustomMessage(const std::string& message,
                                                                                           const std::string& confirmKey,
                                                                                           Avatar icon,
                                                                                           bool watchEnable);
    // A message whose answer nobody waits for: a clean-up (the screen left,
    // the game quit) or a question already open drops it quietly.
    void tell(const std::string& messageKey, const std::string& confirmKey, Avatar icon) {
        inquire(messageKey, confirmKey, icon, false).onFailure([](const std::exception_ptr&) {});
    }
    void tellCustomMessage(const std::string& message, const std::string& confirmKey, Avatar icon) {
        inquireCustomMessage(message, confirmKey, icon, false).onFailure([](const std::exception_ptr&) {});
    }
    void cleanUp() override;

    [[nodiscard]] bool pending() const noexcept { return promise.has_value(); }
    [[nodiscard]] bool watchingAd() const noexcept { return isWatchingAd; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& confirmButton() const noexcept { return confirm_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& cancelButton() const noexcept { return cancel_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& watchButton() const noexcept { return watch_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::StateControl<Avatar>>& avatar() const noexcept { return avatar_; }

private:
    void mount(const std::shared_ptr<ConfirmationPopupUIPanel>& self);
    [[nodiscard]] LumEngine::concurrent::Future<ConfirmationResponse> ask(const std::string& message,
                                                                          const std::string& confirmKey, Avatar icon,
                                                                          bool watchEnable);
    void answer(ConfirmationResponse response);
    void watchAd();

    std::optional<LumEngine::concurrent::Promise<ConfirmationResponse>> promise;
    bool isWatchingAd = false;
    // Closed while its advertisement played: an unwatched end rejects.
    bool cleanedUpWhileWatching = false;
    std::shared_ptr<LumHost::UI::ButtonElement> confirm_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> cancel_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> watch_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::StateControl<Avatar>> avatar_ = LumHost::UI::StateControl<Avatar>::create();
    std::weak_ptr<ConfirmationPopupUIPanel> self_;
};

}  // namespace Brask::Quarvel
