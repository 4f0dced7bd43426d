// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/cp1252.h"
#include "lang/languagefile.h"
#include "lang/languages.h"
#include "tests/support/languagefixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {

// The length is passed along, so texts with zero bytes in them stay whole.
QByteArray bytesOf(const std::string &text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

// Returns the full path; the file is closed, and so flushed, on return. A failure ends the whole
// run through qFatal, since the check macros use a plain return, which a function with a result
// cannot have.
std::string writeFile(const QTemporaryDir &dir, const QString &name, const std::string &bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytesOf(bytes)) != qint64(bytes.size()))
        qFatal("cannot write fixture");
    return file.fileName().toStdString();
}

// A second way of splitting lines: unify the line breaks, then cut at LF.
std::vector<std::string> referenceLines(const std::string &bytes)
{
    std::string unified;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            unified += '\n';
            // A CR LF pair is one break, so its LF is skipped. CR CR LF gives two, as the first CR
            // stands alone.
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            unified += bytes[i];
        }
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A break ends a line and does not begin another: "a" with one LF is one line, "a" with two is
    // two lines, the second empty, and empty input has none.
    while (start < unified.size()) {
        const std::size_t end = unified.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(unified.substr(start));
            break;
        }
        lines.push_back(unified.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Every cell of the language state, to see that a rejected file changes none.
std::vector<std::string> snapshot(const Languages &languages)
{
    // The lines come first, then every cell entry by entry, then the flag. Two snapshots are equal
    // only if all of these are, the number of lines included.
    std::vector<std::string> cells = languages.languageLines;
    for (int entry = 0; entry < uiEntryCount; ++entry)
        for (int column = 0; column < languageColumns; ++column)
            cells.push_back(languages.uiStrings.get(UiEntry(entry), column));
    cells.push_back(languages.languageAdded ? "added" : "not added");
    return cells;
}

} // namespace

// The tests enter at several levels: parseLanguageFile() judges bytes in memory,
// storeLanguageLines() puts lines into a Languages, and ReadLanguageFile() goes from the file
// named in languageFile to the stored texts. Verdicts reached in memory are checked again through
// a real file, and a rejected file must leave the state alone. A slot with a _data partner runs
// once for each row the partner adds.
class TestLanguageFile : public QObject
{
    Q_OBJECT

private slots:
    void acceptsOrRejects_data();
    void acceptsOrRejects();
    void splitsLinesLikeTheReference();
    void keepsEveryByteValue();
    void takesTheTextsOfTheirLines_data();
    void takesTheTextsOfTheirLines();
    void keepsMemoLinesWhole();
    void readsUtf8Files_data();
    void readsUtf8Files();
    void leavesBuiltInColumnsAlone();
    void rejectedFileChangesNothing();
    void laterFileReplacesTheLanguage();
    void cannotOpen_data();
    void cannotOpen();
    void stopsReadingLargeFiles_data();
    void stopsReadingLargeFiles();
    void startUpFileNames();
    void startUpFileLookup_data();
    void startUpFileLookup();
};

void TestLanguageFile::acceptsOrRejects_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("lineCount");

    const std::vector<std::string> valid = validLanguageLines();
    QTest::newRow("112 lines, LF, no final break") << bytesOf(joinLines(valid, "\n", false)) << true << 112;
    QTest::newRow("112 lines, final LF") << bytesOf(joinLines(valid, "\n", true)) << true << 112;
    QTest::newRow("112 lines, CR LF with final break") << bytesOf(joinLines(valid, "\r\n", true)) << true << 112;
    QTest::newRow("112 lines, CR only") << bytesOf(joinLines(valid, "\r", true)) << true << 112;

    std::string mixed;
    for (std::size_t i = 0; i < valid.size(); ++i)
        mixed += valid[i] + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
    QTest::newRow("mixed line breaks") << bytesOf(mixed) << true << 112;

    std::vector<std::string> shorter = valid;
    shorter.pop_back();
    QTest::newRow("111 lines") << bytesOf(joinLines(shorter, "\r\n", true)) << false << 111;
    std::vector<std::string> longer = valid;
    longer.push_back("112 one too many");
    QTest::newRow("113 lines") << bytesOf(joinLines(longer, "\r\n", true)) << false << 113;
    QTest::newRow("two final breaks make an empty 113th line")
        << bytesOf(joinLines(valid, "\n", true) + "\n") << false << 113;
    QTest::newRow("CR then CR LF is two breaks") << bytesOf(joinLines(valid, "\r", true) + "\r\n") << false << 113;
    // 111 separators of two breaks each would give 223 lines, but counting stops at 113.
    QTest::newRow("LF CR is two breaks") << bytesOf(joinLines(valid, "\n\r", false)) << false << 113;

    std::vector<std::string> capital = valid;
    capital[82] = "82 AMen";
    QTest::newRow("capital M") << bytesOf(joinLines(capital, "\r\n", true)) << false << 112;
    std::vector<std::string> shortMark = valid;
    shortMark[82] = "82 A";
    QTest::newRow("line 82 of four characters") << bytesOf(joinLines(shortMark, "\r\n", true)) << false << 112;
    std::vector<std::string> markElsewhere = valid;
    markElsewhere[82] = "82 Xxm";
    markElsewhere[81] = "81 Am";
    QTest::newRow("mark on another line") << bytesOf(joinLines(markElsewhere, "\r\n", true)) << false << 112;

    QTest::newRow("empty file") << QByteArray() << false << 0;
    QTest::newRow("one line break") << QByteArray("\n") << false << 1;
    // The length of 16 keeps the zero bytes inside. CR LF, LF and CR are three breaks, which cut
    // the bytes into 4 lines.
    QTest::newRow("binary bytes") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << false << 4;
}

void TestLanguageFile::acceptsOrRejects()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    QFETCH(int, lineCount);

    const ParsedLanguageFile parsed = parseLanguageFile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    QCOMPARE(parsed.accepted, accepted);
    QCOMPARE(int(parsed.lineCount), lineCount);
    // Counting stops at the 113th line, so that count is not the file's.
    QCOMPARE(parsed.lineCountComplete, lineCount <= int(languageFileLineCount));
    // A reason is given exactly when the file is refused.
    QCOMPARE(parsed.reason.empty(), accepted);
    // Even when 113 lines are counted, the list holds at most 112.
    QVERIFY(parsed.lines.size() <= languageFileLineCount);

    // The same bytes read from a file give the same verdict.
    QTemporaryDir dir;
    Languages languages;
    languages.languageFile = writeFile(dir, QStringLiteral("case.lng"), bytes.toStdString());
    QCOMPARE(ReadLanguageFile(languages),
             accepted ? LanguageFileOutcome::accepted : LanguageFileOutcome::rejected);
    QCOMPARE(languages.languageAdded, accepted);
}

void TestLanguageFile::splitsLinesLikeTheReference()
{
    // Short random texts rich in line breaks, compared with a splitter
    // written another way.
    std::mt19937 random(20240611);
    // The zero byte and 0xFF catch code that stops at a terminator or mixes up signed and unsigned
    // char. No byte order mark can arise from these bytes, so the expected lines are always
    // converted from Windows-1252.
    const char alphabet[] = {'\r', '\n', 'a', 'm', '\0', char(0xFF), ' '};
    for (int round = 0; round < 20000; ++round) {
        // At most 39 bytes, hence at most 39 lines: the count never meets the limit of 112. Too
        // few lines mean a rejection, yet the lines are still returned for the comparison.
        std::string bytes(random() % 40, '\0');
        for (char &byte : bytes)
            byte = alphabet[random() % sizeof alphabet];
        const ParsedLanguageFile parsed = parseLanguageFile(bytes);
        std::vector<std::string> expected = referenceLines(bytes);
        for (std::string &line : expected)
            line = windows1252ToUtf8(line);
        QCOMPARE(parsed.lineCount, expected.size());
        QVERIFY(parsed.lines == expected);
    }
}

void TestLanguageFile::keepsEveryByteValue()
{
    std::vector<std::string> lines = validLanguageLines();
    std::string everyByte;
    for (int value = 0; value < 256; ++value)
        if (value != '\r' && value != '\n')
            everyByte += char(value);
    // Of 256 values, 254 remain without CR and LF. A memo line holds them all.
    lines[5] = "05 " + everyByte;
    // The first 59 of them, bytes 0 to 60 without 10 and 13, follow a prefix of four characters:
    // 63 in all, the most that is used of an interface line.
    lines[83] = "83 x" + everyByte.substr(0, 59);
    const ParsedLanguageFile parsed = parseLanguageFile(joinLines(lines, "\r\n", true));
    QVERIFY(parsed.accepted);
    Languages languages;
    storeLanguageLines(languages, parsed.lines);
    QCOMPARE(languages.languageLines[5], windows1252ToUtf8(lines[5]));
    QCOMPARE(languages.uiStrings.get(UiEntry::hintComponents, 3), windows1252ToUtf8(everyByte.substr(0, 59)));
}

void TestLanguageFile::takesTheTextsOfTheirLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("column");
    QTest::addColumn<QByteArray>("text");

    // 70 characters in which the digit at position n is the last digit of n, up to 63; A to G fill
    // 64 to 70. A letter in a result would show a cut that came too late.
    const QByteArray seventy = "123" + QByteArray("456789012345678901234567890123456789012345678901234567890123ABCDEFG");
    QVERIFY(seventy.size() == 70);
    const int hint = int(UiEntry::hintComponents);
    const int name = int(UiEntry::nameLoadedLanguage);
    // Counting from 1, characters 5 to 63 are kept: mid(4, 59) skips four and takes 59.
    QTest::newRow("interface line of 70: characters 5 to 63")
        << 83 << seventy << hint << 3 << seventy.mid(4, 59);
    QTest::newRow("line 108 of 70: characters 4 to 63") << 108 << seventy << name << 0 << seventy.mid(3, 60);
    QTest::newRow("line 110 of 70") << 110 << seventy << name << 2 << seventy.mid(3, 60);
    QTest::newRow("line 111 of 70: characters 5 to 63") << 111 << seventy << name << 3 << seventy.mid(4, 59);
    // The entry is the line number less 83 in these rows: 90 gives 7, 100 gives 17 and 107 gives
    // 24.
    QTest::newRow("interface line of four characters") << 90 << QByteArray("90 x") << 7 << 3 << QByteArray();
    QTest::newRow("interface line of three characters") << 90 << QByteArray("90 ") << 7 << 3 << QByteArray();
    QTest::newRow("empty interface line") << 107 << QByteArray() << 24 << 3 << QByteArray();
    QTest::newRow("interface line of five characters") << 107 << QByteArray("107 V") << 24 << 3 << QByteArray("V");
    QTest::newRow("name keeps a leading blank") << 109 << QByteArray("109 Espagnol") << name << 1
                                                << QByteArray(" Espagnol");
    // Without a byte order mark the byte F1 is Windows-1252 and is stored as the UTF-8 pair C3 B1.
    QTest::newRow("own name loses it") << 111 << QByteArray("111 Espa\xF1ol") << name << 3
                                       << QByteArray("Espa\xC3\xB1ol");
    QTest::newRow("line 108 of four characters") << 108 << QByteArray("108x") << name << 0 << QByteArray("x");
    QTest::newRow("63 characters fit") << 100 << seventy.left(63) << 17 << 3 << seventy.mid(4, 59);
}

void TestLanguageFile::takesTheTextsOfTheirLines()
{
    QFETCH(int, line);
    QFETCH(QByteArray, content);
    QFETCH(int, entry);
    QFETCH(int, column);
    QFETCH(QByteArray, text);

    std::vector<std::string> lines = validLanguageLines();
    lines[std::size_t(line)] = content.toStdString();
    QTemporaryDir dir;
    Languages languages;
    languages.languageFile = writeFile(dir, QStringLiteral("texts.lng"), joinLines(lines, "\r\n", true));
    QCOMPARE(ReadLanguageFile(languages), LanguageFileOutcome::accepted);
    QCOMPARE(QByteArray::fromStdString(languages.uiStrings.get(UiEntry(entry), column)), text);
}

void TestLanguageFile::readsUtf8Files_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("ownName");
    QTest::addColumn<QString>("hint");

    const auto withLines = [](std::initializer_list<std::pair<int, std::string>> changes) {
        std::vector<std::string> lines = validLanguageLines();
        // Lines are counted from 0, while the reasons also give the editor's number, which is one
        // higher.
        for (const auto &[line, text] : changes)
            lines[std::size_t(line)] = text;
        return lines;
    };
    const auto utf8 = [&](std::initializer_list<std::pair<int, std::string>> changes) {
        return bytesOf(utf8LanguageFile(withLines(changes)));
    };
    // Ten letters seven times: 70 characters, but 140 bytes. Cut to 59 characters the text still
    // has 118 bytes, so a limit counted in bytes would be noticed.
    const QString greek70 = QStringLiteral(u"αβγδεζηθικ").repeated(7);
    const QString invalid = QStringLiteral(" is not valid UTF-8: ");

    QTest::newRow("Greek and Arabic texts, cut by characters")
        << utf8({{83, "83 x" + greek70.toStdString()}, {111, "111 العربية"}}) << QString()
        << QStringLiteral(u"العربية") << greek70.left(59);
    QTest::newRow("prefixes and the mark count characters")
        << utf8({{82, "éé Amen"}, {111, "ééé Ελληνικά"}, {83, "83 ,Ω"}}) << QString()
        << QStringLiteral(u"Ελληνικά") << QStringLiteral(u"Ω");
    // Here m is only in sixth place, so é is what the reason quotes, as a whole character and not
    // as one of its two bytes.
    QTest::newRow("a non-ASCII fifth character is no mark")
        << utf8({{82, "82 Aém"}}) << QStringLiteral(u"the fifth character of line 82 (editor line 83) is \"é\", not the mark \"m\"")
        << QString() << QString();
    // Once the mark is there, a bad sequence is an error; the bytes are not tried again as
    // Windows-1252. The eight characters before it are "111 Espa".
    QTest::newRow("byte order mark, then Windows-1252 bytes")
        << utf8({{111, "111 Espa\xF1ol"}})
        << "line 111 (editor line 112)" + invalid + "the byte 0xF1 after its first 8 characters" << QString()
        << QString();
    QTest::newRow("invalid on line 40 only")
        << utf8({{40, "40 caf\xE9 noir"}}) << "line 40 (editor line 41)" + invalid + "the byte 0xE9 after its first 6 characters"
        << QString() << QString();
    QTest::newRow("valid text before, the first invalid line is named")
        << utf8({{20, "20 καλό"}, {60, "60 \xFF"}, {70, "70 \xFE"}})
        << "line 60 (editor line 61)" + invalid + "the byte 0xFF after its first 3 characters" << QString() << QString();
    // C0 AF would be a slash in two bytes where one is enough; UTF-8 forbids such long forms.
    QTest::newRow("overlong slash") << utf8({{7, "07 \xC0\xAF"}})
                                    << "line 7 (editor line 8)" + invalid + "the byte 0xC0 after its first 3 characters"
                                    << QString() << QString();
    // ED A0 80 would be U+D800, half of a UTF-16 pair and no character of its own.
    QTest::newRow("surrogate half") << utf8({{9, "09 a\xED\xA0\x80"}})
                                    << "line 9 (editor line 10)" + invalid + "the byte 0xED after its first 4 characters"
                                    << QString() << QString();
    // E2 announces three bytes, but the line ends after two; the break is not drawn into the
    // sequence.
    QTest::newRow("sequence cut by the line's end") << utf8({{100, "100 \xE2\x82"}})
                                                    << "line 100 (editor line 101)" + invalid
                                                           + "the byte 0xE2 after its first 4 characters"
                                                    << QString() << QString();
    // F4 90 80 80 would be U+110000, one past the last code point.
    QTest::newRow("beyond U+10FFFF") << utf8({{50, "50 \xF4\x90\x80\x80"}})
                                     << "line 50 (editor line 51)" + invalid + "the byte 0xF4 after its first 3 characters"
                                     << QString() << QString();
    // Each of these lines is also invalid UTF-8, so the row fixes which check speaks first.
    QTest::newRow("line count comes first")
        << bytesOf(std::string(utf8ByteOrderMark) + joinLines(std::vector<std::string>(111, "\xFF"), "\n", true))
        << QStringLiteral("the file has 111 lines; a language file has exactly 112") << QString() << QString();
    // C3 B1 is ñ in UTF-8, but without the mark each byte stands for a character of its own, Ã and
    // ±.
    QTest::newRow("UTF-8 without the mark is Windows-1252")
        << bytesOf(joinLines(withLines({{111, "111 Espa\xC3\xB1ol"}}), "\r\n", true)) << QString()
        << QStringLiteral(u"EspaÃ±ol") << QStringLiteral("text 83");
}

void TestLanguageFile::readsUtf8Files()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QFETCH(QString, ownName);
    QFETCH(QString, hint);

    const bool utf8 = bytes.startsWith("\xEF\xBB\xBF");
    const ParsedLanguageFile parsed = parseLanguageFile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    QCOMPARE(parsed.encoding, utf8 ? LanguageFileEncoding::utf8 : LanguageFileEncoding::windows1252);
    QCOMPARE(QString::fromStdString(parsed.reason), reason);
    QVERIFY(parsed.lines.empty() || !parsed.lines.front().starts_with(utf8ByteOrderMark));

    QTemporaryDir dir;
    Languages languages;
    languages.languageFile = writeFile(dir, QStringLiteral("utf8.lng"), bytes.toStdString());
    QCOMPARE(ReadLanguageFile(languages), reason.isEmpty() ? LanguageFileOutcome::accepted : LanguageFileOutcome::rejected);
    if (!reason.isEmpty())
        return;
    QCOMPARE(QString::fromStdString(languages.uiStrings.get(UiEntry::nameLoadedLanguage, loadedLanguageColumn)), ownName);
    QCOMPARE(QString::fromStdString(languages.uiStrings.get(UiEntry::hintComponents, loadedLanguageColumn)), hint);
    QCOMPARE(languages.languageLines[0], std::string("0  memo 0"));
}

void TestLanguageFile::keepsMemoLinesWhole()
{
    std::vector<std::string> lines = validLanguageLines();
    // 203 characters: memo lines are not cut at 63, and memoLineText() drops just the first three.
    lines[0] = "00 " + std::string(200, 'w');
    // Shorter than the prefix, which has to give an empty text and not reach past the end.
    lines[1] = "0";
    const ParsedLanguageFile parsed = parseLanguageFile(joinLines(lines, "\n", false));
    QVERIFY(parsed.accepted);
    Languages languages;
    storeLanguageLines(languages, parsed.lines);
    QCOMPARE(languages.languageLines.size(), std::size_t(112));
    QCOMPARE(memoLineText(languages.languageLines[0]), std::string_view(lines[0]).substr(3));
    QCOMPARE(memoLineText(languages.languageLines[1]), std::string_view());
    QCOMPARE(memoLineText(languages.languageLines[82]), std::string_view("Amen"));
}

void TestLanguageFile::leavesBuiltInColumnsAlone()
{
    const Languages before;
    Languages languages;
    storeLanguageLines(languages, validLanguageLines());
    for (int entry = 0; entry < uiEntryCount - 1; ++entry)
        for (int column = 0; column < 3; ++column)
            QCOMPARE(languages.uiStrings.get(UiEntry(entry), column), before.uiStrings.get(UiEntry(entry), column));
    QCOMPARE(languages.uiStrings.get(UiEntry::hintComponents, 3), std::string("text 83"));
    QCOMPARE(languages.uiStrings.get(UiEntry::titlePlain, 3), std::string("text 107"));
}

void TestLanguageFile::rejectedFileChangesNothing()
{
    QTemporaryDir dir;
    std::vector<std::string> lines = validLanguageLines();
    Languages languages;
    languages.languageFile = writeFile(dir, QStringLiteral("good.lng"), joinLines(lines, "\r\n", true));
    QCOMPARE(ReadLanguageFile(languages), LanguageFileOutcome::accepted);
    const std::vector<std::string> accepted = snapshot(languages);

    lines[82] = "82 AMen";
    lines[90] = "90  something else";
    languages.languageFile = writeFile(dir, QStringLiteral("bad.lng"), joinLines(lines, "\r\n", true));
    QCOMPARE(ReadLanguageFile(languages), LanguageFileOutcome::rejected);
    QVERIFY(snapshot(languages) == accepted);

    // The same again from a state that never had a language, where nothing may be left half set.
    Languages fresh;
    const std::vector<std::string> untouched = snapshot(fresh);
    fresh.languageFile = languages.languageFile;
    QCOMPARE(ReadLanguageFile(fresh), LanguageFileOutcome::rejected);
    QVERIFY(snapshot(fresh) == untouched);
    QVERIFY(!fresh.languageAdded);
}

void TestLanguageFile::laterFileReplacesTheLanguage()
{
    Languages languages;
    storeLanguageLines(languages, validLanguageLines());
    std::vector<std::string> second = validLanguageLines();
    second[107] = "107 Zweite";
    // Three characters leave no text. The name from the first language has to go, not remain
    // because the new one is empty.
    second[108] = "108";
    storeLanguageLines(languages, second);
    QCOMPARE(languages.uiStrings.get(UiEntry::titlePlain, 3), std::string("Zweite"));
    QCOMPARE(languages.uiStrings.get(UiEntry::nameLoadedLanguage, 0), std::string());
    QCOMPARE(languages.languageLines[107], second[107]);
}

void TestLanguageFile::cannotOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << QStringLiteral("missing.lng");
    QTest::newRow("a folder") << QStringLiteral("folder.lng");
    QTest::newRow("empty name") << QString();
}

void TestLanguageFile::cannotOpen()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.lng")));
    Languages languages;
    // An empty name is passed as such, since filePath() would turn it into the path of the
    // temporary folder.
    languages.languageFile = name.isEmpty() ? std::string() : dir.filePath(name).toStdString();
    QCOMPARE(ReadLanguageFile(languages), LanguageFileOutcome::cannotOpen);
    QVERIFY(!languages.languageAdded);
}

void TestLanguageFile::stopsReadingLargeFiles_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QByteArray>("reason");

    const std::vector<std::string> valid = validLanguageLines();
    const QByteArray validBytes = bytesOf(joinLines(valid, "\r\n", true));
    // The last CR LF is complete, so the zero bytes begin a 113th line and the count decides
    // early.
    QTest::newRow("valid lines, then 2 GB in the next line") << validBytes << (qint64(2) << 30) << QByteArray("112 lines");
    QTest::newRow("valid lines with a last line past 16 MiB")
        << bytesOf(joinLines(valid, "\r\n", false)) << qint64(languageFileByteLimit) + 1 << QByteArray("16 MiB");
    // There is no break at all, so only the limit of 16 MiB ends the reading.
    QTest::newRow("one line of 2 GB") << QByteArray("00 ") << (qint64(2) << 30) << QByteArray("16 MiB");
}

void TestLanguageFile::stopsReadingLargeFiles()
{
    QFETCH(QByteArray, start);
    QFETCH(qint64, size);
    QFETCH(QByteArray, reason);

    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("large.lng")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(start);
    // The rest is a hole of zero bytes, taking no room on disk.
    QVERIFY(file.resize(size));
    file.close();

    QElapsedTimer timer;
    timer.start();
    const LanguageFileRead read = loadLanguageFile(file.fileName().toStdString());
    QCOMPARE(read.outcome, LanguageFileOutcome::rejected);
    QVERIFY2(read.parsed.reason.find(reason.toStdString()) != std::string::npos, read.parsed.reason.c_str());
    QVERIFY2(timer.elapsed() < 20000, "the whole file was read");
    QVERIFY(!read.parsed.lineCountComplete);
}

void TestLanguageFile::startUpFileNames()
{
    QCOMPARE(QString::fromStdString(std::string(startUpLanguageFile(3))), QStringLiteral(u"vtspañol.lng"));
    QCOMPARE(QString::fromStdString(std::string(startUpLanguageFile(4))), QStringLiteral(u"vtportuguês.lng"));
    QCOMPARE(QString::fromStdString(std::string(startUpLanguageFile(5))), QStringLiteral(u"vtdeutsch.lng"));
    QCOMPARE(QString::fromStdString(std::string(startUpLanguageFile(6))), QStringLiteral(u"vtελληνικά.lng"));
    QCOMPARE(QString::fromStdString(std::string(startUpLanguageFile(7))), QStringLiteral(u"vtрусский.lng"));
    QCOMPARE(QString::fromStdString(std::string(startUpLanguageFile(8))), QStringLiteral(u"vtعربية.lng"));
    QCOMPARE(QString::fromStdString(std::string(startUpLanguageFile(9))), QStringLiteral(u"vt中文.lng"));
    // Names exist for indexes 3 to 9; their neighbours on either side give an empty name.
    QVERIFY(startUpLanguageFile(2).empty());
    QVERIFY(startUpLanguageFile(10).empty());
}

// What lies under the start-up file's name in a folder.
enum class StartUpCandidate { none, accepted, rejected, folder };
Q_DECLARE_METATYPE(StartUpCandidate)
Q_DECLARE_METATYPE(LanguageFileOutcome)

void TestLanguageFile::startUpFileLookup_data()
{
    QTest::addColumn<int>("languageIndex");
    QTest::addColumn<StartUpCandidate>("here");
    QTest::addColumn<StartUpCandidate>("besideProgram");
    QTest::addColumn<bool>("programFolderKnown");
    QTest::addColumn<LanguageFileOutcome>("outcome");
    // Either "here" or "beside": the word is both the text expected in the title and the key to
    // the path expected in languageFile.
    QTest::addColumn<QString>("fileRead");

    using File = StartUpCandidate;
    using Outcome = LanguageFileOutcome;
    const QString here = QStringLiteral("here");
    const QString beside = QStringLiteral("beside");
    QTest::newRow("only in the current folder")
        << 5 << File::accepted << File::none << true << Outcome::accepted << here;
    QTest::newRow("only beside the program")
        << 5 << File::none << File::accepted << true << Outcome::accepted << beside;
    QTest::newRow("non-ASCII name beside the program")
        << 3 << File::none << File::accepted << true << Outcome::accepted << beside;
    QTest::newRow("in both: the current folder wins")
        << 4 << File::accepted << File::accepted << true << Outcome::accepted << here;
    // The search asks only whether a file is there; what it holds is judged afterwards, with no
    // second try beside the program.
    QTest::newRow("a rejected file in the current folder still wins")
        << 5 << File::rejected << File::accepted << true << Outcome::rejected << here;
    QTest::newRow("rejected beside the program")
        << 5 << File::none << File::rejected << true << Outcome::rejected << beside;
    QTest::newRow("a folder of that name is no file")
        << 5 << File::folder << File::accepted << true << Outcome::accepted << beside;
    // languageFile keeps the bare name, just as when the file is found in the current folder,
    // hence "here" as the expected place.
    QTest::newRow("in neither: the bare name stays")
        << 5 << File::none << File::none << true << Outcome::cannotOpen << here;
    QTest::newRow("program folder unknown")
        << 5 << File::none << File::accepted << false << Outcome::cannotOpen << here;
}

void TestLanguageFile::startUpFileLookup()
{
    QFETCH(int, languageIndex);
    QFETCH(StartUpCandidate, here);
    QFETCH(StartUpCandidate, besideProgram);
    QFETCH(bool, programFolderKnown);
    QFETCH(LanguageFileOutcome, outcome);
    QFETCH(QString, fileRead);

    const QString name = QString::fromStdString(std::string(startUpLanguageFile(languageIndex)));
    QTemporaryDir currentFolder;
    QTemporaryDir programFolder;
    // Each file says where it lies in its title line, to tell which was read.
    auto place = [&name](const QTemporaryDir &folder, StartUpCandidate candidate, const std::string &where) {
        std::vector<std::string> lines = validLanguageLines();
        lines[107] = "107 " + where;
        if (candidate == StartUpCandidate::rejected)
            lines.pop_back();
        if (candidate == StartUpCandidate::folder)
            QDir(folder.path()).mkdir(name);
        else if (candidate != StartUpCandidate::none)
            writeFile(folder, name, joinLines(lines, "\r\n", true));
    };
    place(currentFolder, here, "here");
    place(programFolder, besideProgram, "beside");

    const QString startFolder = QDir::currentPath();
    // The start-up file is first looked up by its bare name, which the system resolves from the
    // current folder, so the test has to move there.
    QVERIFY(QDir::setCurrent(currentFolder.path()));
    Languages languages;
    const LanguageFileOutcome result = ReadStartUpLanguageFile(
        languages, languageIndex, programFolderKnown ? programFolder.path().toStdString() : std::string());
    // Back before the checks, since a failing one returns and the temporary folder is then
    // deleted.
    QDir::setCurrent(startFolder);

    QCOMPARE(result, outcome);
    const QString expectedFile = fileRead == QLatin1String("here") ? name : programFolder.filePath(name);
    QCOMPARE(QString::fromStdString(languages.languageFile), expectedFile);
    // The title proves that the right file was read and not only named. Without an accepted file
    // no line may have been stored.
    if (outcome == LanguageFileOutcome::accepted)
        QCOMPARE(QString::fromStdString(languages.uiStrings.get(UiEntry::titlePlain, loadedLanguageColumn)), fileRead);
    else
        QVERIFY(languages.languageLines.empty());
}

QTEST_APPLESS_MAIN(TestLanguageFile)
#include "tst_languagefile.moc"
