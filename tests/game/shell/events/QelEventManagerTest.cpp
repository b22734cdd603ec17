/*
 * Checks the event bus that delivers a text id to the listeners registered under it, with most of
 * the cases about listeners that change the registrations or throw while an event is being
 * delivered. Recorders write their calls into one log owned by the fixture, so the log shows both
 * who was called and in which order. An optional action on a recorder runs inside the delivery and
 * calls back into the bus. The bus is a shared instance and is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "game/shell/events/QelEventManager.h"
#include "game/shell/events/QelTutorialEventID.h"

namespace {

using Brask::Quarvel::QelEventListener;
using Brask::Quarvel::QelEventManager;
using Brask::Quarvel::QelEventParamPtr;
using Brask::Quarvel::QelTutorialEventID;

// A listener that records its calls into a shared log under its name and
// then runs its action.
class Recorder final : public QelEventListener {
public:
    // The log is kept by reference, so it must outlive the recorder's calls; the name is copied
    // in.
    Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    void onEventTriggered(const std::string& eventID, const QelEventParamPtr& param) override {
        // The entry is written before the action runs, so a call whose action throws still appears
        // in the log.
        log_.push_back(name_ + ":" + eventID + (param ? ":param" : ""));
        if (action) action();
    }

    std::function<void()> action;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

class QelEventManagerTest : public ::testing::Test {
protected:
    QelEventManagerTest() { QelEventManager::resetForTests(); }
    // Clears the bus while the log still exists, as members are destroyed only after this body.
    ~QelEventManagerTest() override { QelEventManager::resetForTests(); }

    std::shared_ptr<Recorder> make(const std::string& name) { return std::make_shared<Recorder>(name, log); }
    static QelEventManager& bus() { return QelEventManager::instance(); }

    std::vector<std::string> log;
};

const std::string kPortrait = QelTutorialEventID::onPortraitSelected;

TEST_F(QelEventManagerTest, DeliversInRegistrationOrderToTheIdsListenersOnly) {
    const auto a = make("a");
    const auto b = make("b");
    const auto other = make("other");
    bus().registerEvent(kPortrait, a);
    bus().registerEvent(kPortrait, b);
    bus().registerEvent(QelTutorialEventID::onTowerSelected, other);

    bus().triggerEvent(kPortrait);
    EXPECT_EQ(log, (std::vector<std::string>{"a:Tutorial_onPortraitSelected", "b:Tutorial_onPortraitSelected"}));
    // Ids are exact texts: another case is another id.
    bus().triggerEvent("tutorial_onPortraitSelected");
    EXPECT_EQ(log.size(), 2U);
    // The exit of the portrait is the same event as its opening.
    EXPECT_STREQ(QelTutorialEventID::onPortraitExit, QelTutorialEventID::onPortraitSelected);
}

TEST_F(QelEventManagerTest, AnIdWithoutListenersDoesNothingAndMakesNoEntry) {
    // Firing must look the id up without inserting it, which the check on the next line would
    // reveal.
    bus().triggerEvent(QelTutorialEventID::onEndTutorial);
    EXPECT_FALSE(bus().hasEvent(QelTutorialEventID::onEndTutorial));

    const auto a = make("a");
    bus().registerEvent(kPortrait, a);
    // Removing the last listener also removes the entry for the id, so the bus no longer reports
    // the event.
    bus().unregisterEvent(kPortrait, a);
    EXPECT_FALSE(bus().hasEvent(kPortrait));
    bus().triggerEvent(kPortrait);
    EXPECT_TRUE(log.empty());
    // Unknown ids and listeners are ignored.
    bus().unregisterEvent(kPortrait, a);
    bus().registerEvent(kPortrait, make("b"));
    // The id is known this time but the listener is not registered under it, so the other
    // registration must stay.
    bus().unregisterEvent(kPortrait, a);
    EXPECT_EQ(bus().listenerCount(kPortrait), 1U);
}

TEST_F(QelEventManagerTest, AListenerRegisteredTwiceIsCalledTwiceUntilUnregisteredTwice) {
    const auto a = make("a");
    bus().registerEvent(kPortrait, a);
    bus().registerEvent(kPortrait, a);
    bus().triggerEvent(kPortrait);
    EXPECT_EQ(log.size(), 2U);
    // Removes one of the two registrations, not both, so the next event adds a single call and the
    // log grows from 2 to 3.
    bus().unregisterEvent(kPortrait, a);
    bus().triggerEvent(kPortrait);
    EXPECT_EQ(log.size(), 3U);
    bus().unregisterEvent(kPortrait, a);
    bus().triggerEvent(kPortrait);
    EXPECT_EQ(log.size(), 3U);
}

// Delivery goes by position in the live list. The first listener removes itself at position 0, the
// second moves down into that place, and the delivery goes on at position 1, which is now the
// third. The second is therefore missed once and is called again on the next event.
TEST_F(QelEventManagerTest, AListenerLeavingDuringItsCallSkipsTheOneMovingIntoItsPlace) {
    auto first = make("first");
    const auto second = make("second");
    const auto third = make("third");
    // Captures by reference, so the recorder does not hold a shared pointer to itself through its
    // own action.
    first->action = [&] { bus().unregisterEvent(kPortrait, first); };
    bus().registerEvent(kPortrait, first);
    bus().registerEvent(kPortrait, second);
    bus().registerEvent(kPortrait, third);

    bus().triggerEvent(kPortrait);
    EXPECT_EQ(log, (std::vector<std::string>{"first:Tutorial_onPortraitSelected", "third:Tutorial_onPortraitSelected"}));
    log.clear();
    bus().triggerEvent(kPortrait);
    EXPECT_EQ(log, (std::vector<std::string>{"second:Tutorial_onPortraitSelected", "third:Tutorial_onPortraitSelected"}));
}

// The tutorial's portrait steps: the first leaves and the second arrives on
// the same tap, which must not also complete the second.
TEST_F(QelEventManagerTest, ARegistrationForAnEmptiedIdWaitsForTheNextEvent) {
    const auto second = make("second");
    std::shared_ptr<Recorder> first = make("first");
    // Removing the only listener empties the id, and the registration after it starts a new list.
    // The delivery under way does not pick that list up, so the second listener is first called by
    // the next event.
    first->action = [&] {
        bus().unregisterEvent(kPortrait, first);
        bus().registerEvent(kPortrait, second);
    };
    bus().registerEvent(kPortrait, first);

    bus().triggerEvent(kPortrait);
    EXPECT_EQ(log, (std::vector<std::string>{"first:Tutorial_onPortraitSelected"}));
    bus().triggerEvent(kPortrait);
    // Only the second listener is registered by now, so the second event adds exactly one entry.
    EXPECT_EQ(log.back(), "second:Tutorial_onPortraitSelected");
    EXPECT_EQ(log.size(), 2U);
}

TEST_F(QelEventManagerTest, AListenersFailureReachesTheFiringSiteAndStopsTheDelivery) {
    const auto thrower = make("thrower");
    thrower->action = [] { throw std::runtime_error("step failed"); };
    bus().registerEvent(kPortrait, thrower);
    bus().registerEvent(kPortrait, make("after"));
    // The bus lets the exception pass to the caller of the trigger, and the listener registered
    // after the thrower is not called.
    EXPECT_THROW(bus().triggerEvent(kPortrait), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"thrower:Tutorial_onPortraitSelected"}));
    // A null listener is refused at registration, so the mistake shows there and not later during
    // a delivery.
    EXPECT_THROW(bus().registerEvent(kPortrait, nullptr), LumEngine::ArgumentNullException);
}

}  // namespace
