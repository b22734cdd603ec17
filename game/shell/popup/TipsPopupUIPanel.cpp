/*
 * Builds the tips panel once: for each tip group it reads the text keys from the table, makes one
 * element per key and attaches them as a list under the group's name. The lists are not rebuilt
 * later; a change of language reaches each tip through its localization trigger, which resolves
 * the same key again.
 */
#include "game/shell/popup/TipsPopupUIPanel.h"

#include <vector>

#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/shell/data/TipsInfo.h"
#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {
namespace {

// This array, kGroups and lists_ run in parallel by index: index 2 joins "list_community",
// TipSubclass::Community and lists_[2]. A change of order must be made in both arrays, and it also
// changes what list(group) returns.
constexpr std::array<const char*, 4> kListNames = {"list_gameplay", "list_interface", "list_community", "list_shop"};
constexpr std::array<TipSubclass, 4> kGroups = {TipSubclass::Gameplay, TipSubclass::Interface, TipSubclass::Community,
                                                TipSubclass::Shop};

}  // namespace

ATipUI::ATipUI(std::string key) : key_(std::move(key)) {}

std::shared_ptr<ATipUI> ATipUI::create(std::string key) {
    auto tip = std::make_shared<ATipUI>(std::move(key));
    // Sets the first text directly; the trigger registered next serves later changes of language.
    tip->LocalizeText();
    LocalizationController::instance().registerTrigger(tip);
    return tip;
}

void ATipUI::LocalizeText() { set("tip_content", LumEngine::datastructure::LocalizationKey(key_).localized()); }

TipsPopupUIPanel::TipsPopupUIPanel(Token) {}

const std::shared_ptr<TipsPopupUIPanel>& TipsPopupUIPanel::instance() { return PanelSingleton<TipsPopupUIPanel>::get(); }

void TipsPopupUIPanel::resetForTests() { PanelSingleton<TipsPopupUIPanel>::reset(); }

void TipsPopupUIPanel::mount(const std::shared_ptr<TipsPopupUIPanel>& self) {
    const std::weak_ptr<TipsPopupUIPanel> weak = self;
    cancel_->setLeftClick([weak] {
        // Hiding is enough here, since cleanUp does nothing for this panel.
        if (const auto popup = weak.lock()) popup->hidePanel();
    });
    using LumEngine::observable::Observable::attachSubMap;
    (void)attachSubMap(self, cancel_, std::string("cancelbutton"));
    const auto tips = TipsInfoManager::instance();
    for (std::size_t group = 0; group < kGroups.size(); ++group) {
        std::vector<std::shared_ptr<ATipUI>> items;
        // A group that is absent from the table, or whose row is null, still gets an empty list
        // below, so every list name is attached and list(group) is not null after mounting.
        if (TipsInfoManager::Row row; tips->tryGetValue(kGroups[group], row) && row) {
            for (const std::string& key : row->msgList) items.push_back(ATipUI::create(key));
        }
        lists_[group] = TipList::create();
        lists_[group]->setSequence(items);
        (void)attachSubMap(self, lists_[group], std::string(kListNames[group]));
    }
}

}  // namespace Brask::Quarvel
