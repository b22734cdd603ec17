#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/observable/MutableMap.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/Observable.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;

// The map operators through the one facade header: a grouped view seen under
// a namespace beside a map of its own.
TEST(ObservableFacadeTest, MapOperatorsMergeAGroupedViewUnderANamespace) {
    const auto source = MutableSeq<int>::create({5, 2, 9, 7});
    const auto byParity = Observable::groupBy(source, [](int v) { return v % 2 == 0 ? std::string("even") : std::string("odd"); });
    const auto counts = Observable::mapValue(byParity, [](const SeqPtr<int>& group) { return group->count(); });
    const auto own = MutableMap<std::string, std::int32_t>::create();
    own->add("total", source->count());
    const auto merged = Observable::mergeWithNamespace(own, "parity.", counts);
    EXPECT_EQ(merged->get("parity.odd"), 3);
    EXPECT_EQ(merged->get("parity.even"), 1);
    EXPECT_EQ(merged->get("total"), 4);
}

}  // namespace
