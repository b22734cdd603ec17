#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/concurrent/Procedure.h"

namespace LumHost::UI {

// Texts with variables in braces: 'Gold: {gold} / {max}'. A variable is '{',
// a non-empty run without '}', then '}'; its name is the run exactly (a '{'
// in it included: '{{x}' names '{x'). Anything else is literal text, '{}'
// and a '{' without a later '}' too; there is no escape.
class TextTemplateHelper {
public:
    // Called once per variable, in text order, with its name and the index
    // of its placeholder piece.
    using OnMatch = LumEngine::concurrent::Procedure<const std::string& /*name*/, std::int32_t /*index*/>;

    TextTemplateHelper() = delete;

    // Cuts rawText into template (cleared first): literal pieces, and one
    // empty placeholder piece per variable. An empty text gives no piece.
    static void parseVariables(std::string_view rawText, std::vector<std::string>& template_, const OnMatch& onMatch);
    // The pieces joined; empty for no piece.
    [[nodiscard]] static std::string writeTemplate(const std::vector<std::string>& template_);
};

}  // namespace LumHost::UI
