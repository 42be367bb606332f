#pragma once
// Errors of reading, writing and using pictures.
#include "core/Exceptions.h"

// A picture file that cannot be read: unknown kind, malformed or truncated data.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

// An operation that the graphic cannot perform in its present state.
class EInvalidGraphicOperation : public Exception {
public:
    using Exception::Exception;
};

// A file that cannot be opened, read, created or written.
class EFileError : public Exception {
public:
    using Exception::Exception;
};
