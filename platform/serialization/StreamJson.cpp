/*
 * Renders a record graph as JSON by walking it twice from the root with the same code. The first
 * walk counts how often each class instance is reached, and its text is thrown away; the second
 * writes the result, giving shared instances an id and their later visits a reference. The methods
 * for values, records and containers call one another, handing down the declared type of each slot
 * and the depth. enter and leave bracket a container, and enter fails on a cycle, too deep a
 * nesting or too long an output.
 */
#include "platform/serialization/StreamJson.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Decimal.h"
#include "platform/serialization/BigIntegerParts.h"
#include "platform/serialization/JsonText.h"
#include "platform/serialization/NrbfTypes.h"
#include "platform/serialization/SerializationError.h"
#include "platform/serialization/SystemRecords.h"

namespace Platform::Nrbf {

namespace {

// What a slot declares: a primitive, a string, or a class by name; Object
// (the root, untyped members) declares nothing.
struct Declared {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitiveType = PrimitiveType::Null;
    // Points into the graph's class layouts, so it is valid only while the graph lives.
    std::string_view className;
};

Declared declaredOf(const MemberType& type) { return {type.binaryType, type.primitiveType, type.className}; }

// The declared element type of an array declared as `array`.
Declared elementOf(const Declared& array) {
    switch (array.binaryType) {
        case BinaryType::PrimitiveArray: return {BinaryType::Primitive, array.primitiveType, {}};
        case BinaryType::StringArray: return {BinaryType::String, PrimitiveType::Null, {}};
        case BinaryType::SystemClass:
        case BinaryType::Class:
            // One pair of brackets comes off per level: "Game.Item[][]" gives "Game.Item[]", then
            // "Game.Item". A class name without that ending declares nothing for its elements.
            if (array.className.ends_with("[]")) {
                return {array.binaryType, PrimitiveType::Null, array.className.substr(0, array.className.size() - 2)};
            }
            return {};
        default: return {};
    }
}

class Renderer {
public:
    // Strings and arrays are written in full wherever they are reached, so nested sharing can
    // multiply the output; limit_ bounds that. With 1000 bytes of text and 100 records it is 64 *
    // (1000 + 1600) + 16 MiB, or 16943616 bytes.
    explicit Renderer(const RecordGraph& graph)
        : graph_(graph),
          active_(graph.recordCount(), 0),
          reached_(graph.recordCount(), 0),
          jsonIds_(graph.recordCount(), 0),
          limit_(64 * (graph.textSize() + 16 * graph.recordCount()) + (std::size_t{16} << 20)) {}

    std::string render() {
        // The first pass counts how often each instance is reached, so the
        // second knows which ones carry "$id".
        counting_ = true;
        value(Value::record(graph_.rootIndex()), Declared{}, 0);
        counting_ = false;
        // From here reached_ starts again at zero and tells first visits from later ones, while
        // sharedCounts_ keeps the totals of the first walk.
        sharedCounts_ = reached_;
        std::fill(active_.begin(), active_.end(), 0);
        std::fill(reached_.begin(), reached_.end(), 0);
        out_.clear();
        value(Value::record(graph_.rootIndex()), Declared{}, 0);
        return std::move(out_);
    }

private:
    [[noreturn]] static void fail(const std::string& what) { throw SerializationError("binary stream: " + what); }

    void checkSize() const {
        if (out_.size() > limit_) fail("the JSON view would grow far beyond the size of the stream");
    }

    void enter(RecordIndex index, int depth) {
        checkSize();
        if (depth > kMaxDepth) fail("objects nested deeper than " + std::to_string(kMaxDepth));
        // active_ marks only the records open on the current path, so a record reached twice side
        // by side passes and one reached from within itself fails.
        if (active_[index] != 0) fail("cyclic reference to object " + std::to_string(graph_.record(index).id));
        active_[index] = 1;
    }

    void leave(RecordIndex index) { active_[index] = 0; }

    void value(const Value& v, const Declared& declared, int depth) {
        switch (v.kind()) {
            case Value::Kind::Null: out_ += "null"; return;
            case Value::Kind::Primitive: primitive(v); return;
            default: record(v.recordIndex(), declared, depth); return;
        }
    }

    // Nothing is escaped here: callers pass numbers and a Guid's text, which need none.
    void quoted(const std::string& text) {
        out_ += '"';
        out_ += text;
        out_ += '"';
    }

    void dateTime(std::uint64_t data) {
        out_ += "{\"ticks\":";
        quoted(std::to_string(data & kDateTimeTicksMask));
        out_ += ",\"kind\":\"";
        out_ += dateTimeKindName(data);
        out_ += "\"}";
    }

    void timeSpan(std::int64_t ticks) {
        out_ += "{\"ticks\":";
        quoted(std::to_string(ticks));
        out_ += '}';
    }

    void primitive(const Value& v) {
        switch (v.primitiveType()) {
            case PrimitiveType::Boolean: out_ += graph_.primitive<bool>(v) ? "true" : "false"; return;
            case PrimitiveType::Single: number(shortestText(graph_.primitive<float>(v))); return;
            case PrimitiveType::Double: number(shortestText(graph_.primitive<double>(v))); return;
            case PrimitiveType::Char:
                out_ += '"';
                appendJsonCodePoint(out_, graph_.primitive<char16_t>(v));
                out_ += '"';
                return;
            case PrimitiveType::Decimal: appendJsonString(out_, graph_.decimalText(v)); return;
            case PrimitiveType::Byte:
            case PrimitiveType::UInt16:
            case PrimitiveType::UInt32: out_ += std::to_string(graph_.primitive<std::uint32_t>(v)); return;
            // Quoted because a JSON reader that keeps numbers as doubles is exact only up to 2^53.
            case PrimitiveType::UInt64: quoted(std::to_string(graph_.primitive<std::uint64_t>(v))); return;
            case PrimitiveType::Int64: quoted(std::to_string(graph_.primitive<std::int64_t>(v))); return;
            case PrimitiveType::TimeSpan: timeSpan(graph_.primitive<std::int64_t>(v)); return;
            case PrimitiveType::DateTime: dateTime(graph_.primitive<std::uint64_t>(v)); return;
            // SByte and Int16 payloads are sign-extended, so a stored byte 0xFF of type SByte
            // comes out as -1. The unsigned types above are read as uint32_t instead, which keeps
            // 4294967295 from turning negative.
            default: out_ += std::to_string(graph_.primitive<std::int32_t>(v)); return;
        }
    }

    // JSON has no form for the non-finite values: they go as strings.
    void number(const std::string& text) {
        if (text.back() == 'N' || text.back() == 'y') {
            appendJsonString(out_, text);
        } else {
            out_ += text;
        }
    }

    void record(RecordIndex index, const Declared& declared, int depth) {
        const Record& rec = graph_.record(index);
        switch (rec.kind) {
            case RecordKind::String:
                checkSize();
                appendJsonString(out_, graph_.text(rec));
                return;
            case RecordKind::Class: break;
            // Passes length, not count, so that a trailing run of nulls is written too; element
            // yields null for it.
            default: array(index, rec, elementOf(declared), rec.length, depth); return;
        }
        const ClassInfo& info = graph_.classInfo(rec);
        const SystemRecord kind = systemRecordOf(info.name);
        switch (kind) {
            case SystemRecord::List: list(index, rec, depth); return;
            case SystemRecord::Dictionary: dictionary(index, rec, depth); return;
            case SystemRecord::None: break;
            default: systemValue(rec, kind); return;
        }
        if (info.memberNames.size() == 1 && info.memberNames.front() == "value__") {
            value(graph_.members(rec).front(), Declared{}, depth + 1);
            return;
        }
        object(index, rec, declared, depth);
    }

    void array(RecordIndex index, const Record& rec, const Declared& element, std::uint32_t count, int depth) {
        enter(index, depth);
        out_ += '[';
        for (std::uint32_t i = 0; i < count; ++i) {
            if (i != 0) out_ += ',';
            checkSize();
            value(graph_.element(rec, i), element, depth + 1);
        }
        out_ += ']';
        leave(index);
    }

    void list(RecordIndex index, const Record& rec, int depth) {
        const ListMembers shape = listMembers(graph_, rec);
        enter(index, depth);
        if (shape.items.isNull()) {
            out_ += "[]";
        } else {
            const RecordIndex items = shape.items.recordIndex();
            // The item array is rendered directly instead of through value, so that _size sets the
            // count: an array of length 4 with a _size of 3 gives three elements, without the
            // unused slot. It is entered as a record of its own, one level down.
            array(items, graph_.record(items), elementOf(shape.declaredItems != nullptr ? declaredOf(*shape.declaredItems) : Declared{}), shape.size, depth + 1);
        }
        leave(index);
    }

    void dictionary(RecordIndex index, const Record& rec, int depth) {
        const DictionaryMembers shape = dictionaryMembers(graph_, rec);
        enter(index, depth);
        out_ += '[';
        for (std::uint32_t i = 0; i < shape.pairCount; ++i) {
            if (i != 0) out_ += ',';
            checkSize();
            const KeyValue pair = keyValueAt(graph_, shape, i);
            out_ += '[';
            // Two levels down, as each pair is an array inside the outer one.
            value(pair.key, pair.declaredKey != nullptr ? declaredOf(*pair.declaredKey) : Declared{}, depth + 2);
            out_ += ',';
            value(pair.value, pair.declaredValue != nullptr ? declaredOf(*pair.declaredValue) : Declared{}, depth + 2);
            out_ += ']';
        }
        out_ += ']';
        leave(index);
    }

    void systemValue(const Record& rec, SystemRecord kind) {
        switch (kind) {
            case SystemRecord::BigInteger: quoted(bigIntegerOf(graph_, rec).get_str()); return;
            case SystemRecord::DateTime: dateTime(dateTimeDataOf(graph_, rec)); return;
            case SystemRecord::TimeSpan: timeSpan(timeSpanTicksOf(graph_, rec)); return;
            case SystemRecord::Guid: quoted(guidOf(graph_, rec).toString()); return;
            case SystemRecord::Decimal: quoted(decimalOf(graph_, rec).toString()); return;
            default: value(boxedValueOf(graph_, rec), Declared{}, 0); return;
        }
    }

    void object(RecordIndex index, const Record& rec, const Declared& declared, int depth) {
        // Records with a positive id are tracked; others are written in full wherever they occur
        // and never become a "$ref".
        const bool instance = rec.id > 0;
        if (instance && reached_[index]++ != 0) {
            // Writing nothing leaves a gap in the text, which does no harm: this walk's text is
            // discarded, and the id is not known yet.
            if (counting_) return;
            out_ += "{\"$ref\":" + std::to_string(jsonIds_[index]) + "}";
            return;
        }
        const ClassInfo& info = graph_.classInfo(rec);
        // Comes after the check above, so a tracked instance that leads back to itself becomes a
        // "$ref" instead of failing as a cycle.
        enter(index, depth);
        out_ += '{';
        bool first = true;
        const auto separate = [&] {
            if (!first) out_ += ',';
            first = false;
        };
        // The root and untyped slots declare no class name, so an object there names its class;
        // one in a slot of the same simple name does not.
        if (declared.className.empty() || simpleTypeName(declared.className) != simpleTypeName(info.name)) {
            separate();
            out_ += "\"$class\":";
            appendJsonString(out_, info.name);
        }
        if (instance && !counting_ && sharedCounts_[index] > 1) {
            separate();
            // The id must be stored before the members are rendered, since one of them may lead
            // back here and read it.
            jsonIds_[index] = ++lastJsonId_;
            out_ += "\"$id\":" + std::to_string(lastJsonId_);
        }
        const std::span<const Value> members = graph_.members(rec);
        for (std::size_t i = 0; i < members.size(); ++i) {
            separate();
            appendJsonString(out_, info.memberNames[i]);
            out_ += ':';
            value(members[i], info.memberTypes.empty() ? Declared{} : declaredOf(info.memberTypes[i]), depth + 1);
        }
        out_ += '}';
        leave(index);
    }

    const RecordGraph& graph_;
    // Indexed by record, as are the three vectors below; 1 while the record is being rendered.
    std::vector<std::uint8_t> active_;
    // Visits in the current walk, counted for class instances with a positive id.
    std::vector<std::uint32_t> reached_;
    // The "$id" given in the second walk, from 1 up; 0 while an instance has none.
    std::vector<std::uint32_t> jsonIds_;
    std::vector<std::uint32_t> sharedCounts_;
    std::size_t limit_;
    std::string out_;
    bool counting_ = false;
    std::uint32_t lastJsonId_ = 0;
};

}  // namespace

std::string streamJson(const RecordGraph& graph) { return Renderer(graph).render(); }

}  // namespace Platform::Nrbf
