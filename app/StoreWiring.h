#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/store/StoreStandIn.h"

namespace Tolvenar {

// The in-app store of a run: with a folder, the store stand-in on a free
// loopback port keeping its state there, and the game's client of it (the
// stand-in's key checks the receipts); without, no store (prices "$" and
// the cost, every store purchase "not available"). The delivered-purchase
// save owner either way. The store is set up after every load of the save,
// so the delivered purchases are known before it reports any. Made after
// the save wiring, before the start-up runs.
class StoreWiring {
public:
    // Installs the seams; before the root is made.
    static void install();

    explicit StoreWiring(std::optional<std::filesystem::path> standInFolder);
    ~StoreWiring();
    StoreWiring(const StoreWiring&) = delete;
    StoreWiring& operator=(const StoreWiring&) = delete;

    // After a load of the save: the store (again) set up.
    static void afterLoad();

    [[nodiscard]] Platform::Store::StoreStandIn* standIn() noexcept { return standIn_.get(); }
    // "pay", "cancel" or "fail" to the open dialog; an error text for another
    // word, without a store or when no dialog is open, else empty. The
    // outcome reaches the game in the frames after.
    [[nodiscard]] std::string answer(const std::string& word);
    // The open dialog as a report line ("hardcurrency_small $0.99 (pay,
    // cancel or fail)"), none when no dialog is open.
    [[nodiscard]] std::optional<std::string> dialogLine() const;

private:
    std::unique_ptr<Platform::Store::StoreStandIn> standIn_;
};

}  // namespace Tolvenar
