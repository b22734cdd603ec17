// Fuzz target for the binary object stream reader: the generic decode, both
// JSON views, binding to the fixture row and save types, and for whatever
// binds, that writing it and reading it back gives the same bytes again.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <unordered_set>
#include <vector>

#include "platform/serialization/BinarySerializer.h"
#include "platform/serialization/StreamJson.h"
#include "platform/serialization/TableJson.h"
#include "tests/platform/serialization/FixtureRows.h"
#include "tests/platform/serialization/SaveFixtureTypes.h"

namespace {

using Platform::BinarySerializer;
using Platform::SerializationError;

// Shared nodes may form a ring; cut it so nothing outlives the input.
void breakCycles(SaveFixture::Nested& nested) {
    std::unordered_set<const SaveFixture::Node*> seen;
    for (SaveFixture::Node* node = nested.ring.get(); node != nullptr; node = node->next.get()) {
        seen.insert(node);
        if (node->next && seen.contains(node->next.get())) node->next.reset();
    }
}

template <class T>
void breakCycles(T&) {}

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
        T again = BinarySerializer::deserialize<T>(once);
        const bool same = BinarySerializer::serialize(again) == once;
        breakCycles(value);
        breakCycles(again);
        if (!same) std::abort();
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
        try {
            (void)Platform::Nrbf::streamJson(graph);
        } catch (const SerializationError&) {
        }
        checkRoundTrip<std::vector<Fixture::BasicRow>>(graph);
        checkRoundTrip<std::vector<Fixture::NestedRow>>(graph);
        checkRoundTrip<std::vector<Fixture::TipRow>>(graph);
        checkRoundTrip<Fixture::Lonely>(graph);
        checkRoundTrip<std::string>(graph);
        checkRoundTrip<std::int64_t>(graph);
        checkRoundTrip<Platform::DateTime>(graph);
        checkRoundTrip<Platform::Decimal>(graph);
        checkRoundTrip<Platform::Dictionary<std::string, mpz_class>>(graph);
        checkRoundTrip<Platform::Dictionary<SaveFixture::Resource, std::int32_t>>(graph);
        checkRoundTrip<SaveFixture::Times>(graph);
        checkRoundTrip<SaveFixture::Inventory>(graph);
        checkRoundTrip<SaveFixture::Arrays>(graph);
        checkRoundTrip<SaveFixture::Nested>(graph);
        checkRoundTrip<SaveFixture::PurchaseHistory>(graph);
        checkRoundTrip<SaveFixture::Profile>(graph);
    } catch (const SerializationError&) {
    }
    return 0;
}
