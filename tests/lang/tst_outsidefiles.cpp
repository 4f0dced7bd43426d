// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/outsidepaths.h"

#include "lang/arrangementfilereader.h"
#include "lang/flagfile.h"
#include "lang/languagefile.h"
#include "lang/regularfile.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// The readers of files named from outside: only a regular file is read, and
// anything else is answered at once, with the system's reason.
class TestOutsideFiles : public QObject
{
    Q_OBJECT

private slots:
    void refusedAtOnce_data();
    void refusedAtOnce();
    void regularFileIsRead();
};

void TestOutsideFiles::refusedAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // Each row pairs a kind of path with the one reason that all four readers below must give for
    // it.
    for (const outsidepaths::Kind &kind : outsidepaths::refusedKinds)
        QTest::newRow(kind.row) << QString::fromLatin1(kind.kind) << QString::fromLatin1(kind.reason);
}

void TestOutsideFiles::refusedAtOnce()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(outsidepaths::make(dir.path(), QStringLiteral("x.lng"), kind));
    const std::string name = dir.filePath(QStringLiteral("x.lng")).toStdString();
    std::optional<outsidepaths::ReadingAsUser> asUser;
    // Permission bits do not stop the superuser, so this row reads under a guard. It is set up
    // only after the path is made and lasts to the end of the function.
    if (kind == QLatin1String("unreadable"))
        asUser.emplace();

    QElapsedTimer timer;
    timer.start();
    // All four readers share one time span, so a single one that waits, as a plain open of a FIFO
    // without a writer would, uses up the two seconds for all.
    const LanguageFileRead language = loadLanguageFile(name);
    const FlagFileRead flag = readFlagFile(name);
    const ParsedArrangementFile arrangement = readArrangementFile(name);
    RegularFile file(name);
    char byte = 0;
    // Reading is tried without asking isOpen() first: on a file that was refused it must return 0
    // bytes and keep the reason from opening.
    const std::size_t count = file.read(&byte, 1);
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));

    // A path that cannot be opened has its own outcome, apart from rejected, which the test below
    // expects for a file that was read but is no language file.
    QCOMPARE(language.outcome, LanguageFileOutcome::cannotOpen);
    QCOMPARE(QString::fromStdString(englishText(language.error)), reason);
    QCOMPARE(QString::fromStdString(flag.error), reason);
    QVERIFY(flag.bytes.empty());
    QCOMPARE(QString::fromStdString(englishText(arrangement.error)), reason);
    QVERIFY(!arrangement.contents);
    QCOMPARE(count, std::size_t(0));
    QVERIFY(!file.isOpen());
    QCOMPARE(QString::fromStdString(englishText(file.error())), reason);
}

void TestOutsideFiles::regularFileIsRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.lng"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write("one line\n"), qint64(9));
    out.close();
    // Through a symbolic link as well: it is the file it names that counts.
    const QString link = dir.filePath(QStringLiteral("link.lng"));
    QVERIFY(QFile::link(path, link));

    for (const QString &name : {path, link}) {
        const LanguageFileRead read = loadLanguageFile(name.toStdString());
        // One line is too little for a language file, so rejected with an empty error shows that
        // the file was opened and judged by its contents; a failed open would give cannotOpen and
        // a reason.
        QCOMPARE(read.outcome, LanguageFileOutcome::rejected);
        QVERIFY(read.error.empty());
        RegularFile file(name.toStdString());
        QVERIFY(file.isOpen());
        QVERIFY(file.error().empty());
    }
}

QTEST_GUILESS_MAIN(TestOutsideFiles)
#include "tst_outsidefiles.moc"
