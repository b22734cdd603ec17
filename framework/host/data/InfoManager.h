#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/ToText.h"
#include "framework/foundation/TypeName.h"
#include "framework/foundation/concurrent/Function.h"

namespace LumHost::data {

// The rows of one data table in memory: found by key, and listed in the order
// they arrived (file order). Rows are immutable snapshots; nothing removes
// them. A derived table supplies `keyFn` and must call `construct` once it
// is complete (ConfigInfoManager does). Main thread only.
template <class K, class R>
    requires LumEngine::Textual<K>
class InfoManager {
public:
    using Key = K;
    using RowType = R;
    using Row = std::shared_ptr<const R>;
    // A row's key; none when the row has no key (a null key in the file).
    using KeyFunction = LumEngine::concurrent::Function<const R&, std::optional<K>>;

    InfoManager(const InfoManager&) = delete;
    InfoManager& operator=(const InfoManager&) = delete;
    virtual ~InfoManager() = default;

    // The table's row-to-key function; read once, by `construct`.
    [[nodiscard]] virtual KeyFunction keyFn() const = 0;

    // Empties the table.
    virtual void initialize() {
        infos_.clear();
        infoList_.clear();
    }

    // The row under key. When there is none, logs the error
    // "<table's full class name> Key: <key> not found." and returns no row.
    [[nodiscard]] virtual Row get(const K& key) const {
        if (const auto found = infos_.find(key); found != infos_.end()) return found->second;
        LumEngine::LogUtil::logError(className() + " Key: " + LumEngine::toText(key) + " not found.");
        return nullptr;
    }

    // Stores a row under its key and appends it to the file order. A row
    // without key or with a key already present is dropped with the error
    // "Exception at data with key: <key>" and the exception logged; the
    // first row of a key wins. Throws ArgumentNullException for no row;
    // whatever the key function throws passes through.
    virtual void add(Row row) {
        if (!row) throw LumEngine::ArgumentNullException("A table row cannot be null");
        if (!keyFn_) throw LumEngine::InvalidOperationException("The table was not constructed");
        const std::optional<K> key = keyFn_(*row);
        std::exception_ptr refused;
        if (!key) {
            refused = LumEngine::makeException(LumEngine::ArgumentNullException("A table row has no key"));
        } else if (!infos_.try_emplace(*key, row).second) {
            refused = LumEngine::makeException(
                LumEngine::InvalidArgumentException("A row with the key " + LumEngine::toText(*key) + " exists"));
        }
        if (!refused) {
            infoList_.push_back(std::move(row));
            return;
        }
        LumEngine::LogUtil::logError("Exception at data with key: " + (key ? LumEngine::toText(*key) : std::string()));
        LumEngine::LogUtil::logException(refused);
    }

    // Whether a row is stored under key.
    [[nodiscard]] bool containsKey(const K& key) const { return infos_.contains(key); }

    // The row under key, or false without logging.
    [[nodiscard]] bool tryGetValue(const K& key, Row& row) const {
        const auto found = infos_.find(key);
        if (found == infos_.end()) return false;
        row = found->second;
        return true;
    }

    // Every row in file order; a read-only view of the table, not a copy.
    [[nodiscard]] const std::vector<Row>& allValues() const noexcept { return infoList_; }

protected:
    InfoManager() = default;

    // The first construction steps, once the derived object is complete:
    // takes the key function, then `initialize`.
    void construct() {
        keyFn_ = keyFn();
        initialize();
    }

    // The concrete table's full class name, as log lines print it.
    [[nodiscard]] virtual std::string className() const { return LumEngine::detail::demangle(typeid(*this).name()); }

    // The live key-to-row dictionary (no copy).
    [[nodiscard]] const std::unordered_map<K, Row>& infos() const noexcept { return infos_; }

private:
    KeyFunction keyFn_;
    std::unordered_map<K, Row> infos_;
    std::vector<Row> infoList_;
};

}  // namespace LumHost::data
