#pragma once

#include <string_view>

namespace LumEngine::observable {

// The separator of dotted property keys: the key "enable" of a model mounted
// under "cancel" reads "cancel.enable".
struct LumNamespace {
    static constexpr std::string_view SEPERATOR = ".";
};

}  // namespace LumEngine::observable
