#pragma once
// The error classes of the program. Each carries its message as UTF-8 text;
// the message loop shows exactly that text in the error box.
#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A picture that cannot serve the purpose it is given for.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

// A value that cannot be turned into the form asked for.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Memory could not be had. Raised by our own allocations in place of std::bad_alloc.
class EOutOfMemory : public Exception {
public:
    using Exception::Exception;
};

// An index outside a list.
class EListError : public Exception {
public:
    using Exception::Exception;
};

// A stored description or stream that cannot be read.
class EReadError : public Exception {
public:
    using Exception::Exception;
};
