// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/model/chargevector.h"
#include "field/model/numbers.h"
#include "tests/support/samebits.h"

#include <QTest>

#include <cmath>

// The double-precision shortcut must store exactly the floats that a plain
// extended-precision evaluation stores, for every pixel offset a window can
// produce: a sweep of 641 x 641 offsets touches millions of values, a few of
// them within the shortcut's error bound (`probe-angle`, `probe-vector` in
// field/tracing/EXACTNESS.md) of a rounding boundary.
class TestChargeVector : public QObject
{
    Q_OBJECT

private slots:
    void matchesPlainEvaluation_data();
    void matchesPlainEvaluation();
};

void TestChargeVector::matchesPlainEvaluation_data()
{
    // The fetched types must match the columns exactly, which is why the values below carry the L
    // suffix; a plain 100000.0 would be stored as a double.
    QTest::addColumn<long double>("field");
    QTest::addColumn<long double>("head");
    QTest::addColumn<int>("gain");

    QTest::newRow("single positive charge") << 100000.0L << 90000.0L << 1;
    QTest::newRow("negative charge with the gain of 30") << -100000.0L << -90000.0L << 30;
    QTest::newRow("wire element") << 10000.0L << 9000.0L << 1;
}

void TestChargeVector::matchesPlainEvaluation()
{
    QFETCH(long double, field);
    QFETCH(long double, head);
    QFETCH(int, gain);

    // Offsets from -320 to 320 make the 641 steps on each axis.
    constexpr int reach = 320;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Directions are compared before the centre is skipped, so the offset (0, 0) is
            // covered for them too.
            const Direction plain = directionOf(dx, dy);
            const Direction fast = pixelDirection(dx, dy);
            if (!sameBits(fast.angle, plain.angle) || fast.sign != plain.sign)
                QFAIL(qPrintable(QStringLiteral("direction of (%1, %2)").arg(dx).arg(dy)));
            // At most 2 * 320 * 320 = 204800, well under 2^24, so the float holds the integer
            // exactly.
            const float d = float(dx * dx + dy * dy);
            // The strengths are divided by d, so the centre has no vector to compare.
            if (d == 0)
                continue;
            // Widening the angle picks the long double overloads of cos and sin, and each result
            // is then rounded to float just once. At (3, 4), d is 25, so a field of 100000 gives a
            // length of 4000 and a head of 90000 gives 3600, before the gain.
            const long double a = plain.angle;
            const int s = plain.sign;
            const float expected[6] = {
                float(std::cos(a) * (field / d) * s * gain),
                float(std::sin(a) * (field / d) * s * gain),
                float(std::cos(a + arrowheadTurn) * (head / d) * s * gain),
                float(std::sin(a + arrowheadTurn) * (head / d) * s * gain),
                float(std::cos(a - arrowheadTurn) * (head / d) * s * gain),
                float(std::sin(a - arrowheadTurn) * (head / d) * s * gain),
            };
            const ChargeVector v = chargeVector(fast, d, field, head, gain);
            // The order has to match expected[]: the vector, then the head turned by plus and by
            // minus arrowheadTurn.
            const float actual[6] = {v.x, v.y, v.headAX, v.headAY, v.headBX, v.headBY};
            // Nine significant digits in the message are enough to tell any two different floats
            // apart.
            for (int k = 0; k < 6; ++k)
                if (!sameBits(actual[k], expected[k]))
                    QFAIL(qPrintable(QStringLiteral("value %1 at (%2, %3): %4 instead of %5")
                                         .arg(k)
                                         .arg(dx)
                                         .arg(dy)
                                         .arg(double(actual[k]), 0, 'g', 9)
                                         .arg(double(expected[k]), 0, 'g', 9)));
        }
    }
}

QTEST_APPLESS_MAIN(TestChargeVector)
#include "tst_chargevector.moc"
