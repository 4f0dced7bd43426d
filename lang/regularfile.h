// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/model/reason.h"

#include <cstddef>
#include <string>

// A file named from outside the program (a language file, a flag), read only
// when it is a regular file. A FIFO would block its reader until some other
// program writes to it, and a device may never end, so anything but a
// regular file is refused before it is read, with the reason.
//
// POSIX calls (Emscripten provides them too) stay in this one class.
class RegularFile
{
public:
    // The name is the system's bytes for it, passed on as they are: UTF-8 on
    // most systems, but a name need not be.
    explicit RegularFile(const std::string &fileName);
    ~RegularFile();
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    bool isOpen() const { return m_descriptor >= 0; }
    // Reads up to `size` bytes; 0 at the end of the file, or after an error.
    std::size_t read(char *buffer, std::size_t size);
    // Why the file could not be opened or read, in the system's words
    // ("No such file or directory") or, for a FIFO or a device, the
    // program's own; empty while all is well.
    const Reason &error() const { return m_error; }

private:
    int m_descriptor = -1;
    Reason m_error;
};
