/*
 * Splits a format into pieces that each print themselves for a time span. Literal characters
 * gather in pending, which is flushed before each field and once at the end, so the pieces keep
 * the order of the text.
 */
#include "framework/ui/timer/TimerFormatter.h"

#include <memory>
#include <string>

namespace LumHost::UI {

namespace {

[[nodiscard]] TimeLiteralPtr field(char letter, bool doubled) {
    switch (letter) {
        case 'D':
            // The cast gives both branches one type; pointers to two unrelated literal classes
            // would not compile here.
            return doubled ? TimeLiteralPtr(std::make_shared<DDLiteral>()) : std::make_shared<DayLiteral>();
        case 'H':
            return doubled ? TimeLiteralPtr(std::make_shared<HHLiteral>()) : std::make_shared<HourLiteral>();
        case 'M':
            return doubled ? TimeLiteralPtr(std::make_shared<MMLiteral>()) : std::make_shared<MinutesLiteral>();
        // Stands for 'S', as parse passes no other letter.
        default:
            return doubled ? TimeLiteralPtr(std::make_shared<SSLiteral>()) : std::make_shared<SecondsLiteral>();
    }
}

}  // namespace

std::vector<TimeLiteralPtr> TimerFormatter::parse(std::string_view format) {
    std::vector<TimeLiteralPtr> pieces;
    std::string pending;
    const auto flush = [&] {
        if (pending.empty()) return;
        pieces.push_back(std::make_shared<StringLiteral>(std::move(pending)));
        pending.clear();
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == 'D' || c == 'H' || c == 'M' || c == 'S') {
            const bool doubled = characterIs(format, i + 1, c);
            if (doubled) ++i;
            flush();
            pieces.push_back(field(c, doubled));
        } else if (c == '\\') {
            if (i + 1 >= format.size()) break;
            // An escaped letter joins the literal: 'H\H MM' at 2 hours 5 minutes prints '2H 05'.
            pending.push_back(format[++i]);
        } else {
            pending.push_back(c);
        }
    }
    flush();
    return pieces;
}

}  // namespace LumHost::UI
