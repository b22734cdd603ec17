/*
 * Builds the help view: three buttons each select a page by setting the view's state, and the
 * cancel button hands over to the panel's back handling. Construction goes through create()
 * because the callbacks and mounts need the shared pointer.
 */
#include "game/modes/invasion/InvasionTutorialUI.h"

#include <string>

#include "framework/observable/ObservablePropertyMaps.h"
#include "game/modes/invasion/InvasionUIPanel.h"

namespace Brask::Quarvel {

std::shared_ptr<InvasionTutorialUI> InvasionTutorialUI::create() {
    auto view = std::make_shared<InvasionTutorialUI>();
    using LumEngine::observable::Observable::attachSubMap;
    // The view owns the buttons and they hold these callbacks, so a strong pointer here would keep
    // the view alive forever.
    const std::weak_ptr<InvasionTutorialUI> weak = view;
    const auto page = [weak](InvasionTutorialState state) {
        return [weak, state] {
            if (const auto help = weak.lock()) help->setCurrentState(state);
        };
    };
    view->prepareButton_->setLeftClick(page(InvasionTutorialState::prepare));
    view->battleButton_->setLeftClick(page(InvasionTutorialState::battle));
    view->rewardButton_->setLeftClick(page(InvasionTutorialState::reward));
    // The panel is looked up at the click, not here: it creates this view while it is itself being
    // constructed.
    view->cancel_->setLeftClick([] { InvasionUIPanel::instance()->BackButton(); });
    (void)attachSubMap(view, view->prepareButton_, std::string("prepareButton"));
    (void)attachSubMap(view, view->battleButton_, std::string("battleButton"));
    (void)attachSubMap(view, view->rewardButton_, std::string("rewardButton"));
    (void)attachSubMap(view, view->cancel_, std::string("cancel"));
    return view;
}

}  // namespace Brask::Quarvel
