// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a program, makes every file system look like one without
// unnamed files (FAT, older network file systems): an open with O_TMPFILE
// fails as it does there, so that the named temporary file is tested too.

// The checked inline open() of the system's header would clash with this one.
#undef _FORTIFY_SOURCE

#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>

namespace {

using Open = int (*)(const char *, int, ...);

int openWithoutUnnamedFiles(Open systemOpen, const char *path, int flags, va_list arguments)
{
    if ((flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    // The mode is there only where the file may be made.
    if ((flags & O_CREAT) == 0)
        return systemOpen(path, flags);
    return systemOpen(path, flags, va_arg(arguments, mode_t));
}

} // namespace

extern "C" int open(const char *path, int flags, ...)
{
    static const auto systemOpen = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "open"));
    va_list arguments;
    va_start(arguments, flags);
    const int descriptor = openWithoutUnnamedFiles(systemOpen, path, flags, arguments);
    va_end(arguments);
    return descriptor;
}

extern "C" int open64(const char *path, int flags, ...)
{
    static const auto systemOpen = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "open64"));
    va_list arguments;
    va_start(arguments, flags);
    const int descriptor = openWithoutUnnamedFiles(systemOpen, path, flags, arguments);
    va_end(arguments);
    return descriptor;
}
