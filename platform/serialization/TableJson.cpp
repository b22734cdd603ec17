/*
 * Walks a record graph depth-first from one value and appends its JSON text to a single string.
 * value() writes nulls and passes primitives and records on; record() picks the form for a string,
 * array, list, big integer, enumeration or object and calls back into value() for what it holds.
 * Containers are marked by enter() and unmarked once written, which tells a cycle from a shared
 * object. A throw leaves marks and half-written text behind, so both entry points build a fresh
 * renderer for each call.
 */
#include "platform/serialization/TableJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/serialization/BigIntegerParts.h"
#include "platform/serialization/SerializationError.h"
#include "platform/serialization/Utf8.h"

namespace Platform::Nrbf {

namespace {

// What listShape() has checked: items is null with size 0, or refers to an array of at least size
// elements. list() relies on this and does not check it again.
struct ListShape {
    Value items;
    std::uint32_t size = 0;
};

class JsonRenderer {
public:
    // The limit allows 64 times the text size and 1024 per record, plus 16 MiB so that small
    // streams have room. A text size of 1000 with 10 records gives 64 * (1000 + 160) + 16777216 =
    // 16851456.
    explicit JsonRenderer(const RecordGraph& graph)
        : graph_(graph),
          active_(graph.recordCount(), 0),
          limit_(64 * (graph.textSize() + 16 * graph.recordCount()) + (std::size_t{16} << 20)) {}

    std::string out;

    // The list view of a class record, when it is the platform's list.
    std::optional<ListShape> listShape(const Record& record) const {
        // A class of another name, or one lacking either field, is no list and gets nullopt; one
        // that has both with unusable contents throws instead.
        if (record.kind != RecordKind::Class) return std::nullopt;
        if (!graph_.classInfo(record).name.starts_with(kListClassPrefix)) return std::nullopt;
        const auto items = graph_.member(record, "_items");
        const auto size = graph_.member(record, "_size");
        if (!items || !size) return std::nullopt;
        // The sign is tested before the cast below, which would turn -1 into 4294967295.
        if (!size->isPrimitive() || size->primitiveType() != PrimitiveType::Int32 || graph_.primitive<std::int32_t>(*size) < 0) {
            fail("list with an invalid _size");
        }
        const auto count = static_cast<std::uint32_t>(graph_.primitive<std::int32_t>(*size));
        if (items->isNull()) {
            if (count != 0) fail("list of " + std::to_string(count) + " items without an item array");
        } else if (!items->isRecord() || !isArray(graph_.record(items->recordIndex()))) {
            fail("list whose _items is not an array");
        } else if (count > graph_.record(items->recordIndex()).length) {
            // The array may be longer than the list: 4 slots with a _size of 3 pass, and the last
            // slot is not written.
            fail("list size " + std::to_string(count) + " exceeds its array");
        }
        return ListShape{*items, count};
    }

    // Marks the items array itself, apart from the list record that record() has already entered.
    // A list at depth 5 therefore has its array at 6 and its items at 7.
    void list(const ListShape& shape, int depth) {
        out += '[';
        if (!shape.items.isNull()) {
            const RecordIndex index = shape.items.recordIndex();
            enter(index, depth);
            const Record& array = graph_.record(index);
            for (std::uint32_t i = 0; i < shape.size; ++i) {
                if (i != 0) out += ',';
                // Checked before each item, because nulls and primitives do not check the size
                // themselves.
                checkSize();
                value(graph_.element(array, i), depth + 1);
            }
            active_[index] = 0;
        }
        out += ']';
    }

    void value(const Value& v, int depth) {
        switch (v.kind()) {
            case Value::Kind::Null: out += "null"; return;
            case Value::Kind::Primitive: primitive(v); return;
            default: record(v.recordIndex(), depth); return;
        }
    }

private:
    [[noreturn]] static void fail(const std::string& what) { throw SerializationError("binary stream: " + what); }

    static bool isArray(const Record& record) {
        return record.kind != RecordKind::Class && record.kind != RecordKind::String;
    }

    // A shared object is written out at every reference, and a run of nulls
    // costs the stream a few bytes for any length: text that would grow far
    // beyond the stream is refused.
    void checkSize() const {
        if (out.size() > limit_) fail("the JSON view would grow far beyond the size of the stream");
    }

    // Must be paired with resetting active_ to 0. A record met again while marked contains itself;
    // two sibling references to one record pass, since the first has been unmarked by then.
    void enter(RecordIndex index, int depth) {
        checkSize();
        if (depth > kMaxDepth) fail("objects nested deeper than " + std::to_string(kMaxDepth));
        if (active_[index] != 0) fail("cyclic reference to object " + std::to_string(graph_.record(index).id));
        active_[index] = 1;
    }

    void primitive(const Value& v) {
        switch (v.primitiveType()) {
            case PrimitiveType::Boolean: out += graph_.primitive<bool>(v) ? "true" : "false"; return;
            case PrimitiveType::Single: number(roundTripText(graph_.primitive<float>(v))); return;
            case PrimitiveType::Double: number(roundTripText(graph_.primitive<double>(v))); return;
            case PrimitiveType::Char:
                out += '"';
                appendJsonCodePoint(out, graph_.primitive<char16_t>(v));
                out += '"';
                return;
            case PrimitiveType::Decimal: appendJsonString(out, graph_.decimalText(v)); return;
            case PrimitiveType::Byte:
            case PrimitiveType::UInt16:
            case PrimitiveType::UInt32: out += std::to_string(graph_.primitive<std::uint32_t>(v)); return;
            case PrimitiveType::UInt64: out += std::to_string(graph_.primitive<std::uint64_t>(v)); return;
            case PrimitiveType::Int64:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime: out += std::to_string(graph_.primitive<std::int64_t>(v)); return;
            default: out += std::to_string(graph_.primitive<std::int32_t>(v)); return;
        }
    }

    // JSON has no form for the non-finite values: they go as strings.
    void number(const std::string& text) {
        // The last letters of "NaN" and "Infinity", with or without a minus; a finite numeral ends
        // in neither. back() needs a text that is not empty.
        if (text.back() == 'N' || text.back() == 'y') {
            appendJsonString(out, text);
        } else {
            out += text;
        }
    }

    void record(RecordIndex index, int depth) {
        const Record& rec = graph_.record(index);
        if (rec.kind == RecordKind::String) {
            checkSize();
            appendJsonString(out, graph_.text(rec));
            return;
        }
        if (isArray(rec)) {
            enter(index, depth);
            out += '[';
            for (std::uint32_t i = 0; i < rec.length; ++i) {
                if (i != 0) out += ',';
                checkSize();
                value(graph_.element(rec, i), depth + 1);
            }
            out += ']';
            active_[index] = 0;
            return;
        }
        if (const auto shape = listShape(rec)) {
            enter(index, depth);
            list(*shape, depth + 1);
            active_[index] = 0;
            return;
        }
        const ClassInfo& info = graph_.classInfo(rec);
        const std::span<const Value> members = graph_.members(rec);
        // Written straight from its two fields without going through value(), so it is not
        // entered.
        if (info.name == kBigIntegerClass) {
            bigInteger(rec);
            return;
        }
        enter(index, depth);
        // A lone value__ of 3 is written as 3, not as an object. The depth still rises, because
        // that member could itself be a record.
        if (info.memberNames.size() == 1 && info.memberNames.front() == "value__") {
            value(members.front(), depth + 1);
        } else {
            out += '{';
            for (std::size_t i = 0; i < members.size(); ++i) {
                if (i != 0) out += ',';
                appendJsonString(out, info.memberNames[i]);
                out += ':';
                value(members[i], depth + 1);
            }
            out += '}';
        }
        active_[index] = 0;
    }

    void bigInteger(const Record& rec) {
        const auto sign = graph_.member(rec, "_sign");
        const auto bits = graph_.member(rec, "_bits");
        if (!sign || !bits || !sign->isPrimitive() || sign->primitiveType() != PrimitiveType::Int32) {
            fail("malformed System.Numerics.BigInteger");
        }
        mpz_class number;
        // Without _bits the value is _sign itself, so a _sign of 42 gives "42". Otherwise _bits
        // holds the magnitude in 32-bit words and _sign says whether it is negative.
        if (bits->isNull()) {
            number = bigIntegerFromSign(graph_.primitive<std::int32_t>(*sign));
        } else {
            const Record* words = bits->isRecord() ? &graph_.record(bits->recordIndex()) : nullptr;
            if (words == nullptr || words->kind != RecordKind::PrimitiveArray ||
                words->elementType != PrimitiveType::UInt32) {
                fail("malformed System.Numerics.BigInteger");
            }
            number = bigIntegerFromBits(graph_.primitive<std::int32_t>(*sign), graph_.primitiveData(*words));
        }
        out += '"';
        out += number.get_str();
        out += '"';
    }

    const RecordGraph& graph_;
    // One flag per record, indexed by RecordIndex: 1 while that record is on the path being
    // written.
    std::vector<std::uint8_t> active_;
    std::size_t limit_;
};

}  // namespace

std::string tableJson(const RecordGraph& graph) {
    JsonRenderer renderer(graph);
    // A malformed root list throws here rather than giving "null". The shape serves only as a
    // test; record() works it out again.
    if (!renderer.listShape(graph.root())) return "null";
    renderer.value(Value::record(graph.rootIndex()), 0);
    return std::move(renderer.out);
}

std::string valueJson(const RecordGraph& graph, const Value& value) {
    JsonRenderer renderer(graph);
    renderer.value(value, 0);
    return std::move(renderer.out);
}

}  // namespace Platform::Nrbf
