/*
 * Shows an amount as text beside a button, with the button attached in a separate step after
 * construction.
 */
#include "game/shell/currency/CurrencyUI.h"

#include "framework/observable/ObservablePropertyMaps.h"
#include "game/shell/numbers/BigIntHelper.h"

namespace Brask::Quarvel {

CurrencyUI::CurrencyUI(bool addBtnEnabled, LumEngine::concurrent::Procedure<> onAdd) {
    set("money", std::string("0"));
    plus_->setEnabled(addBtnEnabled);
    // An empty onAdd leaves the click action unset; a given one is stored even when the button is
    // disabled.
    if (onAdd) plus_->setLeftClick(std::move(onAdd));
}

std::shared_ptr<CurrencyUI> CurrencyUI::create(bool addBtnEnabled, LumEngine::concurrent::Procedure<> onAdd) {
    // Attaching needs a shared_ptr to the counter, which does not exist yet inside the
    // constructor.
    auto counter = std::make_shared<CurrencyUI>(addBtnEnabled, std::move(onAdd));
    (void)LumEngine::observable::Observable::attachSubMap(counter, counter->plus_, std::string("plus"));
    return counter;
}

void CurrencyUI::setCurrentMoney(const mpz_class& amount) { set("money", BigIntHelper::toDisplayString(amount)); }

}  // namespace Brask::Quarvel
