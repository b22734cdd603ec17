/*
 * Checks the helpers that put one property map or sequence into another map. attachSubMap copies
 * the entries under a dotted prefix and then forwards later changes, embedMap and embedProperty
 * copy once, and attachSeq publishes a live view of a list as an entry. attachSubMap also writes
 * an entry named _reg and a number to the target; that entry owns the mounting, and the returned
 * procedure ends it. The numbers come from one counter shared by the tests, so a test reads the
 * counter before it attaches.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/Dynamic.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/observable/PropertyMap.h"
#include "tests/support/MapShadow.h"
#include "tests/support/SeqShadow.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;
using Shadow = LumTest::MapShadow<std::string, Dynamic>;

MutablePropertyMapPtr modelOf(const std::vector<std::pair<std::string, Dynamic>>& entries) {
    auto map = MutablePropertyMap::create();
    for (const auto& [k, v] : entries) map->add(k, v);
    return map;
}

Strings keysOf(const PropertyMap& map) {
    Strings out;
    for (const auto& entry : map) out.push_back(entry.first);
    return out;
}

// Reads the counter without moving it, so it has to be called before the attachSubMap whose entry
// it names: at a count of 7 it gives _reg7, and the mounting then raises the count to 8.
std::string nextRegKey(std::int64_t offset = 0) {
    return "_reg" + std::to_string(Observable::registrationCount() + offset);
}

TEST(AttachSubMapTest, CopiesEveryEntryUnderThePrefixThenItsRegistrationEntry) {
    const struct {
        const char* name;
        std::optional<std::string> ns;
        Strings keys;
    } cases[] = {
        {"absent namespace", std::nullopt, {"enable", "text"}},
        {"empty namespace", std::string(), {"enable", "text"}},
        {"namespace", std::string("cancel"), {"cancel.enable", "cancel.text"}},
        {"dotted namespace", std::string("normal.unlock_btn"), {"normal.unlock_btn.enable", "normal.unlock_btn.text"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto target = MutablePropertyMap::create();
        Shadow shadow(target);
        const auto sub = modelOf({{"enable", true}, {"text", "OK"}});
        const std::string regKey = nextRegKey();
        const TextOrNull ns = c.ns ? TextOrNull(*c.ns) : std::nullopt;
        const auto detach = Observable::attachSubMap(target, sub, ns);
        Strings expected = c.keys;
        // The registration entry is written after the copies, and the comparison checks that order
        // too.
        expected.push_back(regKey);
        EXPECT_EQ(keysOf(*target), expected);
        EXPECT_EQ(target->get(c.keys[0]), Dynamic(true));
        EXPECT_TRUE(target->get(regKey).is<concurrent::RegistrationPtr>());
        // One event for each of the two copied entries and one for the registration entry.
        EXPECT_EQ(shadow.trail().size(), 3u);
    }
}

TEST(AttachSubMapTest, EmptySubMapStillWritesItsRegistrationEntry) {
    const auto target = MutablePropertyMap::create();
    const std::int64_t before = Observable::registrationCount();
    const auto detach = Observable::attachSubMap(target, MutablePropertyMap::create(), "ns");
    EXPECT_EQ(Observable::registrationCount(), before + 1);
    EXPECT_EQ(keysOf(*target), (Strings{"_reg" + std::to_string(before)}));
}

TEST(AttachSubMapTest, SubMapChangesReachTheTargetAsSingleWrites) {
    // The target's own x.gone starts at 0 and is overwritten with the sub-map's 2 on mounting,
    // which is why its removal below reports 2.
    const auto target = modelOf({{"x.gone", 0}});
    const auto sub = modelOf({{"a", 1}, {"gone", 2}});
    const auto detach = Observable::attachSubMap(target, sub, "x");
    // Attached after the mounting, so that the initial copies stay out of the trails.
    Shadow shadow(target);
    // The steps share the same maps and depend on their order: the update to 5 is what lets the
    // bulk at the end report -x.a:5.
    const struct {
        const char* name;
        std::function<void()> op;
        Strings trail;
    } steps[] = {
        {"add", [&] { sub->add("b", 2); }, {"+x.b:2"}},
        {"equal update", [&] { sub->update("a", 1); }, {"=x.a:1<1"}},
        {"remove", [&] { sub->remove("b"); }, {"-x.b:2"}},
        {"removal of a key the target lost", [&] {
             // The one event expected comes from this direct removal; the forwarded removal then
             // finds no key and must pass silently. In the next step a forwarded update in the
             // same position adds the key again.
             target->remove("x.gone");
             sub->remove("gone");
         },
         {"-x.gone:2"}},
        {"update of a key the target lost adds it back", [&] {
             target->remove("x.a");
             sub->update("a", 5);
         },
         {"-x.a:1", "+x.a:5"}},
        {"a bulk arrives as single writes in order", [&] {
             sub->bulk([&] {
                 sub->add("c", 3);
                 sub->update("c", 4);
                 sub->remove("a");
             });
         },
         {"+x.c:3", "=x.c:4<3", "-x.a:5"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        shadow.clearTrail();
        s.op();
        EXPECT_EQ(shadow.trail(), s.trail);
    }
    // The sub-map's bulk does not become a batch of the target, so the target's listeners also see
    // the states in between, such as x.c being 3 before it is 4.
    EXPECT_EQ(shadow.batches(), 0);
}

TEST(AttachSubMapTest, MountingOntoPresentKeysUpdatesThemEvenWhenEqual) {
    const auto target = modelOf({{"b.k", 1}});
    Shadow shadow(target);
    const auto detach = Observable::attachSubMap(target, modelOf({{"k", 1}}), "b");
    ASSERT_FALSE(shadow.trail().empty());
    // Only the first event is compared in full, since the one after it belongs to the registration
    // entry.
    EXPECT_EQ(shadow.trail()[0], "=b.k:1<1");
}

TEST(AttachSubMapTest, NestedMountsGiveDottedKeysAndForwardThroughEveryLevel) {
    const auto a = MutablePropertyMap::create();
    const auto b = MutablePropertyMap::create();
    const auto c = modelOf({{"key", "v"}});
    // b is still empty when it is mounted, so whatever a shows of c has come through b's
    // forwarding and not through a first copy.
    const auto detachB = Observable::attachSubMap(a, b, "nb");
    const std::string cReg = nextRegKey();
    const auto detachC = Observable::attachSubMap(b, c, "nc");
    EXPECT_EQ(a->get("nb.nc.key"), Dynamic("v"));
    // The registration entry of c is an ordinary entry of b and is forwarded like one, so a holds
    // the same registration under the longer key.
    EXPECT_TRUE(a->containsKey("nb." + cReg));
    EXPECT_EQ(a->get("nb." + cReg), b->get(cReg));
    c->update("key", "w");
    c->add("more", 1);
    EXPECT_EQ(a->get("nb.nc.key"), Dynamic("w"));
    EXPECT_EQ(a->get("nb.nc.more"), Dynamic(1));
}

TEST(AttachSubMapTest, TwoSubMapsWithACommonKeyShareItInTheTarget) {
    const auto target = MutablePropertyMap::create();
    const auto first = modelOf({{"k", 1}});
    const auto second = modelOf({{"k", 2}});
    const auto d1 = Observable::attachSubMap(target, first, "p");
    const auto d2 = Observable::attachSubMap(target, second, "p");
    EXPECT_EQ(target->get("p.k"), Dynamic(2));
    // The target does not record which sub-map wrote a key. Removing k from the first map takes
    // away p.k, although its value 2 came from the second map, which still has k.
    first->remove("k");
    EXPECT_FALSE(target->containsKey("p.k"));
}

TEST(AttachSubMapTest, DetachEndsTheMountingAndRemovesItsKeys) {
    const auto target = modelOf({{"p.extra", "elsewhere"}, {"keep", 0}});
    const auto sub = modelOf({{"a", 1}});
    const std::string regKey = nextRegKey();
    const auto detach = Observable::attachSubMap(target, sub, "p");
    // Overwrites the target's earlier p.extra. From then on the key counts as the mounting's:
    // detach removes it and does not bring back "elsewhere".
    sub->add("extra", 2);
    Shadow shadow(target);
    detach();
    ASSERT_EQ(shadow.trail().size(), 3u);
    // The registration entry goes first and the keys after it. Searching backwards from position 0
    // can match only at the start, so this tests the prefix and leaves the registration's own text
    // open.
    EXPECT_EQ(shadow.trail()[0].rfind("-" + regKey + ":", 0), 0u);
    EXPECT_EQ(shadow.trail()[1], "-p.a:1");
    EXPECT_EQ(shadow.trail()[2], "-p.extra:2");
    EXPECT_EQ(keysOf(*target), (Strings{"keep"}));
    sub->add("late", 3);
    EXPECT_FALSE(target->containsKey("p.late"));
    // The entries are already gone, so a detach procedure can be used only once while its target
    // lives.
    EXPECT_THROW(detach(), KeyNotFoundException);
}

TEST(AttachSubMapTest, MountingAMapIntoItselfIsRefused) {
    const auto a = modelOf({{"k", 1}});
    const auto b = MutablePropertyMap::create();
    const auto c = MutablePropertyMap::create();
    // After these two mountings b contains a, and c contains b. If a then took in c, its k would
    // come back as x.nb.na.k, be forwarded again under a still longer key, and so on without end.
    const auto d1 = Observable::attachSubMap(b, a, "na");
    const auto d2 = Observable::attachSubMap(c, b, "nb");
    const struct {
        const char* name;
        MutablePropertyMapPtr target;
        MutablePropertyMapPtr sub;
    } cases[] = {
        {"directly", a, a},
        {"through the map mounted below it", a, b},
        {"two levels down", a, c},
        {"one level down", b, c},
    };
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.name);
        const Strings before = keysOf(*cs.target);
        const std::int64_t count = Observable::registrationCount();
        EXPECT_THROW(static_cast<void>(Observable::attachSubMap(cs.target, cs.sub, "x")), InvalidArgumentException);
        // The refusal has to come before the first write: neither an entry nor a used number may
        // remain.
        EXPECT_EQ(keysOf(*cs.target), before);
        EXPECT_EQ(Observable::registrationCount(), count);
    }
    // Mounting the other way round stays allowed, and twice too.
    const auto again = Observable::attachSubMap(b, a, "second");
    EXPECT_TRUE(b->containsKey("second.k"));
}

TEST(AttachSubMapTest, RegistrationNumbersGoPastThe32BitRange) {
    const std::int64_t saved = Observable::registrationCount();
    // The first mounting takes the largest 32-bit number, 2147483647, so the second gets its right
    // key only if the counter is wider than that.
    Observable::registrationCount() = std::numeric_limits<std::int32_t>::max();
    const auto target = MutablePropertyMap::create();
    const auto d1 = Observable::attachSubMap(target, MutablePropertyMap::create());
    const auto d2 = Observable::attachSubMap(target, MutablePropertyMap::create());
    EXPECT_EQ(keysOf(*target), (Strings{"_reg2147483647", "_reg2147483648"}));
    // Puts the shared counter back to where two ordinary mountings would have left it, so that
    // later numbers follow on and none is used twice.
    Observable::registrationCount() = saved + 2;
}

TEST(AttachSubMapTest, TheTargetOwnsTheMountingAndNothingKeepsTheTargetAlive) {
    std::weak_ptr<MutablePropertyMap> targetWatch;
    std::weak_ptr<MutablePropertyMap> subWatch;
    {
        const auto target = MutablePropertyMap::create();
        targetWatch = target;
        {
            const auto sub = modelOf({{"k", 1}});
            subWatch = sub;
            // The detach procedure is dropped at once, which does not end the mounting.
            static_cast<void>(Observable::attachSubMap(target, sub, "s"));
        }
        // The registration entry keeps the sub-map and its forwarding alive.
        ASSERT_FALSE(subWatch.expired());
        subWatch.lock()->update("k", 2);
        EXPECT_EQ(target->get("s.k"), Dynamic(2));
    }
    // The target goes as soon as its last outside owner does, so the forwarding holds no owning
    // reference to it. Its registration entry goes with it, and that releases the sub-map.
    EXPECT_TRUE(targetWatch.expired());
    EXPECT_TRUE(subWatch.expired());
}

TEST(AttachSubMapTest, RemovingTheRegistrationEntryEndsTheMounting) {
    const auto target = MutablePropertyMap::create();
    std::weak_ptr<MutablePropertyMap> subWatch;
    const std::string regKey = nextRegKey();
    {
        const auto sub = modelOf({{"k", 1}});
        subWatch = sub;
        static_cast<void>(Observable::attachSubMap(target, sub, "s"));
    }
    // Ends the forwarding and releases the sub-map, but unlike detach it leaves the copied keys
    // behind, so s.k stays at 1.
    target->remove(regKey);
    EXPECT_TRUE(subWatch.expired());
    EXPECT_EQ(target->get("s.k"), Dynamic(1));
}

TEST(AttachSubMapTest, ASubMapOutlivingItsTargetForwardsNothing) {
    const auto sub = modelOf({{"k", 1}});
    concurrent::Procedure<> detach;
    {
        const auto target = MutablePropertyMap::create();
        detach = Observable::attachSubMap(target, sub, "s");
    }
    // The mounting ended with its target, so this changes only the sub-map, whose two entries are
    // k and more.
    sub->add("more", 1);
    detach();  // the target is gone: nothing left to remove
    EXPECT_EQ(sub->count(), 2);
}

TEST(EmbedMapTest, CopiesOnceUnderThePrefixWithoutARegistration) {
    // Unlike attachSubMap, embedding writes the dot even when the namespace is absent or empty,
    // which gives .k and not k.
    const struct {
        const char* name;
        std::optional<std::string> ns;
        Strings keys;
    } cases[] = {
        {"absent namespace", std::nullopt, {".k", ".p"}},
        {"empty namespace", std::string(), {".k", ".p"}},
        {"namespace", std::string("n"), {"n.k", "n.p"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto target = MutablePropertyMap::create();
        const auto embed = modelOf({{"k", 1}});
        const std::int64_t count = Observable::registrationCount();
        const TextOrNull ns = c.ns ? TextOrNull(*c.ns) : std::nullopt;
        Observable::embedMap(*target, *embed, ns);
        Observable::embedProperty(*target, "p", "v", ns);
        // Made after the copy and not followed: the target keeps 1.
        embed->update("k", 2);
        EXPECT_EQ(keysOf(*target), c.keys);
        EXPECT_EQ(target->get(c.keys[0]), Dynamic(1));
        EXPECT_EQ(target->get(c.keys[1]), Dynamic("v"));
        EXPECT_EQ(Observable::registrationCount(), count);
    }
}

// An item model of the UI: a property map of its own type.
class ItemModel final : public MutablePropertyMap {
public:
    explicit ItemModel(int n) { add("n", n); }
};
using ItemPtr = std::shared_ptr<ItemModel>;

TEST(AttachSeqTest, PublishesALiveViewOfTheItemModels) {
    const auto list = MutableSeq<ItemPtr>::create({std::make_shared<ItemModel>(1)});
    const auto self = MutablePropertyMap::create();
    Observable::attachSeq(*self, "list", list);
    Observable::attachSeq(*self, "list", list, "inv");
    // The list holds ItemPtr, but the entry is published as a sequence of PropertyMapPtr, and that
    // is the type a reader has to ask for.
    const auto published = self->get("list").as<SeqPtr<PropertyMapPtr>>();
    ASSERT_TRUE(self->get("inv.list").is<SeqPtr<PropertyMapPtr>>());
    // Each attachSeq builds its own view, so the entries differ although both show the same list.
    EXPECT_NE(self->get("inv.list"), self->get("list"));
    LumTest::SeqShadow<PropertyMapPtr> shadow(published);
    const auto second = std::make_shared<ItemModel>(2);
    list->add(second);
    list->removeAt(0);
    ASSERT_EQ(published->count(), 1);
    // The view hands out the very object that was added, here at 0 because the item before it was
    // removed.
    EXPECT_EQ(published->get(0), second);
    EXPECT_EQ(published->get(0)->get("n"), Dynamic(2));
    EXPECT_EQ(shadow.notifications(), 2);

    // A later call replaces the published view.
    Observable::attachSeq(*self, "list", MutableSeq<ItemPtr>::create());
    // The old list still has one item, so a count of 0 shows that the entry now holds the new
    // view.
    EXPECT_EQ(self->get("list").as<SeqPtr<PropertyMapPtr>>()->count(), 0);
}

TEST(AttachSeqTest, ToUISeqBuildsANewViewOnEveryCall) {
    const auto list = MutableSeq<ItemPtr>::create({std::make_shared<ItemModel>(1)});
    const auto first = Observable::toUISeq(list);
    const auto second = Observable::toUISeq(list);
    EXPECT_NE(first, second);
    // The two views are separate objects but share the item models, so a change to a model shows
    // through both.
    EXPECT_EQ(first->get(0), second->get(0));
}

}  // namespace
