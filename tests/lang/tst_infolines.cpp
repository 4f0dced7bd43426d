// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/uistrings.h"

#include <QTest>

// The built-in memo lines of the about box.
class TestInfoLines : public QObject
{
    Q_OBJECT

private slots:
    void linesFitTheirCells_data();
    void linesFitTheirCells();
};

void TestInfoLines::linesFitTheirCells_data()
{
    QTest::addColumn<int>("column");

    QTest::newRow("Italian") << 0;
    QTest::newRow("French") << 1;
    QTest::newRow("English") << 2;
}

void TestInfoLines::linesFitTheirCells()
{
    QFETCH(int, column);

    int linesWithText = 0;
    for (int row = 0; row < infoLineCount; ++row) {
        const std::string &line = infoLine(row, column);
        const QByteArray where = "row " + QByteArray::number(row) + ": " + QByteArray::fromStdString(line);
        QVERIFY2(line.size() <= infoCellCapacity, where.constData());
        for (const char ch : line) {
            const auto byte = static_cast<unsigned char>(ch);
            // Control characters would break the memo's lines; these five
            // bytes have no character in Windows-1252.
            QVERIFY2(byte >= 0x20, where.constData());
            QVERIFY2(byte != 0x81 && byte != 0x8D && byte != 0x8F && byte != 0x90 && byte != 0x9D,
                     where.constData());
        }
        if (!line.empty())
            ++linesWithText;
    }
    QVERIFY(linesWithText > infoLineCount / 2);
    // The last line keeps a language file's format mark, so each memo can be
    // the start of a translation.
    const std::string &lastLine = infoLine(infoLineCount - 1, column);
    QVERIFY(lastLine.size() >= 2 && lastLine[1] == 'm');
}

QTEST_APPLESS_MAIN(TestInfoLines)
#include "tst_infolines.moc"
