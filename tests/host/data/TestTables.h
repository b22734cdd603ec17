/*
 * Supplies tables that load from plain text lines, so the behaviour of ConfigInfoManager can be
 * tested without the binary row format. makeLoader gives a LineLoader the table's prefix, its
 * static parse and a handler that adds rows. loadConfig then reads "<prefix>.rows", turns each
 * line into a row, passes it to the handler and resolves the promise after the last one. With
 * ManualStorage the read stays open until the test settles it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/PromiseWithProgress.h"
#include "framework/host/data/ConfigInfoManager.h"
#include "framework/host/data/ConfigInfoManagerInstance.h"
#include "framework/host/storage/IAssetStorage.h"

namespace HostTest {

using LumEngine::IO::Bytes;
using LumEngine::IO::IAssetStorage;

// A loader over "<prefix>.rows": one row a line, handed to the table once
// the storage delivers. A failed read fails its future, so the tables'
// failure paths show; its progress is the read's.
template <class R>
class LineLoader : public LumHost::data::IConfigInfoLoader {
public:
    using Handler = LumEngine::concurrent::Procedure<std::shared_ptr<const R>>;
    using Parse = R (*)(const std::string& line);

    LineLoader(std::string prefix, Handler handler, Parse parse)
        : prefix_(std::move(prefix)), handler_(std::move(handler)), parse_(parse) {}

    [[nodiscard]] std::string dataPrefix() const override { return prefix_; }

    [[nodiscard]] LumEngine::concurrent::FutureWithProgress<bool> loadConfig(IAssetStorage& storage,
                                                                           bool buildBytes) override {
        // Later calls share the first one's promise and do not read again; their buildBytes
        // argument has no effect.
        if (started_) return loadConfigFuture();
        // Set before the read starts, because a storage may deliver at once; a loadConfig call
        // reached from the handler then finds the load already started.
        started_ = true;
        if (buildBytes) this->buildBytes(storage);
        const auto read = storage.getContent(prefix_ + ".rows", "");
        promise_.setProgressFn([read] { return read.progress(); });
        // The callback holds copies of the promise, handler and parser instead of this, so a late
        // read does not depend on the loader still being alive.
        read.onComplete([promise = promise_, handler = handler_, parse = parse_](const auto& result) {
            // Returning here leaves the table without rows and passes the storage's own error on.
            if (result.hasException()) return promise.reject(result.exception());
            std::istringstream lines(std::string(result.value().begin(), result.value().end()));
            // A closing newline adds no extra line, but an empty line in between does reach parse.
            // ItemTable::parse would then throw, as std::stoi finds no number in it.
            for (std::string line; std::getline(lines, line);) handler(std::make_shared<const R>(parse(line)));
            promise.resolve(true);
        });
        return loadConfigFuture();
    }

    [[nodiscard]] LumEngine::concurrent::FutureWithProgress<bool> loadConfigFuture() const override {
        return promise_.futureWithProgress();
    }

    void buildBytes(IAssetStorage&) override { ++buildCalls; }

    // Counts direct calls as well as the one made by a first loadConfig with buildBytes set.
    int buildCalls = 0;

private:
    std::string prefix_;
    Handler handler_;
    Parse parse_;
    bool started_ = false;
    LumEngine::concurrent::PromiseWithProgress<bool> promise_;
};

// The plumbing every test table shares: a LineLoader feeding `add` through a
// weak reference, and a count of onLoadComplete calls.
template <class K, class R, class T>
class LineTable : public LumHost::data::ConfigInfoManager<K, R, T> {
public:
    void buildBytes(IAssetStorage& storage) override { lineLoader().buildBytes(storage); }
    void onLoadComplete() override {
        // Counted before the possible throw, so a failing completion is included in the count.
        ++loadCompletions;
        if (failOnLoadComplete) throw LumEngine::InvalidOperationException("derived index broke");
    }

    // The cast holds because makeLoader creates a LineLoader<R>; a subclass that overrides
    // makeLoader must keep to that type.
    [[nodiscard]] LineLoader<R>& lineLoader() const { return static_cast<LineLoader<R>&>(this->loader()); }

    int loadCompletions = 0;
    bool failOnLoadComplete = false;

protected:
    [[nodiscard]] std::shared_ptr<LumHost::data::IConfigInfoLoader> makeLoader() override {
        // The reference is empty until a shared_ptr owns the table. Calling makeLoader from a
        // constructor would therefore drop every row without notice.
        const std::weak_ptr<LumHost::data::ConfigInfoManager<K, R, T>> self = this->weak_from_this();
        return std::make_shared<LineLoader<R>>(
            this->dataPrefix(),
            [self](std::shared_ptr<const R> row) {
                // A row that arrives after the table is gone is dropped.
                if (const auto table = self.lock()) table->add(std::move(row));
            },
            &T::parse);
    }
};

// "id;value", with "-" for a row without id.
struct ItemRow {
    std::optional<std::string> id;
    std::int32_t value = 0;
    friend bool operator==(const ItemRow&, const ItemRow&) = default;
};

class ItemTable : public LineTable<std::string, ItemRow, ItemTable> {
public:
    static constexpr std::string_view fullName = "HostTest.ItemInfoManager";

    [[nodiscard]] KeyFunction keyFn() const override {
        return [](const ItemRow& row) { return row.id; };
    }
    [[nodiscard]] std::string dataPrefix() const override { return "ItemInfo"; }

    // "pick;12" splits at 4 into id "pick" and value 12; "-;7" gives a row with no id and value 7.
    [[nodiscard]] static ItemRow parse(const std::string& line) {
        const auto split = line.find(';');
        const std::string id = line.substr(0, split);
        return {id == "-" ? std::nullopt : std::optional(id), std::stoi(line.substr(split + 1))};
    }
};

LUM_ENUM(LimitKind, std::int32_t, Daily = 0, Weekly = 1, Monthly = 2)

// "kind;cap", kind as its number.
struct LimitRow {
    LimitKind kind = LimitKind::Daily;
    std::int32_t cap = 0;
    friend bool operator==(const LimitRow&, const LimitRow&) = default;
};

class LimitTable : public LineTable<LimitKind, LimitRow, LimitTable> {
public:
    static constexpr std::string_view fullName = "HostTest.LimitInfoManager";

    [[nodiscard]] KeyFunction keyFn() const override {
        return [](const LimitRow& row) { return row.kind; };
    }
    [[nodiscard]] std::string dataPrefix() const override { return "LimitInfo"; }

    // "1;5" becomes Weekly with cap 5. The number is cast without a range check, so test data
    // should stay within 0 to 2.
    [[nodiscard]] static LimitRow parse(const std::string& line) {
        const auto split = line.find(';');
        return {static_cast<LimitKind>(std::stoi(line.substr(0, split))), std::stoi(line.substr(split + 1))};
    }
};

// A storage whose reads the test completes by hand.
class ManualStorage : public IAssetStorage {
public:
    [[nodiscard]] LumEngine::concurrent::FutureWithProgress<Bytes> getContent(const std::string& path,
                                                                            const std::string&) override {
        // Whatever the path, the one pending promise answers, so settling it completes all reads
        // made so far with the same result.
        requests.push_back(path);
        return pending.futureWithProgress();
    }
    void addContent(const std::string&, const std::string&, const Bytes&, std::int32_t, std::int32_t,
                    bool) override {}
    [[nodiscard]] bool exists(const std::string&, const std::string&) override { return false; }

    LumEngine::concurrent::PromiseWithProgress<Bytes> pending;
    std::vector<std::string> requests;
};

}  // namespace HostTest
