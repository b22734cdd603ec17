#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/host/data/ConfigInfoManager.h"
#include "framework/host/data/ExcelDataLoader.h"
#include "framework/host/storage/IAssetStorage.h"

namespace LumHost::data {

// A table read from its shipped file "<dataPrefix>.bytes" (see
// ExcelDataLoader). A game table supplies only `keyFn`, `dataPrefix` and at
// times `onLoadComplete`. Main thread only.
template <class K, class R, class T>
class ExcelConfigInfoManager : public ConfigInfoManager<K, R, T> {
public:
    using Row = typename InfoManager<K, R>::Row;

    // The loader's preparation step (nothing: tables are built elsewhere).
    void buildBytes(LumEngine::IO::IAssetStorage& storage) override { this->loader().buildBytes(storage); }

    // The live key-to-row dictionary, not a copy.
    [[nodiscard]] const std::unordered_map<K, Row>& getMutableInfo() const noexcept { return this->infos(); }
    // The live rows in file order, not a copy.
    [[nodiscard]] const std::vector<Row>& getMutableInfoList() const noexcept { return this->allValues(); }

    // Stored with the loader; not read.
    [[nodiscard]] virtual bool recalculateExcel() const { return true; }

protected:
    ExcelConfigInfoManager() = default;

    // A file loader whose rows go to `add`.
    [[nodiscard]] std::shared_ptr<IConfigInfoLoader> makeLoader() final {
        const std::weak_ptr<ConfigInfoManager<K, R, T>> self = this->weak_from_this();
        return ExcelDataLoader<R>::create(
            this->dataPrefix(),
            [self](Row row) {
                if (const auto table = self.lock()) table->add(std::move(row));
            },
            recalculateExcel());
    }
};

}  // namespace LumHost::data
