// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/outsidepaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QString>

#include <csignal>
#include <memory>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

// Names a picture may be saved under where the save must fail, each made in
// a scratch folder beside an old picture that the failure must leave alone,
// with the reason the system gives.
namespace savetargets {

struct Kind {
    const char *row;
    const char *kind;
    const char *reason;
};

inline const Kind unwritableKinds[] = {
    {"FIFO without a reader", "fifo", "Not a regular file but a FIFO"},
    {"folder", "folder", "Is a directory"},
    {"device", "device", "Not a regular file but a device"},
    {"dangling symbolic link", "dangling", "No such file or directory"},
    {"missing folder", "missingfolder", "No such file or directory"},
    {"read-only file", "readonlyfile", "Permission denied"},
    {"read-only folder", "readonlyfolder", "Permission denied"},
    {"full file system", "full", "No space left on device"},
    {"file size limit", "sizelimit", "File too large"},
};

inline const QByteArray oldPicture = QByteArrayLiteral("\x89PNG\r\n\x1a\n the old picture");

// The scratch folder's contents, hidden files too, and every file's bytes.
inline QList<QPair<QString, QByteArray>> contents(const QString &folder)
{
    QList<QPair<QString, QByteArray>> found;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                             QDir::Name)) {
        QFile file(dir.filePath(name));
        const bool regular = QFileInfo(file).isFile() && !QFileInfo(file).isSymLink();
        found.append({name, regular && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()});
    }
    return found;
}

// One unwritable name, in `folder`, with `old.png` holding the old picture
// beside it (or being it, where the kind is a file that is there).
class Target
{
public:
    Target(const QString &folder, const QString &kind) : m_folder(folder)
    {
        m_path = QDir(folder).filePath(QStringLiteral("old.png"));
        if (kind == QLatin1String("full") && !mountSmallFileSystem())
            return;
        if (!writeOld(QDir(m_folder).filePath(QStringLiteral("old.png"))))
            return;
        if (kind == QLatin1String("readonlyfile")) {
            m_made = QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                                       | QFileDevice::ReadOther);
            openFolderToAll(false);
            m_asUser.emplace();
        } else if (kind == QLatin1String("readonlyfolder")) {
            openFolderToAll(true);
            m_asUser.emplace();
        } else if (kind == QLatin1String("full")) {
            m_made = fill();
        } else if (kind == QLatin1String("sizelimit")) {
            // Any file this process writes is cut at 100 bytes: a failing
            // write without root or a full disk.
            m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
            ::getrlimit(RLIMIT_FSIZE, &m_previousLimit);
            const rlimit limit{100, m_previousLimit.rlim_max};
            m_made = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
            m_limited = m_made;
        } else if (kind == QLatin1String("missingfolder")) {
            m_path = QDir(folder).filePath(QStringLiteral("no such folder/new.png"));
        } else {
            m_path = QDir(folder).filePath(QStringLiteral("new.png"));
            m_made = outsidepaths::make(folder, QStringLiteral("new.png"), kind);
        }
        m_before = contents(m_folder);
    }

    ~Target()
    {
        m_asUser.reset();
        if (m_limited) {
            ::setrlimit(RLIMIT_FSIZE, &m_previousLimit);
            std::signal(SIGXFSZ, m_previousHandler);
        }
        // Back to what a scratch folder can be removed with.
        QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }

    Target(const Target &) = delete;
    Target &operator=(const Target &) = delete;

    // Why the case cannot be made here; empty when it is made.
    QString unavailable() const
    {
        if (!m_skip.isEmpty())
            return m_skip;
        return m_made ? QString() : QStringLiteral("the system would not make the target");
    }
    QString path() const { return m_path; }
    // The folder as it was made: the old picture byte for byte, no file more.
    bool untouched() const { return contents(m_folder) == m_before; }

private:
    bool writeOld(const QString &name)
    {
        QFile file(name);
        m_made = file.open(QIODevice::WriteOnly) && file.write(oldPicture) == oldPicture.size();
        return m_made;
    }

    // The ordinary user may write everything but the one thing the case
    // makes read-only.
    void openFolderToAll(bool readOnlyFolder)
    {
        constexpr QFile::Permissions all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                           | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                           | QFileDevice::WriteOther;
        constexpr QFile::Permissions search = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        constexpr QFile::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                                | QFileDevice::ReadOther;
        m_made = m_made && QFile::setPermissions(m_folder, (readOnlyFolder ? readOnly : all) | search);
        if (readOnlyFolder)
            m_made = m_made && QFile::setPermissions(m_path, all);
    }

    bool mountSmallFileSystem()
    {
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", 0, "size=40k") == 0;
        if (!m_mounted)
            m_skip = QStringLiteral("cannot mount a small file system here: %1").arg(qt_error_string(errno));
        return m_mounted;
    }

    bool fill()
    {
        QFile filler(QDir(m_folder).filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(1024, '\0');
        while (filler.write(block) == block.size()) {
        }
        return true;
    }

    QString m_folder;
    QString m_path;
    QString m_skip;
    bool m_made = false;
    bool m_mounted = false;
    bool m_limited = false;
    rlimit m_previousLimit{};
    void (*m_previousHandler)(int) = SIG_DFL;
    std::optional<outsidepaths::ReadingAsUser> m_asUser;
    QList<QPair<QString, QByteArray>> m_before;
};

// Ends the test process if it is still running after `seconds`: a save that
// waits for a FIFO's reader would otherwise wait for ever.
class Deadline
{
public:
    explicit Deadline(unsigned seconds) { ::alarm(seconds); }
    ~Deadline() { ::alarm(0); }
    Deadline(const Deadline &) = delete;
    Deadline &operator=(const Deadline &) = delete;
};

} // namespace savetargets
