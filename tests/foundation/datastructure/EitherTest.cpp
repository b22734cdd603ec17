/*
 * Exercises a value that holds one of two alternatives and is read by giving match one callback
 * per side. Without a result type match runs the callback for its effect; with one it returns the
 * callback's result. left and right can also lift a function over the whole value into one over a
 * bare argument.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/foundation/concurrent/Function.h"
#include "framework/foundation/datastructure/Either.h"

namespace {

using LumEngine::concurrent::Function;
using LumEngine::datastructure::Either;

using E = Either<int, std::string>;

std::string describe(const E& e) {
    std::string seen;
    e.match([&](int v) { seen = "left " + std::to_string(v); }, [&](std::string v) { seen = "right " + v; });
    return seen;
}

TEST(EitherTest, MatchCallsTheOneCallbackThatFits) {
    EXPECT_EQ(describe(E::left(4)), "left 4");
    EXPECT_EQ(describe(E::right("r")), "right r");
    const auto size = [](const E& e) {
        return e.match<std::size_t>([](int v) { return static_cast<std::size_t>(v); },
                                    [](std::string v) { return v.size(); });
    };
    EXPECT_EQ(size(E::left(7)), 7u);
    EXPECT_EQ(size(E::right("abc")), 3u);
}

TEST(EitherTest, SameTypeOnBothSidesKeepsTheSide) {
    using Same = Either<int, int>;
    // Both callbacks take an int, so the side must be remembered separately from the type of the
    // value held.
    const auto side = [](const Same& e) {
        return e.match<std::string>([](int) { return std::string("left"); }, [](int) { return std::string("right"); });
    };
    EXPECT_EQ(side(Same::left(1)), "left");
    EXPECT_EQ(side(Same::right(1)), "right");
}

TEST(EitherTest, LiftedFunctionsWrapTheirArgument) {
    const Function<E, std::string> fn = [](const E& e) { return describe(e); };
    // The lifted function wraps 5 as a left value before calling fn.
    EXPECT_EQ(E::left<std::string>(fn)(5), "left 5");
    EXPECT_EQ(E::right<std::string>(fn)("w"), "right w");
}

}  // namespace
