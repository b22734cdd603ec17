#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/host/data/ExcelDataLoaderBase.h"
#include "platform/reflection/FieldDescriptor.h"
#include "platform/serialization/BinarySerializer.h"

namespace LumHost::data {

// The loader of one table file: "<dataPrefix>.bytes" holds the platform's
// generic list of R (a binary object stream), whose first `_size` rows go to
// the handler in file order. R is bound by its described class and member
// names. Main thread only.
template <class R>
    requires Platform::DescribedRecord<R>
class ExcelDataLoader final : public ExcelDataLoaderBase {
    struct Token {};

public:
    using Row = std::shared_ptr<const R>;
    // Takes one row; a null row of the file arrives as an empty pointer.
    using Handler = LumEngine::concurrent::Procedure<Row>;

    // A loader of dataPrefix's file. Throws ArgumentNullException for an
    // empty handler.
    [[nodiscard]] static std::shared_ptr<ExcelDataLoader> create(std::string dataPrefix, Handler handler,
                                                                 bool recalculateExcel) {
        if (!handler) throw LumEngine::ArgumentNullException("A table loader needs a row handler");
        return std::make_shared<ExcelDataLoader>(Token{}, std::move(dataPrefix), std::move(handler),
                                                 recalculateExcel);
    }

    ExcelDataLoader(Token, std::string dataPrefix, Handler handler, bool recalculateExcel)
        : ExcelDataLoaderBase(std::move(dataPrefix), recalculateExcel), handler_(std::move(handler)) {}

private:
    [[nodiscard]] Decoded handRows(std::span<const std::uint8_t> bytes) override {
        auto rows = Platform::BinarySerializer::deserializeList<std::optional<R>>(bytes);
        if (!rows) return Decoded::NotAList;
        if (rows->empty()) return Decoded::Empty;
        for (std::optional<R>& row : *rows) {
            handler_(row ? std::make_shared<const R>(std::move(*row)) : nullptr);
        }
        return Decoded::Rows;
    }

    Handler handler_;
};

}  // namespace LumHost::data
