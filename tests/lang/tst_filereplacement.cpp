// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/savetargets.h"

#include "lang/filereplacement.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// More than one block of any file system, and more than the size limit case allows.
QByteArray newPicture()
{
    QByteArray bytes;
    // The bytes are the counting numbers, "0 1 2 3 " and on, so no two stretches are alike and a
    // block that is lost, repeated or out of order fails the comparison. The loop stops at the
    // first length of 65536 or more, so the size can run a few bytes over.
    for (int i = 0; bytes.size() < 64 * 1024; ++i)
        bytes += QByteArray::number(i) + ' ';
    return bytes;
}

// A file that cannot be opened gives an empty array, which never equals the picture, so the
// comparing check fails without a separate test for opening.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeWhole(FileReplacement &file, const QByteArray &bytes)
{
    // The commit is reached only when the write succeeded; false can come from either step, and
    // the caller then finds the reason in the object's error().
    return file.write(bytes.constData(), std::size_t(bytes.size())) && file.commit();
}

} // namespace

// A file replaced only once its new bytes are complete: any failure leaves
// the old file as it was and gives the system's reason, and nothing but the
// file itself is ever left in its folder.
class TestFileReplacement : public QObject
{
    Q_OBJECT

private slots:
    void failureKeepsOldFile_data();
    void failureKeepsOldFile();
    void writtenFileTakesThePlace_data();
    void writtenFileTakesThePlace();
    void discardedFileLeavesNothing();
    void otherTargetsWrittenStraight();
};

void TestFileReplacement::failureKeepsOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    for (const savetargets::Kind &kind : savetargets::unwritableKinds)
        QTest::newRow(kind.row) << QString::fromLatin1(kind.kind) << QString::fromLatin1(kind.reason);
}

void TestFileReplacement::failureKeepsOldFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Held in an optional so that the test can end the target at a chosen point, before its
    // checks, instead of at the end of the function.
    std::optional<savetargets::Target> target(std::in_place, folder.path(), kind);
    if (const QString unavailable = target->unavailable(); !unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));

    const savetargets::Deadline deadline(20);
    QElapsedTimer timer;
    // Started before the constructor, so time spent opening the target counts towards the two
    // seconds as well as the writing.
    timer.start();
    FileReplacement file(QFile::encodeName(target->path()).toStdString(), FileReplacement::OtherTargets::refused);
    const bool written = writeWhole(file, newPicture());
    const QString error = QString::fromStdString(englishText(file.error()));
    const qint64 elapsed = timer.elapsed();
    // Asked while the target still exists. All results are gathered in locals first, because the
    // reset below ends the target and the checks come only after it.
    const bool untouched = target->untouched();
    target.reset();

    QVERIFY(!written);
    QCOMPARE(error, reason);
    QVERIFY2(elapsed < 2000, qPrintable(QString::number(elapsed)));
    QVERIFY(untouched);
}

void TestFileReplacement::writtenFileTakesThePlace_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("new file") << "new";
    QTest::newRow("old file, its permissions kept") << "old";
    QTest::newRow("through a symbolic link, which stays") << "link";
    QTest::newRow("name without a folder") << "bare";
}

void TestFileReplacement::writtenFileTakesThePlace()
{
    QFETCH(QString, kind);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    const QString target = dir.filePath(QStringLiteral("picture.png"));
    QString name = target;
    // The "new" row starts with an empty folder; every other row starts with the old picture under
    // the final name.
    if (kind != QLatin1String("new")) {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write(savetargets::oldPicture), savetargets::oldPicture.size());
        // Set explicitly, since the mode given at creation is narrowed by the umask. 0640 also
        // tells kept permissions from default ones: with a umask of 022 a file made afresh would
        // get 0644.
        QCOMPARE(::fchmod(old.handle(), 0640), 0);
    }
    if (kind == QLatin1String("link")) {
        name = dir.filePath(QStringLiteral("link.png"));
        // The link's text is relative, so it resolves against the folder that holds the link and
        // not against the working directory, which this row leaves elsewhere.
        QVERIFY(QFile::link(QStringLiteral("picture.png"), name));
    }
    const QString previousCurrent = QDir::currentPath();
    if (kind == QLatin1String("bare")) {
        QVERIFY(QDir::setCurrent(folder.path()));
        name = QStringLiteral("picture.png");
    }
    // Taken once the old file and the link are in place, so that any difference later comes from
    // the replacement alone.
    const auto before = savetargets::contents(folder.path());

    FileReplacement file(QFile::encodeName(name).toStdString(), FileReplacement::OtherTargets::refused);
    const QByteArray bytes = newPicture();
    // Write and commit are called apart here, unlike in writeWhole, so that the folder can be
    // looked at between them.
    QVERIFY(file.write(bytes.constData(), std::size_t(bytes.size())));
    // While it is written, the new file has no name where the file system
    // allows it, so that a writer that is killed leaves nothing behind;
    // elsewhere it has a hidden one beside the target.
    const int unnamed = ::open(QFile::encodeName(folder.path()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    // Closing the probe also removes its unnamed file, so it cannot add to the count below.
    // Afterwards only the sign of the descriptor is used: zero or more means that this folder
    // supports unnamed files.
    if (unnamed >= 0)
        ::close(unnamed);
    const auto whileWritten = savetargets::contents(folder.path());
    const bool namedAsTold = file.temporaryName().empty() == (unnamed >= 0);
    const bool committed = file.commit();
    // Put back ahead of the checks below, since a failed check returns at once and would leave the
    // next rows working in a deleted folder.
    QDir::setCurrent(previousCurrent);

    QVERIFY2(committed, englishText(file.error()).c_str());
    QVERIFY(file.error().empty());
    // In the "new" row nothing is there before, so the count is 0 with an unnamed file and 1 with
    // a hidden one.
    QCOMPARE(whileWritten.size(), before.size() + (unnamed >= 0 ? 0 : 1));
    QVERIFY(namedAsTold);
    // Read through the final name even in the "link" row, so the bytes must have reached the file
    // behind the link.
    QCOMPARE(bytesOf(target), bytes);
    QStringList names{QStringLiteral("picture.png")};
    if (kind == QLatin1String("link")) {
        names.prepend(QStringLiteral("link.png"));
        QVERIFY(QFileInfo(name).isSymLink());
    }
    // Hidden and system entries are listed too, so a leftover temporary file would show. The list
    // is sorted by name, which is why the link was put in front of the picture.
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name), names);
    // The umask can only be read by setting it, so it is set to 0 and restored at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat info{};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &info), 0);
    // The mask drops the file type bits from the mode. With a umask of 022 a new file must have
    // 0644, while a replaced one keeps its 0640.
    QCOMPARE(info.st_mode & 07777, kind == QLatin1String("new") ? 0666 & ~mask : 0640);
}

void TestFileReplacement::discardedFileLeavesNothing()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("picture.png"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    QCOMPARE(old.write(savetargets::oldPicture), savetargets::oldPicture.size());
    old.close();
    const auto before = savetargets::contents(folder.path());
    {
        // The block ends without a commit, so the destructor has to drop the 64 KiB already
        // written.
        FileReplacement file(QFile::encodeName(path).toStdString(), FileReplacement::OtherTargets::refused);
        const QByteArray bytes = newPicture();
        QVERIFY(file.write(bytes.constData(), std::size_t(bytes.size())));
    }
    QCOMPARE(savetargets::contents(folder.path()), before);
}

// A FIFO that another program reads, and a device, get the bytes as they
// are; a folder is still refused.
void TestFileReplacement::otherTargetsWrittenStraight()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray fifo = QFile::encodeName(folder.filePath(QStringLiteral("fifo")));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    // Opened before the writer, because a FIFO without a reader makes a writer's open wait or
    // fail. O_NONBLOCK lets this open return although nobody writes yet.
    const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(reader >= 0);
    const QByteArray bytes("a picture for the next program");
    const savetargets::Deadline deadline(20);
    {
        FileReplacement file(fifo.toStdString(), FileReplacement::OtherTargets::writtenStraight);
        QVERIFY(writeWhole(file, bytes));
    }
    // One byte more than was sent: the read asks for 31 and must return 30, which shows that
    // nothing extra follows the text.
    QByteArray received(bytes.size() + 1, '\0');
    QCOMPARE(::read(reader, received.data(), std::size_t(received.size())), ssize_t(bytes.size()));
    ::close(reader);
    QCOMPARE(received.left(bytes.size()), bytes);

    FileReplacement device("/dev/null", FileReplacement::OtherTargets::writtenStraight);
    QVERIFY(writeWhole(device, bytes));

    FileReplacement inFolder(QFile::encodeName(folder.path()).toStdString(),
                             FileReplacement::OtherTargets::writtenStraight);
    // The refusal is known from construction on, before any write is tried.
    QVERIFY(!inFolder.isOpen());
    QCOMPARE(englishText(inFolder.error()), std::string("Is a directory"));
    // The FIFO is the only entry, so neither the straight write nor the refused folder left a
    // temporary file behind.
    QCOMPARE(savetargets::contents(folder.path()).size(), 1);
}

QTEST_GUILESS_MAIN(TestFileReplacement)
#include "tst_filereplacement.moc"
