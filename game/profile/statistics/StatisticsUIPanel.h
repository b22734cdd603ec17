#pragma once

#include <cstdint>
#include <gmpxx.h>
#include <memory>
#include <string>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/PopupPanelElement.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/list/UISequence.h"
#include "game/shell/numbers/BigIntFloat.h"

namespace Brask::Quarvel {

// The statistics popup ("Statistics_Panel"): "cancelbutton" hides it;
// "net_worth", "idle_cash", "tower_count", "unique_tower_count",
// "level_count", "active_level_count" and "idle_level_count" sum up the
// player; "world_stat_list" has one row per unlocked world.
class StatisticsUIPanel final : public LumHost::UI::PopupPanelElement {
    struct Token {};

public:
    // One world's numbers.
    struct WorldStat {
        std::string worldID;
        std::int32_t totalLevelCount = 0;
        std::int32_t activeLevelCount = 0;
        BigIntFloat idleIncome;
        mpz_class incomeFactor;

        [[nodiscard]] std::int32_t idleLevelCount() const { return totalLevelCount - activeLevelCount; }
    };

    // One row of the world list: "title", "level_count",
    // "active_level_count", "idle_level_count", "idle_cash", "income_factor".
    class WorldStatisticsUIItem final : public LumHost::UI::UIElement {
    public:
        explicit WorldStatisticsUIItem(const WorldStat& stat);
    };

    explicit StatisticsUIPanel(Token);

    [[nodiscard]] static const std::shared_ptr<StatisticsUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    // Recounts, fills every value and the world list, then shows the popup.
    void showPanel() override;
    void cleanUp() override {}

    [[nodiscard]] const std::shared_ptr<LumHost::UI::ButtonElement>& cancelBtn() const noexcept { return cancel_; }
    [[nodiscard]] const std::shared_ptr<LumHost::UI::UISequence<WorldStatisticsUIItem>>& worldStatList() const noexcept {
        return worldStatList_;
    }

private:
    void mount(const std::shared_ptr<StatisticsUIPanel>& self);

    std::shared_ptr<LumHost::UI::ButtonElement> cancel_ = LumHost::UI::ButtonElement::create();
    std::shared_ptr<LumHost::UI::UISequence<WorldStatisticsUIItem>> worldStatList_ =
        LumHost::UI::UISequence<WorldStatisticsUIItem>::create();
    LumEngine::concurrent::Procedure<> detachCancel_;
    LumEngine::concurrent::Procedure<> detachWorldStatList_;
};

}  // namespace Brask::Quarvel
