// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/tracing/arrivalgaps.h"

#include <QTest>

#include <cmath>
#include <numbers>
#include <vector>

// Lets addColumn and QFETCH carry these vectors; the macro has to stand outside any namespace and
// before their first use.
Q_DECLARE_METATYPE(std::vector<ArrivalGap>)
Q_DECLARE_METATYPE(std::vector<GapRefusal>)

namespace {

constexpr double pi = std::numbers::pi;

// A gap's arc and bordering charges, written as the rows read.
struct Arc {
    double from = 0;
    // An arc across angle 0 ends past a full turn, so that the width stays positive: from 3 to 1 +
    // 2 pi is about 4.28 wide.
    double to = 0;
    int before = -1;
    int after = -1;
};

ArrivalGap gapOf(Arc arc) { return {arc.from, arc.to - arc.from, arc.before, arc.after}; }

std::vector<ArrivalGap> gapsOf(std::initializer_list<Arc> arcs)
{
    std::vector<ArrivalGap> gaps;
    for (const Arc &arc : arcs)
        gaps.push_back(gapOf(arc));
    return gaps;
}

// The order of the gaps counts, and angles are not reduced by full turns: 1 and 1 + 2 pi differ
// here. The tolerance takes up rounding; the starts are not compared.
bool sameArcs(const std::vector<ArrivalGap> &actual, const std::vector<ArrivalGap> &expected)
{
    if (actual.size() != expected.size())
        return false;
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (std::abs(actual[i].from - expected[i].from) > 1e-12 || std::abs(actual[i].width - expected[i].width) > 1e-12
            || actual[i].chargeBefore != expected[i].chargeBefore || actual[i].chargeAfter != expected[i].chargeAfter)
            return false;
    return true;
}

} // namespace

class TestArrivalGaps : public QObject
{
    Q_OBJECT

private slots:
    void enclosedGapsAreLeftOut();
    void noArrivalLeavesTheWholeCircle();
    void mirroredGapsTakeStartsTogether();
    void refusedLinesNarrowTheirGaps_data();
    void refusedLinesNarrowTheirGaps();
};

void TestArrivalGaps::enclosedGapsAreLeftOut()
{
    // Lines 0 and 1 arrive side by side and enclose their gap; the others do not.
    const std::vector<Arrival> arrivals{{2.0, 1, 0}, {1.0, 0, 0}, {3.0, 2, 1}};
    // The arguments are lines, not charges: read as charges, 0 and 1 would pick the gap from 2 to
    // 3 instead.
    const auto enclosed = [](int before, int after) { return before == 0 && after == 1; };
    // The arrivals are listed out of order, yet the gaps follow the angle, and the last one runs
    // on to the first arrival at 1.
    QVERIFY(sameArcs(openGaps(arrivals, enclosed), gapsOf({{2.0, 3.0, 0, 1}, {3.0, 1.0 + 2 * pi, 1, 0}})));
}

void TestArrivalGaps::noArrivalLeavesTheWholeCircle()
{
    std::vector<ArrivalGap> gaps = openGaps({}, [](int, int) { return false; });
    QCOMPARE(gaps.size(), 1u);
    QVERIFY(gaps.front().wholeCircle());
    shareStarts(gaps, 16);
    QCOMPARE(gaps.front().starts, 16);
    QCOMPARE(gaps.front().startAngle(0), 0.0);
    // Sixteen starts over a full turn lie pi / 8 apart.
    QCOMPARE(gaps.front().startAngle(4), pi / 2);
}

void TestArrivalGaps::mirroredGapsTakeStartsTogether()
{
    // Two gaps of one width and a narrower one: the wide pair takes starts
    // together, so three starts may come out one over, never unequal.
    std::vector<ArrivalGap> gaps = gapsOf({{0, 1, 0, 1}, {1, 1.4, 1, 2}, {1.4, 2.4, 2, 0}});
    // By width the shares of 3 are 1.25, 0.5 and 1.25. Equal whole numbers for the wide pair can
    // give 1 + 0 + 1 or 2 + 0 + 2.
    shareStarts(gaps, 3);
    QCOMPARE(gaps[0].starts, gaps[2].starts);
    QVERIFY(std::abs(gaps[0].starts + gaps[1].starts + gaps[2].starts - 3) <= 1);
    // Rules out 0, 3 and 0, which both checks above would let through.
    QVERIFY(gaps[0].starts >= 1);
}

void TestArrivalGaps::refusedLinesNarrowTheirGaps_data()
{
    QTest::addColumn<std::vector<ArrivalGap>>("gaps");
    QTest::addColumn<std::vector<GapRefusal>>("refusals");
    QTest::addColumn<std::vector<ArrivalGap>>("expected");

    // Each refusal below names a gap by its index, the angle of the refused line and the charge it
    // came to.
    const std::vector<ArrivalGap> between = gapsOf({{1, 2, 4, 5}});
    QTest::newRow("onto the charge before: that side goes")
        << between << std::vector<GapRefusal>{{0, 1.25, 4}} << gapsOf({{1.25, 2, 4, 5}});
    QTest::newRow("onto the charge after: that side goes")
        << between << std::vector<GapRefusal>{{0, 1.75, 5}} << gapsOf({{1, 1.75, 4, 5}});
    QTest::newRow("onto a third charge: the gap splits")
        << between << std::vector<GapRefusal>{{0, 1.5, 7}} << gapsOf({{1, 1.5, 4, 7}, {1.5, 2, 7, 5}});
    QTest::newRow("onto both sides: only the middle stays")
        << between << std::vector<GapRefusal>{{0, 1.75, 5}, {0, 1.25, 4}} << gapsOf({{1.25, 1.75, 4, 5}});
    // The angle 1.75 lies in the part from 1.5 to 2 that the first refusal removed, so the second
    // changes nothing; applied anyway, it would start the gap at 1.75, past its end.
    QTest::newRow("past a cut that gave the rest away")
        << between << std::vector<GapRefusal>{{0, 1.5, 5}, {0, 1.75, 4}} << gapsOf({{1, 1.5, 4, 5}});
    QTest::newRow("from both sides at once: the gap closes")
        << between << std::vector<GapRefusal>{{0, 1.5, 5}, {0, 1.25, 4}} << gapsOf({{1.25, 1.5, 4, 5}});
    QTest::newRow("only the refused gap changes")
        << gapsOf({{1, 2, 4, 5}, {3, 4, 5, 4}}) << std::vector<GapRefusal>{{1, 3.5, 4}} << gapsOf({{1, 2, 4, 5}, {3, 3.5, 5, 4}});
    // The refusal at 1 makes one gap from 1 to 1 + 2 pi with charge 3 on both sides. The one at 4
    // then splits it, although its charge already borders the gap.
    QTest::newRow("a whole circle opens at its first refusal")
        << std::vector<ArrivalGap>{{0, 2 * pi}} << std::vector<GapRefusal>{{0, 1, 3}, {0, 4, 3}}
        << gapsOf({{1, 4, 3, 3}, {4, 1 + 2 * pi, 3, 3}});
}

void TestArrivalGaps::refusedLinesNarrowTheirGaps()
{
    QFETCH(std::vector<ArrivalGap>, gaps);
    QFETCH(std::vector<GapRefusal>, refusals);
    QFETCH(std::vector<ArrivalGap>, expected);
    narrowGaps(gaps, refusals);
    QVERIFY(sameArcs(gaps, expected));
}

QTEST_APPLESS_MAIN(TestArrivalGaps)
#include "tst_arrivalgaps.moc"
