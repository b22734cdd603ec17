#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/UIPanelElement.h"
#include "framework/ui/timer/CountdownTimer.h"
#include "game/shell/notifier/NotifierElement.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The column of buttons at the left of the mine screen
// ("left_bar_ui_panel"): the gacha door with its red dot
// ("gachaBtn.gachaExclaim"), the current world's TV with the time it has
// left ("tvBtn.tvTime"), the daily reward, the achievements and the camera's
// two arrows. Follows the TV records, the current world, the daily rewards
// and the camera's arrows through registrations held for the program's
// life. Main thread only.
class LeftBarUIPanel final : public LumHost::UI::UIPanelElement {
    struct Token {};
    friend class PanelSingleton<LeftBarUIPanel>;

public:
    // The id of `Tutorial2_GachaIcon`: tutorial steps after it keep the gacha door shut.
    static constexpr std::int32_t kLastGachaTutorialStep = 6;

    explicit LeftBarUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<LeftBarUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Shows the bar; while the tutorial runs without the TV, daily-reward
    // and achievement buttons (OnEndTutorial and the updates bring them back).
    void showPanel() override;
    // The tutorial is over: the daily-reward button shows exactly while a
    // standard daily reward is available; the achievement button shows.
    void OnEndTutorial();
    // The TV button from mapID's TV record: shown with its countdown while
    // the world has a TV, else hidden.
    void RefreshOnNewWorld(const std::string& mapID);
    // The gacha door: opens the gacha screen and tells the tutorial, unless
    // the tutorial is past its gacha step.
    void OnGachaBtnClicked();

    const std::shared_ptr<LumHost::UI::ButtonElement> gachaBtn = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<NotifierElement> gachaExclaim = std::make_shared<NotifierElement>("gacha");
    const std::shared_ptr<LumHost::UI::ButtonElement> tvBtn = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<LumHost::UI::CountdownTimer> tvTime = LumHost::UI::CountdownTimer::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> dailyRewardBtn = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> achievementBtn = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> upArrow = LumHost::UI::ButtonElement::create();
    const std::shared_ptr<LumHost::UI::ButtonElement> downArrow = LumHost::UI::ButtonElement::create();

private:
    void mount(const std::shared_ptr<LeftBarUIPanel>& self);
    void followArrows();
    void onTVTimeUp();

    // Between a TV countdown's start and its first end: every view of the
    // countdown reports the end, the TVs are reset once.
    bool tvCounting_ = false;
    LumEngine::concurrent::RegistrationPtr tvIconReg;
    LumEngine::concurrent::RegistrationPtr mapIDReg;
    LumEngine::concurrent::RegistrationPtr dailyRewardIconReg;
    LumEngine::concurrent::RegistrationPtr arrowsReg;
};

}  // namespace Brask::Quarvel
