#pragma once

#include <exception>
#include <string>
#include <vector>

#include "framework/foundation/LumException.h"

namespace LumEngine::concurrent {

// The full text of a captured exception: its dynamic type and its message.
[[nodiscard]] std::string exceptionFullText(const std::exception_ptr& exception);

// The exceptions of two or more listeners of one fire, in the order in which
// they were thrown. Its text is "[EventFireExecption: exceptions:\n...]" with
// the full text of each exception on its own line.
class EventFireExecption : public LumException {
public:
    explicit EventFireExecption(std::vector<std::exception_ptr> exceptions);

    [[nodiscard]] const std::vector<std::exception_ptr>& exceptions() const noexcept { return exceptions_; }
    [[nodiscard]] const std::string& toString() const noexcept { return message(); }

private:
    std::vector<std::exception_ptr> exceptions_;
};

}  // namespace LumEngine::concurrent
