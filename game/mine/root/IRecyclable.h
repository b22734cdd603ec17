#pragma once

namespace Brask::Quarvel {

// A short-lived pooled effect (a damage number, a projectile) that the mine
// root hands back to its pool when the mine is torn down.
class IRecyclable {
public:
    virtual ~IRecyclable() = default;
    // Returns the object to its pool; nothing when it is there already.
    virtual void recycle() = 0;
};

}  // namespace Brask::Quarvel
