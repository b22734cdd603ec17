#pragma once

#include <functional>
#include <memory>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/ui/element/UIElement.h"
#include "game/mine/character/SetCharacterButtonElement.h"
#include "game/mine/character/SkillButtonElement.h"
#include "game/profile/inventory/ManagerItem.h"
#include "game/shell/data/rows/ManagerRows.h"

namespace Brask::Quarvel {

// The skill button of a station's manager post (the warehouse's elevator
// manager, the bank's bank manager) with its glow: ready, the running skill's
// countdown, then the cool-down's. A skill start is seen through the
// inventory, whoever started it. Main thread only.
template <ManagerStation station>
class StationSkillButton : public std::enable_shared_from_this<StationSkillButton<station>> {
    struct Token {};

public:
    using ItemPtr = std::shared_ptr<const ManagerItem<station>>;
    using SkillType = typename ManagerInfo<station>::SkillType;
    using Button = SkillButtonElement<SkillType>;

    // standing: the item of the manager standing at the post, none when
    // empty; invoke: starts that manager's skill. quietOnReset: skill stamps
    // are ignored while the profile is being reset.
    [[nodiscard]] static std::shared_ptr<StationSkillButton> create(std::function<ItemPtr()> standing,
                                                                    std::function<void()> invoke, bool quietOnReset);
    // The button of the manager at post's station: managerOf reads the post's
    // manager controller (none when empty), invoke starts its skill.
    template <class Post, class Controller>
    [[nodiscard]] static std::shared_ptr<StationSkillButton> forPost(
        Post& post, const std::shared_ptr<Controller>& (Post::*managerOf)() const noexcept, void (Post::*invoke)(),
        bool quietOnReset) {
        Post* const at = &post;
        return create(
            [at, managerOf]() -> ItemPtr {
                const auto& manager = (at->*managerOf)();
                return manager ? manager->manager() : nullptr;
            },
            [at, invoke] { (at->*invoke)(); }, quietOnReset);
    }
    StationSkillButton(Token, std::function<ItemPtr()> standing, std::function<void()> invoke);

    const std::shared_ptr<Button> button = Button::create();
    // The glow while the skill runs; hidden when built.
    const std::shared_ptr<LumHost::UI::UIElement> activeFx = LumHost::UI::UIElement::create();

    // From the standing manager's item: its cool-down, its running skill
    // (restored) or ready; the icon of its skill.
    void update();
    // Glow on, the skill's countdown (the time left when restoring, else
    // the whole skill), then the item's whole cool-down.
    void startSkill(const ItemPtr& item, bool restore);
    // Glow off, seconds of cool-down, then ready.
    void startCooldown(double seconds);
    // Starts the standing manager's skill when it is ready.
    void onClick();
    // The post's slot shows whether a manager stands there; the button only
    // then (refreshed), its glow off.
    void onManagerChanged(SetCharacterButtonElement& slot, bool exists);

private:
    std::function<ItemPtr()> standing_;
    std::function<void()> invoke_;
    LumEngine::concurrent::RegistrationPtr onManagerUpdatedReg_;
};

extern template class StationSkillButton<ManagerStation::Elevator>;
extern template class StationSkillButton<ManagerStation::Bank>;

}  // namespace Brask::Quarvel
