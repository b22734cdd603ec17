/*
 * Turns manifest text into an AssetManifest with a small state machine over a StringReader. parse
 * takes a line, switches state_ when the line opens with a letter, and passes it to handle. For
 * some sections handle reads further lines from the same reader, so the position in the text is
 * shared and each helper must leave the line that opens the next section unread. state_ carries
 * over from line to line. Malformed input ends in fail, whose exception gives up the half-filled
 * manifest.
 */
#include "framework/host/bundle/AssetManifestParser.h"

#include <charconv>
#include <limits>
#include <locale.h>
#include <optional>
#include <type_traits>
#include <wctype.h>

#include "framework/foundation/LumException.h"
#include "platform/serialization/Utf8.h"

namespace LumHost::loader {

namespace {

// Letters beyond ASCII are told by the C library's Unicode classification.
class UnicodeLetters {
public:
    // newlocale returns null when the system lacks this locale; isLetter then accepts ASCII
    // letters only.
    UnicodeLetters() : locale_(newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr))) {}
    // The object owns its locale_t, so a copy would free the same handle twice.
    UnicodeLetters(const UnicodeLetters&) = delete;
    UnicodeLetters& operator=(const UnicodeLetters&) = delete;
    ~UnicodeLetters() {
        if (locale_) freelocale(locale_);
    }

    [[nodiscard]] bool isLetter(std::int32_t c) const noexcept {
        // Covers the -1 that StringReader::peek gives at the end of the text.
        if (c < 0) return false;
        if (c < 0x80) return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        return locale_ && iswalpha_l(static_cast<wint_t>(c), locale_) != 0;
    }

private:
    locale_t locale_;
};

[[nodiscard]] bool isLetter(std::int32_t c) noexcept {
    static const UnicodeLetters letters;
    return letters.isLetter(c);
}

[[nodiscard]] bool startsWithLetter(std::string_view line) noexcept {
    if (line.empty()) return false;
    std::size_t at = 0;  // the reader hands out well-formed UTF-8 only
    return isLetter(static_cast<std::int32_t>(Platform::Nrbf::nextCodePoint(line, at)));
}

[[nodiscard]] bool isBlank(char c) noexcept { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

[[nodiscard]] std::string_view trim(std::string_view text) noexcept {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The second piece of the line split at ": ".
[[nodiscard]] std::optional<std::string_view> valueOf(std::string_view line) noexcept {
    const auto at = line.find(": ");
    if (at == std::string_view::npos) return std::nullopt;
    const auto rest = line.substr(at + 2);
    // Without a second ": " the whole rest is kept; "a: b: c" gives "b". The result points into
    // line, which must outlive it.
    return rest.substr(0, rest.find(": "));
}

// A decimal number as the platform reads one: blanks around it, an optional
// sign, digits only, in range of the type.
template <class T>
[[nodiscard]] std::optional<T> parseDecimal(std::string_view text) noexcept {
    text = trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // from_chars takes no sign for an unsigned type, so "+-5" fails here, as do "12x" and a
    // magnitude beyond 64 bits.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (negative) {
        // A signed type reaches one further below zero than above: for std::int32_t the limit is
        // 2147483647 + 1, so "-2147483648" passes and "-2147483649" does not. An unsigned type
        // accepts "-0" but no other negative number.
        const auto limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max()) +
                           (std::is_signed_v<T> ? 1U : 0U);
        if (magnitude > (std::is_signed_v<T> ? limit : 0U)) return std::nullopt;
        return static_cast<T>(0 - static_cast<std::int64_t>(magnitude));
    }
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
    return static_cast<T>(magnitude);
}

[[nodiscard]] std::string_view fileNameOf(std::string_view path) noexcept {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

[[nodiscard]] std::string_view withoutExtension(std::string_view fileName) noexcept {
    // Cuts at the last dot: "a.b.prefab" gives "a.b", and ".x" gives an empty name.
    const auto dot = fileName.rfind('.');
    return dot == std::string_view::npos ? fileName : fileName.substr(0, dot);
}

}  // namespace

AssetManifest AssetManifestParser::parse() {
    AssetManifest manifest;
    while (reader_.peek() != -1) {
        const std::string line = *reader_.readLine();
        if (line.empty()) fail("an empty line");
        if (startsWithLetter(line)) {
            // Without a ':' the whole line is the key.
            const std::string_view key = std::string_view(line).substr(0, line.find(':'));
            const auto section = LumEngine::enumParse<ManifestParserState>(key);
            if (!section) fail("the unknown section \"" + std::string(key) + "\"");
            state_ = *section;
        }
        // A line that opens no section is handled under the last one opened, or under the initial
        // ManifestFileVersion before any was.
        handle(line, manifest);
    }
    return manifest;
}

void AssetManifestParser::handle(const std::string& line, AssetManifest& manifest) {
    switch (state_) {
        case ManifestParserState::ManifestFileVersion:
            manifest.manifestFileVersion = readNumber<std::int32_t>(line, "a ManifestFileVersion that is no 32-bit integer");
            return;
        case ManifestParserState::CRC:
            manifest.crc = readNumber<std::uint32_t>(line, "a CRC that is no unsigned 32-bit integer");
            return;
        case ManifestParserState::Hashes:
            readHashes(manifest);
            return;
        case ManifestParserState::HashAppended:
        case ManifestParserState::ClassTypes:
            return;
        case ManifestParserState::Assets:
            readItems([&manifest](std::string_view item) {
                // Both lists grow together, so one index names one asset:
                // "Assets/Resources/UI/Root.prefab" adds that path and the name "Root".
                manifest.assetPaths.emplace_back(item);
                manifest.assetNames.emplace_back(withoutExtension(fileNameOf(item)));
            });
            return;
        case ManifestParserState::Dependencies:
            readItems([&manifest](std::string_view item) { manifest.dependencies.emplace_back(fileNameOf(item)); });
            return;
    }
    fail("an unknown parser state");
}

// Starts after the header line is consumed and needs at least one more line. At the end of the
// text peek gives -1, which is no letter, so the loop goes round again and readHashLine throws: a
// line opening another section has to close the block.
void AssetManifestParser::readHashes(AssetManifest& manifest) {
    do {
        // Copied because trim returns a view into the temporary string, which dies with this
        // statement.
        const std::string entry(trim(readHashLine()));
        std::string* target = nullptr;
        if (entry.starts_with("AssetFileHash")) {
            target = &manifest.assetFileHash;
        } else if (entry.starts_with("TypeTreeHash")) {
            target = &manifest.typeTreeHash;
        }
        // In a do-while, continue jumps to the condition, so an unrelated line is skipped and the
        // check for the next section still runs.
        if (!target) continue;
        (void)readHashLine();
        const std::string valueLine(trim(readHashLine()));
        const auto value = valueOf(valueLine);
        if (!value) fail("a hash line without \": \"");
        *target = std::string(*value);
    } while (!isLetter(reader_.peek()));
}

std::string AssetManifestParser::readHashLine() {
    auto line = reader_.readLine();
    if (!line) fail("the end of the text inside the Hashes block");
    return std::move(*line);
}

template <class T>
T AssetManifestParser::readNumber(const std::string& line, std::string_view notANumber) const {
    const auto value = valueOf(line);
    if (!value) fail("a value line without \": \"");
    const auto number = parseDecimal<T>(*value);
    if (!number) fail(notANumber);
    return *number;
}

template <class Add>
void AssetManifestParser::readItems(Add add) {
    // Peeking leaves the first line that is no item for parse to read.
    while (reader_.peek() == '-') {
        const std::string line = *reader_.readLine();
        // A line of dashes and spaces alone adds an empty item. The view dies with line, so add
        // must copy what it keeps.
        const auto start = line.find_first_not_of("- ");
        add(start == std::string::npos ? std::string_view() : std::string_view(line).substr(start));
    }
}

void AssetManifestParser::fail(std::string_view what) const {
    // lineNumber counts lines already read, so this names the line just taken, or the last one
    // when the text ran out.
    throw LumEngine::InvalidArgumentException("Malformed manifest at line " + std::to_string(reader_.lineNumber()) +
                                              ": " + std::string(what));
}

}  // namespace LumHost::loader
