/*
 * Routes messages, warnings, errors and exceptions to the current engine's log, or straight to the
 * console when there is no engine. On the console route the process filter is applied here, and
 * the context object is left out of the line.
 */
#include "platform/Debug.h"

#include <string>

#include "platform/Console.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/ProcessLogFilter.h"

namespace Platform {

void Debug::log(std::string_view message, const Object* context) {
    if (Engine* engine = Engine::tryCurrent()) {
        engine->log().log(message, context);
    } else if (processFilterLogType() <= LogType::Log) {
        // Reached only if the filter does not compare greater than this message's type; otherwise
        // the line is dropped.
        Console::writeLine(message);
    }
}

void Debug::logWarning(std::string_view message, const Object* context) {
    if (Engine* engine = Engine::tryCurrent()) {
        engine->log().logWarning(message, context);
    } else if (processFilterLogType() <= LogType::Warning) {
        Console::writeLine(message);
    }
}

void Debug::logError(std::string_view message, const Object* context) {
    if (Engine* engine = Engine::tryCurrent()) {
        engine->log().logError(message, context);
    } else if (processFilterLogType() <= LogType::Error) {
        Console::writeLine(message);
    }
}

void Debug::logException(std::exception_ptr exception, const Object* context) {
    if (Engine* engine = Engine::tryCurrent()) {
        engine->log().logException(std::move(exception), context);
    } else if (processFilterLogType() <= LogType::Exception) {
        // The console takes plain text, so the exception is turned into a string first; the
        // engine's log receives the exception itself.
        Console::writeLine(exceptionText(exception));
    }
}

}  // namespace Platform
