#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/NoDestructor.h"
#include "framework/foundation/ToText.h"
#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/host/json/JsonUtil.h"

namespace Brask::Quarvel {

// A keyed table filled from JSON text (tables the backend serves), empty
// until the first fill; every fill replaces it whole. T is the concrete
// manager (public, default-constructible, derived from this class). Rows
// keep the order of the fill. Main thread only.
template <class K, class R, class T>
class JsonConfigInfoManager {
public:
    using Rows = std::vector<R>;

    JsonConfigInfoManager(const JsonConfigInfoManager&) = delete;
    JsonConfigInfoManager& operator=(const JsonConfigInfoManager&) = delete;
    virtual ~JsonConfigInfoManager() = default;

    // The manager, made on first use.
    [[nodiscard]] static T& instance() {
        std::optional<T>& manager = slot();
        if (!manager) manager.emplace();
        return *manager;
    }
    // Test only: forgets the manager, so the next `instance` makes a fresh one.
    static void resetForTests() { slot().reset(); }

    // The row's key.
    [[nodiscard]] virtual K keyFn(const R& row) const = 0;
    // The row as stored: the row itself.
    [[nodiscard]] virtual R valueFn(const R& row) const { return row; }

    // The row under key. Throws KeyNotFoundException when there is none,
    // also before the first fill.
    [[nodiscard]] virtual const R& get(const K& key) const {
        if (const R* row = find(key)) return *row;
        throw LumEngine::KeyNotFoundException("The given key '" + LumEngine::toText(key) +
                                              "' was not present in the dictionary.");
    }
    // The row under key; none when there is none, also before the first fill.
    [[nodiscard]] const R* find(const K& key) const {
        if (!dictionary_) return nullptr;
        const auto found = dictionary_->index.find(key);
        return found != dictionary_->index.end() ? &dictionary_->rows[found->second] : nullptr;
    }

    // Every row, at once when the table holds any; otherwise the one pending
    // future that the next fill resolves.
    [[nodiscard]] LumEngine::concurrent::Future<Rows> allValues() {
        if (isInitialized()) return LumEngine::concurrent::Futures::success(dictionary_->rows);
        if (!promise_) promise_.emplace();
        return promise_->future();
    }

    // Whether the table holds at least one row.
    [[nodiscard]] bool isInitialized() const noexcept { return dictionary_ && !dictionary_->rows.empty(); }
    // The number of rows; 0 before the first fill.
    [[nodiscard]] std::int32_t Count() const noexcept {
        return dictionary_ ? static_cast<std::int32_t>(dictionary_->rows.size()) : 0;
    }

    // Fills the table from a JSON list of rows. Throws
    // JsonSerializationException for a text that is no such list; the table
    // then stays as it was.
    void UpdateDictionaryWithJson(std::string_view json) {
        UpdateDictionary(Serialization::JsonUtil::Deserialize<Rows>(json));
    }

    // Replaces the table with rows, then resolves a waiting `allValues`.
    // Throws InvalidArgumentException when two rows share a key; the table
    // then stays as it was.
    virtual void UpdateDictionary(const Rows& rows) {
        Dictionary next;
        next.rows.reserve(rows.size());
        for (const R& row : rows) {
            K key = keyFn(row);
            if (next.index.contains(key)) {
                throw LumEngine::InvalidArgumentException("An item with the same key has already been added. Key: " +
                                                          LumEngine::toText(key));
            }
            next.index.emplace(std::move(key), next.rows.size());
            next.rows.push_back(valueFn(row));
        }
        dictionary_ = std::move(next);
        if (promise_ && !promise_->isCompleted()) promise_->resolve(dictionary_->rows);
    }

protected:
    JsonConfigInfoManager() = default;

private:
    struct Dictionary {
        Rows rows;
        std::unordered_map<K, std::size_t> index;
    };

    [[nodiscard]] static std::optional<T>& slot() {
        static LumEngine::NoDestructor<std::optional<T>> manager;
        return *manager;
    }

    std::optional<Dictionary> dictionary_;
    std::optional<LumEngine::concurrent::Promise<Rows>> promise_;
};

}  // namespace Brask::Quarvel
