/*
 * Flattens a filled-in ScreenReport into text, one prefixed line per item, in a fixed order from
 * the state down to the logged problems. Sections that are unset or empty add no line, so a reader
 * has to go by the prefixes and not by line positions. The mine's part is delegated to MineReport.
 */
#include "app/ScreenReport.h"

#include <fmt/format.h>

#include "app/MineReport.h"

namespace Tolvenar {

std::string ScreenReport::text() const {
    std::string out = fmt::format("state: {}\n", state);
    if (placeholder) out += fmt::format("screen: {} is not built yet; back returns to {}\n", state, placeholderBack);
    if (tutorial) out += fmt::format("tutorial: {}\n", *tutorial);
    if (loadingShown) {
        // The line is put together in pieces and ended last, so that the bar stays on it: a
        // progress of 0.5 gives "bar 50.00%".
        out += fmt::format("loading: \"{}\"", loadingLabel);
        if (loadingBar) out += fmt::format(" bar {:.2f}%", loadingProgress * 100.0f);
        out += '\n';
    }
    for (const auto& panel : panels) {
        out += fmt::format("panel: {}{}\n", panel.name, panel.covered ? " (beneath a popup)" : "");
        for (const auto& text : panel.texts) out += fmt::format("  text: {}\n", text);
        for (const auto& button : panel.buttons)
            out += fmt::format("  button: {}{}{}\n", button.name, button.interactable ? "" : " (not interactable)",
                               button.redDot ? " (red dot)" : "");
    }
    for (const auto& room : spaceship) out += fmt::format("spaceship: {}\n", room);
    for (const auto& lane : bounty) out += fmt::format("bounty: {}\n", lane);
    for (const auto& event : invasion) out += fmt::format("invasion: {}\n", event);
    // Appended as returned, so the line ends of this part have to come from MineReport.
    out += MineReport::text(mine, mineButtons);
    for (const auto& popup : popups) out += fmt::format("popup: {}\n", popup);
    if (ad) out += fmt::format("ad: {}\n", *ad);
    if (store) out += fmt::format("store: {}\n", *store);
    for (const auto& caption : guiButtons) out += fmt::format("gui: {}\n", caption);
    for (const auto& reminder : reminders) out += fmt::format("reminder: {}\n", reminder);
    for (const auto& problem : problems) out += fmt::format("log: {}\n", problem);
    return out;
}

}  // namespace Tolvenar
