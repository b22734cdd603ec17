#pragma once

namespace Tolvenar {

// The shell's screens wired to the profile: the top bar attached to its
// panel and the menu bars shown and hidden with the mine's screens, the
// soft-currency text the power-saving screen shows, the gallery following
// the inventory's collection and the tutorial progress the start-up reads.
// One at a time; the seams go back to their defaults when it goes. Main
// thread only.
class ShellWiring {
public:
    ShellWiring();
    ~ShellWiring();
    ShellWiring(const ShellWiring&) = delete;
    ShellWiring& operator=(const ShellWiring&) = delete;
};

}  // namespace Tolvenar
