// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/view/fieldview.h"
#include "field/model/numbers.h"
#include "tests/support/samebits.h"

#include <QList>
#include <QPoint>
#include <QTest>

#include <array>
#include <cmath>

namespace {

// The size viewFor gives its views, with the centre at (400, 300). With the offset of 210, the
// outer charges lie in columns 190 and 610 and in rows 90 and 510.
constexpr int width = 800;
constexpr int height = 600;
constexpr int centreX = width / 2;
constexpr int centreY = height / 2;
constexpr int offset = 210; // chargeOffset of the dipole, two charges and quadrupole

// Marker texts the probe does not write, so a caption left alone can be told from one rewritten
// with the same value. The list below repeats them as QStrings for comparing.
const std::array<std::string, 5> untouchedCaptions{"r?", "E?", "V?", "4?", "5?"};
const QStringList untouched{"r?", "E?", "V?", "4?", "5?"};
// Differs from the aqua and yellow that the probe sets for two charges, so an unwanted change of
// font shows.
constexpr Colour untouchedFont = clOlive;

// A mark as the probe draws it, relative to the pointer.
struct Mark {
    // The two arrow kinds hand the same triangle to polygon in a different vertex order. Pictures
    // are compared pixel by pixel, so each kind keeps the order expected of the probe.
    enum Kind {
        Arrow,        // line to points[0], then the triangle points[1], points[2], points[0]
        WireArrow,    // line to points[0], then the triangle points[1], points[0], points[2]
        Path,         // a polyline through the points, pen only
    };
    Kind kind = Arrow;
    Colour colour = clWhite;
    // Offsets from the pointer. An arrow needs exactly three, the tip first; a path needs at least
    // one.
    QList<QPoint> points;
};
using Marks = QList<Mark>;
using Captions = QStringList;

Mark arrow(Colour colour, QPoint tip, QPoint a, QPoint b)
{
    return {Mark::Arrow, colour, {tip, a, b}};
}

// Paints in list order, so a later mark covers an earlier one. Expected lists must name the marks
// in the order the probe draws them.
void drawMarks(Picture &picture, QPoint at, const Marks &marks)
{
    for (const Mark &mark : marks) {
        picture.pen = mark.colour;
        const auto p = [&](int k) { return at + mark.points[k]; };
        if (mark.kind == Mark::Path) {
            picture.moveTo(p(0).x(), p(0).y());
            for (int k = 1; k < mark.points.size(); ++k)
                picture.lineTo(p(k).x(), p(k).y());
            continue;
        }
        // Set for arrows alone, since a path is not filled.
        picture.brush = mark.colour;
        picture.moveTo(at.x(), at.y());
        picture.lineTo(p(0).x(), p(0).y());
        if (mark.kind == Mark::Arrow)
            picture.polygon(p(1).x(), p(1).y(), p(2).x(), p(2).y(), p(0).x(), p(0).y());
        else
            picture.polygon(p(1).x(), p(1).y(), p(0).x(), p(0).y(), p(2).x(), p(2).y());
    }
}

// Empty when the pictures are equal, else where they first differ.
QString differenceBetween(const Picture &actual, const Picture &expected)
{
    // Sizes come first, so that the loops read pixels both pictures have. The scan goes row by row
    // and reports the topmost difference as six hex digits.
    if (actual.width() != expected.width() || actual.height() != expected.height())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("(%1, %2) is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 6, 16, QChar('0'))
                    .arg(expected.pixel(x, y), 6, 16, QChar('0'));
    return {};
}

// A background with something on it, so that a wrong restore shows.
Picture patternedBackground()
{
    Picture picture(width, height, clBlack);
    picture.pen = clGray;
    // Diagonals 40 px apart. They start as far left as -height, so the lower left corner is
    // crossed too: the first runs from (-600, 0) to (0, 600).
    for (int k = -height; k < width; k += 40) {
        picture.moveTo(k, 0);
        picture.lineTo(k + height, height);
    }
    // Forgets the area the pattern touched, so that it is not counted as a change made by a later
    // drawing.
    picture.takeTouched();
    return picture;
}

// The view as the redraw leaves it for `configuration`, captions marked.
FieldView viewFor(int configuration)
{
    // Fills in by hand what the probe needs, so the probe is tested apart from the redraw;
    // throughRedraw joins the two. The values must agree with each other: an offset goes with a
    // centre and a gain.
    FieldView view;
    view.background = patternedBackground();
    view.window = view.background;
    view.window.takeTouched();
    view.viewWidth = width;
    view.viewHeight = height;
    view.centreX = centreX;
    view.centreY = centreY;
    // Relies on Dipole, TwoPositive and Quadrupole having consecutive values.
    const bool twoOrMore = configuration >= Dipole && configuration <= Quadrupole;
    view.chargeOffset = twoOrMore ? offset : 0;
    // The gain scales the field of the configurations with several charges. At the dipole's centre
    // one charge gives 100000 / 210² × 30, about 68.0.
    view.fieldGain = twoOrMore ? 30 : 1;
    view.panels.caption = untouchedCaptions;
    view.panels.panel5Font = untouchedFont;
    return view;
}

// Turns the captions into one list, so that a single QCOMPARE covers the five of them.
Captions captionsOf(const FieldView &view)
{
    Captions captions;
    for (const std::string &caption : view.panels.caption)
        captions << QString::fromStdString(caption);
    return captions;
}

// The slots as a plain extended-precision evaluation of the probe leaves them.
struct PlainSlots {
    // Starts at zero. The slots a configuration never writes are compared as well, so a new view
    // has to start the same way.
    SlotTable fieldX{}, fieldY{}, headAX{}, headAY{}, headBX{}, headBY{}, distSquared{},
        fieldAngle{};
    float wireSumX = 0;
    float wireSumY = 0;

    // The wire has no 36-square-pixel guard of its own: 6 pixels off its line
    // an element right above or below is computed.
    void charge(int slot, int dx, int dy, long double field, long double head, int gain,
                bool guarded = true)
    {
        // Added to and taken from the field's angle, in radians, to find the two back corners of
        // the arrow head.
        constexpr long double turn = 0.0349065850398865915L;
        const Direction direction = directionOf(dx, dy);
        // Angle and squared distance are stored before the guard. Near a charge they are therefore
        // new while the vectors below keep the last move's values, and the quadrupole's tests
        // depend on that mix.
        fieldAngle[slot] = direction.angle;
        distSquared[slot] = float(dx * dx + dy * dy);
        const long double d = distSquared[slot];
        // The boundary belongs to the guarded side: 36 returns, 37 is computed.
        if (guarded && d <= 36)
            return;
        const long double a = fieldAngle[slot];
        const int s = direction.sign;
        // Calculated in long double and rounded to float once, on storing. For a positive charge
        // 30 left of and 40 above the pointer, d is 2500, the length is 100000 / 2500 = 40, and
        // the vector is (24, 32).
        fieldX[slot] = float(std::cos(a) * (field / d) * s * gain);
        fieldY[slot] = float(std::sin(a) * (field / d) * s * gain);
        // The head's corners lie at nine tenths of the field's length, turned to either side. In
        // the same example that is a length of 36, and the corners round to (21, 30) and (23, 28).
        headAX[slot] = float(std::cos(a + turn) * (head / d) * s * gain);
        headAY[slot] = float(std::sin(a + turn) * (head / d) * s * gain);
        headBX[slot] = float(std::cos(a - turn) * (head / d) * s * gain);
        headBY[slot] = float(std::sin(a - turn) * (head / d) * s * gain);
    }

    // Repeats the slot writes of one pointer move. The tables are not cleared in between, so moves
    // have to come in the same order as in the view being compared.
    void move(int configuration, int x, int y)
    {
        const int gain = configuration >= Dipole && configuration <= Quadrupole ? 30 : 1;
        const int c = gain == 30 ? offset : 0;
        // q carries the charge's sign into both field and head, so a negative charge's arrow
        // points towards it.
        const auto point = [&](int slot, int cx, int cy, int q) {
            charge(slot, x - cx, y - cy, 100000.0L * q, 90000.0L * q, gain);
        };
        // Slot 0 is the left positive charge. For a single charge c is 0, which puts it at the
        // centre.
        if (configuration == PositiveCharge || configuration == Dipole
            || configuration == TwoPositive || configuration == Quadrupole)
            point(0, centreX - c, centreY, +1);
        // A single negative charge goes into slot 1, not slot 0, just like the dipole's negative
        // one.
        if (configuration == NegativeCharge || configuration == Dipole)
            point(1, centreX + c, centreY, -1);
        if (configuration == TwoPositive || configuration == Quadrupole)
            point(1, centreX + c, centreY, +1);
        // Slot 2 is the charge below the centre and slot 3 the one above, as y grows downwards.
        if (configuration == Quadrupole) {
            point(2, centreX, centreY + c, -1);
            point(3, centreX, centreY - c, -1);
        }
        if (configuration != ChargedWire)
            return;
        // Cleared on each wire move, even when the band below then skips the additions. Other
        // configurations return earlier and leave the sums as they are.
        wireSumX = 0;
        wireSumY = 0;
        for (int i = 0; i < slotCount; ++i) {
            // Elements are 3 px apart and run from right to left: i = 0 lies 1050 right of the
            // centre, i = 350 on it and i = 700 lies 1050 to the left.
            const int dx = x - (centreX - 3 * (i - 350));
            const int dy = y - centreY;
            // Within 5 px of the line, angle and distance are refreshed but the vectors stay old
            // and are not summed, so the sums end at 0.
            if (std::abs(dy) <= 5) {
                const Direction direction = directionOf(dx, dy);
                fieldAngle[i] = direction.angle;
                distSquared[i] = float(dx * dx + dy * dy);
                continue;
            }
            // Passes guarded as false, since an element right above or below at 6 px has a squared
            // distance of exactly 36. Its length is then 10000 / 36, about 277.8.
            charge(i, dx, dy, 10000, 9000, 1, false);
            // Each addition is rounded back to float, so the result depends on the order of the
            // elements. Summing in long double and rounding once at the end could differ in the
            // last bits.
            wireSumX = float((long double)wireSumX + fieldX[i]);
            wireSumY = float((long double)wireSumY + fieldY[i]);
        }
    }
};

// Goes through every slot, used or not, so a stray write to a slot the configuration should leave
// alone is found too.
bool sameTable(const SlotTable &a, const SlotTable &b)
{
    for (int i = 0; i < slotCount; ++i)
        if (!sameBits(a[i], b[i]))
            return false;
    return true;
}

// Names the first table that differs, or returns an empty string when the tables and both wire
// sums agree. Callers compare the result with an empty string to get the name into the failure
// message.
QString slotDifference(const FieldView &view, const PlainSlots &plain)
{
    const std::pair<const char *, std::pair<const SlotTable *, const SlotTable *>> tables[] = {
        {"fieldX", {&view.fieldX, &plain.fieldX}},
        {"fieldY", {&view.fieldY, &plain.fieldY}},
        {"headAX", {&view.headAX, &plain.headAX}},
        {"headAY", {&view.headAY, &plain.headAY}},
        {"headBX", {&view.headBX, &plain.headBX}},
        {"headBY", {&view.headBY, &plain.headBY}},
        {"distSquared", {&view.distSquared, &plain.distSquared}},
        {"fieldAngle", {&view.fieldAngle, &plain.fieldAngle}},
    };
    for (const auto &[name, pair] : tables)
        if (!sameTable(*pair.first, *pair.second))
            return QString::fromLatin1(name);
    if (!sameBits(view.wireSumX, plain.wireSumX) || !sameBits(view.wireSumY, plain.wireSumY))
        return QStringLiteral("wire sums");
    return {};
}

// Pointer positions over the whole view, and the ones that matter most: on
// and around the charges, on and around the wire's line.
QList<QPoint> pointerTour()
{
    // The grid starts left of and above the view and ends below it, since the pointer may be
    // outside. Its 22 rows of 27 points, the 50 around the charges and the 48 along the wire make
    // 692 positions.
    QList<QPoint> tour;
    for (int y = -7; y < height + 20; y += 29)
        for (int x = -11; x < width + 20; x += 31)
            tour << QPoint(x, y);
    // The centre and the four outer places are visited for each configuration, including those
    // with no charge there.
    const QPoint charges[] = {{centreX, centreY}, {centreX - offset, centreY},
                              {centreX + offset, centreY}, {centreX, centreY + offset},
                              {centreX, centreY - offset}};
    // The steps fall on both sides of the guard: (6, 0) gives 36 and (-4, -4) gives 32, while (6,
    // 1) gives 37 and (-5, -5) gives 50. Near and far steps alternate, so slots go stale and are
    // refreshed again.
    for (const QPoint charge : charges)
        for (const QPoint step : {QPoint(0, 0), QPoint(6, 0), QPoint(6, 1), QPoint(0, -6),
                                  QPoint(-1, 6), QPoint(-4, -4), QPoint(0, 7), QPoint(-5, -5),
                                  QPoint(1, 0), QPoint(0, 100)})
            tour << charge + step;
    // Covers both edges of the 5 px band. The last two x values lie 1 px to either side of the
    // wire's rightmost element at centreX + 1050.
    for (const int dy : {-7, -6, -5, 0, 5, 6, 7, 100})
        for (const int x : {0, 3, centreX, centreX + 1, centreX + 1049, centreX + 1051})
            tour << QPoint(x, centreY + dy);
    return tour;
}

} // namespace

// Checks the pointer's arrows in three ways. Pictures are compared with the background plus marks
// drawn by drawMarks, slot values with PlainSlots, and a long-used window with one restored in
// full. A probe draws on the window and leaves the background alone; a click puts its marks on the
// background and they show with the next probe. Slots and captions carry over between moves, so
// most tests begin with a new view from viewFor.
class TestProbe : public QObject
{
    Q_OBJECT

private slots:
    void probe_data();
    void probe();
    void oneChargeIgnoresComponents_data();
    void oneChargeIgnoresComponents();
    void slotsMatchPlainEvaluation_data();
    void slotsMatchPlainEvaluation();
    void wireComponents();
    void quadrupoleUsesStaleSlots();
    void quadrupolePotentialOnACharge();
    void longArrowIsClipped();
    void windowMatchesFullCopy();
    void throughRedraw();
    void click_data();
    void click();
    void clickShowsWithNextMove();
    void clickWritesTheProbesSlots();
};

// Numbers the configurations directly: 0 and 1 are the single charges, 2 the dipole, 3 two
// positive charges, 4 the quadrupole and 5 the wire.
void TestProbe::probe_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<bool>("componentsDown");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<Captions>("captions");
    QTest::addColumn<Colour>("panel5Font");
    QTest::addColumn<Marks>("marks");

    const Captions same = untouched;
    // The last two captions default to their markers, as they are written only for two charges.
    const auto captions = [&](QString r, QString e, QString v, QString p4 = "4?", QString p5 = "5?") {
        return Captions{r, e, v, p4, p5};
    };
    const QPoint centre(centreX, centreY);

    // The distance is 50, so E = 100000 / 2500 = 40.0 and V = 10000 / 50 = 200.0.
    QTest::newRow("positive charge, pointer 30 right and 40 below")
        << 0 << false << centre + QPoint(30, 40) << captions("r = 1.6", "E = 40.0", "V = 200.0")
        << untouchedFont << Marks{arrow(clYellow, {24, 32}, {21, 30}, {23, 28})};
    // With a head only 9 long, both corners round to the same pixel.
    QTest::newRow("positive charge, pointer straight below")
        << 0 << false << centre + QPoint(0, 100) << captions("r = 3.2", "E = 10.0", "V = 100.0")
        << untouchedFont << Marks{arrow(clYellow, {0, 10}, {0, 9}, {0, 9})};
    QTest::newRow("positive charge, squared distance 36")
        << 0 << false << centre + QPoint(6, 0) << same << untouchedFont << Marks{};
    QTest::newRow("positive charge, on the charge")
        << 0 << false << centre << same << untouchedFont << Marks{};
    // The nearest distance that is computed: E = 100000 / 37 = 2702.7, and the tip lies far
    // outside the view.
    QTest::newRow("positive charge, squared distance 37")
        << 0 << false << centre + QPoint(6, 1) << captions("r = 0.2", "E = 2702.7", "V = 1644.0")
        << untouchedFont << Marks{arrow(clYellow, {2666, 444}, {2384, 483}, {2412, 316})};
    // The arrow points back at the charge and only V takes the minus sign; E stays a magnitude.
    QTest::newRow("negative charge, pointer 100 right")
        << 1 << false << centre + QPoint(100, 0) << captions("r = 3.2", "E = 10.0", "V = -100.0")
        << untouchedFont << Marks{arrow(clAqua, {-10, 0}, {-9, 0}, {-9, 0})};
    // Each charge adds about 68.03 in the same direction, so the sum is 136.1 and not twice the
    // rounded 68.0. The potentials cancel. Captions 4 and 5 show the single fields, the fifth in
    // the colour of the right charge.
    QTest::newRow("dipole, pointer at the centre")
        << 2 << false << centre << captions("r?", "E = 136.1", "V = 0.0", "E = 68.0", "E = 68.0")
        << clAqua << Marks{arrow(clWhite, {136, 0}, {122, 4}, {122, -4})};
    // The grey path completes the parallelogram from one tip through the sum to the other tip.
    // Here the vectors are parallel, so it folds back on itself.
    QTest::newRow("dipole with components, pointer at the centre")
        << 2 << true << centre << captions("r?", "E = 136.1", "V = 0.0", "E = 68.0", "E = 68.0")
        << clAqua
        << Marks{arrow(clYellow, {68, 0}, {61, 2}, {61, -2}),
                 arrow(clAqua, {68, 0}, {61, 2}, {61, -2}),
                 {Mark::Path, clGray, {{68, 0}, {136, 0}, {68, 0}}},
                 arrow(clWhite, {136, 0}, {122, 4}, {122, -4})};
    // The fields cancel but the potentials add up: 2 × 10000 × 30 / 210 = 2857.1. The resultant of
    // length zero is still drawn.
    QTest::newRow("two positive charges, pointer at the centre")
        << 3 << false << centre << captions("r?", "E = 0.0", "V = 2857.1", "E = 68.0", "E = 68.0")
        << clYellow << Marks{arrow(clWhite, {0, 0}, {0, 0}, {0, 0})};
    // The squared distance to the right charge is 25, so captions and resultant are left out. The
    // left charge's own arrow still appears: 3000000 / 173905 is about 17.
    QTest::newRow("two positive charges, within 6 pixels of the right one")
        << 3 << true << centre + QPoint(offset - 3, 4) << same << untouchedFont
        << Marks{arrow(clYellow, {17, 0}, {16, 1}, {16, 0})};
    QTest::newRow("quadrupole, pointer at the centre")
        << 4 << false << centre << captions("r?", "E = 0.0", "V = 0.0") << untouchedFont
        << Marks{arrow(clWhite, {0, 0}, {0, 0}, {0, 0})};
    // r is the distance from the wire's line in pixels. The resultant is drawn at half size, so E
    // = 66.4 gives an arrow of 33.
    QTest::newRow("wire, 100 pixels below")
        << 5 << false << centre + QPoint(0, 100) << captions("r = 100", "E = 66.4", "V?")
        << untouchedFont << Marks{{Mark::WireArrow, clWhite, {{0, 33}, {-1, 30}, {1, 30}}}};
    QTest::newRow("wire, 100 pixels above")
        << 5 << false << centre + QPoint(0, -100) << captions("r = 100", "E = 66.4", "V?")
        << untouchedFont << Marks{{Mark::WireArrow, clWhite, {{0, -33}, {1, -30}, {-1, -30}}}};
    // The first row outside the band. Half of 1111.1 rounds to 556.
    QTest::newRow("wire, 6 pixels below")
        << 5 << false << centre + QPoint(0, 6) << captions("r = 6", "E = 1111.1", "V?")
        << untouchedFont << Marks{{Mark::WireArrow, clWhite, {{0, 556}, {-19, 500}, {19, 500}}}};
    // Inside the band not even the components are drawn, although they are switched on.
    QTest::newRow("wire, 5 pixels below") << 5 << true << centre + QPoint(0, 5) << same
                                          << untouchedFont << Marks{};
    QTest::newRow("wire, 5 pixels above") << 5 << true << centre + QPoint(17, -5) << same
                                          << untouchedFont << Marks{};
    // A value outside the list must change neither the window nor the panels.
    QTest::newRow("no configuration selected") << -1 << true << centre + QPoint(30, 40) << same
                                               << untouchedFont << Marks{};
    QTest::newRow("configuration past the list") << 6 << true << centre + QPoint(30, 40) << same
                                                 << untouchedFont << Marks{};
}

void TestProbe::probe()
{
    QFETCH(int, configuration);
    QFETCH(bool, componentsDown);
    QFETCH(QPoint, pointer);
    QFETCH(Captions, captions);
    QFETCH(Colour, panel5Font);
    QFETCH(Marks, marks);

    FieldView view = viewFor(configuration);
    const PixelRect changed = view.probe(configuration, componentsDown, pointer.x(), pointer.y());

    // The probe must not draw on the background, so it still serves as the base for the expected
    // picture.
    Picture expected = view.background;
    drawMarks(expected, pointer, marks);
    QCOMPARE(differenceBetween(view.window, expected), QString());
    QCOMPARE(captionsOf(view), captions);
    QCOMPARE(view.panels.panel5Font, panel5Font);
    // The marks are drawn a second time so that the recorded area comes from them alone. The view
    // is new and has no older arrow to erase, so the returned area must match exactly.
    expected.takeTouched();
    drawMarks(expected, pointer, marks);
    QCOMPARE(changed, expected.takeTouched());
}

void TestProbe::oneChargeIgnoresComponents_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<QPoint>("pointer");

    QTest::newRow("positive, below right") << 0 << QPoint(centreX + 30, centreY + 40);
    // The field is only about 0.44 px long here, so the tip rounds onto the pointer. The test
    // still expects a visible mark.
    QTest::newRow("positive, far left") << 0 << QPoint(12, 580);
    QTest::newRow("negative, above") << 1 << QPoint(centreX - 3, centreY - 60);
    QTest::newRow("negative, 37 square pixels away") << 1 << QPoint(centreX + 6, centreY + 1);
}

void TestProbe::oneChargeIgnoresComponents()
{
    QFETCH(int, configuration);
    QFETCH(QPoint, pointer);

    FieldView up = viewFor(configuration);
    FieldView down = viewFor(configuration);
    up.probe(configuration, false, pointer.x(), pointer.y());
    down.probe(configuration, true, pointer.x(), pointer.y());
    QCOMPARE(differenceBetween(down.window, up.window), QString());
    QCOMPARE(captionsOf(down), captionsOf(up));
    // Without this the test would pass if neither view drew anything.
    QVERIFY(differenceBetween(down.window, down.background) != QString());
}

void TestProbe::slotsMatchPlainEvaluation_data()
{
    QTest::addColumn<int>("configuration");

    QTest::newRow("positive charge") << 0;
    QTest::newRow("negative charge") << 1;
    QTest::newRow("dipole") << 2;
    QTest::newRow("two positive charges") << 3;
    QTest::newRow("quadrupole") << 4;
    QTest::newRow("wire") << 5;
}

void TestProbe::slotsMatchPlainEvaluation()
{
    QFETCH(int, configuration);

    // One move after another, so that slots left standing by a near charge or
    // the wire's band carry over exactly as in the plain evaluation.
    FieldView view = viewFor(configuration);
    // Lives as long as the view and is given the same moves, so both carry the same stale slots.
    PlainSlots plain;
    for (const QPoint pointer : pointerTour()) {
        view.probe(configuration, false, pointer.x(), pointer.y());
        plain.move(configuration, pointer.x(), pointer.y());
        const QString difference = slotDifference(view, plain);
        // Stops at the first pointer that differs; stale slots could make later differences mere
        // consequences.
        if (!difference.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 differs at (%2, %3)")
                                 .arg(difference)
                                 .arg(pointer.x())
                                 .arg(pointer.y())));
    }
    // The wire's elements are counted apart from the view's state.
    if (configuration == ChargedWire)
        QCOMPARE(view.chargeOffset, 0);
}

void TestProbe::wireComponents()
{
    // 701 yellow arrows, then the white resultant at half size.
    for (const QPoint pointer : {QPoint(centreX + 2, centreY + 6), QPoint(150, centreY - 40),
                                 QPoint(centreX, centreY + 250)}) {
        // The three pointers lie 6, 40 and 250 px from the line, outside the band, so each draws a
        // full set of arrows.
        FieldView view = viewFor(ChargedWire);
        view.probe(ChargedWire, true, pointer.x(), pointer.y());

        Marks marks;
        const auto at = [](float v) { return int(roundToPixel(v)); };
        // The tips come from the view's own slots, so this checks the drawing alone.
        // slotsMatchPlainEvaluation checks the values.
        for (int i = 0; i < slotCount; ++i)
            marks << Mark{Mark::WireArrow, clYellow,
                          {{at(view.fieldX[i]), at(view.fieldY[i])},
                           {at(view.headAX[i]), at(view.headAY[i])},
                           {at(view.headBX[i]), at(view.headBY[i])}}};
        // Widened before dividing, so that rounding to a pixel is the only rounding.
        const long double sx = view.wireSumX;
        const long double sy = view.wireSumY;
        const auto round = [](long double v) { return int(roundToPixel(v)); };
        // The head reaches back a tenth of the half-size arrow and sy / 60 to either side. For a
        // sum of (0, 66.4) the tip is (0, 33) and the corners are (-1, 30) and (1, 30).
        marks << Mark{Mark::WireArrow, clWhite,
                      {{round(sx / 2), round(sy / 2)},
                       {round(sx / 2 - sy / 60), round(sy / 2 - sy / 20)},
                       {round(sx / 2 + sy / 60), round(sy / 2 - sy / 20)}}};
        Picture expected = view.background;
        drawMarks(expected, pointer, marks);
        QCOMPARE(differenceBetween(view.window, expected), QString());
    }
}

void TestProbe::quadrupoleUsesStaleSlots()
{
    // Within 6 pixels of the lower charge its slot keeps the last move's
    // vector, and the resultant still adds it in.
    FieldView view = viewFor(Quadrupole);
    // A first move clear of the four charges fills each slot with a value that can later be
    // recognised as old.
    view.probe(Quadrupole, false, centreX + 50, centreY + 120);
    const float oldX = view.fieldX[2];
    const float oldY = view.fieldY[2];
    const QString captionV = captionsOf(view)[2];

    // Offset (3, -4) from the lower charge, a squared distance of 25.
    const QPoint pointer(centreX + 3, centreY + offset - 4);
    view.probe(Quadrupole, false, pointer.x(), pointer.y());
    QCOMPARE(view.fieldX[2], oldX);
    QCOMPARE(view.fieldY[2], oldY);
    QCOMPARE(view.distSquared[2], 25.0f);
    // V is worked out from the fresh distance, so it changes although the vector in the slot does
    // not.
    QVERIFY(captionsOf(view)[2] != captionV);

    // The cast on the first term makes all three additions run in long double, before the one
    // rounding to a pixel.
    const auto sum = [](const SlotTable &t) {
        return int(roundToPixel((long double)t[0] + t[1] + t[2] + t[3]));
    };
    Picture expected = view.background;
    drawMarks(expected, pointer,
              {arrow(clWhite, {sum(view.fieldX), sum(view.fieldY)},
                     {sum(view.headAX), sum(view.headAY)}, {sum(view.headBX), sum(view.headBY)})});
    QCOMPARE(differenceBetween(view.window, expected), QString());
}

void TestProbe::quadrupolePotentialOnACharge()
{
    // On a charge its potential term is 10000/0: V keeps its text, E is written.
    for (const QPoint charge : {QPoint(centreX - offset, centreY), QPoint(centreX + offset, centreY),
                                QPoint(centreX, centreY + offset), QPoint(centreX, centreY - offset)}) {
        // A new view has no earlier V, so its marker text must survive.
        FieldView view = viewFor(Quadrupole);
        view.probe(Quadrupole, false, charge.x(), charge.y());
        QCOMPARE(captionsOf(view)[2], QStringLiteral("V?"));
        QVERIFY(captionsOf(view)[1].startsWith("E = "));

        // Now a real V is written first, and the move back onto the charge must keep that text.
        view.probe(Quadrupole, false, centreX + 20, centreY + 33);
        const QString before = captionsOf(view)[2];
        view.probe(Quadrupole, false, charge.x(), charge.y());
        QCOMPARE(captionsOf(view)[2], before);
    }
}

void TestProbe::longArrowIsClipped()
{
    // 37 square pixels from a charge with the gain of 30: an arrow about
    // 81081 pixels long, drawn as far as the picture reaches.
    FieldView view = viewFor(Dipole);
    // The pointer is 6 right of and 1 below the left charge: 100000 × 30 / 37 is about 81081.
    const QPoint pointer(centreX - offset + 6, centreY + 1);
    view.probe(Dipole, true, pointer.x(), pointer.y());
    QCOMPARE(qRound(std::hypot(double(view.fieldX[0]), double(view.fieldY[0]))), 81081);

    const QPoint tip(int(roundToPixel(view.fieldX[0])), int(roundToPixel(view.fieldY[0])));
    // The arrow rises or falls 1 px in 6, so from row 301 it meets the right edge near row 401,
    // inside the picture.
    bool reachesTheEdge = false;
    for (int y = 0; y < height; ++y)
        reachesTheEdge = reachesTheEdge || view.window.pixel(width - 1, y) == clYellow;
    QVERIFY(reachesTheEdge);
    const auto at = [](long double v) { return int(roundToPixel(v)); };
    const auto component = [&](int k, Colour colour) {
        return arrow(colour, {at(view.fieldX[k]), at(view.fieldY[k])},
                     {at(view.headAX[k]), at(view.headAY[k])}, {at(view.headBX[k]), at(view.headBY[k])});
    };
    const auto sum = [&](const SlotTable &t) { return at((long double)t[0] + t[1]); };
    const QPoint sumTip(sum(view.fieldX), sum(view.fieldY));
    // drawMarks passes the same far-off coordinates to Picture, so both sides are clipped by the
    // same code.
    Picture expected = view.background;
    drawMarks(expected, pointer,
              {component(0, clYellow), component(1, clAqua),
               {Mark::Path, clGray, {tip, sumTip, QPoint(at(view.fieldX[1]), at(view.fieldY[1]))}},
               arrow(clWhite, sumTip, {sum(view.headAX), sum(view.headAY)},
                     {sum(view.headBX), sum(view.headBY)})});
    QCOMPARE(differenceBetween(view.window, expected), QString());
}

void TestProbe::windowMatchesFullCopy()
{
    // However the moves and clicks follow each other, the window is what a
    // full copy of the background plus this move's arrows gives, and the
    // returned area covers every pixel that changed.
    struct Step {
        // One pointer event. The steps share a single view, so each has to clear away what the one
        // before it drew.
        int configuration;
        bool componentsDown;
        QPoint pointer;
        bool click = false;
    };
    // Mixes long arrows, the wire's full set followed by a move inside its band, repeated clicks
    // and an unselected configuration, so that large and empty drawings follow each other.
    const Step steps[] = {
        {0, false, {430, 340}},
        {0, false, {100, 90}},
        {0, false, {100, 90}, true},
        {0, false, {120, 95}},
        {2, true, {centreX - offset + 6, centreY + 1}},
        {2, true, {centreX, centreY}},
        {5, true, {centreX + 2, centreY + 6}},
        {5, true, {centreX + 2, centreY + 3}},
        {5, true, {300, 200}, true},
        {5, true, {310, 205}, true},
        {5, false, {500, 380}},
        {4, true, {centreX + 30, centreY - 80}},
        {-1, true, {centreX + 30, centreY - 80}},
        {3, true, {centreX + offset - 6, centreY + 1}},
    };
    FieldView view = viewFor(Dipole);
    for (const Step &step : steps) {
        // Copies the whole view, slots included, because stale slots affect what the next move
        // draws. Only its window is then restored in full.
        FieldView fresh = view;
        fresh.window.draw(fresh.background);
        const Picture before = view.window;
        const PixelRect changed =
            step.click ? view.click(step.configuration, step.componentsDown, step.pointer.x(), step.pointer.y())
                       : view.probe(step.configuration, step.componentsDown, step.pointer.x(), step.pointer.y());
        // fresh was copied before the click, so its background lacks the new marks, and the window
        // must not show them yet.
        if (step.click) {
            QCOMPARE(differenceBetween(view.window, fresh.background), QString());
        } else {
            fresh.probe(step.configuration, step.componentsDown, step.pointer.x(), step.pointer.y());
            QCOMPARE(differenceBetween(view.window, fresh.window), QString());
        }
        // right and bottom are exclusive. An area larger than needed passes; a changed pixel
        // outside it fails.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (view.window.pixel(x, y) != before.pixel(x, y)
                    && !(x >= changed.left && x < changed.right && y >= changed.top && y < changed.bottom))
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) changed outside the area").arg(x).arg(y)));
    }
}

void TestProbe::throughRedraw()
{
    FieldView view;
    // Here the redraw sets centre, offset and gain, and the result must equal that of the view
    // filled in by hand.
    view.redraw(Dipole, false, width, height);
    view.probe(Dipole, true, centreX, centreY);
    // Leaves out the first caption, since the dipole's probe does not write it.
    QCOMPARE(captionsOf(view).mid(1), QStringList({"E = 136.1", "V = 0.0", "E = 68.0", "E = 68.0"}));
    Picture expected = view.background;
    drawMarks(expected, {centreX, centreY},
              {arrow(clYellow, {68, 0}, {61, 2}, {61, -2}), arrow(clAqua, {68, 0}, {61, 2}, {61, -2}),
               {Mark::Path, clGray, {{68, 0}, {136, 0}, {68, 0}}},
               arrow(clWhite, {136, 0}, {122, 4}, {122, -4})});
    QCOMPARE(differenceBetween(view.window, expected), QString());

    // A click's marks, then a redraw at another size: the marks are gone and
    // the next move shows only its own arrow on the new picture.
    view.click(Dipole, true, 300, 200);
    view.redraw(PositiveCharge, false, 640, 480);
    FieldView fresh;
    fresh.redraw(PositiveCharge, false, 640, 480);
    QCOMPARE(differenceBetween(view.background, fresh.background), QString());
    // The centre is now (320, 240). The same offset of (30, 40) must give the same arrow as at the
    // other size.
    view.probe(PositiveCharge, false, 320 + 30, 240 + 40);
    expected = fresh.background;
    drawMarks(expected, {320 + 30, 240 + 40}, {arrow(clYellow, {24, 32}, {21, 30}, {23, 28})});
    QCOMPARE(differenceBetween(view.window, expected), QString());
    QCOMPARE(captionsOf(view).mid(0, 3), QStringList({"r = 1.6", "E = 40.0", "V = 200.0"}));
}

// Has no caption columns, because a click must leave the panels alone in each case.
void TestProbe::click_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<bool>("componentsDown");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<Marks>("marks");

    const QPoint centre(centreX, centreY);
    QTest::newRow("positive charge, 30 right and 40 below")
        << 0 << false << centre + QPoint(30, 40)
        << Marks{arrow(clYellow, {24, 32}, {21, 30}, {23, 28})};
    QTest::newRow("positive charge, on the charge") << 0 << true << centre << Marks{};
    // A squared distance of exactly 36 still counts as on the charge.
    QTest::newRow("positive charge, 6 pixels beside it") << 0 << true << centre + QPoint(-6, 0)
                                                         << Marks{};
    QTest::newRow("dipole with components, at the centre")
        << 2 << true << centre
        << Marks{arrow(clYellow, {68, 0}, {61, 2}, {61, -2}),
                 arrow(clAqua, {68, 0}, {61, 2}, {61, -2}),
                 {Mark::Path, clGray, {{68, 0}, {136, 0}, {68, 0}}},
                 arrow(clWhite, {136, 0}, {122, 4}, {122, -4})};
    QTest::newRow("two positive charges, at the centre")
        << 3 << false << centre << Marks{arrow(clWhite, {0, 0}, {0, 0}, {0, 0})};
    QTest::newRow("wire, 100 below")
        << 5 << false << centre + QPoint(0, 100)
        << Marks{{Mark::WireArrow, clWhite, {{0, 33}, {-1, 30}, {1, 30}}}};
    QTest::newRow("wire, 100 above")
        << 5 << false << centre + QPoint(0, -100)
        << Marks{{Mark::WireArrow, clWhite, {{0, -33}, {1, -30}, {-1, -30}}}};
    QTest::newRow("wire, 6 below")
        << 5 << false << centre + QPoint(0, 6)
        << Marks{{Mark::WireArrow, clWhite, {{0, 556}, {-19, 500}, {19, 500}}}};
    QTest::newRow("wire, 5 above") << 5 << true << centre + QPoint(0, -5) << Marks{};
    QTest::newRow("no configuration selected") << -1 << true << centre + QPoint(30, 40) << Marks{};
}

void TestProbe::click()
{
    QFETCH(int, configuration);
    QFETCH(bool, componentsDown);
    QFETCH(QPoint, pointer);
    QFETCH(Marks, marks);

    // A probe's arrow stands on the window when the button is released.
    FieldView view = viewFor(configuration);
    // Puts an arrow at another place on the window, which the click then has to erase.
    view.probe(configuration, componentsDown, pointer.x() - 40, pointer.y() + 70);
    // The probe has written captions, so the markers are put back before the click is judged.
    view.panels.caption = untouchedCaptions;
    view.panels.panel5Font = untouchedFont;
    const Picture before = view.background;

    view.click(configuration, componentsDown, pointer.x(), pointer.y());

    Picture expected = before;
    drawMarks(expected, pointer, marks);
    // The marks go onto the background, where later moves will restore them along with the
    // picture.
    QCOMPARE(differenceBetween(view.background, expected), QString());
    // Right after the release the window shows the background as it was before.
    QCOMPARE(differenceBetween(view.window, before), QString());
    QCOMPARE(captionsOf(view), untouched);
    QCOMPARE(view.panels.panel5Font, untouchedFont);
}

void TestProbe::clickShowsWithNextMove()
{
    FieldView view = viewFor(PositiveCharge);
    view.click(PositiveCharge, false, centreX + 30, centreY + 40);
    view.click(PositiveCharge, false, centreX - 60, centreY - 80);
    // The first move after two clicks must show both sets of marks together with its own arrow.
    view.probe(PositiveCharge, false, centreX + 200, centreY);

    Picture expected = patternedBackground();
    drawMarks(expected, {centreX + 30, centreY + 40}, {arrow(clYellow, {24, 32}, {21, 30}, {23, 28})});
    // The distance is 100, so the field is 100000 / 10000 = 10 long and points away from the
    // charge, up and to the left.
    drawMarks(expected, {centreX - 60, centreY - 80}, {arrow(clYellow, {-6, -8}, {-5, -7}, {-6, -7})});
    QCOMPARE(differenceBetween(view.background, expected), QString());
    // 2.5 pixels long: the tip rounds to the even neighbour.
    drawMarks(expected, {centreX + 200, centreY}, {arrow(clYellow, {2, 0}, {2, 0}, {2, 0})});
    QCOMPARE(differenceBetween(view.window, expected), QString());
}

void TestProbe::clickWritesTheProbesSlots()
{
    // Click and probe act on separate new views at the same pointer. Both must leave the slots the
    // plain evaluation gives, so a click differs in where it draws and not in what it computes.
    for (int configuration = 0; configuration < configurationCount; ++configuration) {
        FieldView clicked = viewFor(configuration);
        FieldView moved = viewFor(configuration);
        clicked.click(configuration, true, 333, 222);
        moved.probe(configuration, true, 333, 222);
        PlainSlots plain;
        plain.move(configuration, 333, 222);
        QCOMPARE(slotDifference(clicked, plain), QString());
        QCOMPARE(slotDifference(moved, plain), QString());
        QCOMPARE(clicked.chargeOffset, moved.chargeOffset);
    }
}

// No application object is created, so these tests must not use anything that needs one.
QTEST_APPLESS_MAIN(TestProbe)
#include "tst_probe.moc"
