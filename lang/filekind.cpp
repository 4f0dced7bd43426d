// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/filekind.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>

// Words file failures as reasons: errno values in the system's text, file types mostly in
// translatable texts of the program's own.
Reason systemReason(int error)
{
    return wordsAsGiven(std::generic_category().message(error));
}

Reason notRegularFileReason(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    // A folder borrows the EISDIR text, so it reads like a failed system call.
    if (S_ISDIR(mode))
        return systemReason(EISDIR);
    if (S_ISFIFO(mode))
        return {"File", QT_TRANSLATE_NOOP("File", "Not a regular file but a FIFO"), {}};
    if (S_ISSOCK(mode))
        return {"File", QT_TRANSLATE_NOOP("File", "Not a regular file but a socket"), {}};
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return {"File", QT_TRANSLATE_NOOP("File", "Not a regular file but a device"), {}};
    // Any other type ends here, such as a symbolic link's own mode.
    return {"File", QT_TRANSLATE_NOOP("File", "Not a regular file"), {}};
}
