// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

// Names from outside the program that are no readable regular file, made
// under a given name in a scratch folder: each kind, and the reason the
// system gives for it.
namespace outsidepaths {

struct Kind {
    const char *row;
    const char *kind;
    const char *reason;
};

// Every kind the readers must refuse at once, with the reason they give.
inline const Kind refusedKinds[] = {
    {"missing", "missing", "No such file or directory"},
    {"FIFO without a writer", "fifo", "Not a regular file but a FIFO"},
    {"folder", "folder", "Is a directory"},
    {"device that never ends", "device", "Not a regular file but a device"},
    {"dangling symbolic link", "dangling", "No such file or directory"},
    {"symbolic link loop", "loop", "Too many levels of symbolic links"},
    {"no permission to read", "unreadable", "Permission denied"},
    {"read fails", "readfails", "Input/output error"},
};

// Makes `name` in `folder` of the given kind; false if the system refused.
inline bool make(const QString &folder, const QString &name, const QString &kind)
{
    const QString path = QDir(folder).filePath(name);
    const QByteArray target = QFile::encodeName(path);
    if (kind == QLatin1String("missing"))
        return true;
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(target.constData(), 0644) == 0;
    if (kind == QLatin1String("folder"))
        return QDir(folder).mkdir(name);
    if (kind == QLatin1String("device"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind == QLatin1String("dangling"))
        return QFile::link(QDir(folder).filePath(QStringLiteral("nothing here")), path);
    if (kind == QLatin1String("loop"))
        return QFile::link(path, path);
    if (kind == QLatin1String("unreadable")) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("text\n") == 5
               && file.setPermissions(QFileDevice::WriteOwner);
    }
    // A regular file whose every read fails: this process's memory at
    // address 0, which is never mapped.
    if (kind == QLatin1String("readfails"))
        return QFile::link(QStringLiteral("/proc/self/mem"), path);
    return false;
}

// Root reads files without permission, so while this lives a test run as
// root reads files as an ordinary user would.
class ReadingAsUser
{
public:
    ReadingAsUser()
    {
        if (::geteuid() == 0)
            m_previous = ::setfsuid(65534);
    }
    ~ReadingAsUser()
    {
        if (m_previous >= 0)
            ::setfsuid(uid_t(m_previous));
    }
    ReadingAsUser(const ReadingAsUser &) = delete;
    ReadingAsUser &operator=(const ReadingAsUser &) = delete;

private:
    int m_previous = -1;
};

} // namespace outsidepaths
