// Fuzz target for the binary object stream reader: the generic decode, the
// JSON view, binding to the fixture row types, and for whatever binds, that
// writing it and reading it back gives the same bytes again.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/serialization/BinarySerializer.h"
#include "platform/serialization/TableJson.h"
#include "tests/platform/serialization/FixtureRows.h"

namespace {

using Platform::BinarySerializer;
using Platform::SerializationError;

template <class T>
void checkRoundTrip(const Platform::Nrbf::RecordGraph& graph) {
    T value{};
    try {
        Platform::Nrbf::Binder(graph).bindRoot(value);
    } catch (const SerializationError&) {
        return;
    }
    try {
        const std::vector<std::uint8_t> once = BinarySerializer::serialize(value);
        const T again = BinarySerializer::deserialize<T>(once);
        if (BinarySerializer::serialize(again) != once) std::abort();
    } catch (const SerializationError&) {
        std::abort();  // our own output must read back
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        const Platform::Nrbf::RecordGraph graph = Platform::Nrbf::readRecordGraph(bytes);
        try {
            (void)Platform::Nrbf::tableJson(graph);
        } catch (const SerializationError&) {
        }
        checkRoundTrip<std::vector<Fixture::BasicRow>>(graph);
        checkRoundTrip<std::vector<Fixture::NestedRow>>(graph);
        checkRoundTrip<std::vector<Fixture::TipRow>>(graph);
        checkRoundTrip<Fixture::Lonely>(graph);
    } catch (const SerializationError&) {
    }
    return 0;
}
