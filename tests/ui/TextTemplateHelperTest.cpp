/*
 * Checks both halves of text templating: parseVariables cuts a text into pieces and reports where
 * the variables go, and writeTemplate joins the pieces once the gaps are filled.
 */
#include <gtest/gtest.h>

#include "framework/ui/text/TextTemplateHelper.h"

namespace {

using LumHost::UI::TextTemplateHelper;
using Lines = std::vector<std::string>;

struct ParseCase {
    std::string text;
    Lines pieces;     // placeholders are empty pieces
    Lines variables;  // "name@index"
};

TEST(TextTemplateHelperTest, CutsTextIntoLiteralPiecesAndOnePlaceholderPerVariable) {
    // The index reported is the variable's position among the pieces: "Gold: {gold} / {max}" gives
    // four pieces with gaps at 1 and 3. A name runs from the first open brace to the next closing
    // one, blanks and line breaks included. Empty or unclosed braces remain text.
    const std::vector<ParseCase> cases = {
        {"Gold: {gold} / {max}", {"Gold: ", "", " / ", ""}, {"gold@1", "max@3"}},
        {"{a}{b}", {"", ""}, {"a@0", "b@1"}},
        {"x{}y", {"x{}y"}, {}},
        {"{open", {"{open"}, {}},
        {"{{x}", {""}, {"{x@0"}},
        {"{}{a}", {"{}", ""}, {"a@1"}},
        {"a}b{c}", {"a}b", ""}, {"c@1"}},
        {"{ item.count }!", {"", "!"}, {" item.count @0"}},
        {"{k} and {k}", {"", " and ", ""}, {"k@0", "k@2"}},
        {"{line\nbreak}", {""}, {"line\nbreak@0"}},
        {"plain", {"plain"}, {}},
        {"", {}, {}},
        {"ends {", {"ends {"}, {}},
        {"{a}{", {"", "{"}, {"a@0"}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts with leftover content to show that the parser replaces the list and does not
        // append to it.
        Lines pieces{"stale"};
        Lines variables;
        TextTemplateHelper::parseVariables(c.text, pieces, [&](const std::string& name, std::int32_t index) {
            variables.push_back(name + "@" + std::to_string(index));
        });
        EXPECT_EQ(pieces, c.pieces);
        EXPECT_EQ(variables, c.variables);
    }
}

TEST(TextTemplateHelperTest, JoinsThePieces) {
    EXPECT_EQ(TextTemplateHelper::writeTemplate({"Gold: ", "5", " / ", "9"}), "Gold: 5 / 9");
    EXPECT_EQ(TextTemplateHelper::writeTemplate({}), "");
    EXPECT_EQ(TextTemplateHelper::writeTemplate({"a"}), "a");  // the pooled builder starts empty again
}

}  // namespace
