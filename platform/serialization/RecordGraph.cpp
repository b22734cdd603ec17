/*
 * Manages the memory of a RecordGraph and reads its members and elements. A dying graph leaves its
 * large buffers in a thread-local store, and takeSpareBuffers hands them to the next graph on that
 * thread, emptied but with their capacity. A copy rebinds stream_ when the source owns its bytes,
 * because texts and wide primitives are read through it. member and element turn a record's
 * `first` into a position in values_ or stream_.
 */
#include "platform/serialization/RecordGraph.h"

namespace Platform::Nrbf {

namespace {

// The buffers of the last graph given up on this thread. Tables are read one
// after another; handing the memory on spares each read faulting in fresh
// pages for all its records.
struct SpareBuffers {
    std::vector<Record> records;
    std::vector<Value> values;
    std::string text;
    std::vector<std::uint8_t> bytes;
};

// A larger buffer goes back to the system.
constexpr std::size_t kMaxSpareBytes = std::size_t{32} << 20;

SpareBuffers& spareBuffers() {
    thread_local SpareBuffers spare;
    return spare;
}

template <class Buffer>
void keepLarger(Buffer& spare, Buffer& buffer) {
    // The swap hands the smaller spare to the dying graph, which frees it.
    if (buffer.capacity() > spare.capacity() &&
        buffer.capacity() * sizeof(typename Buffer::value_type) <= kMaxSpareBytes) {
        buffer.clear();
        spare.swap(buffer);
    }
}

template <class Buffer>
void reuse(Buffer& buffer, Buffer& spare) {
    buffer.swap(spare);
    buffer.clear();
}

}  // namespace

RecordGraph::~RecordGraph() {
    SpareBuffers& spare = spareBuffers();
    keepLarger(spare.records, records_);
    keepLarger(spare.values, values_);
    keepLarger(spare.text, text_);
    keepLarger(spare.bytes, bytes_);
}

// An owning copy must look at its own bytes_, or stream_ would dangle once the source dies. bytes_
// is declared before stream_, so it is already filled here.
RecordGraph::RecordGraph(const RecordGraph& other)
    : records_(other.records_),
      classes_(other.classes_),
      values_(other.values_),
      text_(other.text_),
      decimals_(other.decimals_),
      bytes_(other.bytes_),
      stream_(other.owns() ? std::span<const std::uint8_t>(bytes_) : other.stream_),
      textSize_(other.textSize_),
      root_(other.root_) {}

RecordGraph& RecordGraph::operator=(const RecordGraph& other) {
    if (this != &other) *this = RecordGraph(other);
    return *this;
}

void RecordGraph::takeSpareBuffers() {
    SpareBuffers& spare = spareBuffers();
    reuse(records_, spare.records);
    reuse(values_, spare.values);
    reuse(text_, spare.text);
    reuse(bytes_, spare.bytes);
}

std::optional<Value> RecordGraph::member(const Record& record, std::string_view name) const {
    if (record.kind != RecordKind::Class) return std::nullopt;
    const ClassInfo& info = classes_[record.classIndex];
    for (std::size_t i = 0; i < info.memberNames.size(); ++i) {
        if (info.memberNames[i] == name) return values_[record.first + i];
    }
    return std::nullopt;
}

Value RecordGraph::element(const Record& record, std::uint32_t index) const noexcept {
    if (record.kind == RecordKind::PrimitiveArray) {
        const std::size_t size = primitiveSize(record.elementType);
        if (size == 0) return values_[record.first + index];
        // Eight-byte elements don't fit a payload, so their offset goes in instead: with `first`
        // 100, element 3 lies at 124.
        const std::size_t offset = record.first + std::size_t{index} * size;
        if (size == 8) return Value::primitive(record.elementType, static_cast<std::uint32_t>(offset));
        return Value::primitive(record.elementType, narrowPayload(record.elementType, stream_.data() + offset));
    }
    if (index < record.count) return values_[record.first + index];
    return Value{};
}

}  // namespace Platform::Nrbf
