// The clang fuzz build takes the bundle list without the rest of the engine
// stand-in (parts of which that compiler does not build): of an engine
// object, the list needs only the constructor, given here without the
// engine's instance numbering.
#include "platform/Object.h"

namespace Platform {

Object::Object() : instanceId_(0) {}

}  // namespace Platform
