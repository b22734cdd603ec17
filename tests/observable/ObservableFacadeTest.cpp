#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/observable/MutableSeq.h"
#include "framework/observable/Observable.h"
#include "tests/support/SeqShadow.h"

namespace {

using namespace LumEngine;
using namespace LumEngine::observable;
using Ints = std::vector<int>;

// Operators of several families stacked through the one facade header: each
// view replays to its content, and one source batch gives one batch at the end.
TEST(ObservableFacadeTest, AChainOfOperatorsFollowsItsSourceBatchForBatch) {
    const auto source = MutableSeq<int>::create({5, 2, 8, 1});
    const auto scored = Observable::map(source, [](int v) { return v * 10; });
    const auto kept = Observable::filterBy(scored, [](int v) { return v != 20; });
    const auto sorted = Observable::sortBy(kept, [](int v) { return v; }, false);
    const auto top = Observable::takeLeft(sorted, 2);
    LumTest::SeqShadow<int> sortedShadow(sorted);
    LumTest::SeqShadow<int> topShadow(top);
    EXPECT_EQ(topShadow.content(), (Ints{80, 50}));

    source->update(3, 9);
    source->bulk([&] {
        source->add(7);
        source->removeAt(2);
        source->update(1, 6);
    });
    EXPECT_EQ(sortedShadow.content(), (Ints{90, 70, 60, 50}));
    EXPECT_EQ(topShadow.content(), (Ints{90, 70}));
    EXPECT_EQ(sortedShadow.batches(), 1);
    EXPECT_EQ(topShadow.batches(), 1);
}

}  // namespace
