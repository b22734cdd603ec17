/*
 * Holds the program's one set of popup hooks, built on first use with defaults that work without
 * any user interface.
 */
#include "game/profile/cloud/CloudPopups.h"

#include <memory>

#include "framework/foundation/concurrent/Futures.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {
namespace {

std::unique_ptr<CloudPopups>& slot() {
    static std::unique_ptr<CloudPopups> held;
    return held;
}

}  // namespace

CloudPopups::CloudPopups()
    : confirm([](const std::string& messageKey, const std::string&, const std::string&) {
          Platform::Debug::log(messageKey);
          return LumEngine::concurrent::Futures::success(false);
      }) {}

CloudPopups& CloudPopups::instance() {
    auto& held = slot();
    if (!held) held = std::make_unique<CloudPopups>();
    return *held;
}

// Destroys the object, so references taken from instance() earlier must not be used afterwards;
// the next call builds a new one.
void CloudPopups::resetForTests() { slot().reset(); }

}  // namespace Brask::Quarvel
