#pragma once

#include <functional>

namespace Brask::Quarvel {

// The start-up's cloud check: on a linked device, sign in, and when the
// cloud slot holds more play, offer it; a chosen and copied cloud save calls
// `resetUser`, every other outcome `proceed`; a copy that fails is told to
// the player ("Message_ErrorFailedToOverwrite") before `proceed`.
// `beforeQuestion` (skipped when empty) runs just before the offer is shown.
// A failed sign-in unlinks the device. Main thread only.
void checkCloudOnStart(std::function<void()> proceed, std::function<void()> resetUser,
                       std::function<void()> beforeQuestion = {});

}  // namespace Brask::Quarvel
