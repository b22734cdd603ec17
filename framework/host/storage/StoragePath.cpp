/*
 * Turns a root, a path and a version into one storage name, and tells whether a full name lies
 * under a root. Both go through the same check, which looks at the text alone and reports a
 * refusal by throwing; isBelow turns that exception into false.
 */
#include "framework/host/storage/StoragePath.h"

#include <string>

#include "framework/foundation/LumException.h"

namespace LumEngine::IO {

namespace {

[[nodiscard]] bool isSeparator(char c) { return c == '/' || c == '\\'; }

[[nodiscard]] bool holdsNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

// "C:" and the like: a drive-rooted name on platforms that have drives.
[[nodiscard]] bool hasDrive(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

[[nodiscard]] bool hasParentComponent(std::string_view path) {
    std::size_t start = 0;
    // The bound is <= so that the empty component after a trailing separator gets its turn too.
    // For "a/../b" the components start at 0 and 2, and the second is "..", which matches; "a..b"
    // is a single component and passes.
    while (start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && !isSeparator(path[end])) ++end;
        if (path.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::string StoragePath::normalizedRoot(std::string root) {
    while (root.size() > 1 && isSeparator(root.back())) root.pop_back();
    return root;
}

void StoragePath::check(std::string_view path, std::string_view version) {
    const std::string shown(path);
    if (path.empty()) throw InvalidArgumentException("A storage path cannot be empty");
    // Comes before the refusals that quote the path, so a quoted path holds no NUL.
    if (holdsNul(path)) throw InvalidArgumentException("A storage path cannot hold a NUL character");
    if (isSeparator(path.front()) || hasDrive(path))
        throw InvalidArgumentException("A storage path must be relative: " + shown);
    if (hasParentComponent(path))
        throw InvalidArgumentException("A storage path cannot leave its folder: " + shown);
    for (const char c : version) {
        if (isSeparator(c) || c == '\0')
            throw InvalidArgumentException("A storage version cannot hold a folder separator: " + std::string(version));
    }
}

std::string StoragePath::fullName(std::string_view root, std::string_view path, std::string_view version) {
    check(path, version);
    std::string name(root);
    name += separator;
    if (version.empty()) return name += path;

    // With root "r", path "ui/menu.tar.gz" and version "7", fileStart is 3 and the last dot of the
    // file name is at 8, which gives "r/menu.tar=7.gz". The folder part does not enter a versioned
    // name.
    std::size_t fileStart = path.size();
    while (fileStart > 0 && !isSeparator(path[fileStart - 1])) --fileStart;
    const std::string_view fileName = path.substr(fileStart);
    const std::size_t dot = fileName.rfind('.');
    // A trailing dot is no extension, and the dot goes with it.
    const bool hasExtension = dot != std::string_view::npos && dot + 1 < fileName.size();
    // "file." gives the stem "file" and no extension, so version 7 ends in "file=7"; a name
    // without a dot is all stem.
    const std::string_view stem = dot == std::string_view::npos ? fileName : fileName.substr(0, dot);
    name += stem;
    name += '=';
    name += version;
    if (hasExtension) name += fileName.substr(dot);
    return name;
}

bool StoragePath::isBelow(std::string_view root, std::string_view fullName) {
    // The size test comes first: it guarantees that the character at root.size() exists and that
    // at least one more follows it. The separator test keeps "r2/a" from counting as below "r".
    if (fullName.size() <= root.size() + 1 || fullName.substr(0, root.size()) != root ||
        fullName[root.size()] != separator)
        return false;
    try {
        check(fullName.substr(root.size() + 1), {});
        return true;
    } catch (const InvalidArgumentException&) {
        return false;
    }
}

}  // namespace LumEngine::IO
