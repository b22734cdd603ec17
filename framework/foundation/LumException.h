#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace LumEngine {

// The base of every failure the framework and the game raise. Carries the
// message text the caller sees; kinds below mirror the platform's kinds.
class LumException : public std::exception {
public:
    explicit LumException(std::string message) : message_(std::move(message)) {}

    [[nodiscard]] const char* what() const noexcept override { return message_.c_str(); }
    [[nodiscard]] const std::string& message() const noexcept { return message_; }

private:
    std::string message_;
};

// A bad argument (the platform's ArgumentException).
class InvalidArgumentException : public LumException {
public:
    using LumException::LumException;
};

// An argument outside its allowed range.
class ArgumentOutOfRangeException : public InvalidArgumentException {
public:
    using InvalidArgumentException::InvalidArgumentException;
};

// An absent argument that must be present.
class ArgumentNullException : public InvalidArgumentException {
public:
    using InvalidArgumentException::InvalidArgumentException;
};

// An index outside a sequence.
class IndexOutOfRangeException : public LumException {
public:
    using LumException::LumException;
};

// A key absent from a map.
class KeyNotFoundException : public LumException {
public:
    using LumException::LumException;
};

// A call the object's state does not allow.
class InvalidOperationException : public LumException {
public:
    using LumException::LumException;
};

// A value read as a type it does not hold.
class InvalidCastException : public LumException {
public:
    using LumException::LumException;
};

// An operation the object never supports.
class NotSupportedException : public LumException {
public:
    using LumException::LumException;
};

// An operation left unimplemented.
class NotImplementedException : public LumException {
public:
    using LumException::LumException;
};

// An arithmetic failure.
class ArithmeticException : public LumException {
public:
    using LumException::LumException;
};


// The message of any captured exception: a LumException's or std::exception's
// text, or a fixed text for anything else that was thrown.
[[nodiscard]] std::string exceptionMessage(const std::exception_ptr& e);

// Captures a freshly built exception (keeps its dynamic type).
template <class E>
[[nodiscard]] std::exception_ptr makeException(E e) {
    return std::make_exception_ptr(std::move(e));
}

}  // namespace LumEngine
