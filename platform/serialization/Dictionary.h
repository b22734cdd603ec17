#pragma once

#include <tsl/ordered_map.h>

namespace Platform {

// A member that the platform stores as its generic dictionary: pairs in
// insertion order, as the platform enumerates a dictionary never removed from.
template <class K, class V>
using Dictionary = tsl::ordered_map<K, V>;

}  // namespace Platform
