#pragma once

#include <memory>
#include <optional>

#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/element/UIElement.h"
#include "game/profile/statistics/StatisticsRecord.h"

namespace Brask::Quarvel {

// The comparison of the downloaded cloud save with the local one: two
// columns ("Cloud", "Local") of "timestamp", "value", "prestige", "idleCash",
// "girl", "uniqueGirls" and "levelno."; "confirmButton" chooses the cloud
// save, "backButton" and "cancelButton" ask to keep the local one.
class ConfirmOverwriteSavePopupUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};

public:
    explicit ConfirmOverwriteSavePopupUIPanel(Token);

    [[nodiscard]] static const std::shared_ptr<ConfirmOverwriteSavePopupUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // True when the player chooses the cloud save, false when the player
    // confirms keeping the local one, failed "Forced Escape" when the popup
    // closes otherwise. A "cloud" without statistics (or one that does not
    // read) is not compared: "Message_ErrorNoCloudSaveFound" is shown instead.
    [[nodiscard]] LumEngine::concurrent::Future<bool> getUserFeedback(bool onStartGame);
    // Rejects a pending answer "Forced Escape", then hides.
    void hidePanel() override;
    void cleanUp() override {}

    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& confirmBtn() const noexcept { return confirm_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& cancelBtn() const noexcept { return cancel_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& backBtn() const noexcept { return back_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::UIElement>& cloud() const noexcept { return cloud_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::UIElement>& local() const noexcept { return local_; }

private:
    void mount(const std::shared_ptr<ConfirmOverwriteSavePopupUIPanel>& self);
    void askToKeepLocal();
    [[nodiscard]] bool getStatistics();
    static void fill(LumHost::UI::UIElement& column, const StatisticsRecord& record);

    std::shared_ptr<LumHost::UI::ButtonElement> back_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> confirm_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::ButtonElement> cancel_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::UIElement> cloud_ = LumHost::UI::UIElement::create();
    std::shared_ptr<LumHost::UI::UIElement> local_ = LumHost::UI::UIElement::create();
    std::weak_ptr<ConfirmOverwriteSavePopupUIPanel> self_;
    std::optional<LumEngine::concurrent::Promise<bool>> promise_;
    std::vector<LumEngine::concurrent::Procedure<>> detach_;
};

}  // namespace Brask::Quarvel
