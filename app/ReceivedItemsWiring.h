#pragma once

namespace Tolvenar {

// The received-items popup in the game: its panel model, the boost
// controller behind its seams, and the rating popup's reward and walk of the
// queue. One at a time; the seams go back to their defaults when it goes.
// Main thread only.
class ReceivedItemsWiring {
public:
    ReceivedItemsWiring();
    ~ReceivedItemsWiring();
    ReceivedItemsWiring(const ReceivedItemsWiring&) = delete;
    ReceivedItemsWiring& operator=(const ReceivedItemsWiring&) = delete;
};

}  // namespace Tolvenar
