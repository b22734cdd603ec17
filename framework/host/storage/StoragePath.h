#pragma once

#include <string>
#include <string_view>

namespace LumEngine::IO {

// The naming rules shared by the storages. A storage name is its root, the
// folder separator and either the path unchanged (empty version) or the
// path's file name with "=" and the version before its extension. Names from
// outside must stay under the root, so a path is refused when it is empty,
// absolute, or has a ".." component, and a version when it holds a folder
// separator ('/' and '\\' both count) or a NUL.
struct StoragePath {
    StoragePath() = delete;

    static constexpr char separator = '/';

    // The root without trailing separators ("/" stays "/").
    [[nodiscard]] static std::string normalizedRoot(std::string root);

    // The full name of path and version under root. Throws
    // InvalidArgumentException for a refused path or version.
    [[nodiscard]] static std::string fullName(std::string_view root, std::string_view path, std::string_view version);

    // Throws InvalidArgumentException unless path and version are acceptable.
    static void check(std::string_view path, std::string_view version);

    // Whether fullName names something strictly below root (a relative part
    // that check accepts).
    [[nodiscard]] static bool isBelow(std::string_view root, std::string_view fullName);
};

}  // namespace LumEngine::IO
