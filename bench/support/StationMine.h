#pragma once

#include <string>

#include "platform/Engine.h"

// The pieces of the mine screen's benchmark, each a unit of its own: the
// screens' singletons and the shown top bar take too long to compile in one.
namespace LumBench {

// The checkout's file at relative, whole; empty when unreadable.
[[nodiscard]] std::string readSource(const std::string& relative);

// The screens' singletons back to new.
void resetScreenSingletons();

// The top bar's panel under the UI root, bound to its model and shown;
// false when it does not load.
[[nodiscard]] bool showTopBar(Platform::Engine& engine);

}  // namespace LumBench
