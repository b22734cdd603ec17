#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <tsl/ordered_map.h>

#include "framework/foundation/LumException.h"
#include "framework/foundation/ToText.h"
#include "framework/foundation/concurrent/Registration.h"

namespace LumEngine::concurrent {

// One registration per key; itself a registration. Keys keep the order in
// which they were filed, the order in which `unregister` ends them.
// Destroying the map without `unregister` only lets go of its registrations,
// which then lapse as released registrations do.
template <class T, class Hash = std::hash<T>, class KeyEqual = std::equal_to<T>>
class RegistrationMap final : public Registration {
public:
    RegistrationMap() = default;
    [[nodiscard]] static std::shared_ptr<RegistrationMap> create() { return std::make_shared<RegistrationMap>(); }
    RegistrationMap(const RegistrationMap&) = delete;
    RegistrationMap& operator=(const RegistrationMap&) = delete;
    ~RegistrationMap() override = default;

    // Files the registration under a new key. Throws InvalidArgumentException
    // when the key is present (the earlier registration stays, the new one is
    // not filed) and ArgumentNullException for null.
    void addRegistration(const T& key, RegistrationPtr registration) {
        if (!registration) throw ArgumentNullException("registration");
        if (regs_.contains(key)) throw InvalidArgumentException(duplicateKeyMessage(key));
        regs_.emplace(key, std::move(registration));
    }

    // Ends the key's registration and forgets the key; an absent key does nothing.
    void unregister(const T& key) {
        const auto found = regs_.find(key);
        if (found == regs_.end()) return;
        found->second->unregister();
        regs_.erase(found);
    }

    // Ends every registration in key order, then empties the map.
    void unregister() override {
        for (auto& [key, registration] : regs_) registration->unregister();
        regs_.clear();
    }

private:
    static std::string duplicateKeyMessage(const T& key) {
        std::string message = "An item with the same key has already been added.";
        if constexpr (Textual<T>) message += " Key: " + toText(key);
        return message;
    }

    tsl::ordered_map<T, RegistrationPtr, Hash, KeyEqual> regs_;
};

}  // namespace LumEngine::concurrent
