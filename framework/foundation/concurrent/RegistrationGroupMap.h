#pragma once

#include <functional>
#include <memory>
#include <utility>

#include <tsl/ordered_map.h>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/foundation/concurrent/RegistrationGroup.h"

namespace LumEngine::concurrent {

// Registration groups by key, each made on the first registration under its
// key; itself a registration. Keys keep the order of their first
// registration, the order in which `unregister` ends the groups. Destroying
// the map destroys its groups, which end their registrations.
template <class T, class Hash = std::hash<T>, class KeyEqual = std::equal_to<T>>
class RegistrationGroupMap final : public Registration {
public:
    RegistrationGroupMap() = default;
    [[nodiscard]] static std::shared_ptr<RegistrationGroupMap> create() {
        return std::make_shared<RegistrationGroupMap>();
    }
    RegistrationGroupMap(const RegistrationGroupMap&) = delete;
    RegistrationGroupMap& operator=(const RegistrationGroupMap&) = delete;
    ~RegistrationGroupMap() override = default;

    // Adds the registration to the key's group. Throws ArgumentNullException for null.
    void addRegistration(const T& key, RegistrationPtr registration) {
        if (!registration) throw ArgumentNullException("registration");
        auto found = regs_.find(key);
        if (found == regs_.end()) found = regs_.emplace(key, std::make_unique<RegistrationGroup>()).first;
        found->second->addRegistration(std::move(registration));
    }

    // Ends the key's group and forgets the key; an absent key does nothing.
    void unregister(const T& key) {
        const auto found = regs_.find(key);
        if (found == regs_.end()) return;
        found->second->unregister();
        regs_.erase(found);
    }

    // Ends every group in key order, then empties the map.
    void unregister() override {
        for (auto& [key, group] : regs_) group->unregister();
        regs_.clear();
    }

private:
    tsl::ordered_map<T, std::unique_ptr<RegistrationGroup>, Hash, KeyEqual> regs_;
};

}  // namespace LumEngine::concurrent
