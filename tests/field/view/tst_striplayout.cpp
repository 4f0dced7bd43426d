// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/view/striplayout.h"

#include <QTest>

// Pins down the pixel positions that layOutStrip gives five panels and five bevels for a strip
// height. Horizontal places are checked as one chain of fixed numbers at three heights, because
// the height must not move them. Vertical places are checked over several heights for the panels,
// but at height 26 alone for the bevels.
class StripLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void chainFollowsPanelWidths();
    void panelsCentredVertically_data();
    void panelsCentredVertically();
    void bevelHeights();
};

void StripLayoutTest::chainFollowsPanelWidths()
{
    // A 13-pixel "A" gives a 26-pixel strip; the chain does not depend on it.
    for (int h : {26, 17, 40}) {
        // From left to right the panels run 2, 4, 5, 3, 1. Each bevel starts 10 past the right()
        // of the panel before it, and the next panel 11 past the bevel's left: 95 + 10 = 105, 105
        // + 11 = 116.
        const StripLayout strip = layOutStrip(h);
        QCOMPARE(strip.panel2.left, 10);
        QCOMPARE(strip.panel2.right(), 95);
        QCOMPARE(strip.bevel1.left, 105);
        QCOMPARE(strip.panel4.left, 116);
        QCOMPARE(strip.panel4.right(), 201);
        QCOMPARE(strip.bevel2.left, 211);
        QCOMPARE(strip.panel5.left, 222);
        QCOMPARE(strip.panel5.right(), 307);
        QCOMPARE(strip.bevel3.left, 317);
        QCOMPARE(strip.panel3.left, 328);
        QCOMPARE(strip.panel3.right(), 414);
        QCOMPARE(strip.bevel4.left, 424);
        QCOMPARE(strip.panel1.left, 435);
        QCOMPARE(strip.panel1.right(), 495);
        QCOMPARE(strip.bevel5.left, 505);
    }
}

void StripLayoutTest::panelsCentredVertically_data()
{
    QTest::addColumn<int>("stripHeight");
    QTest::addColumn<int>("panelTop");
    QTest::newRow("13-pixel font") << 26 << 3;
    QTest::newRow("taller font") << 40 << 10;
    QTest::newRow("odd height rounds down") << 27 << 3;
    // (17 - 20) / 2 is -1.5 and must give -1; rounding down would give -2.
    QTest::newRow("strip lower than a panel rounds toward zero") << 17 << -1;
    QTest::newRow("much lower strip") << 10 << -5;
}

void StripLayoutTest::panelsCentredVertically()
{
    QFETCH(int, stripHeight);
    QFETCH(int, panelTop);
    const StripLayout strip = layOutStrip(stripHeight);
    for (const StripPlace &panel : {strip.panel1, strip.panel2, strip.panel3, strip.panel4, strip.panel5}) {
        QCOMPARE(panel.top, panelTop);
        QCOMPARE(panel.height, 20);
    }
}

void StripLayoutTest::bevelHeights()
{
    const StripLayout strip = layOutStrip(26);
    QCOMPARE(strip.bevel1, (StripPlace{105, -1, 2, 26}));
    QCOMPARE(strip.bevel2, (StripPlace{211, -1, 2, 26}));
    // Centred, (26 - 50) / 2 = -12, as is bevel5; bevel4 has the same height but sits 8 higher.
    QCOMPARE(strip.bevel3, (StripPlace{317, -12, 2, 50}));
    QCOMPARE(strip.bevel4, (StripPlace{424, -20, 2, 50}));
    QCOMPARE(strip.bevel5, (StripPlace{505, -12, 2, 50}));
}

QTEST_APPLESS_MAIN(StripLayoutTest)
#include "tst_striplayout.moc"
