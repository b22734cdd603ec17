/*
 * Cuts a text at its '{name}' parts into a list of pieces and joins such a list back into one
 * string.
 */
#include "framework/ui/text/TextTemplateHelper.h"

#include "framework/ui/text/StringBuilderPool.h"

namespace LumHost::UI {

void TextTemplateHelper::parseVariables(std::string_view rawText, std::vector<std::string>& template_,
                                        const OnMatch& onMatch) {
    template_.clear();
    std::size_t start = 0;
    std::size_t open = rawText.find('{');
    while (open != std::string_view::npos) {
        const std::size_t close = rawText.find('}', open + 1);
        if (close == std::string_view::npos) break;  // no variable can start from here on
        if (close == open + 1) {  // '{}' is text; a variable may still start at the next '{'
            // start stays put, so the skipped '{}' joins the next literal: 'a{}b{x}' gives 'a{}b'
            // and a placeholder at index 1.
            open = rawText.find('{', close);
            continue;
        }
        if (open > start) template_.emplace_back(rawText.substr(start, open - start));
        const auto index = static_cast<std::int32_t>(template_.size());
        // Added before onMatch runs, so a handler that fills this index at once finds its piece.
        template_.emplace_back();
        if (onMatch) onMatch(std::string(rawText.substr(open + 1, close - open - 1)), index);
        start = close + 1;
        open = rawText.find('{', start);
    }
    if (start < rawText.size()) template_.emplace_back(rawText.substr(start));
}

std::string TextTemplateHelper::writeTemplate(const std::vector<std::string>& template_) {
    if (template_.empty()) return {};
    auto builder = StringBuilderPool::pop();
    for (const std::string& piece : template_) builder->append(piece);
    // Copied, not moved, so the pooled builder keeps its buffer for the next join.
    std::string text = *builder;
    StringBuilderPool::push(std::move(builder));
    return text;
}

}  // namespace LumHost::UI
