#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/Group.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/ObservableGroupOps.h"
#include "framework/observable/ObservableSortOps.h"
#include "tests/observable/MapViewFixtures.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MapShadow.h"
#include "tests/support/SeqShadow.h"

// The sources, keys and watchers the group tests share.
namespace GroupFixture {


using namespace LumEngine;
using namespace LumEngine::observable;
using Strings = std::vector<std::string>;
using Texts = MutableSeq<std::string>;
using Groups = MapPtr<std::string, SeqPtr<std::string>>;
// Each key with the elements of its group, in the map's order.
using Content = std::vector<std::pair<std::string, Strings>>;

// An element's key is its first letter: "a1" and "a2" fall in group "a".
inline std::string keyOf(const std::string& element) { return element.substr(0, 1); }

inline Content contentOf(const Groups& groups) {
    Content out;
    for (const auto& [key, group] : *groups) out.emplace_back(key, LumTest::itemsOf(group));
    return out;
}

// The map's events as "+k" and "-k" (the map itself never updates a
// group), checked against a shadow copy; the log is captured so a test can
// read what the map reported.
struct Watched {
    explicit Watched(Groups map) : groups(std::move(map)), shadow(groups) {
        registrations.push_back(groups->onAdded().register_(
            [this](const std::string& k, const SeqPtr<std::string>& group) {
                trail.push_back("+" + k);
                EXPECT_TRUE(groups->containsKey(k));
                EXPECT_EQ(groups->get(k), group);
            }));
        registrations.push_back(groups->onRemoved().register_(
            [this](const std::string& k, const SeqPtr<std::string>&) {
                trail.push_back("-" + k);
                EXPECT_FALSE(groups->containsKey(k));
            }));
        registrations.push_back(groups->onChanged().register_(
            [this](const ChangeListPtr<std::string, SeqPtr<std::string>>&) { trail.push_back("batch"); }));
    }
    LumTest::LogCapture log;
    Groups groups;
    LumTest::MapShadow<std::string, SeqPtr<std::string>> shadow;
    Strings trail;
    std::vector<concurrent::RegistrationPtr> registrations;
};

// A change of the source {"a1", "b1", "a2"}, the map's events it gives and
// the groups it leaves.
struct GroupCase {
    const char* name;
    bool persistent;
    std::function<void(Texts&)> change;
    Strings trail;
    Content content;
};

}  // namespace GroupFixture
