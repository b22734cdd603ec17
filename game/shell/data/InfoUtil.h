#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "framework/foundation/LumException.h"
#include "framework/host/json/JsonTraits.h"

namespace Brask::Quarvel {

// Reads the reward commands stored in table cells: Name(first,second,...).
class InfoUtil {
public:
    InfoUtil() = delete;

    // The command's name and, in `arguments`, its top-level arguments in
    // order, after every blank is removed: Name(f(x,y),z) gives Name with
    // f(x,y) and z; text after the closing parenthesis is ignored; Name()
    // gives one empty argument; a command without "(" gives no name and no
    // arguments.
    [[nodiscard]] static std::optional<std::string> parseCommand(std::string_view command,
                                                                 std::vector<std::string>& arguments);

    // A command argument read as a whole decimal number filling the text;
    // none for anything else (blank, signs only, trailing text, too large).
    [[nodiscard]] static std::optional<std::int32_t> parseWholeNumber(std::string_view text);

    // The same, with the name read as a member of E in any case. Throws
    // ArgumentNullException for a command without a name and
    // InvalidArgumentException for a name that is no member of E.
    template <LumEngine::ReflectedEnum E>
    [[nodiscard]] static E parseCommand(std::string_view command, std::vector<std::string>& arguments) {
        const std::optional<std::string> name = parseCommand(command, arguments);
        if (!name) throw LumEngine::ArgumentNullException("The command has no name: " + std::string(command));
        if (const std::optional<E> member = Serialization::enumByName<E>(*name)) return *member;
        throw LumEngine::InvalidArgumentException("Requested value '" + *name + "' was not found.");
    }
};

}  // namespace Brask::Quarvel
