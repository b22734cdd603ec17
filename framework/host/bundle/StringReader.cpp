/*
 * Walks one owned text forward by a byte position that readLine moves and peek leaves alone.
 */
#include "framework/host/bundle/StringReader.h"

#include <utility>

#include "platform/serialization/Utf8.h"

namespace LumHost::loader {

StringReader::StringReader(std::string text) : text_(Platform::Nrbf::replaceInvalidUtf8(text)) {}

std::int32_t StringReader::peek() const noexcept {
    if (pos_ >= text_.size()) return -1;
    std::size_t at = pos_;
    return static_cast<std::int32_t>(Platform::Nrbf::nextCodePoint(text_, at));
}

std::optional<std::string> StringReader::readLine() {
    if (pos_ >= text_.size()) return std::nullopt;
    const std::size_t end = text_.find_first_of("\r\n", pos_);
    std::string line = text_.substr(pos_, end == std::string::npos ? std::string::npos : end - pos_);
    // A line end that closes the text adds no empty line: "a\n" yields "a", then nothing.
    pos_ = end == std::string::npos ? text_.size() : end + 1;
    // Takes "\r\n" as one end; otherwise it would yield an extra empty line and count twice.
    if (end != std::string::npos && text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    ++lines_;
    return line;
}

}  // namespace LumHost::loader
