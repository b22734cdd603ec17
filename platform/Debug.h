#pragma once

#include <exception>
#include <string_view>

namespace Platform {

class Object;

// The engine log of the current engine, reachable from anywhere and any
// thread; lines go to the process console while no engine runs.
class Debug {
public:
    Debug() = delete;

    static void log(std::string_view message, const Object* context = nullptr);
    static void logWarning(std::string_view message, const Object* context = nullptr);
    static void logError(std::string_view message, const Object* context = nullptr);
    static void logException(std::exception_ptr exception, const Object* context = nullptr);
};

}  // namespace Platform
