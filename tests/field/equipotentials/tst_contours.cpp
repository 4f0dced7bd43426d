// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/equipotentials/contours.h"
#include "field/equipotentials/equipotentials.h"
#include "field/model/arrangementfield.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <set>
#include <vector>

// Checks the equipotential tracer against an independent reference that sums the charges'
// potential and gradient in long double. Arrangements from a named table are traced at most once,
// kept for the run and shared by the checks that take a case name; the remaining checks build
// their own fields. Geometry is tested in both directions: what is drawn must lie on its level,
// and levels that cross the picture must be drawn. Other checks cover circles, mirror images,
// thread counts, very small or invalid pictures and the automatic choice of step. Coordinates are
// pixel centres, from 0 to width - 1 and from 0 to height - 1.
Q_DECLARE_METATYPE(Arrangement)

namespace {

// The reference: the potential of the arrangement's law, V = Σ q · 30 ·
// 10000 / d, summed in long double, and the distance from a point to a
// level's exact line found by bisection along the gradient.
constexpr long double unitPotential = 30.0L * 10000.0L;

struct Reference {
    // In picture coordinates, the same frame as the traced points, and not relative to the centre
    // as an Arrangement's are.
    std::vector<PlacedCharge> charges;

    long double potential(long double x, long double y) const
    {
        // No distance is guarded against zero: exactly on a charge the sum is infinite, and
        // callers that walk over whole pixels must test for that.
        long double sum = 0;
        for (const PlacedCharge &c : charges)
            sum += c.q * unitPotential / std::hypot(x - c.x, y - c.y);
        return sum;
    }

    void gradient(long double x, long double y, long double &gx, long double &gy) const
    {
        // Each term is the derivative of q · U / d, which is -q · U · (x - c.x) / d³. On a charge
        // this becomes 0 / 0, so the result is not a number there.
        gx = 0;
        gy = 0;
        for (const PlacedCharge &c : charges) {
            const long double d = std::hypot(x - c.x, y - c.y);
            gx -= c.q * unitPotential * (x - c.x) / (d * d * d);
            gy -= c.q * unitPotential * (y - c.y) / (d * d * d);
        }
    }

    // The distance between neighbouring levels at p.
    double spacing(PathPoint p, double step) const
    {
        // To first order the spacing is step / |∇V|. A charge of 1 at 300 px has |∇V| = 300000 /
        // 300² = 3.33 per pixel, so a step of 1000 puts the levels 300 px apart. At a saddle the
        // gradient is zero and the spacing infinite, which counts as wide enough.
        long double gx = 0;
        long double gy = 0;
        gradient(p.x, p.y, gx, gy);
        return double(step / std::hypot(gx, gy));
    }

    // How far p lies from the line where V = level, measured along the
    // gradient through p or, where that finds nothing (beside a saddle),
    // along the nearest of many directions: never less than the true
    // distance; infinite if the line is farther than `reach`.
    double distanceToLevel(PathPoint p, double level, double reach = 1) const
    {
        // An exact hit is settled before the search. distanceAlong counts zero as not positive, so
        // from a point on the line it would see a change of sign only towards rising potential.
        if (potential(p.x, p.y) == level)
            return 0;
        long double gx = 0;
        long double gy = 0;
        gradient(p.x, p.y, gx, gy);
        const long double norm = std::hypot(gx, gy);
        // False for a zero gradient and for one that is not a number, so neither is ever divided
        // by; both go on to the fan of directions.
        if (norm > 0) {
            const double along = distanceAlong(p, gx / norm, gy / norm, level, reach);
            if (std::isfinite(along))
                return along;
        }
        double nearest = std::numeric_limits<double>::infinity();
        constexpr int directions = 64;
        for (int k = 0; k < directions; ++k) {
            // Half a turn is enough because distanceAlong looks both ways. The 64 directions lie
            // 180 / 64 = 2.8 degrees apart.
            const long double angle = std::numbers::pi_v<long double> * k / directions;
            nearest = std::min(nearest, distanceAlong(p, std::cos(angle), std::sin(angle), level, reach));
        }
        return nearest;
    }

    // The nearest root of V - level on the line through p in direction
    // (ux, uy), within `reach` either way.
    double distanceAlong(PathPoint p, long double ux, long double uy, double level, double reach) const
    {
        const auto off = [&](long double t) { return potential(p.x + t * ux, p.y + t * uy) - level; };
        // Finely spaced next to p, where a line through a saddle may cross
        // twice, and evenly beyond.
        std::vector<long double> ladder{0};
        // Distances double from reach · 2^-40 to reach · 2^-9, and the even steps that follow
        // start at reach / 256 = reach · 2^-8, so the two parts join without a gap.
        for (int k = 40; k > 8; --k)
            ladder.push_back(reach * std::ldexp(1.0L, -k));
        for (int k = 1; k <= 256; ++k)
            ladder.push_back(reach * k / 256);
        // Rungs are tried outwards and both sides of a rung before the next, so the first change
        // of sign lies in the innermost rung that has one. Inside that rung the positive side
        // wins, which can overstate the nearest distance by no more than the rung's width. Two
        // roots inside one rung cancel and go unseen.
        for (std::size_t k = 1; k < ladder.size(); ++k) {
            for (const int sign : {1, -1}) {
                long double near = sign * ladder[k - 1];
                long double far = sign * ladder[k];
                long double fNear = off(near);
                // Equal signs at both ends mean no bracketed root here. The bisection below needs
                // ends of opposite sign.
                if ((off(far) > 0) == (fNear > 0))
                    continue;
                // near keeps the sign it started with and far the opposite one, so the root stays
                // between them. A hundred halvings of at most reach / 256 go beyond the precision
                // of long double; the fixed count ends the loop without a tolerance.
                for (int i = 0; i < 100; ++i) {
                    const long double middle = (near + far) / 2;
                    const long double fMiddle = off(middle);
                    if ((fMiddle > 0) == (fNear > 0)) {
                        near = middle;
                        fNear = fMiddle;
                    } else {
                        far = middle;
                    }
                }
                // Both ends are negative on the backward side, so the absolute value turns the
                // position into a distance.
                return double(std::abs(near + far) / 2);
            }
        }
        return std::numeric_limits<double>::infinity();
    }
};

PathPoint midpoint(PathPoint a, PathPoint b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// Every segment of a polyline, the closing one included.
template <class Visit>
void forEachSegment(const Polyline &line, Visit &&visit)
{
    // The size is unsigned, so the loop tests k + 1 < n; with n - 1 an empty polyline would wrap
    // to a huge count.
    const std::size_t n = line.points.size();
    for (std::size_t k = 0; k + 1 < n; ++k)
        visit(line.points[k], line.points[k + 1]);
    // A closed line holds its first point only once, so the segment back to it has to be added
    // here. The test of n keeps an empty line from being indexed and a single point from being
    // joined to itself.
    if (line.closed && n > 1)
        visit(line.points[n - 1], line.points[0]);
}

// Projects p on the segment's line and clamps the position to the ends. For p = (5, 3) and the
// segment (0, 0)-(4, 0), t = 20 / 16 is clamped to 1 and the distance is hypot(1, 3) = 3.16. A
// segment of no length counts as the point a.
double distanceToSegment(PathPoint p, PathPoint a, PathPoint b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Places charges evenly on a circle about the picture's centre, rounded to whole pixels: with 12
// charges at radius 380, charge 1 sits at (329, 190). Alternation negates the odd ones, so count
// must be even if the last and the first are to differ in sign.
Arrangement ring(int count, int radius, int q, bool alternating)
{
    Arrangement arrangement;
    for (int k = 0; k < count; ++k) {
        const double angle = 2 * std::numbers::pi * k / count;
        arrangement.charges.push_back({int(std::lround(radius * std::cos(angle))),
                                       int(std::lround(radius * std::sin(angle))),
                                       alternating && k % 2 ? -q : q});
    }
    return arrangement;
}

// An arrangement traced at its own step, with its reference.
struct Traced {
    int width = 0;
    int height = 0;
    // The step really used for the lines: the case's own if it has one, else the one computed for
    // the arrangement. Never the 0 that stands for a choice in Case.
    double step = 0;
    Reference reference;
    std::vector<EquipotentialLine> lines;
};

// One row of the table below, written as an aggregate in this order of fields; a row that leaves
// out the step keeps 0. Charges are given relative to the centre.
struct Case {
    Arrangement arrangement;
    int width = 0;
    int height = 0;
    // 0: the arrangement's own.
    double step = 0;
};

// The names serve both as row names and as keys, and are looked up with at(), which throws for an
// unknown one. A renamed case must be renamed in sameForAnyThreadCount_data too.
const std::map<QString, Case> &cases()
{
    static const std::map<QString, Case> all = {
        {"dipole", {{{{-210, 0, 1}, {210, 0, -1}}}, 1024, 768}},
        {"positive pair, a level through the saddle", {{{{-150, 0, 1}, {150, 0, 1}}}, 801, 601}},
        // The saddle between the charges, V = 4099.2 at (403.5, 303.5), lies
        // at the centre of a cell of the grid (7 px wide at these steps,
        // laid from (400, 300)), its lines along the cell's diagonals: a
        // level just below it joins the charges' lines across the cell, one
        // just above parts them.
        {"diagonal pair, a level just below the saddle", {{{{-100, -100, 1}, {107, 107, 1}}}, 801, 601, 4098}},
        {"diagonal pair, a level just above the saddle", {{{{-100, -100, 1}, {107, 107, 1}}}, 801, 601, 4101}},
        {"single charge off centre", {{{{70, -40, -3}}}, 640, 480}},
        {"four charges", {{{{-320, -150, 2}, {260, -110, -1}, {-90, 210, 1}, {330, 190, -2}}}, 1920, 1000}},
        {"twelve of nine, alternating", {ring(12, 380, 9, true), 1920, 1000}},
        {"twelve of nine, positive", {ring(12, 380, 9, false), 1920, 1000}},
        {"charges outside the picture", {{{{-700, 0, 2}, {650, 250, -2}}}, 801, 601}},
        {"charges a pixel apart", {{{{0, 0, 9}, {1, 0, -9}}}, 640, 480}},
        {"charges on the border", {{{{-320, 0, 1}, {319, -240, -1}}}, 640, 480}},
        {"charges on grid nodes and between", {{{{-8, 0, 5}, {9, 4, -4}, {0, 100, 1}}}, 400, 300}},
    };
    return all;
}

// Traces a case on first use and returns the stored result afterwards, since six checks go through
// the same table. A std::map does not move its elements on insertion, so references handed out
// earlier stay valid as later cases are added.
const Traced &traced(const QString &name)
{
    static std::map<QString, Traced> done;
    if (const auto found = done.find(name); found != done.end())
        return found->second;
    const Case &c = cases().at(name);
    // Integer halves put the centre on a pixel: 801 x 601 gives (400, 300).
    const ArrangementField field(c.arrangement, c.width / 2, c.height / 2);
    const double step = c.step > 0 ? c.step : arrangementPotentialStep(field, c.width, c.height);
    // The reference takes its charges from the field itself, so both sides agree on the positions
    // and only the evaluation and the tracing are compared.
    Traced t{c.width, c.height, step, {field.charges()}, {}};
    t.lines = traceContours(field, c.width, c.height, t.step);
    return done.emplace(name, std::move(t)).first->second;
}

// Hands each check only the name of its case; the check fetches the lines through traced(). The
// column has to be declared before the first row is added.
void addCaseRows()
{
    QTest::addColumn<QString>("name");
    for (const auto &[name, c] : cases())
        QTest::newRow(qPrintable(name)) << name;
}

// Compares exactly, without a tolerance: a line that leaves the picture must end on the border
// coordinate itself. The last row and column are at height - 1 and width - 1.
bool onBorder(PathPoint p, int width, int height)
{
    return p.x == 0 || p.y == 0 || p.x == width - 1 || p.y == height - 1;
}

// Demands identical values, not near ones: the same order of lines, the same first vertex in each
// and equal coordinates. The four-iterator form of std::equal compares lengths as well, so a list
// that merely begins like the other is not the same.
bool sameLines(const std::vector<EquipotentialLine> &a, const std::vector<EquipotentialLine> &b)
{
    const auto samePoint = [](PathPoint p, PathPoint q) { return p.x == q.x && p.y == q.y; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](const EquipotentialLine &x, const EquipotentialLine &y) {
        return x.potential == y.potential && x.line.closed == y.line.closed
            && std::equal(x.line.points.begin(), x.line.points.end(), y.line.points.begin(), y.line.points.end(),
                          samePoint);
    });
}

// Travels through the test tables as an int and is cast back in the check.
enum Mirror { AcrossColumn, AcrossRow, AcrossDiagonal };

// Column 0 goes to column width - 1. The centre column width / 2 maps to itself only for an odd
// width: 400 stays at 400 in 801, but 512 would go to 511 in 1024. Swapping x and y needs a square
// picture.
PathPoint mirrored(PathPoint p, Mirror mirror, int width, int height)
{
    switch (mirror) {
    case AcrossColumn:
        return {width - 1 - p.x, p.y};
    case AcrossRow:
        return {p.x, height - 1 - p.y};
    default:
        return {p.y, p.x};
    }
}

} // namespace

// Qt Test runs each private slot once for every row that its _data partner adds. No check depends
// on another having run first, since traced() fills its store on demand.
class TestContours : public QObject
{
    Q_OBJECT

private slots:
    void verticesLieOnTheirLevel_data() { addCaseRows(); }
    void verticesLieOnTheirLevel();
    void midpointsLieNearTheirLevel_data() { addCaseRows(); }
    void midpointsLieNearTheirLevel();
    void levelsAreAscendingMultiplesOfTheStep_data() { addCaseRows(); }
    void levelsAreAscendingMultiplesOfTheStep();
    void linesStayInThePictureAndEndOnItsBorderOrAtACut_data() { addCaseRows(); }
    void linesStayInThePictureAndEndOnItsBorderOrAtACut();
    void noLevelCloserThanTheMinimumSpacing_data() { addCaseRows(); }
    void noLevelCloserThanTheMinimumSpacing();
    void everyCrossingOfALevelIsDrawn_data() { addCaseRows(); }
    void everyCrossingOfALevelIsDrawn();
    void singleChargeGivesClosedCircles_data();
    void singleChargeGivesClosedCircles();
    void mirrorImagesGiveMirroredLines_data();
    void mirrorImagesGiveMirroredLines();
    void sameForAnyThreadCount_data();
    void sameForAnyThreadCount();
    void tinyPictures_data();
    void tinyPictures();
    void nothingForPicturesWithoutAreaOrABadStep_data();
    void nothingForPicturesWithoutAreaOrABadStep();
    void stepOfTheDipoleIsThePresetsOwn();
    void stepShowsAReadableFamily_data();
    void stepShowsAReadableFamily();
};

// Measures each vertex against the exact line and allows 0.05 px. The search reaches 1 px, so a
// vertex farther off comes back as infinite and fails as well.
void TestContours::verticesLieOnTheirLevel()
{
    QFETCH(QString, name);
    const Traced &t = traced(name);
    // The loops here and in the checks of midpoints, levels and spacing would pass on an empty
    // list, so this guards them all.
    QVERIFY(!t.lines.empty());
    double worst = 0;
    for (const EquipotentialLine &line : t.lines) {
        for (const PathPoint &p : line.line.points) {
            const double off = t.reference.distanceToLevel(p, line.potential);
            QVERIFY2(off <= 0.05, qPrintable(QStringLiteral("(%1, %2) lies %3 px off V = %4")
                                                 .arg(p.x).arg(p.y).arg(off).arg(line.potential)));
            worst = std::max(worst, off);
        }
    }
    qInfo("largest vertex distance %.3g px", worst);
}

// Vertices can all be right while the chords between them cut a curve short, and the middle is
// where a chord strays most. A chord c on a circle of radius r strays by about c² / 8r: 7 px on a
// radius of 24.5 px uses up the whole 0.25 px.
void TestContours::midpointsLieNearTheirLevel()
{
    QFETCH(QString, name);
    const Traced &t = traced(name);
    double worst = 0;
    for (const EquipotentialLine &line : t.lines) {
        forEachSegment(line.line, [&](PathPoint a, PathPoint b) {
            const PathPoint m = midpoint(a, b);
            const double off = t.reference.distanceToLevel(m, line.potential);
            worst = std::max(worst, off);
            // Written as a negated comparison so that a distance that is not a number fails too.
            // The return inside QFAIL leaves only the lambda, so the walk goes on to the remaining
            // segments.
            if (!(off <= 0.25))
                QFAIL(qPrintable(QStringLiteral("midpoint of (%1, %2)-(%3, %4) lies %5 px off V = %6")
                                     .arg(a.x).arg(a.y).arg(b.x).arg(b.y).arg(off).arg(line.potential)));
        });
    }
    qInfo("largest midpoint distance %.3g px", worst);
}

void TestContours::levelsAreAscendingMultiplesOfTheStep()
{
    QFETCH(QString, name);
    const Traced &t = traced(name);
    for (std::size_t k = 0; k < t.lines.size(); ++k) {
        const double multiple = t.lines[k].potential / t.step;
        // For doubles QCOMPARE allows a relative error of about 1e-12, so the rounding in k · step
        // does no harm.
        QCOMPARE(multiple, std::round(multiple));
        // Equal neighbours are allowed because one level may consist of several lines, for
        // instance one round each of two charges.
        if (k > 0)
            QVERIFY(t.lines[k - 1].potential <= t.lines[k].potential);
    }
}

void TestContours::linesStayInThePictureAndEndOnItsBorderOrAtACut()
{
    QFETCH(QString, name);
    const Traced &t = traced(name);
    for (const EquipotentialLine &line : t.lines) {
        const std::vector<PathPoint> &points = line.line.points;
        // Two points closed on themselves would run there and back along one segment, so a closed
        // line needs three.
        QVERIFY(points.size() >= (line.line.closed ? 3u : 2u));
        for (const PathPoint &p : points) {
            QVERIFY(p.x >= 0 && p.x <= t.width - 1);
            QVERIFY(p.y >= 0 && p.y <= t.height - 1);
        }
        // Repeated neighbours would make segments of no length, which have no direction.
        for (std::size_t k = 1; k < points.size(); ++k)
            QVERIFY(points[k].x != points[k - 1].x || points[k].y != points[k - 1].y);
        if (line.line.closed) {
            // The closing segment is implied by the flag; a repeated first point would add an
            // empty one to it. Closed lines have no ends, so the check below is skipped.
            QVERIFY(points.front().x != points.back().x || points.front().y != points.back().y);
            continue;
        }
        for (const PathPoint &end : {points.front(), points.back()}) {
            const double spacing = t.reference.spacing(end, t.step);
            // Inside the picture a line may stop only where the spacing equals the minimum, to a
            // thousandth of a pixel. A line that stops early in open space fails, and so does one
            // cut too late.
            QVERIFY2(onBorder(end, t.width, t.height) || std::abs(spacing - minimumLevelSpacing) < 1e-3,
                     qPrintable(QStringLiteral("V = %1 ends at (%2, %3), levels %4 px apart there")
                                    .arg(line.potential).arg(end.x).arg(end.y).arg(spacing)));
        }
    }
}

// Vertices must keep the minimum up to rounding. Midpoints get one per cent more, because a chord
// between two permitted vertices can dip slightly into the crowded region.
void TestContours::noLevelCloserThanTheMinimumSpacing()
{
    QFETCH(QString, name);
    const Traced &t = traced(name);
    for (const EquipotentialLine &line : t.lines) {
        for (const PathPoint &p : line.line.points)
            QVERIFY(t.reference.spacing(p, t.step) >= minimumLevelSpacing * (1 - 1e-6));
        forEachSegment(line.line, [&](PathPoint a, PathPoint b) {
            const double spacing = t.reference.spacing(midpoint(a, b), t.step);
            if (!(spacing >= minimumLevelSpacing * 0.99))
                QFAIL(qPrintable(QStringLiteral("V = %1: levels %2 px apart at the midpoint of (%3, %4)-(%5, %6)")
                                     .arg(line.potential).arg(spacing).arg(a.x).arg(a.y).arg(b.x).arg(b.y)));
        });
    }
}

// Along every fifth row and column, wherever the exact potential crosses a
// level between neighbouring pixels and neighbouring levels lie clearly
// farther apart than the minimum, a line of that level passes by.
void TestContours::everyCrossingOfALevelIsDrawn()
{
    QFETCH(QString, name);
    const Traced &t = traced(name);
    // Keyed by the level's exact double. The lookup below computes double(k * t.step) and must
    // arrive at the same bits as the traced potential; otherwise it finds no segments and the
    // crossing counts as undrawn.
    std::map<double, std::vector<std::pair<PathPoint, PathPoint>>> segments;
    for (const EquipotentialLine &line : t.lines)
        forEachSegment(line.line, [&](PathPoint a, PathPoint b) { segments[line.potential].emplace_back(a, b); });

    int crossings = 0;
    const auto check = [&](PathPoint a, PathPoint b) {
        const long double va = t.reference.potential(a.x, a.y);
        const long double vb = t.reference.potential(b.x, b.y);
        // A pixel on a charge has an infinite potential, and the loop over the levels would then
        // have no end.
        if (!std::isfinite(double(va)) || !std::isfinite(double(vb)))
            return;
        const long double low = std::min(va, vb);
        const long double high = std::max(va, vb);
        // Starts at the first multiple not below the lower value. Between -1500 and 700 with a
        // step of 1000, ceil(-1.5) = -1 gives the levels -1000 and 0.
        for (long double k = std::ceil(low / t.step); k * t.step <= high; ++k) {
            const double level = double(k * t.step);
            // Counting equality on one side only gives a level that falls exactly on a pixel to
            // one of the two pairs sharing it, not to both, when the potential rises or falls
            // through it.
            if ((va >= level) == (vb >= level))
                continue;
            // Bisects for the crossing as a fraction of the way from a to b; near stays on a's
            // side of the level.
            long double near = 0;
            long double far = 1;
            for (int i = 0; i < 60; ++i) {
                const long double middle = (near + far) / 2;
                const long double v = t.reference.potential(a.x + middle * (b.x - a.x), a.y + middle * (b.y - a.y));
                ((v >= level) == (va >= level) ? near : far) = middle;
            }
            const PathPoint at{double(a.x + near * (b.x - a.x)), double(a.y + near * (b.y - a.y))};
            // Close to the minimum spacing the line may rightly be cut, so crossings within five
            // per cent of it are not judged.
            if (t.reference.spacing(at, t.step) < 1.05 * minimumLevelSpacing)
                continue;
            ++crossings;
            double nearest = std::numeric_limits<double>::infinity();
            for (const auto &[p, q] : segments[level])
                nearest = std::min(nearest, distanceToSegment(at, p, q));
            QVERIFY2(nearest <= 0.5, qPrintable(QStringLiteral("V = %1 crosses (%2, %3) undrawn, nearest line %4 px")
                                                    .arg(level).arg(at.x).arg(at.y).arg(nearest)));
        }
    };
    for (int y = 0; y < t.height; y += 5)
        for (int x = 0; x + 1 < t.width; ++x)
            check({double(x), double(y)}, {double(x + 1), double(y)});
    for (int x = 0; x < t.width; x += 5)
        for (int y = 0; y + 1 < t.height; ++y)
            check({double(x), double(y)}, {double(x), double(y + 1)});
    // Proves that the filters above left something to check.
    QVERIFY(crossings > 0);
}

// Positions are relative to the centre. In the 801 x 601 picture (300, -200) becomes (700, 100),
// which leaves 100 px to the right and top borders, so only circles smaller than that can close.
void TestContours::singleChargeGivesClosedCircles_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("+1 at the centre") << 1 << 0 << 0;
    QTest::newRow("-1 at the centre") << -1 << 0 << 0;
    QTest::newRow("+9 off centre") << 9 << -60 << 35;
    QTest::newRow("-4 near the border") << -4 << 300 << -200;
}

// A lone charge's levels are circles of radius r = q · potentialNumerator /
// level: those wholly inside the picture with their neighbours far enough
// apart come as one closed line each, on their circle.
void TestContours::singleChargeGivesClosedCircles()
{
    QFETCH(int, q);
    QFETCH(int, x);
    QFETCH(int, y);
    constexpr int width = 801;
    constexpr int height = 601;
    const ArrangementField field({{{x, y, q}}}, width / 2, height / 2);
    const double step = arrangementPotentialStep(field, width, height);
    const std::vector<EquipotentialLine> lines = traceContours(field, width, height, step);
    const PlacedCharge charge = field.charges().front();

    std::map<double, int> closedLines;
    for (const EquipotentialLine &line : lines) {
        // Level and charge share their sign, so the radius is positive. With q = 9 and a level of
        // 18000 it is 2700000 / 18000 = 150 px. A level of the wrong sign would give a negative
        // radius and fail below.
        const double radius = q * double(unitPotential) / line.potential;
        for (const PathPoint &p : line.line.points)
            QVERIFY(std::abs(std::hypot(p.x - charge.x, p.y - charge.y) - radius) <= 0.05);
        if (line.line.closed)
            ++closedLines[line.potential];
    }
    std::set<double> expected;
    std::set<double> borderline;
    // The spacing falls as 1 / k², so high levels are soon too crowded to be expected; the loop
    // merely has to run far enough to pass them.
    for (int k = 1; k < 10000; ++k) {
        const double level = (q > 0 ? k : -k) * step;
        const double radius = q * double(unitPotential) / level;
        // The gradient at radius r is |q| · U / r², and the spacing is the step divided by it. For
        // q = 1, a step of 1000 and r = 30 this is 1000 · 900 / 300000 = 3 px.
        const double spacing = step * radius * radius / (std::abs(q) * double(unitPotential));
        const double room = std::min({charge.x - radius, width - 1 - charge.x - radius, charge.y - radius,
                                      height - 1 - charge.y - radius});
        // Within one per cent of the minimum spacing or one pixel of the border rounding may
        // decide either way, so such a circle may be closed or not.
        if (std::abs(spacing / minimumLevelSpacing - 1) < 0.01 || std::abs(room) < 1)
            borderline.insert(level);
        else if (spacing > minimumLevelSpacing && room > 0)
            expected.insert(level);
    }
    QVERIFY(!expected.empty());
    // Indexing gives 0 for a level that has no closed line, which fails the comparison with 1.
    for (const double level : expected)
        QVERIFY2(closedLines[level] == 1, qPrintable(QStringLiteral("V = %1 has %2 closed lines")
                                                         .arg(level).arg(closedLines[level])));
    for (const auto &[level, count] : closedLines)
        QVERIFY2(expected.count(level) || borderline.count(level),
                 qPrintable(QStringLiteral("V = %1 closed, not wholly in the picture or too crowded").arg(level)));
}

void TestContours::mirrorImagesGiveMirroredLines_data()
{
    // A column of this type and its QFETCH rely on the Q_DECLARE_METATYPE at the top.
    QTest::addColumn<Arrangement>("arrangement");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("mirror");
    // True where the mirroring takes each charge to one of the opposite sign, so that the image of
    // level V is level -V. In the quadrupole, swapping x and y lays the positive pair on the
    // negative one.
    QTest::addColumn<bool>("negates");
    const Arrangement pair{{{-150, 0, 1}, {150, 0, 1}}};
    const Arrangement dipole{{{-210, 0, 1}, {210, 0, -1}}};
    const Arrangement quadrupole{{{-210, 0, 1}, {210, 0, 1}, {0, -210, -1}, {0, 210, -1}}};
    QTest::newRow("positive pair across its column") << pair << 801 << 601 << int(AcrossColumn) << false;
    QTest::newRow("positive pair across its row") << pair << 801 << 601 << int(AcrossRow) << false;
    QTest::newRow("dipole across its row") << dipole << 1025 << 769 << int(AcrossRow) << false;
    QTest::newRow("dipole across its column, sign swapped") << dipole << 1025 << 769 << int(AcrossColumn) << true;
    QTest::newRow("quadrupole across its diagonal, sign swapped")
        << quadrupole << 801 << 801 << int(AcrossDiagonal) << true;
    // Charge k of the ring is mirrored to charge 12 - k, which has the same parity and therefore
    // the same sign.
    QTest::newRow("twelve alternating across the row") << ring(12, 300, 9, true) << 1001 << 801 << int(AcrossRow)
                                                       << false;
}

// The vertices of each level, mirrored, are those of its mirror level.
void TestContours::mirrorImagesGiveMirroredLines()
{
    QFETCH(Arrangement, arrangement);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, mirror);
    QFETCH(bool, negates);
    const ArrangementField field(arrangement, width / 2, height / 2);
    const double step = arrangementPotentialStep(field, width, height);
    const std::vector<EquipotentialLine> lines = traceContours(field, width, height, step);
    QVERIFY(!lines.empty());

    // Vertices are pooled per level and compared as sets, because the mirrored line may begin at
    // another vertex, run the other way or come in another order.
    std::map<double, std::vector<PathPoint>> vertices;
    std::map<double, int> closed;
    for (const EquipotentialLine &line : lines) {
        std::vector<PathPoint> &of = vertices[line.potential];
        of.insert(of.end(), line.line.points.begin(), line.line.points.end());
        closed[line.potential] += line.line.closed;
    }
    const auto byX = [](PathPoint a, PathPoint b) { return a.x < b.x; };
    for (auto &[level, points] : vertices)
        std::sort(points.begin(), points.end(), byX);
    constexpr double tolerance = 1e-6;
    for (const auto &[level, points] : vertices) {
        const double image = negates && level != 0 ? -level : level;
        QVERIFY2(vertices.count(image), qPrintable(QStringLiteral("V = %1 has no mirror image").arg(level)));
        const std::vector<PathPoint> &images = vertices.at(image);
        // Equal counts are required first. Since the image level is visited in its turn, the
        // search for partners runs both ways.
        QCOMPARE(images.size(), points.size());
        QCOMPARE(closed[image], closed[level]);
        for (const PathPoint &p : points) {
            const PathPoint m = mirrored(p, Mirror(mirror), width, height);
            // Sorting by x narrows the search to a strip of twice the tolerance; inside it y is in
            // no order, so each candidate is tried. The 0 in the probe is ignored by byX.
            auto candidate = std::lower_bound(images.begin(), images.end(), PathPoint{m.x - tolerance, 0}, byX);
            bool found = false;
            for (; candidate != images.end() && candidate->x <= m.x + tolerance && !found; ++candidate)
                found = std::abs(candidate->y - m.y) <= tolerance;
            QVERIFY2(found, qPrintable(QStringLiteral("V = %1: (%2, %3) has no image").arg(level).arg(p.x).arg(p.y)));
        }
    }
}

void TestContours::sameForAnyThreadCount_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"four charges", "twelve of nine, alternating", "positive pair, a level through the saddle"})
        QTest::newRow(name) << QString(name);
}

// Traces afresh instead of using traced(), since the number of threads is what varies. The result
// on one thread is the standard, and the others must equal it exactly.
void TestContours::sameForAnyThreadCount()
{
    QFETCH(QString, name);
    const Case &c = cases().at(name);
    const ArrangementField field(c.arrangement, c.width / 2, c.height / 2);
    const double step = arrangementPotentialStep(field, c.width, c.height);
    const std::vector<EquipotentialLine> one = traceContours(field, c.width, c.height, step, 1);
    QVERIFY(!one.empty());
    for (const int threads : {2, 3, 5, 16, 0})
        QVERIFY2(sameLines(one, traceContours(field, c.width, c.height, step, threads)),
                 qPrintable(QStringLiteral("%1 threads differ").arg(threads)));
}

void TestContours::tinyPictures_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("crossed");
    QTest::newRow("two pixels wide") << 2 << 768 << true;
    QTest::newRow("two pixels high") << 1024 << 2 << true;
    QTest::newRow("three by three") << 3 << 3 << false;
}

// A strip of a picture draws, at its own step, every level that crosses
// its middle where neighbouring levels lie clearly far enough apart, and
// nothing outside it; three by three pixels hold no whole level.
void TestContours::tinyPictures()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, crossed);
    // With the centres of these three pictures both charges fall outside: in the 2 x 768 strip
    // they sit at x = -29 and x = 41. Potentials inside are therefore finite, which the loop over
    // the levels below needs in order to end.
    const Arrangement arrangement{{{-30, -20, 2}, {40, 25, -1}}};
    const ArrangementField field(arrangement, width / 2, height / 2);
    const Reference reference{field.charges()};
    const double step = arrangementPotentialStep(field, width, height);
    QVERIFY(step > 0);
    const std::vector<EquipotentialLine> lines = traceContours(field, width, height, step);
    std::set<double> drawn;
    for (const EquipotentialLine &line : lines) {
        drawn.insert(line.potential);
        for (const PathPoint &p : line.line.points) {
            QVERIFY(p.x >= 0 && p.x <= width - 1 && p.y >= 0 && p.y <= height - 1);
            QVERIFY(reference.distanceToLevel(p, line.potential) <= 0.05);
        }
    }
    // The line across the strip's middle, one pixel at a time.
    const bool across = width >= height;
    const int length = across ? width : height;
    // For a strip two pixels across, the middle is 0.5 and lies between the two rows or columns of
    // pixels.
    const double middle = (across ? height - 1 : width - 1) / 2.0;
    int expected = 0;
    for (int s = 0; s + 1 < length; ++s) {
        const PathPoint a = across ? PathPoint{double(s), middle} : PathPoint{middle, double(s)};
        const PathPoint b = across ? PathPoint{double(s + 1), middle} : PathPoint{middle, double(s + 1)};
        const long double va = reference.potential(a.x, a.y);
        const long double vb = reference.potential(b.x, b.y);
        for (long double k = std::ceil(std::min(va, vb) / step); k * step <= std::max(va, vb); ++k) {
            // A wider margin than in the check of whole pictures, and asked at both pixels, so a
            // crossing near a cut is left out.
            if (reference.spacing(a, step) < 1.5 * minimumLevelSpacing
                || reference.spacing(b, step) < 1.5 * minimumLevelSpacing)
                continue;
            ++expected;
            QVERIFY2(drawn.count(double(k * step)),
                     qPrintable(QStringLiteral("V = %1 crosses at %2 undrawn").arg(double(k * step)).arg(s)));
        }
    }
    // Checks both kinds of row: the strips must really have had levels to find, and the three by
    // three picture must have had none.
    QCOMPARE(expected > 0, crossed);
}

// Where ownStep is true the step column is only a placeholder that the check overwrites.
void TestContours::nothingForPicturesWithoutAreaOrABadStep_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("ownStep");
    QTest::addColumn<double>("step");
    QTest::newRow("one pixel") << 1 << 1 << true << 0.0;
    QTest::newRow("one pixel wide") << 1 << 600 << true << 0.0;
    QTest::newRow("one pixel high") << 800 << 1 << true << 0.0;
    QTest::newRow("no pixels") << 0 << 0 << false << 1000.0;
    QTest::newRow("negative size") << -5 << 600 << false << 1000.0;
    QTest::newRow("zero step") << 800 << 600 << false << 0.0;
    QTest::newRow("negative step") << 800 << 600 << false << -1000.0;
    QTest::newRow("step not a number") << 800 << 600 << false << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinite step") << 800 << 600 << false << std::numeric_limits<double>::infinity();
}

// A picture one pixel wide or high has no room for a line.
void TestContours::nothingForPicturesWithoutAreaOrABadStep()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, ownStep);
    QFETCH(double, step);
    // Negative sizes are raised to 0 before halving, so the field is built about a plain centre
    // and only traceContours sees the bad size.
    const ArrangementField field({{{-30, 0, 1}, {30, 0, -1}}}, std::max(width, 0) / 2, std::max(height, 0) / 2);
    if (ownStep) {
        // Even a picture without area must get a usable step, so the empty result that follows is
        // due to the size and not to the step.
        step = arrangementPotentialStep(field, width, height);
        QVERIFY(step > 0 && std::isfinite(step));
    }
    QVERIFY(traceContours(field, width, height, step).empty());
}

void TestContours::stepOfTheDipoleIsThePresetsOwn()
{
    // The charges are 210 px either side of the centre with 300000 each, as plainCharges in
    // tst_equipotentials.cpp writes out the dipole, so the computed step must agree with the fixed
    // one.
    const ArrangementField dipole({{{-210, 0, 1}, {210, 0, -1}}}, 512, 384);
    QCOMPARE(arrangementPotentialStep(dipole, 1024, 768), equipotentialStep(2));
}

void TestContours::stepShowsAReadableFamily_data()
{
    QTest::addColumn<Arrangement>("arrangement");
    QTest::newRow("one charge") << Arrangement{{{0, 0, 1}}};
    QTest::newRow("one big charge off centre") << Arrangement{{{200, 100, -9}}};
    QTest::newRow("positive pair") << Arrangement{{{-210, 0, 1}, {210, 0, 1}}};
    QTest::newRow("strong and weak") << Arrangement{{{-100, 0, 9}, {150, 80, -1}}};
    QTest::newRow("charges far outside") << Arrangement{{{-3000, 0, 3}, {2500, 1000, -2}}};
    QTest::newRow("twelve alternating") << ring(12, 300, 9, true);
    QTest::newRow("twelve positive") << ring(12, 300, 9, false);
}

// In a 1024 x 768 picture the step leaves 10 to 20 levels, give or take
// what the step's samples miss, and is 1, 2 or 5 times a power of ten.
void TestContours::stepShowsAReadableFamily()
{
    QFETCH(Arrangement, arrangement);
    const ArrangementField field(arrangement, 512, 384);
    const double step = arrangementPotentialStep(field, 1024, 768);
    // Divides out the power of ten: for 500, floor(2.699) = 2 and the mantissa is 5. The 1e-9
    // keeps a logarithm that comes out just under a whole number from being floored to the power
    // below, which would give 10 instead of 1.
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    QVERIFY2(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 5) < 1e-9,
             qPrintable(QString::number(step)));
    // A set, because several lines may belong to one level.
    std::set<double> levels;
    for (const EquipotentialLine &line : traceContours(field, 1024, 768, step))
        levels.insert(line.potential);
    QVERIFY2(levels.size() >= 8 && levels.size() <= maxShownLevels + 1,
             qPrintable(QStringLiteral("%1 levels at step %2").arg(levels.size()).arg(step)));
}

QTEST_APPLESS_MAIN(TestContours)
#include "tst_contours.moc"
