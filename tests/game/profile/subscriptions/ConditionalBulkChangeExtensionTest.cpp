/*
 * Checks change listeners that are gated by a condition. The condition is asked when a change is
 * delivered, not when the listener registers, so a test opens and closes the gate by setting
 * `open`. Changes made while it is closed are lost and do not follow once it opens. The tests
 * cover single changes, batches, and wrappers placed around the delivery.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/ChangeHandler.h"
#include "framework/observable/MutableMap.h"
#include "game/profile/subscriptions/ConditionalBulkChangeExtension.h"
#include "tests/game/profile/ProfileFixture.h"

namespace ProfileTest {
namespace {

using Brask::Quarvel::ConditionalBulkChangeExtension;
using Brask::Quarvel::CurrencyType;
using LumEngine::observable::BulkChangeExtension;
using LumEngine::observable::ChangeHandler;
using LumEngine::observable::MutableMap;

class ConditionalBulkChangeExtensionTest : public ProfileFixture {
protected:
    bool open = false;
    // Holds `this` and reads `open` anew on each call, so setting the flag takes effect without
    // registering again.
    ConditionalBulkChangeExtension::Condition condition{[this] { return open; }};
};

TEST_F(ConditionalBulkChangeExtensionTest, ChangesWhileClosedAreDroppedForGood) {
    int plain = 0;
    std::vector<mpz_class> gated;
    const auto& money = *profile().currencyMap;
    // An ungated listener on the same map as a control: it shows that the first change was really
    // sent while the gate was closed.
    const auto plainReg = BulkChangeExtension::registerUpdateOnly(
        money, LumEngine::observable::UpdatedProcedure<int, mpz_class>([&](int, mpz_class, mpz_class) { ++plain; }));
    const auto gatedReg = ConditionalBulkChangeExtension::registerWithConditionUpdateOnly(
        money, condition, [&](int, const mpz_class& value, const mpz_class&) { gated.push_back(value); });

    profile().addMoney(CurrencyType::Soft, 10);
    EXPECT_EQ(plain, 1);
    EXPECT_TRUE(gated.empty());
    open = true;
    profile().addMoney(CurrencyType::Soft, 5);
    // One call with the value 15, the total after 10 + 5. The earlier 10 is part of the value but
    // brings no call of its own.
    EXPECT_EQ(gated, (std::vector<mpz_class>{15}));

    gatedReg->unregister();
    profile().addMoney(CurrencyType::Soft, 5);
    // The gate is still open here, so the count stays at 1 because of the unregistering alone.
    EXPECT_EQ(gated.size(), 1u);
}

TEST_F(ConditionalBulkChangeExtensionTest, ABulkIsDeliveredWholeOrNotAtAll) {
    const auto floors = profile().floorRecordSet;
    std::vector<std::string> removed;
    ChangeHandler<std::string, Brask::Quarvel::RecordPtr<Brask::Quarvel::FloorRecord>> handler(
        [](const std::string&, const auto&) {},
        [&](const std::string& key, const auto&) { removed.push_back(key); },
        [](const std::string&, const auto&, const auto&) {});
    const auto reg = ConditionalBulkChangeExtension::registerWithCondition(*floors, condition, handler);

    // "1.1" leaves while the gate is closed. It is therefore missing from the list below, although
    // removeAll reports the other four floors.
    floors->bulk([&] { floors->remove(std::string("1.1")); });
    EXPECT_TRUE(removed.empty());
    open = true;
    floors->removeAll();
    EXPECT_EQ(removed, (std::vector<std::string>{"1.2", "1.3", "10.1", "10.2"}));
}

TEST_F(ConditionalBulkChangeExtensionTest, AnyChangeCountsEveryChangeOfABatch) {
    open = true;
    MutableMap<std::string, int> source;
    int calls = 0;
    const auto reg = ConditionalBulkChangeExtension::registerWithCondition(source, condition,
                                                                           LumEngine::concurrent::Procedure<>([&] { ++calls; }));
    source.bulk([&] {
        source.add("a", 1);
        source.add("b", 2);
        source.set("a", 3);
    });
    // Two additions and one replacement make three calls, even though "a" changes twice within the
    // batch: changes to one key are not merged.
    EXPECT_EQ(calls, 3);

    int wrapped = 0;
    // Has to call the work it is handed, as the delivery happens inside it. It counts how often it
    // is used, and serves below as both wrappers.
    const LumEngine::observable::Batcher around([&](const LumEngine::concurrent::Procedure<>& work) {
        ++wrapped;
        work();
    });
    std::vector<std::string> added;
    const auto wrappedReg = ConditionalBulkChangeExtension::registerWithCondition(
        source, condition, [&](const std::string& key, int) { added.push_back(key); }, [](const std::string&, int) {},
        [](const std::string&, int, int) {}, around, around);
    source.bulk([&] {
        source.add("c", 1);
        source.add("d", 1);
    });
    EXPECT_EQ(added, (std::vector<std::string>{"c", "d"}));
    EXPECT_EQ(wrapped, 2);  // the batcher once, one beforeAfter around the replay
    open = false;
    // A batch and then a single change with the gate closed. Neither reaches the listener, and the
    // wrappers are not entered for them either.
    source.bulk([&] { source.add("e", 1); });
    source.add("f", 1);
    EXPECT_EQ(added.size(), 2u);
    EXPECT_EQ(wrapped, 2);
}

}  // namespace
}  // namespace ProfileTest
