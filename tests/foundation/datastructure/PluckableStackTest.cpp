/*
 * Exercises a last-in, first-out stack from which an equal item can also be taken out of the
 * middle. pluck reports whether it found one, while pop and peek throw on an empty stack.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/foundation/LumException.h"
#include "framework/foundation/datastructure/PluckableStack.h"

namespace {

using LumEngine::InvalidOperationException;
using LumEngine::datastructure::PluckableStack;

TEST(PluckableStackTest, PluckRemovesTheBottomMostEqualItem) {
    PluckableStack<std::string> stack;
    for (const char* item : {"x", "y", "x"}) stack.push(item);
    EXPECT_EQ(stack.Count(), 3);
    EXPECT_TRUE(stack.pluck("x"));
    EXPECT_FALSE(stack.pluck("z"));
    EXPECT_EQ(stack.Count(), 2);
    // Of x, y, x the lower x was taken, leaving x above y. Taking the upper one would put y on
    // top.
    EXPECT_EQ(stack.peek(), "x");
    EXPECT_EQ(stack.pop(), "x");
    EXPECT_EQ(stack.pop(), "y");
    EXPECT_EQ(stack.Count(), 0);
}

TEST(PluckableStackTest, EmptyStackFailsOnPopAndPeek) {
    PluckableStack<int> stack;
    // The unary plus turns each lambda into a plain function pointer, giving both the one type the
    // list needs.
    for (const auto& call : {+[](PluckableStack<int>& s) { (void)s.pop(); },
                             +[](PluckableStack<int>& s) { (void)s.peek(); }}) {
        try {
            call(stack);
            FAIL() << "expected a failure";
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(e.message(), "Stack is empty!");
        }
    }
}

}  // namespace
