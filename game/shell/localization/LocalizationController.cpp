/*
 * Keeps the list of localized texts and has them set again when the language changes. Entries are
 * weak pointers, compared by the object they lead to, and dead ones stay in the list until the
 * next `LocalizeText`.
 */
#include "game/shell/localization/LocalizationController.h"

#include <algorithm>

#include "game/shell/LazySingleton.h"

namespace Brask::Quarvel {
namespace {

// An expired entry equals nothing, not even a null trigger, so unregistering null removes nothing.
[[nodiscard]] bool same(const std::weak_ptr<ILocalizationTrigger>& held, const ILocalizationTrigger* trigger) {
    const auto live = held.lock();
    return live && live.get() == trigger;
}

}  // namespace

LocalizationController& LocalizationController::instance() {
    return *LazySingleton<LocalizationController>::get([] { return std::make_unique<LocalizationController>(); });
}

void LocalizationController::resetForTests() { LazySingleton<LocalizationController>::reset(); }

void LocalizationController::registerTrigger(const std::shared_ptr<ILocalizationTrigger>& trigger) {
    if (!trigger) return;
    if (std::ranges::any_of(triggers, [&](const auto& held) { return same(held, trigger.get()); })) return;
    triggers.emplace_back(trigger);
}

void LocalizationController::unregisterTrigger(const std::shared_ptr<ILocalizationTrigger>& trigger) {
    std::erase_if(triggers, [&](const auto& held) { return same(held, trigger.get()); });
}

void LocalizationController::LocalizeText() {
    std::erase_if(triggers, [](const auto& held) { return held.expired(); });
    // A trigger may register another while the texts are set.
    const auto current = triggers;
    for (const auto& held : current) {
        // Locked again because an earlier trigger in this pass may have released this one. A
        // trigger added during the pass is not called until the next.
        if (const auto trigger = held.lock()) trigger->LocalizeText();
    }
}

}  // namespace Brask::Quarvel
