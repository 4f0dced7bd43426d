// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/terminaltext.h"

#include <QTest>

// What the checker's text report and the program's complaints show for names
// and texts: nothing that a terminal would act on gets through, and
// everything else is left alone.
class TestTerminalText : public QObject
{
    Q_OBJECT

private slots:
    void escapes_data();
    void escapes();
};

void TestTerminalText::escapes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("shown");

    QTest::newRow("plain, with backslash and quote kept")
        << QByteArray("vt\\fran\"cais.lng") << QByteArray("vt\\fran\"cais.lng");
    QTest::newRow("a title-setting escape sequence")
        << QByteArray("esc\x1b]0;TITLE\x07.lng") << QByteArray(R"(esc\x1B]0;TITLE\x07.lng)");
    QTest::newRow("newline, tab, NUL and DEL")
        << QByteArray("a\nb\tc\0d\x7f", 8) << QByteArray(R"(a\x0Ab\x09c\x00d\x7F)");
    QTest::newRow("C1 controls, CSI among them")
        << QByteArray("\xC2\x80x\xC2\x9B" "2J\xC2\x9F") << QByteArray(R"(\u0080x\u009B2J\u009F)");
    QTest::newRow("the characters either side of C1 kept")
        << QByteArray("~\xC2\xA0\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80") << QByteArray("~\xC2\xA0\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    // A lone byte 0x9B is CSI on a Latin-1 terminal.
    QTest::newRow("bytes of ill-formed pieces")
        << QByteArray("caf\xE9 \x9B" "2J \xE2\x82z") << QByteArray(R"(caf\xE9 \x9B2J \xE2\x82z)");
    QTest::newRow("overlong and surrogate") << QByteArray("\xC0\xAF\xED\xA0\x80")
                                            << QByteArray(R"(\xC0\xAF\xED\xA0\x80)");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestTerminalText::escapes()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, shown);
    QCOMPARE(QByteArray::fromStdString(terminalText(text.toStdString())), shown);
}

QTEST_APPLESS_MAIN(TestTerminalText)
#include "tst_terminaltext.moc"
