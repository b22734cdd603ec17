#pragma once

namespace Tolvenar {

// The received-items popup in the game: the inventory's rewards queue their
// lines in it, and the mine screen and the rating popup walk the queue.
// One at a time; the seams go back to their defaults when it goes. Main
// thread only.
class ReceivedItemsWiring {
public:
    ReceivedItemsWiring();
    ~ReceivedItemsWiring();
    ReceivedItemsWiring(const ReceivedItemsWiring&) = delete;
    ReceivedItemsWiring& operator=(const ReceivedItemsWiring&) = delete;
};

}  // namespace Tolvenar
