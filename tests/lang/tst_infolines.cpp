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
        const QString text = QString::fromStdString(line);
        QVERIFY2(text.toUtf8() == QByteArray::fromStdString(line), where.constData());
        QVERIFY2(std::size_t(text.size()) <= infoCellCapacity, where.constData());
        // Control characters would break the memo's lines.
        for (const QChar character : text)
            QVERIFY2(character.category() != QChar::Other_Control, where.constData());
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
