#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/foundation/concurrent/Procedure.h"

namespace LumEngine::datastructure {

// Records which clients refer to which shared targets, so that a target can be
// let go once no client refers to it. A client refers to a target at most once
// however often it registers. Every operation is safe from several threads.
template <class Client, class Target, class ClientHash = std::hash<Client>, class TargetHash = std::hash<Target>>
class ReferenceCount {
public:
    using ClientSet = std::unordered_set<Client, ClientHash>;
    using TargetSet = std::unordered_set<Target, TargetHash>;
    using Record = std::unordered_map<Target, ClientSet, TargetHash>;

    ReferenceCount() = default;
    ReferenceCount(const ReferenceCount&) = delete;
    ReferenceCount& operator=(const ReferenceCount&) = delete;

    // A snapshot of the map from target to its clients; a target whose last
    // client left stays in it with an empty set until the next purge.
    [[nodiscard]] Record record() const {
        const std::scoped_lock lock(writeLock_);
        return record_;
    }

    // The number of clients of the target; 0 for an unknown target.
    [[nodiscard]] std::int32_t getReferenceCount(const Target& target) const {
        const std::scoped_lock lock(writeLock_);
        const auto found = record_.find(target);
        return found == record_.end() ? 0 : static_cast<std::int32_t>(found->second.size());
    }

    // Makes the client refer to each target, in list order. On a failure the
    // targets before the failing one keep their change.
    void makeReference(const Client& client, const std::vector<Target>& targets) {
        const std::scoped_lock lock(writeLock_);
        for (const Target& target : targets) record_[target].insert(client);
    }

    // Ends the client's reference to each listed target it refers to; unknown
    // targets are passed over. Targets stay known until a purge.
    void removeReference(const Client& client, const std::vector<Target>& targets) {
        const std::scoped_lock lock(writeLock_);
        for (const Target& target : targets) {
            const auto found = record_.find(target);
            if (found != record_.end()) found->second.erase(client);
        }
    }

    // Ends every reference; the targets stay known until a purge.
    void removeAllReferences() {
        const std::scoped_lock lock(writeLock_);
        for (auto& [target, clients] : record_) clients.clear();
    }

    // Forgets every target without clients, then calls onPurge once with them
    // (also when there are none). The callback runs after the lock is released,
    // so it may call back into this counter from any thread; the targets are
    // already gone when it runs, also when it throws.
    void purge(const concurrent::Procedure<const TargetSet&>& onPurge) {
        TargetSet purged;
        {
            const std::scoped_lock lock(writeLock_);
            // Gather first: a failing hash then leaves the map untouched.
            for (const auto& [target, clients] : record_)
                if (clients.empty()) purged.insert(target);
            std::erase_if(record_, [](const auto& entry) { return entry.second.empty(); });
        }
        if (onPurge) onPurge(purged);
    }

    // The number of targets the next purge would forget.
    [[nodiscard]] std::int32_t purgeCount() const {
        const std::scoped_lock lock(writeLock_);
        std::int32_t count = 0;
        for (const auto& [target, clients] : record_)
            if (clients.empty()) ++count;
        return count;
    }

private:
    mutable std::mutex writeLock_;
    Record record_;
};

}  // namespace LumEngine::datastructure
