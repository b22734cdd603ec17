#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "framework/foundation/Dynamic.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Procedure.h"

namespace LumHost::UI {

using LumEngine::Dynamic;

// What a model stores under a callback key: called by the binder that owns
// the widget event with itself as sender and the event's arguments (often
// none). Stored in a property map as a handle (`boxCallback`).
using OnElementCallback = LumEngine::concurrent::Procedure<const Dynamic& /*sender*/, const std::vector<Dynamic>& /*arguments*/>;

// A key watcher: called with the key's new value. Watches are ended by
// equality, so a watcher keeps the callback it registered.
using ValueCallback = LumEngine::concurrent::Procedure<const Dynamic&>;

// The callback as a property-map value (null for an empty callback).
[[nodiscard]] inline Dynamic boxCallback(OnElementCallback callback) {
    if (!callback) return Dynamic();
    return Dynamic(std::make_shared<const OnElementCallback>(std::move(callback)));
}

// The callback a property-map value holds; empty for null. Throws
// InvalidCastException for a value of another kind.
[[nodiscard]] inline OnElementCallback unboxCallback(const Dynamic& value) {
    const auto callback = value.as<std::shared_ptr<const OnElementCallback>>();
    return callback ? *callback : OnElementCallback();
}

// The argument at index; throws IndexOutOfRangeException when the binder
// passed fewer.
[[nodiscard]] inline const Dynamic& argumentAt(const std::vector<Dynamic>& arguments, std::size_t index) {
    if (index >= arguments.size()) throw LumEngine::IndexOutOfRangeException("Index was outside the bounds of the array.");
    return arguments[index];
}

}  // namespace LumHost::UI
