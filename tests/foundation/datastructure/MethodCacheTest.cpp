/*
 * Exercises a cache that runs its function on the first request for a key and returns the stored
 * result afterwards. Whether a key is stored counts, not whether its value is null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/foundation/LumException.h"
#include "framework/foundation/datastructure/MethodCache.h"

namespace {

using LumEngine::InvalidOperationException;
using LumEngine::datastructure::MethodCache;

TEST(MethodCacheTest, CallsItsFunctionOncePerKeyAlsoForAnAbsentValue) {
    int calls = 0;
    MethodCache<int, std::shared_ptr<std::string>> cache([&](int key) {
        ++calls;
        return key < 0 ? nullptr : std::make_shared<std::string>(std::to_string(key));
    });
    EXPECT_EQ(*cache.get(3), "3");
    // Equal pointers mean the same object; a second computation would have made a new string.
    EXPECT_EQ(cache.get(3), cache.get(3));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cache.get(-1), nullptr);
    EXPECT_EQ(cache.get(-1), nullptr);
    EXPECT_EQ(calls, 2);
}

TEST(MethodCacheTest, AFailedComputationIsNotKept) {
    int calls = 0;
    MethodCache<int, int> cache([&](int key) {
        if (++calls == 1) throw InvalidOperationException("first try fails");
        return key * 2;
    });
    EXPECT_THROW((void)cache.get(5), InvalidOperationException);
    EXPECT_EQ(cache.get(5), 10);
    // The throwing call counts too, so 2 shows that the failure was not stored.
    EXPECT_EQ(calls, 2);
}

}  // namespace
