// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/filekind.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>

// Words the reason why a file cannot be used, from an errno value or a file type; a folder gets
// the system's own EISDIR text.
std::string systemReason(int error)
{
    return std::generic_category().message(error);
}

// S_ISREG and its kin compare the type bits alone, so permission bits may stay in.
std::string notRegularFileReason(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return systemReason(EISDIR);
    if (S_ISFIFO(mode))
        return "Not a regular file but a FIFO";
    if (S_ISSOCK(mode))
        return "Not a regular file but a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "Not a regular file but a device";
    return "Not a regular file";
}
