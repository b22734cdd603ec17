#pragma once

#include <exception>
#include <string_view>
#include <utility>

#include "framework/foundation/LogValue.h"
#include "framework/foundation/concurrent/Procedure.h"

namespace LumEngine {

// The framework's one logging path: four replaceable sinks, each call handed
// to its sink at once on the calling thread. No prefix, time stamp or filter.
// Until `setLoggers`, every sink writes a line to standard output (the
// exception sink writes the exception's message only).
class LogUtil {
public:
    using Sink = concurrent::Procedure<const LogValue&>;
    using ExceptionSink = concurrent::Procedure<std::exception_ptr>;

    LogUtil() = delete;

    // Replaces all four sinks at once. Throws ArgumentNullException when any is
    // empty (an empty sink would make every later log call fail).
    static void setLoggers(Sink logger, Sink warningLogger, Sink errorLogger, ExceptionSink exceptionLogger);

    static void log(const LogValue& value);
    static void logWarning(const LogValue& value);
    static void logError(const LogValue& value);
    static void logLine(std::string_view text);
    static void logException(std::exception_ptr exception);
    template <class E>
        requires std::is_base_of_v<std::exception, E>
    static void logException(E exception) {
        logException(std::make_exception_ptr(std::move(exception)));
    }

    // Puts the console sinks back (tests start from the defaults).
    static void resetToDefaults();
};

}  // namespace LumEngine
