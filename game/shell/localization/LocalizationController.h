#pragma once

#include <memory>
#include <vector>

namespace Brask::Quarvel {

// What shows a localized text and sets it again after a change of language.
class ILocalizationTrigger {
public:
    virtual ~ILocalizationTrigger() = default;
    virtual void LocalizeText() = 0;

protected:
    ILocalizationTrigger() = default;
    ILocalizationTrigger(const ILocalizationTrigger&) = default;
    ILocalizationTrigger& operator=(const ILocalizationTrigger&) = default;
};

// The texts to set again after a change of language, in registration order.
// Triggers are held weakly: one whose owner is gone is skipped and dropped.
// Main thread only.
class LocalizationController {
public:
    [[nodiscard]] static LocalizationController& instance();
    // Test only: the next instance() is empty.
    static void resetForTests();

    // A trigger registered already is not added twice.
    void registerTrigger(const std::shared_ptr<ILocalizationTrigger>& trigger);
    void unregisterTrigger(const std::shared_ptr<ILocalizationTrigger>& trigger);
    // Calls every live trigger's `LocalizeText`, in list order.
    void LocalizeText();

    [[nodiscard]] std::size_t triggerCount() const noexcept { return triggers.size(); }

private:
    std::vector<std::weak_ptr<ILocalizationTrigger>> triggers;
};

}  // namespace Brask::Quarvel
