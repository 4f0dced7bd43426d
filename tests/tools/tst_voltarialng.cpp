// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/languagefixture.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// A language file whose texts name their line; `change` edits single lines.
QByteArray languageFile(const QMap<int, QByteArray> &change = {}, int lineCount = 112)
{
    std::vector<std::string> lines = languageFileLines(
        [](int line) {
            // The checker compares this word letter by letter: jsonOfARejectedFile shows that "82
            // AMen" is refused. Without this case the default file would not be accepted.
            if (line == 82)
                return std::string("Amen");
            if (line < 82)
                return "memo " + std::to_string(line);
            return " t" + std::to_string(line);
        },
        lineCount);
    // An edit replaces the whole line, number included, so its value must bring its own prefix, as
    // "107 Voltaria" does, unless the lack of one is what is tested. A key outside the file makes
    // at() throw instead of adding a line.
    for (auto edit = change.cbegin(); edit != change.cend(); ++edit)
        lines.at(std::size_t(edit.key())) = edit.value().toStdString();
    return QByteArray::fromStdString(joinLines(lines, "\n", true));
}

struct Run {
    // Stays -1 when the program did not start, crashed or ran out of time. No test expects -1, so
    // comparing the exit code also catches those cases.
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
    // Milliseconds from just before the start until the output has been collected. It is 0 in a
    // failed Run, so check the exit code before relying on a small value.
    qint64 elapsedMs = 0;
};

// Makes the flag pictures in memory, so that a test can pick the size that decides whether the
// flag is shown.
QByteArray bmp(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels; filling it gives the same bytes on each run.
    picture.fill(Qt::red);
    QBuffer buffer;
    // save() writes to a device that is already open for writing, and the bytes collect in the
    // buffer's own array.
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return buffer.data();
}

// `outputFile`, when given, takes the report in place of a pipe.
Run runChecker(const QStringList &arguments, const QString &outputFile = {})
{
    // With an output file set, nothing arrives through the pipe and Run::output stays empty; the
    // error stream is still captured.
    QProcess process;
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(VOLTARIA_LNG_PATH), arguments);
    // False after 30 seconds, and also when the program could not be started. A crash is caught by
    // the exit status, since its exit code means nothing.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        // A program that hangs is ended and waited for here, so that none outlives the test that
        // started it.
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError(), timer.elapsed()};
}

} // namespace

// voltaria-lng, run as a translator runs it.
class TestVoltariaLng : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, and calls each slot ending in _data before
    // its namesake to fill the rows that the namesake fetches.
    void initTestCase();
    void exitStatus_data();
    void exitStatus();
    void unreadableFiles_data();
    void unreadableFiles();
    void lostReport_data();
    void lostReport();
    void namesShownSafely_data();
    void namesShownSafely();
    void jsonOfAnAcceptedFile();
    void jsonOfARejectedFile();
    void encodings_data();
    void encodings();
    void warnings_data();
    void warnings();
    void plainReport();
    void flagAsTheProgramShowsIt_data();
    void flagAsTheProgramShowsIt();
    void companionCatalogue_data();
    void companionCatalogue();
    void whatTheProgramDoesNotTake_data();
    void whatTheProgramDoesNotTake();
    void informationRequests_data();
    void informationRequests();

private:
    // Returns the full path of the file written, ready to be passed to the checker. A file of the
    // same name is overwritten.
    QString write(const QString &name, const QByteArray &bytes);
    // Shared by the tests of this class and removed with the object. Files stay from one test to
    // the next, and a .bmp or .qm beside a language file changes its report, so tests about those
    // companions use a folder of their own.
    QTemporaryDir m_dir;
};

void TestVoltariaLng::initTestCase()
{
    // A failure here makes Qt Test skip the remaining tests, which could not write their files.
    QVERIFY(m_dir.isValid());
}

QString TestVoltariaLng::write(const QString &name, const QByteArray &bytes)
{
    QFile file(m_dir.filePath(name));
    // QVERIFY returns without a value and cannot be used in a function that returns a QString, so
    // a failed or short write ends the whole run.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture");
    return file.fileName();
}

void TestVoltariaLng::exitStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");

    const QString good = write(QStringLiteral("good.lng"), languageFile());
    // One line more than the 112 of an accepted file, which is enough for a rejection.
    const QString bad = write(QStringLiteral("bad.lng"), languageFile({}, 113));
    // Status 0 means accepted, 1 rejected, and 2 that no file was checked, because of the
    // arguments or because the file could not be opened.
    QTest::newRow("accepted") << QStringList{good} << 0;
    QTest::newRow("accepted, JSON") << QStringList{QStringLiteral("--json"), good} << 0;
    QTest::newRow("rejected") << QStringList{bad} << 1;
    // Here the option follows the file and in the accepted row it comes first; both orders must
    // work.
    QTest::newRow("rejected, JSON") << QStringList{bad, QStringLiteral("--json")} << 1;
    QTest::newRow("no file") << QStringList{} << 2;
    QTest::newRow("only --json") << QStringList{QStringLiteral("--json")} << 2;
    // Two files are an error in the arguments: the status is 2, not the 1 that the second file
    // would earn by itself.
    QTest::newRow("two files") << QStringList{good, bad} << 2;
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--yaml"), good} << 2;
}

void TestVoltariaLng::exitStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QCOMPARE(runChecker(arguments).exitCode, status);
}

void TestVoltariaLng::unreadableFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");

    const QString fifo = m_dir.filePath(QStringLiteral("fifo.lng"));
    // Made in the data function, before any row runs. The mode lets the owner read it, so a
    // refusal comes from the kind of file and not from its permissions.
    if (mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0)
        qFatal("cannot make a FIFO");
    const QString loop = m_dir.filePath(QStringLiteral("loop.lng"));
    const QString dangling = m_dir.filePath(QStringLiteral("dangling.lng"));
    // link() takes the target first and the link's name second. The first link points to its own
    // name and can never be resolved; the second points to gone.lng, which is never created.
    if (!QFile::link(loop, loop) || !QFile::link(m_dir.filePath(QStringLiteral("gone.lng")), dangling))
        qFatal("cannot make the links");

    QTest::newRow("missing file") << m_dir.filePath(QStringLiteral("none.lng")) << "No such file or directory";
    QTest::newRow("a folder") << m_dir.path() << "Is a directory";
    // Nobody writes to it: a reader that waited for data would hang here.
    QTest::newRow("FIFO") << fifo << "Not a regular file but a FIFO";
    // This device delivers zero bytes without end, so a reader that waited for the end of the file
    // would never finish.
    QTest::newRow("device") << QStringLiteral("/dev/zero") << "Not a regular file but a device";
    // The link itself exists, but opening it follows it to the absent target, hence the same
    // reason as for a missing file.
    QTest::newRow("dangling link") << dangling << "No such file or directory";
    QTest::newRow("link to itself") << loop << "Too many levels of symbolic links";
    // 300 letters and the extension make 304 characters, beyond the 255 bytes that common Linux
    // file systems allow for one name.
    QTest::newRow("name too long") << m_dir.filePath(QString(300, QLatin1Char('x')) + ".lng")
                                   << "File name too long";
}

// Anything but a regular file is refused at once, and the message says why.
void TestVoltariaLng::unreadableFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);

    const Run run = runChecker({file});
    // Checked before the time, because a run that was killed reports 0 ms and would pass the next
    // check.
    QCOMPARE(run.exitCode, 2);
    // Tighter than the 30 seconds runChecker allows, so a reader that waits a long while and then
    // gives up fails too.
    QVERIFY2(run.elapsedMs < 10000, qPrintable(QString::number(run.elapsedMs)));
    QVERIFY(run.output.isEmpty());
    QVERIFY2(run.errors.startsWith("voltaria-lng: cannot open "), run.errors.constData());
    // trimmed() takes off the final newline. The colon and space before the reason make sure that
    // the whole last part of the message is compared, not just its final words.
    QVERIFY2(run.errors.trimmed().endsWith(": " + reason.toUtf8()), run.errors.constData());
}

void TestVoltariaLng::lostReport_data()
{
    QTest::addColumn<QStringList>("arguments");

    // The file is acceptable, so that a status of 1 can come from the lost report alone and not
    // from a rejection.
    const QString good = write(QStringLiteral("full.lng"), languageFile());
    QTest::newRow("text report") << QStringList{good};
    QTest::newRow("JSON report") << QStringList{QStringLiteral("--json"), good};
    QTest::newRow("usage") << QStringList{QStringLiteral("--help")};
}

// A report written to a full disk is a failure, never a silent success.
void TestVoltariaLng::lostReport()
{
    QFETCH(QStringList, arguments);

    // Opening /dev/full succeeds and each write to it fails for lack of space, which stands for a
    // full disk without needing one.
    const Run run = runChecker(arguments, QStringLiteral("/dev/full"));
    QCOMPARE(run.exitCode, 1);
    // The error stream is still a pipe, so the message arrives whole and can be compared in full.
    QCOMPARE(run.errors, QByteArray("voltaria-lng: cannot write the report: No space left on device\n"));
}

void TestVoltariaLng::namesShownSafely_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("shown");

    QTest::newRow("title-setting escape sequence") << QStringLiteral("esc\x1b]0;TITLE\a.lng")
                                                   << QByteArray("esc\\x1B]0;TITLE\\x07.lng");
    QTest::newRow("newline") << QStringLiteral("two\nlines.lng") << QByteArray("two\\x0Alines.lng");
    // U+009B starts a control sequence by itself on terminals that honour C1 controls, without an
    // escape character before it.
    QTest::newRow("C1 control") << QStringLiteral("csi\u009B2J.lng") << QByteArray("csi\\u009B2J.lng");
}

// File names reach the terminal with nothing in them it would act on, in the
// report and in the flag line, accepted or not, and in the error message.
void TestVoltariaLng::namesShownSafely()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, shown);

    const QString accepted = write(name, languageFile());
    // The picture has the name of the language file with .bmp for .lng, which makes the report
    // carry a flag line with the same awkward name.
    write(QString(name).replace(QStringLiteral(".lng"), QStringLiteral(".bmp")), bmp(QSize(16, 16)));
    const Run run = runChecker({accepted});
    QCOMPARE(run.exitCode, 0);
    // Must come before the flag check, which calls replace() on `shown` itself and leaves it
    // ending in .bmp.
    QVERIFY2(run.output.contains(shown + ": accepted"), run.output.constData());
    QVERIFY2(run.output.contains("Flag: " + m_dir.path().toUtf8() + "/"
                                 + shown.replace(".lng", ".bmp") + "\n"),
             run.output.constData());

    // The prefix gives a name that no test writes, so the same control characters now pass through
    // the error message.
    const Run missing = runChecker({m_dir.filePath(QStringLiteral("missing ") + name)});
    QCOMPARE(missing.exitCode, 2);
    for (const QByteArray &reply : {run.output, missing.errors}) {
        QVERIFY(!reply.contains('\x1b'));
        QVERIFY(!reply.contains('\a'));
        // These two bytes are U+009B in UTF-8; looking for 0x9B alone could hit a byte inside
        // another character.
        QVERIFY(!reply.contains("\xC2\x9B"));
    }
    // The message's own line end is the one newline allowed. A newline taken raw from the file
    // name would make it two.
    QCOMPARE(missing.errors.count('\n'), 1);
}

void TestVoltariaLng::jsonOfAnAcceptedFile()
{
    // The edits cover what JSON must escape (quotes, backslash, control character, tab) and bytes
    // whose meaning depends on the encoding: in Windows-1252, 0xED is í, 0xF1 is ñ, 0xE0 is à and
    // 0x80 is the euro sign.
    const QString path = write(QStringLiteral("es.lng"),
                               languageFile({{83, "83 x\"quoted\" \\ \x01 tab\there"},
                                             {107, "107 T\xEDtulo"},
                                             {108, "108 Spagnolo"},
                                             {111, "111 Espa\xF1ol"},
                                             {5, "05 \xE0 la \x80"}}));
    write(QStringLiteral("es.bmp"), bmp(QSize(16, 16)));

    const Run run = runChecker({QStringLiteral("--json"), path});
    QCOMPARE(run.exitCode, 0);
    QJsonParseError error;
    const QJsonObject report = QJsonDocument::fromJson(run.output, &error).object();
    // A failed parse gives an empty object, so this check names the cause before the comparisons
    // below fail without explaining it.
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));

    QCOMPARE(report.value("file").toString(), path);
    QCOMPARE(report.value("accepted").toBool(), true);
    // An absent key reads as undefined, not null, so this also proves that the key is there with
    // the value null.
    QVERIFY(report.value("reason").isNull());
    QCOMPARE(report.value("lines").toInt(), 112);
    const QJsonObject texts = report.value("texts").toObject();
    QCOMPARE(texts.size(), 25);
    // Four characters are dropped from an interface line: "83 x" goes and the text begins at the
    // first quote.
    QCOMPARE(texts.value("hintComponents").toString(), QStringLiteral("\"quoted\" \\ \x01 tab\there"));
    QCOMPARE(texts.value("hintClearScreen").toString(), QStringLiteral("t84"));
    QCOMPARE(texts.value("titlePlain").toString(), QStringLiteral(u"Título"));
    const QJsonArray names = report.value("languageNames").toArray();
    QCOMPARE(names.size(), 4);
    QCOMPARE(names.at(0).toString(), QStringLiteral(" Spagnolo"));
    QCOMPARE(names.at(3).toString(), QStringLiteral(u"Español"));
    const QJsonArray memo = report.value("memo").toArray();
    QCOMPARE(memo.size(), 83);
    // A memo line loses three characters: "05 " goes and the rest stays.
    QCOMPARE(memo.at(5).toString(), QStringLiteral(u"à la €"));
    QCOMPARE(memo.at(82).toString(), QStringLiteral("Amen"));
    QCOMPARE(report.value("flag").toString(), m_dir.filePath(QStringLiteral("es.bmp")));
    QCOMPARE(report.value("warnings").toArray().size(), 0);
    // Control characters are written as \u00XX.
    QVERIFY(run.output.contains("\\u0001"));
}

void TestVoltariaLng::jsonOfARejectedFile()
{
    // One capital too many in the closing word; the reason must quote the letter that differs.
    const QString path = write(QStringLiteral("capital.lng"), languageFile({{82, "82 AMen"}}));
    const Run run = runChecker({QStringLiteral("--json"), path});
    QCOMPARE(run.exitCode, 1);
    const QJsonObject report = QJsonDocument::fromJson(run.output).object();
    QCOMPARE(report.value("accepted").toBool(), false);
    QVERIFY(report.value("reason").toString().contains(QLatin1String("\"M\"")));
    // The file was read to its end before the refusal, so its line count is still given.
    QCOMPARE(report.value("lines").toInt(), 112);
    // The rejected report keeps the same keys, with null for what was not taken, so a script can
    // read both kinds alike. The warnings remain an array.
    QVERIFY(report.value("texts").isNull());
    QVERIFY(report.value("languageNames").isNull());
    QVERIFY(report.value("memo").isNull());
    QVERIFY(report.value("flag").isNull());
    QVERIFY(report.value("warnings").isArray());

    // One line too few can be known only at the end of the file, so here the count is reported,
    // unlike for the file that is too long.
    const Run shortRun = runChecker({QStringLiteral("--json"), write(QStringLiteral("short.lng"), languageFile({}, 111))});
    const QJsonObject shortReport = QJsonDocument::fromJson(shortRun.output).object();
    QCOMPARE(shortReport.value("lines").toInt(), 111);

    // Reading stops at the first line too many: the count is not given.
    const Run longRun = runChecker({QStringLiteral("--json"), write(QStringLiteral("long.lng"), languageFile({}, 500))});
    const QJsonObject longReport = QJsonDocument::fromJson(longRun.output).object();
    QCOMPARE(longRun.exitCode, 1);
    QVERIFY(longReport.value("lines").isNull());
    QVERIFY(longReport.value("reason").toString().contains(QLatin1String("more than 112")));
    QVERIFY(shortReport.value("reason").toString().contains(QLatin1String("111 lines")));
}

void TestVoltariaLng::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("encoding");
    // Holds the language's own name for an accepted file and the full reason for a rejected one;
    // the exit code tells which.
    QTest::addColumn<QString>("ownNameOrReason");

    // The mark alone decides the encoding: the rows with it are read as UTF-8 and those without it
    // as Windows-1252.
    const QByteArray utf8Mark = QByteArray::fromStdString(std::string(utf8ByteOrderMark));
    QTest::newRow("Windows-1252") << languageFile({{111, "111 Espa\xF1ol"}}) << 0 << QStringLiteral("Windows-1252")
                                  << QStringLiteral(u"Español");
    QTest::newRow("UTF-8, Arabic name") << utf8Mark + languageFile({{111, "111 العربية"}}) << 0
                                        << QStringLiteral("UTF-8") << QStringLiteral(u"العربية");
    QTest::newRow("UTF-8, invalid on line 40")
        << utf8Mark + languageFile({{40, "40 caf\xE9"}}) << 1 << QStringLiteral("UTF-8")
        << QStringLiteral("line 40 (editor line 41) is not valid UTF-8: the byte 0xE9 after its first 6 characters");
    // The two bytes of ñ are read as two characters, Ã and ±, and the file is still accepted:
    // nothing guesses UTF-8 from the content.
    QTest::newRow("UTF-8 bytes without the mark") << languageFile({{111, "111 Espa\xC3\xB1ol"}}) << 0
                                                  << QStringLiteral("Windows-1252") << QStringLiteral(u"EspaÃ±ol");
}

void TestVoltariaLng::encodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, exitCode);
    QFETCH(QString, encoding);
    QFETCH(QString, ownNameOrReason);

    const QString path = write(QStringLiteral("encoding.lng"), bytes);
    const Run json = runChecker({QStringLiteral("--json"), path});
    QCOMPARE(json.exitCode, exitCode);
    const QJsonObject report = QJsonDocument::fromJson(json.output).object();
    // The encoding is reported for rejected files as well, so this check stands outside the branch
    // below.
    QCOMPARE(report.value("encoding").toString(), encoding);
    if (exitCode == 0)
        QCOMPARE(report.value("languageNames").toArray().at(3).toString(), ownNameOrReason);
    else
        QCOMPARE(report.value("reason").toString(), ownNameOrReason);

    const Run text = runChecker({path});
    QCOMPARE(text.exitCode, exitCode);
    // value() gives an empty string for a line that is not there, so a report that is too short
    // fails the comparison instead of stopping the test program.
    const QStringList lines = QString::fromUtf8(text.output).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(1), "Encoding: " + encoding);
    QVERIFY2(lines.value(0).endsWith(exitCode == 0 ? QStringLiteral("accepted (112 lines)") : "rejected: " + ownNameOrReason),
             qPrintable(lines.value(0)));
}

void TestVoltariaLng::warnings_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("warning");

    const QByteArray seventy(70, 'x');
    QTest::newRow("interface text cut to 59") << 90 << seventy << QStringLiteral("msgCannotLoad: the text is cut to 59");
    QTest::newRow("name cut to 60") << 108 << seventy << QStringLiteral("in Italian: the text is cut to 60");
    QTest::newRow("own name cut to 59") << 111 << seventy
                                        << QStringLiteral("in the language itself: the text is cut to 59");
    // Three characters where four are dropped; the memo row below has two where three are dropped.
    QTest::newRow("interface line without prefix") << 100 << QByteArray("abc")
                                                   << QStringLiteral("titleUpper: shorter than 4");
    QTest::newRow("memo line without prefix") << 10 << QByteArray("ab") << QStringLiteral("memo line 10: shorter than 3");
    QTest::newRow("empty name line") << 109 << QByteArray() << QStringLiteral("in French: shorter than 3");
}

void TestVoltariaLng::warnings()
{
    QFETCH(int, line);
    QFETCH(QByteArray, content);
    QFETCH(QString, warning);

    const Run run = runChecker({QStringLiteral("--json"),
                                write(QStringLiteral("warn.lng"), languageFile({{line, content}}))});
    QCOMPARE(run.exitCode, 0);
    const QJsonArray warnings = QJsonDocument::fromJson(run.output).object().value("warnings").toArray();
    // Exactly one, so the edit causes the warning expected and the untouched lines cause none.
    QCOMPARE(warnings.size(), 1);
    const QString text = warnings.at(0).toString();
    QVERIFY2(text.startsWith(QStringLiteral("line %1 (editor line %2)").arg(line).arg(line + 1)), qPrintable(text));
    QVERIFY2(text.contains(warning), qPrintable(text));
}

void TestVoltariaLng::flagAsTheProgramShowsIt_data()
{
    QTest::addColumn<QByteArray>("flag");
    QTest::addColumn<bool>("shown");
    // A picture that cannot be shown brings a warning, but the absence of one does not, so this is
    // not simply the opposite of `shown`.
    QTest::addColumn<bool>("warned");

    QTest::newRow("16 x 16 BMP") << bmp(QSize(16, 16)) << true << false;
    QTest::newRow("larger BMP: its corner is shown") << bmp(QSize(32, 20)) << true << false;
    QTest::newRow("one byte") << QByteArray("x") << false << true;
    QTest::newRow("8 x 8 BMP") << bmp(QSize(8, 8)) << false << true;
    // A null array, not merely an empty one, tells the test to write no picture at all.
    QTest::newRow("no flag file") << QByteArray() << false << false;
}

void TestVoltariaLng::flagAsTheProgramShowsIt()
{
    QFETCH(QByteArray, flag);
    QFETCH(bool, shown);
    QFETCH(bool, warned);

    // A fresh folder for each row, so that the last row does not find a flag left by an earlier
    // one.
    QTemporaryDir dir;
    const QString language = dir.filePath(QStringLiteral("flagged.lng"));
    const QString flagPath = dir.filePath(QStringLiteral("flagged.bmp"));
    QFile file(language);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(languageFile());
    // Closing writes out what is still buffered; the checker reads the file from another process.
    file.close();
    if (!flag.isNull()) {
        QFile picture(flagPath);
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write(flag);
    }

    const Run run = runChecker({QStringLiteral("--json"), language});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject report = QJsonDocument::fromJson(run.output).object();
    QCOMPARE(report.value("flag").toString(), shown ? flagPath : QString());
    // toString() gives an empty string for null as well as for an empty text, so null is checked
    // apart.
    QCOMPARE(report.value("flag").isNull(), !shown);
    const QJsonArray warnings = report.value("warnings").toArray();
    QCOMPARE(warnings.size(), warned ? 1 : 0);
    if (warned)
        QVERIFY2(warnings.at(0).toString().contains(QLatin1String("shows no flag")), qPrintable(warnings.at(0).toString()));
}

void TestVoltariaLng::companionCatalogue_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<bool>("warned");

    QTest::newRow("a built catalogue") << QStringLiteral("voltaria_de.qm") << true << false;
    // "garbage" is a marker for the test, not a file name: it makes the test write a few bytes
    // that are no catalogue.
    QTest::newRow("no catalogue: Qt cannot read it") << QStringLiteral("garbage") << false << true;
    QTest::newRow("no companion") << QString() << false << false;
}

// The companion catalogue beside the file is named in both reports when the
// program would read it; without one, the reports are as they always were.
void TestVoltariaLng::companionCatalogue()
{
    QFETCH(QString, catalogue);
    QFETCH(bool, reported);
    QFETCH(bool, warned);

    QTemporaryDir dir;
    const QString language = dir.filePath(QStringLiteral("companion.lng"));
    const QString cataloguePath = dir.filePath(QStringLiteral("companion.qm"));
    QFile file(language);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(languageFile());
    file.close();
    if (catalogue == QLatin1String("garbage")) {
        QFile broken(cataloguePath);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a catalogue");
    } else if (!catalogue.isEmpty()) {
        // Real catalogues are looked for beside the test program. Where they were not built, the
        // row is skipped instead of failing.
        const QString built = QCoreApplication::applicationDirPath() + QLatin1Char('/') + catalogue;
        if (!QFile::exists(built))
            QSKIP("the catalogues are built with the window");
        QVERIFY(QFile::copy(built, cataloguePath));
    }

    const Run json = runChecker({QStringLiteral("--json"), language});
    QCOMPARE(json.exitCode, 0);
    const QJsonObject report = QJsonDocument::fromJson(json.output).object();
    // Unlike "flag", which is null when there is none, this key is left out altogether.
    QCOMPARE(report.contains(QLatin1String("catalogue")), reported);
    QCOMPARE(report.value("catalogue").toString(), reported ? cataloguePath : QString());
    const QJsonArray warnings = report.value("warnings").toArray();
    QCOMPARE(warnings.size(), warned ? 1 : 0);
    if (warned)
        QVERIFY2(warnings.at(0).toString().contains(QLatin1String("not a catalogue")),
                 qPrintable(warnings.at(0).toString()));

    const Run plain = runChecker({language});
    QCOMPARE(plain.exitCode, 0);
    // The newline in front requires a line of its own with the full path; the check after it makes
    // sure that no other mention appears when no catalogue is reported.
    QCOMPARE(plain.output.contains("\nCatalogue: " + cataloguePath.toUtf8() + "\n"), reported);
    QCOMPARE(plain.output.contains("Catalogue:"), reported);
}

void TestVoltariaLng::whatTheProgramDoesNotTake_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("titleLine");
    QTest::addColumn<QString>("warning");

    QTest::newRow("exact extension, plain title") << "x.lng" << QByteArray("107 Voltaria") << QString();
    // Dots at the end of the title draw no warning, while a slash or a drive colon does.
    QTest::newRow("dots stay in the folder") << "x.lng" << QByteArray("107 Voltaria...") << QString();
    QTest::newRow("extension in capitals") << "T.LNG" << QByteArray("107 Voltaria")
                                           << "ends in \".LNG\", not exactly \".lng\"";
    // The last extension counts: the ".lng" in the middle of the name does not help.
    QTest::newRow("another extension") << "x.lng.txt" << QByteArray("107 Voltaria")
                                       << "ends in \".txt\", not exactly \".lng\"";
    QTest::newRow("title with a folder") << "x.lng" << QByteArray("107 help/Voltaria")
                                         << "line 107 (editor line 108), titlePlain: \"help/Voltaria\" names no help page";
    QTest::newRow("title with a drive") << "x.lng" << QByteArray("107 c:Voltaria") << "names no help page";
}

void TestVoltariaLng::whatTheProgramDoesNotTake()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, titleLine);
    QFETCH(QString, warning);

    const Run run = runChecker({QStringLiteral("--json"), write(name, languageFile({{107, titleLine}}))});
    QCOMPARE(run.exitCode, 0);
    const QJsonArray warnings = QJsonDocument::fromJson(run.output).object().value("warnings").toArray();
    // The extension and the title are each tested with the other in order, so one warning at most
    // is expected, and the file is accepted all the same.
    QCOMPARE(warnings.size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty())
        QVERIFY2(warnings.at(0).toString().contains(warning), qPrintable(warnings.at(0).toString()));
}

void TestVoltariaLng::plainReport()
{
    // 0x81 is a C1 control once read as Windows-1252, which leaves it undefined.
    const Run run = runChecker(
        {write(QStringLiteral("plain.lng"), languageFile({{87, "87  a\x1b[31m"}, {88, "88  b\x81" "c"}}))});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.output.contains("accepted (112 lines)"));
    // Four characters, "87" and two spaces, are dropped before the text. The escape character is
    // spelled out, so the colour code never takes effect.
    QVERIFY(run.output.contains("  hintHelp: \"a\\x1B[31m\""));
    QVERIFY2(run.output.contains("  hintAbout: \"b\\u0081c\""), run.output.constData());
    QVERIFY(!run.output.contains('\x1b'));
}

void TestVoltariaLng::informationRequests_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("outputStart");

    QTest::newRow("help") << QStringList{QStringLiteral("--help")}
                          << QByteArray("Usage: voltaria-lng [--json] FILE\n");
    // The request wins over the file argument: the usage is printed with status 0 and no complaint
    // about x.lng.
    QTest::newRow("help before a file") << QStringList{QStringLiteral("--help"), QStringLiteral("x.lng")}
                                        << QByteArray("Usage: voltaria-lng");
    QTest::newRow("version") << QStringList{QStringLiteral("--version")}
                             << QByteArray("voltaria-lng " VOLTARIA_VERSION "\n");
}

// Usage and version are answered without reading any file.
void TestVoltariaLng::informationRequests()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, outputStart);

    const Run run = runChecker(arguments);
    QCOMPARE(run.exitCode, 0);
    // Just the start is compared, so the rest of the usage text can change without touching this
    // test.
    QVERIFY2(run.output.startsWith(outputStart), run.output.constData());
}

// Creates a QCoreApplication, so the tests need no display; QImage works without a GUI
// application.
QTEST_GUILESS_MAIN(TestVoltariaLng)
#include "tst_voltarialng.moc"
