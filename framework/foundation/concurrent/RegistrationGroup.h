#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "framework/foundation/concurrent/Registration.h"

namespace LumEngine::concurrent {

// Registrations held and ended together; itself a registration, so groups
// nest. The group holds its registrations strongly (that is what keeps them
// alive) and ends those it still holds when it is destroyed. Its list comes
// from a shared pool and goes back empty, so groups cost no fresh list in the
// steady state. Use one group on one thread at a time; it may be destroyed on
// any thread.
class RegistrationGroup final : public Registration {
public:
    // A group holding the given registrations, in order.
    template <class... Registrations>
        requires(std::convertible_to<Registrations, RegistrationPtr> && ...)
    explicit RegistrationGroup(Registrations&&... registrations) : regs_(takeList()) {
        (addRegistration(std::forward<Registrations>(registrations)), ...);
    }
    template <class... Registrations>
        requires(std::convertible_to<Registrations, RegistrationPtr> && ...)
    [[nodiscard]] static std::shared_ptr<RegistrationGroup> create(Registrations&&... registrations) {
        return std::make_shared<RegistrationGroup>(std::forward<Registrations>(registrations)...);
    }

    RegistrationGroup(const RegistrationGroup&) = delete;
    RegistrationGroup& operator=(const RegistrationGroup&) = delete;
    // Ends what the group still holds; an exception of a held registration is
    // logged, never thrown.
    ~RegistrationGroup() override;

    // Appends the registration. Throws ArgumentNullException for null.
    void addRegistration(RegistrationPtr registration);
    // Appends the registrations in order.
    template <class... Registrations>
        requires(sizeof...(Registrations) != 1 && (std::convertible_to<Registrations, RegistrationPtr> && ...))
    void addRegistration(Registrations&&... registrations) {
        (addRegistration(RegistrationPtr(std::forward<Registrations>(registrations))), ...);
    }

    // Ends every held registration, first to last, and empties the group,
    // which stays usable. An exception of a held registration leaves the loop
    // there; the rest stay held.
    void unregister() override;

private:
    using List = std::vector<RegistrationPtr>;

    static std::shared_ptr<List> takeList();
    static void giveBack(std::shared_ptr<List> list) noexcept;

    std::shared_ptr<List> regs_;
};

}  // namespace LumEngine::concurrent
