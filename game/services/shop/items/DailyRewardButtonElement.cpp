/*
 * Drives one daily-reward button from its track's record. Creation is in two steps, since the
 * callbacks need a weak pointer to a finished shared object: mount wires the widgets, draws a
 * blank record, then follows the controller's record map. Each matching change goes through
 * UpdateState, which picks the claim look, the countdown look or the buy look and replaces the
 * click handler to match. The store's readiness arrives separately and fills in the price.
 */
#include "game/services/shop/items/DailyRewardButtonElement.h"

#include <cctype>
#include <string>

#include "framework/host/time/SynchronizedTime.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "game/services/dailyreward/DailyRewardController.h"
#include "game/services/dailyreward/DailyRewardPopupUIPanel.h"
#include "game/services/shop/IAPController.h"
#include "game/services/shop/items/ItemPurchase.h"
#include "game/shell/time/CountdownFormat.h"
#include "platform/web/Network.h"

namespace Brask::Quarvel {

namespace {

// Finds the track's product by its enum name in lower case. A missing key and a key with a null
// row both give none, which leaves the button without a price and makes BuyProduct do nothing.
std::optional<IapInfo> productOf(DailyRewardType track) {
    std::string id = LumEngine::enumName(track);
    // Passing a negative char to tolower is undefined, hence the step through unsigned char.
    for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    IapInfoManager::Row row;
    if (IapInfoManager::instance()->tryGetValue(id, row) && row) return *row;
    return std::nullopt;
}

}  // namespace

DailyRewardButtonElement::DailyRewardButtonElement(Token, DailyRewardType track) : type(track), info(productOf(track)) {}

std::shared_ptr<DailyRewardButtonElement> DailyRewardButtonElement::create(DailyRewardType track) {
    auto button = std::make_shared<DailyRewardButtonElement>(Token{}, track);
    button->mount(button);
    return button;
}

void DailyRewardButtonElement::mount(const std::shared_ptr<DailyRewardButtonElement>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    (void)attachSubMap(self, buttonState_, std::string("button"));
    (void)attachSubMap(self, timer_, std::string("timer"));
    (void)attachSubMap(self, detailBtn_, std::string("detailBtn"));
    buttonState_->setCurrentState(State::active);
    // Must be set before the first UpdateState below, whose buy path copies this pointer into the
    // click handler; an empty one would make that click do nothing.
    self_ = self;
    const std::weak_ptr<DailyRewardButtonElement> weak = self;
    timer_->setTimerFormatter(&countdownFormatWithDays);
    // Midnight only changes the look back to claimable; the claim's click handler was already set
    // when the countdown started.
    timer_->setTimeUpCallback([weak] {
        if (const auto button = weak.lock()) button->setCurrentState(State::active);
    });
    detailBtn_->setLeftClick([weak] {
        if (const auto button = weak.lock()) button->detailButtonPressed();
    });
    if (info) {
        IAPController::instance().registerOnInitialized([weak] {
            if (const auto button = weak.lock()) button->OnIAPInit();
        });
    }
    // A blank record of this track gives the button a definite look before any change of the map
    // is followed.
    DailyRewardRecord blank;
    blank.type = type;
    UpdateState(blank);

    using namespace LumEngine::observable;
    // The map holds the records of other tracks too, so changes are filtered by type. The added
    // and updated procedures share this handler.
    const auto follow = [weak](DailyRewardType changed, const DailyRewardRecord& record) {
        const auto button = weak.lock();
        if (button && changed == button->type) button->UpdateState(record);
    };
    // The registration lives in the button: the record map holds it weakly.
    recordReg_ = BulkChangeExtension::register_(
        *DailyRewardController::instance().dailyRewardRecordMap(),
        AddedProcedure<DailyRewardType, DailyRewardRecord>(follow),
        RemovedProcedure<DailyRewardType, DailyRewardRecord>([](DailyRewardType, const DailyRewardRecord&) {}),
        UpdatedProcedure<DailyRewardType, DailyRewardRecord>(
            [follow](DailyRewardType changed, const DailyRewardRecord& record, const DailyRewardRecord&) {
                follow(changed, record);
            }));
}

void DailyRewardButtonElement::UpdateState(const DailyRewardRecord& record) {
    if (DailyRewardController::HasQuota(record)) {
        setEnabled(true);
        buttonState_->setCurrentState(State::active);
        // A claim dated today is not before the start of the day, so the countdown runs;
        // yesterday's is before it, and the reward can be claimed again. With a claim at 09:00 and
        // the time now 22:00, the timer starts at about 7200 seconds.
        if (record.lastTimeStamp.date() >= SynchronizedTime::startOfDay()) {
            setCurrentState(State::inactive);
            timer_->start(SynchronizedTime::timeUntil(SynchronizedTime::endOfDay()).totalSeconds());
        } else {
            setCurrentState(State::active);
            timer_->pause();
        }
        const DailyRewardType track = type;
        setLeftClick([track] { DailyRewardPopupUIPanel::instance()->inquire(track); });
    } else {
        SetUnavailableState();
    }
    detailBtn_->setEnabled(!DailyRewardController::instance().HasQuota(type));
}

void DailyRewardButtonElement::SetUnavailableState() {
    // The button's own state goes back to active here, which also clears a countdown look left
    // from earlier; the inactive inner state is what marks the buy look.
    setEnabled(IAPController::instance().IsInitialized());
    setCurrentState(State::active);
    buttonState_->setCurrentState(State::inactive);
    timer_->pause();
    setLeftClick([weak = self_] {
        if (const auto button = weak.lock()) button->BuyProduct();
    });
}

void DailyRewardButtonElement::OnIAPInit() {
    if (!info) return;
    buttonState_->set("price", IAPController::instance().FetchProductLocalizedPrice(info->productId));
    // A button hidden while the store was not ready comes back only if the network is reachable.
    if (!enabled() && Platform::Network::internetReachability() != Platform::NetworkReachability::NotReachable)
        setEnabled(true);
}

void DailyRewardButtonElement::BuyProduct() {
    if (info) ItemPurchase::confirmThenBuy(*info);
}

void DailyRewardButtonElement::detailButtonPressed() const { DailyRewardPopupUIPanel::instance()->preview(type); }

}  // namespace Brask::Quarvel
