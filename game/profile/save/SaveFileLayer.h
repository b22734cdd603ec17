#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace Brask::Quarvel {

// The file operations of the save rotation, replaceable so tests can stop
// the rotation at any step. Every operation throws std::filesystem or
// std::runtime_error failures on I/O errors.
class SaveFileLayer {
public:
    using Path = std::filesystem::path;

    virtual ~SaveFileLayer() = default;

    [[nodiscard]] virtual bool exists(const Path& path) const = 0;
    // The file's bytes; nullopt when it is missing or cannot be read.
    [[nodiscard]] virtual std::optional<std::vector<std::uint8_t>> read(const Path& path) const = 0;
    // Creates or replaces the file and flushes it to the device before returning.
    virtual void writeDurably(const Path& path, std::span<const std::uint8_t> bytes) = 0;
    // Renames and, on the disk, flushes the folder so the rename outlives a crash.
    virtual void rename(const Path& from, const Path& to) = 0;
    virtual void remove(const Path& path) = 0;
    // Gives `existing` a second name, `added` (which must not exist), leaving
    // `existing` in place. Here a durable copy; the disk links the file.
    virtual void link(const Path& existing, const Path& added);
};

// The real disk.
class DiskSaveFileLayer final : public SaveFileLayer {
public:
    [[nodiscard]] bool exists(const Path& path) const override;
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> read(const Path& path) const override;
    void writeDurably(const Path& path, std::span<const std::uint8_t> bytes) override;
    void rename(const Path& from, const Path& to) override;
    void remove(const Path& path) override;
    void link(const Path& existing, const Path& added) override;
};

}  // namespace Brask::Quarvel
