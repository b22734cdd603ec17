/*
 * Checks how a reward-like command such as "hardcurrency(Hard, 200)" is split into a name and its
 * arguments, first as plain text and then with the name read as an enumeration value. The
 * arguments come back through an output vector, while the name is the return value.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"
#include "game/shell/data/InfoUtil.h"
#include "game/shell/data/rows/IAPRewardType.h"

namespace {

using Brask::Quarvel::IAPRewardType;
using Brask::Quarvel::InfoUtil;
using Strings = std::vector<std::string>;

TEST(InfoUtilTest, SplitsACommandIntoItsNameAndTopLevelArguments) {
    struct Case {
        const char* command;
        std::optional<std::string> name;
        Strings arguments;
    };
    // Only commas at the outermost level separate arguments, so "Name(f(x,y),z)" gives "f(x,y)"
    // and "z". Outer spaces are trimmed, text after the closing parenthesis is ignored, and
    // "Name()" yields one empty argument rather than none.
    const std::vector<Case> cases{
        {"hardcurrency(100)", "hardcurrency", {"100"}},
        {" hardcurrency ( 100 ) ", "hardcurrency", {"100"}},
        {"hardcurrency(Hard, 200)", "hardcurrency", {"Hard", "200"}},
        {"Name(a,b)", "Name", {"a", "b"}},
        {"Name(f(x,y),z)", "Name", {"f(x,y)", "z"}},
        {"a(b(c),d)e", "a", {"b(c)", "d"}},
        {"Name()", "Name", {""}},
        {"HardCurrency(20,5,3)", "HardCurrency", {"20", "5", "3"}},
        {"plain", std::nullopt, {}},
        {"", std::nullopt, {}},
        {"Name(a,b", "Name", {"a"}},  // never closed: the open argument is dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The stale entry proves that the parser clears the vector, even for a text without
        // parentheses.
        Strings arguments{"left over"};
        EXPECT_EQ(InfoUtil::parseCommand(c.command, arguments), c.name);
        EXPECT_EQ(arguments, c.arguments);
    }
}

TEST(InfoUtilTest, ReadsTheNameAsAnEnumerationIgnoringCase) {
    Strings arguments;
    EXPECT_EQ(InfoUtil::parseCommand<IAPRewardType>("HardCurrency(Hard, 200)", arguments), IAPRewardType::hardcurrency);
    EXPECT_EQ(arguments, (Strings{"Hard", "200"}));
    EXPECT_EQ(InfoUtil::parseCommand<IAPRewardType>("INSTANTCASH(InstantCash30m,1)", arguments),
              IAPRewardType::instantcash);

    // A well-formed command with an unknown name is an invalid argument, whereas "boost" has no
    // parentheses, hence no name at all, and raises the null error.
    EXPECT_THROW((void)InfoUtil::parseCommand<IAPRewardType>("gems(Hard, 1)", arguments),
                 LumEngine::InvalidArgumentException);
    EXPECT_THROW((void)InfoUtil::parseCommand<IAPRewardType>("boost", arguments), LumEngine::ArgumentNullException);
}

}  // namespace
