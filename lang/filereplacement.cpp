// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/filereplacement.h"

#include "lang/filekind.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// The permissions any new file gets here: the process's umask can only be
// read by setting it.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

#ifdef O_TMPFILE
std::string descriptorPath(int descriptor)
{
    return "/proc/self/fd/" + std::to_string(descriptor);
}
#endif

} // namespace

FileReplacement::FileReplacement(const std::string &fileName, OtherTargets otherTargets)
{
    struct stat link{};
    struct stat info{};
    const bool named = ::lstat(fileName.c_str(), &link) == 0;
    const bool exists = ::stat(fileName.c_str(), &info) == 0;
    // A symbolic link to nothing, or a name whose folder cannot be searched:
    // there is no file of that name to replace.
    if (!exists && (named || errno != ENOENT)) {
        m_error = systemReason(errno);
        return;
    }
    if (exists && !S_ISREG(info.st_mode)) {
        if (S_ISDIR(info.st_mode) || otherTargets == OtherTargets::refused) {
            m_error = notRegularFileReason(info.st_mode);
            return;
        }
        m_descriptor = ::open(fileName.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (m_descriptor < 0)
            m_error = systemReason(errno);
        return;
    }
    // A file the user may not write stays refused, although its folder
    // would let a new file take its place.
    if (exists && ::faccessat(AT_FDCWD, fileName.c_str(), W_OK, AT_EACCESS) != 0) {
        m_error = systemReason(errno);
        return;
    }
    // Through a symbolic link the file it names is replaced, not the link.
    m_target = fileName;
    if (S_ISLNK(link.st_mode)) {
        if (char *resolved = ::realpath(fileName.c_str(), nullptr)) {
            m_target = resolved;
            std::free(resolved);
        }
    }
    if (!openTemporary(folderOf(m_target)))
        return;
    // The replacement keeps the old file's permissions.
    if (::fchmod(m_descriptor, exists ? info.st_mode & 07777 : newFileMode()) != 0)
        fail(errno);
}

FileReplacement::~FileReplacement()
{
    discard();
}

bool FileReplacement::openTemporary(const std::string &folder)
{
#ifdef O_TMPFILE
    // Without a name until complete. It gets one through /proc, so both must
    // be there; some file systems (FAT, older network ones) have no unnamed files.
    m_descriptor = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (m_descriptor >= 0 && ::access(descriptorPath(m_descriptor).c_str(), F_OK) == 0) {
        m_unnamed = true;
        return true;
    }
    if (m_descriptor < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return fail(errno);
    if (m_descriptor >= 0)
        ::close(std::exchange(m_descriptor, -1));
#else
    (void)folder;
#endif
    m_descriptor = makeNamedTemporary();
    return m_descriptor >= 0 || fail(errno);
}

// A new, empty file of a name of its own beside the target: its descriptor, or -1.
int FileReplacement::makeNamedTemporary()
{
    // Past the last slash; from the start (npos + 1) where there is none.
    const std::size_t nameStart = m_target.rfind('/') + 1;
    // The name is cut, so that one near the system's limit still leaves room.
    std::string name = m_target.substr(0, nameStart) + "." + m_target.substr(nameStart, 200) + ".XXXXXX";
    const int descriptor = ::mkstemp(name.data());
    if (descriptor >= 0)
        m_temporary = std::move(name);
    return descriptor;
}

bool FileReplacement::write(const void *bytes, std::size_t size)
{
    if (m_descriptor < 0)
        return false;
    const char *next = static_cast<const char *>(bytes);
    while (size > 0) {
        const ssize_t written = ::write(m_descriptor, next, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return fail(written < 0 ? errno : EIO);
        next += written;
        size -= std::size_t(written);
    }
    return true;
}

bool FileReplacement::commit()
{
    if (m_descriptor < 0)
        return false;
    const bool replacing = !m_target.empty();
    // On disk before the old file goes, or a crash could leave neither.
    if (replacing && ::fsync(m_descriptor) != 0)
        return fail(errno);
#ifdef O_TMPFILE
    // A name is taken for the file only now, and only for the moment until
    // the rename; a link cannot replace a file.
    if (m_unnamed) {
        const int placeholder = makeNamedTemporary();
        if (placeholder < 0)
            return fail(errno);
        ::close(placeholder);
        // The empty file only reserved the name; the written one takes it.
        if (::unlink(m_temporary.c_str()) != 0)
            return fail(errno);
        const std::string name = std::exchange(m_temporary, {});
        if (::linkat(AT_FDCWD, descriptorPath(m_descriptor).c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) != 0)
            return fail(errno);
        m_temporary = name;
    }
#endif
    // Some file systems (network ones) report a failed write only here.
    if (::close(std::exchange(m_descriptor, -1)) != 0)
        return fail(errno);
    if (replacing && ::rename(m_temporary.c_str(), m_target.c_str()) != 0)
        return fail(errno);
    m_temporary.clear();
    return true;
}

void FileReplacement::discard()
{
    if (m_descriptor >= 0)
        ::close(std::exchange(m_descriptor, -1));
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
    m_temporary.clear();
}

bool FileReplacement::fail(int error)
{
    m_error = systemReason(error);
    discard();
    return false;
}
