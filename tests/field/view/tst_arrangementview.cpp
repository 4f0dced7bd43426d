// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/view/fieldview.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Charge coordinates are offsets from the picture's centre, here (512, 384), with y counted
// downwards. A charge 210 below the centre lies in row 594, well inside the picture.
constexpr int width = 1024;
constexpr int height = 768;

struct Readouts {
    std::string e;
    std::string v;
};

// The number a caption ends in, in tenths.
long long tenthsOf(const std::string &caption)
{
    // The caption must hold "= ". Without it `at` is npos, `at + 2` wraps to 1, and stod throws on
    // a rest such as "?". llround keeps a product just under a whole number from losing a tenth.
    const std::size_t at = caption.find("= ");
    return std::llround(std::stod(caption.substr(at + 2)) * 10);
}

// The field view of `configuration` after a probe at (x, y).
Readouts probed(FieldView &view, int configuration, int x, int y)
{
    view.probe(configuration, false, x, y);
    return {view.panels.caption[1], view.panels.caption[2]};
}

// An offset of (6, 0) gives 36 and is left out, (6, 1) gives 37 and is kept. Closer in, the probe
// works with values an earlier move left behind, so two views could not be compared there.
bool clearOfCharges(const Arrangement &arrangement, int x, int y)
{
    return std::all_of(arrangement.charges.begin(), arrangement.charges.end(), [&](const ArrangedCharge &c) {
        const long dx = x - (width / 2 + c.x);
        const long dy = y - (height / 2 + c.y);
        return dx * dx + dy * dy > 36;
    });
}

} // namespace

// addColumn and QFETCH carry the arrangement through Qt's meta-type system. The macro has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Arrangement)

class TestArrangementView : public QObject
{
    Q_OBJECT

private slots:
    void presetsAsArrangementsReadTheSame_data();
    void presetsAsArrangementsReadTheSame();
    void componentsInEachChargesColour();
    void mirroredArrangementMirroredPicture();
    void levelsAreMultiplesOfTheStep();
    void presetsLeaveTheFigureEmpty();
};

// Pairs a preset with the same charges written out as an arrangement. sameShare is the least
// fraction of points whose texts must be identical.
void TestArrangementView::presetsAsArrangementsReadTheSame_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<Arrangement>("arrangement");
    QTest::addColumn<double>("sameShare");
    QTest::newRow("dipole") << int(Dipole) << Arrangement{{{-210, 0, 1}, {210, 0, -1}}} << 0.99;
    QTest::newRow("two positive") << int(TwoPositive) << Arrangement{{{-210, 0, 1}, {210, 0, 1}}} << 0.99;
    QTest::newRow("quadrupole") << int(Quadrupole) << Arrangement{{{-210, 0, 1}, {210, 0, 1}, {0, 210, -1}, {0, -210, -1}}}
                                << 0.99;
    // Summed in another order, the sums may round apart in their last bit.
    QTest::newRow("quadrupole, charges in another order")
        << int(Quadrupole) << Arrangement{{{0, -210, -1}, {210, 0, 1}, {0, 210, -1}, {-210, 0, 1}}} << 0.99;
}

// E and V at every third pixel more than 6 px from a charge: the same text
// as the preset at 99 % of them at least, within one unit of the last digit
// at all of them.
void TestArrangementView::presetsAsArrangementsReadTheSame()
{
    QFETCH(int, preset);
    QFETCH(Arrangement, arrangement);
    QFETCH(double, sameShare);
    FieldView presetView;
    presetView.redraw(preset, false, width, height);
    FieldView ownView;
    // Set before the redraw, so that the picture and the later probes work from these charges.
    ownView.arrangement = arrangement;
    ownView.redraw(OwnArrangement, false, width, height);
    long points = 0, same = 0;
    long long worst = 0;
    // The grid has 342 columns and 256 rows, 87552 positions before those near a charge are
    // skipped.
    for (int y = 0; y < height; y += 3) {
        for (int x = 0; x < width; x += 3) {
            if (!clearOfCharges(arrangement, x, y))
                continue;
            const Readouts expected = probed(presetView, preset, x, y);
            const Readouts actual = probed(ownView, OwnArrangement, x, y);
            ++points;
            same += expected.e == actual.e && expected.v == actual.v;
            // Measured in tenths: "E = 136.1" against "E = 136.2" counts as 1.
            worst = std::max({worst, std::llabs(tenthsOf(expected.e) - tenthsOf(actual.e)),
                              std::llabs(tenthsOf(expected.v) - tenthsOf(actual.v))});
        }
    }
    // Printed before the checks, so the figures are there when one of them fails.
    qInfo("%ld points: %.4f %% the same text, at most %lld in the last digit", points, 100.0 * same / points, worst);
    QVERIFY(same >= sameShare * points);
    QVERIFY(worst <= 1);
}

void TestArrangementView::componentsInEachChargesColour()
{
    FieldView view;
    view.arrangement = {{{-210, 0, 2}, {210, 0, -1}}};
    view.redraw(OwnArrangement, false, width, height);
    const auto count = [&](Colour colour) {
        return std::count(view.window.bits(), view.window.bits() + width * height, colour);
    };
    // The redrawn picture may already hold both colours, so the probe's arrows are judged by the
    // increase over these counts.
    const long yellowCharge = count(clYellow);
    const long aquaCharge = count(clAqua);
    view.probe(OwnArrangement, true, 512, 200);
    QVERIFY(count(clYellow) > yellowCharge + 10);
    QVERIFY(count(clAqua) > aquaCharge + 10);
    QVERIFY(count(clWhite) > 10);
    QCOMPARE(view.panels.visible[0], true);
    QCOMPARE(view.panels.visible[3], false);
    // An arrangement of two charges does fill in r, whereas the dipole preset leaves that caption
    // alone.
    QVERIFY(view.panels.caption[0].starts_with("r = "));
}

// Across the centre row: what lies d below is what lies d above, within a
// level of coverage where the two antialiased strokes round apart. The
// charges' symbols and labels, which read the same way up on both sides,
// are left out.
void TestArrangementView::mirroredArrangementMirroredPicture()
{
    FieldView view;
    view.arrangement = {{{-210, 0, 2}, {210, 0, -1}, {0, 0, -1}}};
    view.redraw(OwnArrangement, true, width, height, {}, true);
    const int middle = height / 2;
    long differing = 0;
    // d runs from 1 to 383. Row 384 is the mirror itself and row 0 has no partner below.
    for (int d = 1; middle + d < height && middle - d >= 0; ++d) {
        for (int x = 0; x < width; ++x) {
            const bool nearCharge = std::any_of(view.arrangement.charges.begin(), view.arrangement.charges.end(),
                                                [&](const ArrangedCharge &c) {
                                                    // A box 61 px wide and 20 px up and down. d alone
                                                    // serves as the vertical distance because these
                                                    // charges have y = 0.
                                                    return std::abs(x - (width / 2 + c.x)) <= 30 && d <= 20;
                                                });
            if (nearCharge)
                continue;
            const Colour below = view.window.pixel(x, middle + d);
            const Colour above = view.window.pixel(x, middle - d);
            for (int shift = 0; shift <= 16; shift += 8) {
                // Goes through the three 8-bit channels. The casts to int let the difference
                // become negative before abs.
                const int difference = std::abs(int((below >> shift) & 0xff) - int((above >> shift) & 0xff));
                differing += difference > 2;
            }
        }
    }
    QCOMPARE(differing, 0L);
}

void TestArrangementView::levelsAreMultiplesOfTheStep()
{
    FieldView view;
    // No symmetry here, so the levels cannot come out regular by cancellation.
    view.arrangement = {{{-100, -50, 3}, {150, 80, -2}, {0, 200, 1}}};
    view.redraw(OwnArrangement, false, width, height, {}, true);
    // Checked first because the loop divides by the step. An empty list would let that loop pass
    // without testing anything.
    QVERIFY(view.levelStep > 0);
    QVERIFY(!view.equipotentialLevels.empty());
    QVERIFY(std::is_sorted(view.equipotentialLevels.begin(), view.equipotentialLevels.end()));
    for (const double level : view.equipotentialLevels)
        QCOMPARE(level / view.levelStep, std::round(level / view.levelStep));
    QCOMPARE(view.figure.equipotentials.empty(), false);
}

// Uses one view for both redraws: the figure is first shown to be filled, so the preset's redraw
// must clear it.
void TestArrangementView::presetsLeaveTheFigureEmpty()
{
    FieldView view;
    view.arrangement = {{{-210, 0, 2}, {210, 0, -1}}};
    view.redraw(OwnArrangement, true, width, height, {}, true);
    QVERIFY(!view.figure.linesOfForce.empty());
    view.redraw(Dipole, true, width, height, {}, true);
    QVERIFY(view.figure.linesOfForce.empty());
    QVERIFY(view.figure.equipotentials.empty());
    QCOMPARE(view.levelStep, 1000.0);
}

// Runs without an application object. The moc file is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_APPLESS_MAIN(TestArrangementView)
#include "tst_arrangementview.moc"
