/*
 * Parses a binary object stream in one forward pass into a flat graph of records, values and class
 * descriptions. The builder reads the header, then dispatches on the type byte of each record
 * until the message end; nested records recurse through readObject with a depth count. Object ids
 * are entered in a table as records appear, while references stay as ids until the whole stream is
 * read and are then turned into record indexes. Lengths and counts are checked against the bytes
 * left or a value budget before memory is taken for them, and the first error throws and abandons
 * the graph.
 */
#include "platform/serialization/NrbfReader.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "platform/serialization/SerializationError.h"
#include "platform/serialization/Utf8.h"

namespace Platform::Nrbf {

namespace {

// Object id to record index. Streams number their objects densely from 1
// (structs downwards from -1), so small ids sit in flat tables.
class IdTable {
public:
    // The limit bounds which ids may use the flat tables. Without it a single record with id
    // 2,000,000,000 would make the table grow to that many slots.
    explicit IdTable(std::size_t limit) : limit_(static_cast<std::int64_t>(limit)) {}

    // Room for ids up to `ids` without growing.
    void presize(std::size_t ids) { positive_.resize(std::min<std::size_t>(ids, static_cast<std::size_t>(limit_)), 0); }

    // False when the id is taken.
    [[nodiscard]] bool insert(std::int32_t id, RecordIndex index) {
        // Widened to 64 bits so that negating the smallest 32-bit id cannot overflow.
        const std::int64_t key = id;
        if (key > -limit_ && key < limit_) {
            std::vector<RecordIndex>& table = key >= 0 ? positive_ : negative_;
            const auto slot = static_cast<std::size_t>(key >= 0 ? key : -key);
            // At least doubles the table, so ids that arrive in rising order do not cause a copy
            // for each insert.
            if (slot >= table.size()) table.resize(std::max(slot + 1, table.size() * 2), 0);
            if (table[slot] != 0) return false;
            // Slots hold the index plus one, because 0 marks a free slot. Id 1 for record 0 is
            // stored as 1, and find takes the one off again.
            table[slot] = index + 1;
            return true;
        }
        // Ids at or beyond the limit on either side go to the hash map, whose size follows the
        // number of entries and not the size of the ids.
        return others_.emplace(id, index).second;
    }

    // Must choose between the tables and the map by the same test as insert, or ids near the limit
    // would be stored in one place and sought in another.
    [[nodiscard]] std::optional<RecordIndex> find(std::int32_t id) const {
        const std::int64_t key = id;
        if (key > -limit_ && key < limit_) {
            const std::vector<RecordIndex>& table = key >= 0 ? positive_ : negative_;
            const auto slot = static_cast<std::size_t>(key >= 0 ? key : -key);
            if (slot < table.size() && table[slot] != 0) return table[slot] - 1;
            return std::nullopt;
        }
        const auto it = others_.find(id);
        if (it == others_.end()) return std::nullopt;
        return it->second;
    }

private:
    // Flat tables serve ids strictly between -limit_ and limit_.
    std::int64_t limit_;
    std::vector<RecordIndex> positive_;
    std::vector<RecordIndex> negative_;
    std::unordered_map<std::int32_t, RecordIndex> others_;
};

// The records that define an object with an id of its own. Nulls, references, libraries and the
// message end are left out, so callers handle those before they call readObject.
bool isObjectRecord(std::uint8_t type) {
    switch (static_cast<RecordType>(type)) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: return true;
        default: return false;
    }
}

}  // namespace

class GraphBuilder {
public:
    // Table limit and value budget both grow with the input, so a short stream cannot claim memory
    // out of proportion. A stream of 1,000 bytes may hold 4,000 + 1,048,576 = 1,052,576 charged
    // values.
    GraphBuilder(std::span<const std::uint8_t> bytes, bool borrow)
        : borrow_(borrow),
          begin_(bytes.data()),
          pos_(bytes.data()),
          end_(bytes.data() + bytes.size()),
          ids_(bytes.size() + 16),
          valueBudget_(bytes.size() * 4 + (std::size_t{1} << 20)) {
        // One element list per nesting depth. readObject refuses depths above kMaxDepth, so the
        // indexes 0 to 64 that readObjectArray uses are covered.
        scratch_.resize(kMaxDepth + 2);
    }

    // Can run only once per builder, since it moves the graph out at the end.
    RecordGraph build() {
        const auto size = static_cast<std::size_t>(end_ - begin_);
        // Offsets and lengths are stored in 32 bits, so the size is checked before any offset is
        // taken.
        if (size > std::numeric_limits<std::uint32_t>::max() / 2) fail("streams of 2 GiB or more are not supported");
        // Typical streams hold a record per 16 bytes and a value per 8;
        // reserving that much spares the copies of growing.
        graph_.takeSpareBuffers();
        // Offsets in the graph count from the start of the stream, so they hold for the caller's
        // bytes and for the copy alike. Parsing itself walks the caller's bytes in both modes.
        if (borrow_) {
            graph_.stream_ = {begin_, size};
        } else {
            graph_.bytes_.assign(begin_, end_);
            graph_.stream_ = graph_.bytes_;
        }
        graph_.records_.reserve(size / 16 + 16);
        graph_.values_.reserve(size / 8 + 16);
        ids_.presize(size / 16 + 16);
        readHeader();
        // Each round consumes at least the type byte and u8 throws at the end of input, so a
        // stream without a message end fails here and cannot loop forever.
        for (;;) {
            const std::uint8_t type = u8();
            if (type == static_cast<std::uint8_t>(RecordType::MessageEnd)) break;
            if (type == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
                readLibrary();
            } else if (isObjectRecord(type)) {
                (void)readObject(type, 0);
            } else {
                failAt(pos_ - 1, "record type " + std::to_string(type) + " cannot stand at the top level");
            }
        }
        // References may point forward to objects that come later in the stream, so they can be
        // resolved only once all records are in the id table.
        for (Value& v : graph_.values_) {
            if (v.kind() == Value::Kind::Reference) v = Value::record(resolve(v.referenceId()));
        }
        // The header names the root by id before any object is read, so whether it exists is known
        // only now.
        const auto root = ids_.find(rootId_);
        if (!root) fail("the root object " + std::to_string(rootId_) + " is missing");
        graph_.root_ = *root;
        return std::move(graph_);
    }

private:
    [[noreturn]] void fail(const std::string& what) const { throw SerializationError("binary stream: " + what); }
    // Kept out of line and marked cold so that building messages does not weigh on the checks made
    // for nearly every read.
    [[noreturn]] [[gnu::noinline]] [[gnu::cold]] void failAt(const std::uint8_t* at, const std::string& what) const {
        fail("offset " + std::to_string(at - begin_) + ": " + what);
    }

    [[nodiscard]] std::size_t left() const noexcept { return static_cast<std::size_t>(end_ - pos_); }

    [[noreturn]] [[gnu::noinline]] [[gnu::cold]] void failEarly(std::size_t n) const {
        failAt(pos_, "the stream ends early (" + std::to_string(n) + " bytes needed, " + std::to_string(left()) +
                         " left)");
    }

    // Compares counts instead of forming pos_ + n, which could point past the buffer or wrap for a
    // large n. Callers advance pos_ only after this has passed.
    void need(std::size_t n) const {
        if (n > left()) [[unlikely]] failEarly(n);
    }

    std::uint8_t u8() {
        need(1);
        return *pos_++;
    }

    // The bounds check comes first because narrowPayload receives a bare pointer and no length.
    std::int32_t i32() {
        need(4);
        const auto v = static_cast<std::int32_t>(narrowPayload(PrimitiveType::Int32, pos_));
        pos_ += 4;
        return v;
    }

    // A member count; each member name takes at least one byte.
    std::uint32_t memberCount() {
        const std::uint8_t* at = pos_;
        const std::int32_t n = i32();
        // Keeps the reserve in readClassInfo within the input: a count of 1,000,000 with 50 bytes
        // left fails before any memory is taken.
        if (n < 0 || static_cast<std::size_t>(n) > left()) {
            failAt(at, "member count " + std::to_string(n) + " does not fit the " + std::to_string(left()) +
                           " bytes left");
        }
        return static_cast<std::uint32_t>(n);
    }

    // Returns an owned copy with ill-formed bytes replaced. Used for class, member and library
    // names, which outlive the parse position and do not go through the graph's text pool.
    std::string text() {
        const std::string_view raw = rawText();
        return validUtf8(raw) ? std::string(raw) : replaceInvalidUtf8(raw);
    }

    // A text of the graph: its offset in the stream and length, or where
    // ill-formed it had to be mended, its offset in the graph's pool (marked).
    std::pair<std::uint32_t, std::uint32_t> pooledText() {
        const std::string_view raw = rawText();
        // Counts the bytes as they stand in the stream, for mended texts too, whose length in the
        // pool may differ.
        graph_.textSize_ += raw.size();
        // Well-formed text is not copied; the graph finds it again by its place in the stream.
        if (validUtf8(raw)) {
            return {offsetOf(reinterpret_cast<const std::uint8_t*>(raw.data())), static_cast<std::uint32_t>(raw.size())};
        }
        const std::size_t first = graph_.text_.size();
        graph_.text_ += replaceInvalidUtf8(raw);
        // Checked before the mark is set: with the pool smaller than kMended, the offset cannot
        // run into the mark and be misread.
        if (graph_.text_.size() >= RecordGraph::kMended) fail("too much ill-formed text");
        return {static_cast<std::uint32_t>(first) | RecordGraph::kMended,
                static_cast<std::uint32_t>(graph_.text_.size() - first)};
    }

    [[nodiscard]] std::uint32_t offsetOf(const std::uint8_t* at) const noexcept {
        return static_cast<std::uint32_t>(at - begin_);
    }

    // The length comes first, seven bits per byte with the lowest group first, and a set top bit
    // means another byte follows. The bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300.
    std::string_view rawText() {
        const std::uint8_t* at = pos_;
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            const std::uint8_t b = u8();
            // The fifth byte may add only three bits, which keeps the length below 2^31. The test
            // also refuses a continuation bit there, so the loop ends after five bytes at most.
            if (shift == 28 && b > 0x07) failAt(at, "invalid string length");
            length |= std::uint32_t{b & 0x7Fu} << shift;
            if ((b & 0x80) == 0) break;
        }
        need(length);
        const std::string_view raw(reinterpret_cast<const char*>(pos_), length);
        pos_ += length;
        return raw;
    }

    // Caps the values stored for the whole stream. Needed because a run of nulls takes a few bytes
    // yet may stand for millions of elements, which the check against the bytes left cannot catch.
    // Comparing before subtracting keeps the unsigned budget from wrapping.
    void charge(std::size_t values) {
        if (values > valueBudget_) failAt(pos_, "more values than a stream of this size can hold");
        valueBudget_ -= values;
    }

    void readHeader() {
        if (u8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
            failAt(begin_, "no serialization header");
        }
        // The fields have a fixed order: root id, header id, major and minor version. The header
        // id is read only to step over it.
        rootId_ = i32();
        (void)i32();  // header id
        const std::int32_t major = i32();
        const std::int32_t minor = i32();
        if (major != 1 || minor != 0) {
            // Both version numbers are already consumed, so 8 bytes back is where the major one
            // starts.
            failAt(pos_ - 8, "unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
        }
    }

    void readLibrary() {
        const std::uint8_t* at = pos_;
        const std::int32_t id = i32();
        // emplace leaves an existing entry alone and reports false, which is how a second
        // definition of the same id is noticed.
        if (!libraries_.emplace(id, text()).second) failAt(at, "library id " + std::to_string(id) + " defined twice");
    }

    // The caller passes the position of the id, since pos_ has moved past it by the time the
    // lookup can fail.
    const std::string& library(std::int32_t id, const std::uint8_t* at) const {
        const auto found = libraries_.find(id);
        if (found == libraries_.end()) failAt(at, "undefined library id " + std::to_string(id));
        return found->second;
    }

    // Indexes follow the order in which records are added, so an object that registers itself
    // before reading its content comes before its nested records. The id is stamped on the stored
    // copy, whatever the passed record holds.
    RecordIndex addRecord(std::int32_t id, const Record& record, const std::uint8_t* at) {
        const auto index = static_cast<RecordIndex>(graph_.records_.size());
        if (!ids_.insert(id, index)) failAt(at, "object id " + std::to_string(id) + " defined twice");
        graph_.records_.push_back(record);
        graph_.records_.back().id = id;
        return index;
    }

    RecordIndex resolve(std::int32_t id) const {
        const auto index = ids_.find(id);
        if (!index) fail("reference to missing object " + std::to_string(id));
        return *index;
    }

    PrimitiveType primitiveCode() {
        const std::uint8_t code = u8();
        // Refusing other codes here lets primitive() take Decimal for granted once the fixed sizes
        // and Char are ruled out.
        if (!isValuePrimitive(code)) failAt(pos_ - 1, "invalid primitive type " + std::to_string(code));
        return static_cast<PrimitiveType>(code);
    }

    Value primitive(PrimitiveType type) {
        const std::size_t size = primitiveSize(type);
        // Eight-byte values are not decoded: the value keeps only their offset in the stream, so
        // the stream's bytes must stay available for as long as the graph is read.
        if (size == 8) {
            need(8);
            const std::uint32_t offset = offsetOf(pos_);
            pos_ += 8;
            return Value::primitive(type, offset);
        }
        if (size != 0) {
            need(size);
            // Values of up to four bytes are held in the value itself and need no stream later.
            const Value v = Value::primitive(type, narrowPayload(type, pos_));
            pos_ += size;
            return v;
        }
        if (type == PrimitiveType::Char) return Value::primitive(type, readChar());
        // The value holds an index into decimals_, whose entry says where the text lies.
        graph_.decimals_.push_back(pooledText());  // Decimal, as its text
        return Value::primitive(type, static_cast<std::uint32_t>(graph_.decimals_.size() - 1));
    }

    // One UTF-16 unit, stored as its UTF-8 sequence.
    std::uint16_t readChar() {
        const std::uint8_t* at = pos_;
        const std::uint8_t lead = u8();
        if (lead < 0x80) return lead;
        int extra = 0;
        std::uint32_t code = 0;
        // The leads C0 and C1 could only start overlong forms. Four-byte leads are refused further
        // down, as their characters need two UTF-16 units and one char holds a single unit.
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            code = lead & 0x0Fu;
        } else {
            failAt(at, "invalid char");
        }
        // Each following byte adds six bits. E2 82 AC starts as 2, becomes 0x82 and ends as
        // 0x20AC.
        for (int i = 0; i < extra; ++i) {
            const std::uint8_t b = u8();
            if ((b & 0xC0) != 0x80) failAt(at, "invalid char");
            code = code << 6 | (b & 0x3Fu);
        }
        // Refuses three-byte forms of characters that fit in fewer bytes: E0 9F BF decodes to
        // 0x7FF, which is below 0x800.
        if (code < 0x80 || (extra == 2 && code < 0x800)) failAt(at, "invalid char");
        return static_cast<std::uint16_t>(code);
    }

    // The object's id precedes the class name in the record, so it is handed back through the
    // parameter along with the class description.
    ClassInfo readClassInfo(std::int32_t& id) {
        id = i32();
        ClassInfo info;
        info.name = text();
        const std::uint32_t members = memberCount();
        info.memberNames.reserve(members);
        for (std::uint32_t i = 0; i < members; ++i) info.memberNames.push_back(text());
        return info;
    }

    void readMemberTypes(ClassInfo& info) {
        const std::size_t n = info.memberNames.size();
        // One check covers the type codes of all members, which lets the loop read them without
        // going through u8.
        need(n);
        info.memberTypes.resize(n);
        for (MemberType& type : info.memberTypes) {
            const std::uint8_t code = *pos_++;
            if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
                failAt(pos_ - 1, "invalid member type " + std::to_string(code));
            }
            type.binaryType = static_cast<BinaryType>(code);
        }
        // A second pass is needed because the stream lists all the type codes first and only then
        // the extra data, in the same member order.
        for (MemberType& type : info.memberTypes) readTypeInfo(type.binaryType, type);
    }

    // Must consume exactly the bytes that belong to each type, or everything after it is read out
    // of step. String, Object and the object and string array types carry no extra data.
    void readTypeInfo(BinaryType binaryType, MemberType& out) {
        switch (binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: out.primitiveType = primitiveCode(); break;
            case BinaryType::SystemClass: out.className = text(); break;
            case BinaryType::Class:
                out.className = text();
                (void)i32();  // library id; only the record's own library is kept
                break;
            default: break;
        }
    }

    RecordIndex readObject(std::uint8_t type, int depth) {
        // The type byte has already been read by the caller, so the record starts one byte back.
        const std::uint8_t* at = pos_ - 1;
        if (depth > kMaxDepth) failAt(at, "records nested deeper than " + std::to_string(kMaxDepth));
        switch (static_cast<RecordType>(type)) {
            case RecordType::ClassWithId: {
                const std::int32_t id = i32();
                const std::uint8_t* metaAt = pos_;
                const std::int32_t metadataId = i32();
                const auto meta = ids_.find(metadataId);
                // The metadata id is the object id of an earlier class record. Class records are
                // registered before their members are read, so a nested object may also refer to
                // the one that encloses it.
                if (!meta || graph_.records_[*meta].kind != RecordKind::Class) {
                    failAt(metaAt, "class record refers to unknown class metadata " + std::to_string(metadataId));
                }
                // Objects of one class share a single class entry; only the index is passed on.
                return readClassValues(id, graph_.records_[*meta].classIndex, at, depth);
            }
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: {
                const auto recordType = static_cast<RecordType>(type);
                std::int32_t id = 0;
                ClassInfo info = readClassInfo(id);
                // Without types in the record, memberTypes stays empty and readClassValues then
                // expects a full record for each member.
                if (recordType == RecordType::SystemClassWithMembersAndTypes ||
                    recordType == RecordType::ClassWithMembersAndTypes) {
                    readMemberTypes(info);
                }
                if (recordType == RecordType::ClassWithMembers || recordType == RecordType::ClassWithMembersAndTypes) {
                    const std::uint8_t* libraryAt = pos_;
                    info.library = library(i32(), libraryAt);
                }
                // Stored before the members are read, because nested records may append classes of
                // their own and the index would no longer be the last one.
                graph_.classes_.push_back(std::move(info));
                return readClassValues(id, static_cast<std::uint32_t>(graph_.classes_.size() - 1), at, depth);
            }
            case RecordType::BinaryObjectString: {
                const std::int32_t id = i32();
                Record record;
                record.kind = RecordKind::String;
                std::tie(record.first, record.count) = pooledText();
                return addRecord(id, record, at);
            }
            case RecordType::ArraySinglePrimitive: {
                const std::int32_t id = i32();
                const std::uint8_t* lengthAt = pos_;
                const std::int32_t length = i32();
                return readPrimitiveElements(id, primitiveCode(), length, lengthAt, at);
            }
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                const std::int32_t id = i32();
                const std::uint8_t* lengthAt = pos_;
                const std::int32_t length = i32();
                if (length < 0) failAt(lengthAt, "negative array length " + std::to_string(length));
                const RecordKind kind = static_cast<RecordType>(type) == RecordType::ArraySingleString
                                            ? RecordKind::StringArray
                                            : RecordKind::ObjectArray;
                // Object and string arrays have the same layout and share one reader; only the
                // recorded kind differs.
                return readObjectArray(id, kind, static_cast<std::uint32_t>(length), at, depth);
            }
            case RecordType::BinaryArray: return readBinaryArray(at, depth);
            default: failAt(at, "unexpected record type " + std::to_string(type));
        }
    }

    RecordIndex readClassValues(std::int32_t id, std::uint32_t classIndex, const std::uint8_t* at, int depth) {
        Record record;
        record.kind = RecordKind::Class;
        record.classIndex = classIndex;
        const std::size_t members = graph_.classes_[classIndex].memberNames.size();
        // Each member value takes at least one byte, so more members than bytes left cannot be
        // valid. Checked again per object because a class entry may be reused by many short
        // records.
        if (members > left()) failAt(at, "class record has more members than bytes left");
        charge(members);
        record.first = static_cast<std::uint32_t>(graph_.values_.size());
        record.count = static_cast<std::uint32_t>(members);
        // Registers the object before its members, so its index precedes those of nested records
        // and its id is known while they are read.
        const RecordIndex index = addRecord(id, record, at);
        // Claims the whole block up front to keep the members side by side. If an object with two
        // members holds a nested one with three, the outer uses slots 0 and 1 and the inner slots
        // 2 to 4.
        graph_.values_.resize(graph_.values_.size() + members);
        // The member types' own storage stays put while nested records add classes.
        const std::vector<MemberType>& declared = graph_.classes_[classIndex].memberTypes;
        const MemberType* types = declared.empty() ? nullptr : declared.data();
        for (std::size_t i = 0; i < members; ++i) {
            // A member declared as primitive stands in the stream as bare bytes. Others start with
            // a record type byte.
            const Value v = types != nullptr && types[i].binaryType == BinaryType::Primitive
                                ? primitive(types[i].primitiveType)
                                : readValue(depth + 1);
            // The value is read first and the slot looked up afterwards, since reading may grow
            // values_ and move its storage.
            graph_.values_[record.first + i] = v;
        }
        return index;
    }

    // A member value or array element that is a record of its own.
    Value readValue(int depth) {
        for (;;) {
            const std::uint8_t type = u8();
            // Library records may stand in front of a value. They are stored and skipped, and do
            // not count as the member or element.
            if (type == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
                readLibrary();
                continue;
            }
            return valueOf(type, depth);
        }
    }

    Value valueOf(std::uint8_t type, int depth) {
        switch (static_cast<RecordType>(type)) {
            case RecordType::ObjectNull: return Value{};
            // Keeps the raw id for now; build() replaces it with a record index after the last
            // record.
            case RecordType::MemberReference: return Value::reference(i32());
            case RecordType::MemberPrimitiveTyped: return primitive(primitiveCode());
            case RecordType::ObjectNullMultiple:
            // A run covers several elements, which a single member value cannot take. Arrays
            // handle runs before they call this.
            case RecordType::ObjectNullMultiple256: failAt(pos_ - 1, "a run of nulls outside an array");
            default:
                if (!isObjectRecord(type)) failAt(pos_ - 1, "unexpected record type " + std::to_string(type));
                return Value::record(readObject(type, depth));
        }
    }

    // Collects elements in a side list and appends them to values_ in one block at the end,
    // because nested records add values of their own in between. A run of nulls at the end is not
    // stored, so count may be smaller than length: A, two nulls, B and a final run of one null
    // give length 5 and count 4.
    RecordIndex readObjectArray(std::int32_t id, RecordKind kind, std::uint32_t length, const std::uint8_t* at,
                                int depth) {
        Record record;
        record.kind = kind;
        record.length = length;
        const RecordIndex index = addRecord(id, record, at);
        // Picked by depth, so a nested array, always at least one level deeper, cannot overwrite
        // this half-filled list. Clearing keeps the memory for the next array at this depth.
        std::vector<Value>& elements = scratch_[static_cast<std::size_t>(depth)];
        elements.clear();
        std::uint32_t filled = 0;
        std::uint32_t pendingNulls = 0;
        while (filled < length) {
            const std::uint8_t type = u8();
            if (type == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
                readLibrary();
                continue;
            }
            std::uint32_t nulls = 0;
            if (type == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256)) {
                nulls = u8();
            } else if (type == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple)) {
                const std::int32_t n = i32();
                // A negative count becomes 0 and is refused by the check below together with a
                // real 0.
                nulls = n < 0 ? 0 : static_cast<std::uint32_t>(n);
            } else {
                const Value v = valueOf(type, depth + 1);
                // Nulls held back are written, and charged to the budget, only once a later
                // element needs its position to be right.
                if (pendingNulls != 0) {
                    charge(pendingNulls);
                    elements.resize(elements.size() + pendingNulls);
                    pendingNulls = 0;
                }
                charge(1);
                elements.push_back(v);
                ++filled;
                continue;
            }
            // Inside the loop filled is below length, so the subtraction cannot wrap.
            if (nulls == 0 || nulls > length - filled) {
                failAt(pos_ - 1, "a run of " + std::to_string(nulls) + " nulls does not fit the array");
            }
            pendingNulls += nulls;
            filled += nulls;
        }
        // Fetched anew by index, because nested records may have moved the storage of records_
        // since this one was added.
        Record& stored = graph_.records_[index];
        stored.first = static_cast<std::uint32_t>(graph_.values_.size());
        stored.count = static_cast<std::uint32_t>(elements.size());
        graph_.values_.insert(graph_.values_.end(), elements.begin(), elements.end());
        return index;
    }

    RecordIndex readBinaryArray(const std::uint8_t* at, int depth) {
        const std::int32_t id = i32();
        const std::uint8_t shapeCode = u8();
        if (shapeCode > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
            failAt(pos_ - 1, "invalid array shape " + std::to_string(shapeCode));
        }
        const auto shape = static_cast<BinaryArrayType>(shapeCode);
        const std::int32_t rank = i32();
        // With the rank fixed at 1 there is exactly one length and at most one lower bound to read
        // below.
        if (rank != 1) failAt(at, "arrays of rank " + std::to_string(rank) + " are not supported");
        const std::uint8_t* lengthAt = pos_;
        const std::int32_t length = i32();
        if (length < 0) failAt(lengthAt, "negative array length " + std::to_string(length));
        // Only these three shapes carry a lower bound; reading it for the others would swallow the
        // element type.
        if (shape == BinaryArrayType::SingleOffset || shape == BinaryArrayType::JaggedOffset ||
            shape == BinaryArrayType::RectangularOffset) {
            const std::int32_t lowerBound = i32();
            if (lowerBound != 0) failAt(pos_ - 4, "arrays with a lower bound other than 0 are not supported");
        }
        const std::uint8_t elementCode = u8();
        if (elementCode > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            failAt(pos_ - 1, "invalid element type " + std::to_string(elementCode));
        }
        const auto elementType = static_cast<BinaryType>(elementCode);
        MemberType typeInfo;
        // Runs for each element type, even where the details are not used, to move past them to
        // the first element.
        readTypeInfo(elementType, typeInfo);
        if (elementType == BinaryType::Primitive) {
            return readPrimitiveElements(id, typeInfo.primitiveType, length, lengthAt, at);
        }
        // Arrays of arrays and of classes count as object arrays too; their elements are records
        // or references.
        const RecordKind kind = elementType == BinaryType::String ? RecordKind::StringArray : RecordKind::ObjectArray;
        return readObjectArray(id, kind, static_cast<std::uint32_t>(length), at, depth);
    }

    // Elements of a primitive array: fixed-size ones copied whole, the others
    // (Char, Decimal) read one by one.
    RecordIndex readPrimitiveElements(std::int32_t id, PrimitiveType element, std::int32_t length,
                                      const std::uint8_t* lengthAt, const std::uint8_t* at) {
        const std::size_t size = primitiveSize(element);
        if (length < 0) failAt(lengthAt, "negative array length " + std::to_string(length));
        // Dividing avoids the overflow that length times size could cause. Char and Decimal count
        // as one byte each, the least they can take: 1,000 Int64 elements need 8,000 bytes, 1,000
        // chars at least 1,000.
        if (static_cast<std::size_t>(length) > left() / std::max<std::size_t>(size, 1)) {
            failAt(lengthAt, "array length " + std::to_string(length) + " exceeds the " + std::to_string(left()) +
                                 " bytes left");
        }
        Record record;
        record.kind = RecordKind::PrimitiveArray;
        record.elementType = element;
        record.length = static_cast<std::uint32_t>(length);
        // For fixed sizes first is a byte offset in the stream and no values are made. For Char
        // and Decimal first is an index into values_, so a user of the record must look at the
        // element type before using it.
        if (size != 0) {
            record.first = offsetOf(pos_);
            pos_ += record.length * size;
            return addRecord(id, record, at);
        }
        charge(record.length);
        std::vector<Value> elements;
        elements.reserve(record.length);
        for (std::uint32_t i = 0; i < record.length; ++i) elements.push_back(primitive(element));
        record.first = static_cast<std::uint32_t>(graph_.values_.size());
        record.count = record.length;
        graph_.values_.insert(graph_.values_.end(), elements.begin(), elements.end());
        return addRecord(id, record, at);
    }

    bool borrow_;
    const std::uint8_t* begin_;
    // Next byte to read; stays between begin_ and end_ because each advance follows a check of the
    // bytes left.
    const std::uint8_t* pos_;
    const std::uint8_t* end_;
    RecordGraph graph_;
    IdTable ids_;
    std::unordered_map<std::int32_t, std::string> libraries_;
    // Element lists of the object arrays being read, indexed by depth. The outer vector is sized
    // once, so references to its lists stay valid during recursion.
    std::vector<std::vector<Value>> scratch_;
    // Values that may still be stored; charge() lowers it and nothing raises it.
    std::size_t valueBudget_;
    std::int32_t rootId_ = 0;
};

RecordGraph readRecordGraph(std::span<const std::uint8_t> bytes) { return GraphBuilder(bytes, false).build(); }

RecordGraph readBorrowedRecordGraph(std::span<const std::uint8_t> bytes) { return GraphBuilder(bytes, true).build(); }

}  // namespace Platform::Nrbf
