// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/regularfile.h"

#include "lang/filekind.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

RegularFile::RegularFile(const std::string &fileName)
{
    // The type is checked before opening, so that no device is ever opened;
    // the open itself cannot block, and the type is checked again on what
    // was opened, in case the name changed hands in between.
    struct stat info{};
    if (::stat(fileName.c_str(), &info) != 0) {
        m_error = systemReason(errno);
        return;
    }
    if (m_error = notRegularFileReason(info.st_mode); !m_error.empty())
        return;
    m_descriptor = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (m_descriptor < 0) {
        m_error = systemReason(errno);
        return;
    }
    if (::fstat(m_descriptor, &info) != 0)
        m_error = systemReason(errno);
    else
        m_error = notRegularFileReason(info.st_mode);
    if (!m_error.empty()) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
}

RegularFile::~RegularFile()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

std::size_t RegularFile::read(char *buffer, std::size_t size)
{
    if (m_descriptor < 0)
        return 0;
    for (;;) {
        const ssize_t count = ::read(m_descriptor, buffer, size);
        if (count >= 0)
            return std::size_t(count);
        if (errno != EINTR) {
            m_error = systemReason(errno);
            ::close(m_descriptor);
            m_descriptor = -1;
            return 0;
        }
    }
}
