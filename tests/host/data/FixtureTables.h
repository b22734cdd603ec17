/*
 * Provides concrete tables and an in-memory storage for loading the shared fixtures. A table
 * supplies its row type, key function and file prefix, while reading and keeping rows come from
 * the ExcelConfigInfoManager base. The prefix decides the file asked for: "NestedInfo" becomes
 * "NestedInfo.bytes". Tests put bytes under that name in the storage's files before calling
 * loadConfig.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/FuturesWithProgress.h"
#include "framework/host/data/ConfigInfoManagerInstance.h"
#include "framework/host/data/ExcelConfigInfoManager.h"
#include "framework/host/storage/IAssetStorage.h"
#include "tests/platform/serialization/FixtureRows.h"

// Tables over the row types of the shared table fixtures.
namespace HostTest {

// T is the concrete table itself, passed on to the base as its last argument.
template <class K, class R, class T>
class FixtureTable : public LumHost::data::ExcelConfigInfoManager<K, R, T> {
public:
    // A count instead of a flag, so tests can tell a second completion from the first.
    void onLoadComplete() override { ++loadCompletions; }
    int loadCompletions = 0;
};

class BasicTable : public FixtureTable<std::int32_t, Fixture::BasicRow, BasicTable> {
public:
    static constexpr std::string_view fullName = "HostTest.BasicInfoManager";
    [[nodiscard]] KeyFunction keyFn() const override {
        return [](const Fixture::BasicRow& row) { return std::optional(row.id); };
    }
    [[nodiscard]] std::string dataPrefix() const override { return "basic_rows"; }
};

class NestedTable : public FixtureTable<std::int32_t, Fixture::NestedRow, NestedTable> {
public:
    static constexpr std::string_view fullName = "HostTest.NestedInfoManager";
    [[nodiscard]] KeyFunction keyFn() const override {
        // The level is a plain number, so the optional always holds a value and no row lacks a
        // key.
        return [](const Fixture::NestedRow& row) { return std::optional(row.level); };
    }
    [[nodiscard]] std::string dataPrefix() const override { return "NestedInfo"; }
};

class TipTable : public FixtureTable<std::int32_t, Fixture::TipRow, TipTable> {
public:
    static constexpr std::string_view fullName = "HostTest.TipInfoManager";
    [[nodiscard]] KeyFunction keyFn() const override {
        return [](const Fixture::TipRow& row) { return std::optional(row.id); };
    }
    // The same fixture serves NestedTable's tests as a list of a foreign row class.
    [[nodiscard]] std::string dataPrefix() const override { return "value_rows"; }
};

// Files held in memory, handed out at once; a missing one fails like a disk read.
class MemoryStorage : public LumEngine::IO::IAssetStorage {
public:
    [[nodiscard]] LumEngine::concurrent::FutureWithProgress<LumEngine::IO::Bytes> getContent(
        const std::string& path, const std::string&) override {
        // Recorded before the lookup, so requests for missing files are listed too.
        requests.push_back(path);
        const auto found = files.find(path);
        if (found == files.end()) {
            return LumEngine::concurrent::FuturesWithProgress::failure<LumEngine::IO::Bytes>(
                LumEngine::makeException(LumEngine::LumException("no file " + path)));
        }
        // The future is already complete when returned, so a table's load can finish within its
        // loadConfig call.
        return LumEngine::concurrent::FuturesWithProgress::success(found->second);
    }
    void addContent(const std::string& path, const std::string&, const LumEngine::IO::Bytes& bytes, std::int32_t,
                    std::int32_t, bool) override {
        // An existing file of the same path is replaced; the remaining arguments are ignored.
        files[path] = bytes;
    }
    [[nodiscard]] bool exists(const std::string& path, const std::string&) override { return files.contains(path); }

    std::map<std::string, LumEngine::IO::Bytes> files;
    std::vector<std::string> requests;
};

}  // namespace HostTest
