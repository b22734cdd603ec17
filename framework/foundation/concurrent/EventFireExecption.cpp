#include "framework/foundation/concurrent/EventFireExecption.h"

#include <typeinfo>
#include <utility>

#include "framework/foundation/TypeName.h"

namespace LumEngine::concurrent {

namespace {

std::string textForm(const std::vector<std::exception_ptr>& exceptions) {
    std::string text = "[EventFireExecption: exceptions:\n";
    for (std::size_t i = 0; i < exceptions.size(); ++i) {
        if (i > 0) text += '\n';
        text += exceptionFullText(exceptions[i]);
    }
    text += ']';
    return text;
}

}  // namespace

std::string exceptionFullText(const std::exception_ptr& exception) {
    if (!exception) return "null";
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return LumEngine::detail::demangle(typeid(e).name()) + ": " + e.what();
    } catch (...) {
        return exceptionMessage(exception);
    }
}

EventFireExecption::EventFireExecption(std::vector<std::exception_ptr> exceptions)
    : LumException(textForm(exceptions)), exceptions_(std::move(exceptions)) {}

}  // namespace LumEngine::concurrent
