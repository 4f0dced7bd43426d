// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/helppagename.h"

#include <QTest>

// Which titles may name a help page beside the program.
class TestHelpPageName : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
};

void TestHelpPageName::names_data()
{
    // Titles are raw UTF-8 bytes, so the rows can tell a check of characters from one of single
    // bytes.
    QTest::addColumn<QByteArray>("utf8Title");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("built-in title") << QByteArray("Voltaria") << true;
    QTest::newRow("blanks and accents") << QByteArray(" Volt\xC3\xA1ria ayuda") << true;
    QTest::newRow("a single dot") << QByteArray("Voltaria 1.0") << true;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("dots without a separator stay in the folder") << QByteArray("..") << true;
    QTest::newRow("dots inside a name") << QByteArray("a..b") << true;
    QTest::newRow("trailing dots") << QByteArray("Voltaria...") << true;
    QTest::newRow("modified mark placeholder") << QByteArray("Volt[*]aria") << true;
    // U+00A0 is the first character after the C1 controls, which end at C2 9F. The literal is
    // split because b is a hex digit and would otherwise join the escape.
    QTest::newRow("no-break space after the C1 range") << QByteArray("a\xC2\xA0" "b") << true;
    // The second byte 0x80 makes a C1 control only after C2; after C3 it belongs to a letter.
    QTest::newRow("letter whose second byte looks like C1") << QByteArray("\xC3\x80") << true;
    QTest::newRow("parent folder prefix") << QByteArray("../x") << false;
    QTest::newRow("slash") << QByteArray("a/b") << false;
    QTest::newRow("backslash") << QByteArray("a\\b") << false;
    // On Windows a colon ends a drive or, as in the next row, begins a named stream of a file, so
    // it is refused even with no slash.
    QTest::newRow("drive colon") << QByteArray("c:x") << false;
    QTest::newRow("stream colon") << QByteArray("Voltaria:help") << false;
    QTest::newRow("absolute path") << QByteArray("/etc/passwd") << false;
    QTest::newRow("tab") << QByteArray("a\tb") << false;
    QTest::newRow("delete") << QByteArray("a\x7F" "b") << false;
    QTest::newRow("C1 control, first") << QByteArray("a\xC2\x80" "b") << false;
    QTest::newRow("C1 control, last") << QByteArray("a\xC2\x9F" "b") << false;
}

void TestHelpPageName::names()
{
    QFETCH(QByteArray, utf8Title);
    QFETCH(bool, allowed);

    // The length goes along with the pointer, so nothing depends on a closing zero byte.
    QCOMPARE(isHelpPageName(std::string_view(utf8Title.constData(), std::size_t(utf8Title.size()))), allowed);
}

QTEST_APPLESS_MAIN(TestHelpPageName)
#include "tst_helppagename.moc"
