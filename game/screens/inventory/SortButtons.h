#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "framework/ui/state/StateButtonElement.h"
#include "game/screens/inventory/Sorting.h"

namespace Brask::Quarvel {

// The four sort buttons of a character list ("lvSort", "starSort",
// "idSort", "dpsSort") and the rules they share: a click on a button in
// Down turns it Up and picks its key's up order, any other state turns it
// Down and picks the down order; the current order's button shows its
// direction, the others Off. Main thread only.
struct SortButtons {
    using Button = LumHost::UI::StateButtonElement<SortState>;

    std::shared_ptr<Button> lvSort = Button::create();
    std::shared_ptr<Button> starSort = Button::create();
    std::shared_ptr<Button> idSort = Button::create();
    std::shared_ptr<Button> dpsSort = Button::create();

    // The order a click on button gives, its new state set.
    [[nodiscard]] static Sorting click(Button& button, Sorting up, Sorting down) {
        const bool toUp = button.currentState() == SortState::Down;
        button.setCurrentState(toUp ? SortState::Up : SortState::Down);
        return toUp ? up : down;
    }

    void show(Sorting order) const { show(order, {lvSort, starSort, idSort, dpsSort}); }

    // The same over four buttons held elsewhere, in key order.
    static void show(Sorting order, const std::array<std::shared_ptr<Button>, 4>& byKey) {
        // The up orders are the even members.
        const SortState direction = static_cast<int>(order) % 2 == 0 ? SortState::Up : SortState::Down;
        const auto chosen = static_cast<std::size_t>(order) / 2;
        for (std::size_t key = 0; key < byKey.size(); ++key) {
            byKey[key]->setCurrentState(key == chosen ? direction : SortState::Off);
        }
    }
};

}  // namespace Brask::Quarvel
