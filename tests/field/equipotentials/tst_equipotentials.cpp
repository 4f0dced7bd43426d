// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/equipotentials/equipotentials.h"
#include "field/view/fieldview.h"
#include "field/raster/picture.h"
#include "field/model/chargearrangement.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace {

// The reference: the potential written out from the readout's formulas,
// V = Σ q / r, and its gradient, summed charge by charge.
struct PlainCharge {
    // In picture pixels; a charge may lie outside the picture, as the ends of the wire do in the
    // sizes used here.
    double x = 0;
    double y = 0;
    // Already scaled so that the potential is simply q / r: 10000 for a single charge, 30 times
    // that in the arrangements with charges apart.
    double q = 0;
};

// Writes the six arrangements out by hand instead of asking chargeArrangement, so the two can be
// compared. The 210 px and the factor 30 must match what drawnPicture passes.
std::vector<PlainCharge> plainCharges(int configuration, int width, int height)
{
    // The division is done on integers and only then converted, so 801 gives 400 and not 400.5,
    // the same centre that drawnPicture uses.
    const double cx = width / 2;
    const double cy = height / 2;
    const double single = 10000;
    const double apart = 30 * 10000;
    switch (configuration) {
    case PositiveCharge:
        return {{cx, cy, single}};
    case NegativeCharge:
        return {{cx, cy, -single}};
    case Dipole:
        return {{cx - 210, cy, apart}, {cx + 210, cy, -apart}};
    case TwoPositive:
        return {{cx - 210, cy, apart}, {cx + 210, cy, apart}};
    case Quadrupole:
        return {{cx - 210, cy, apart}, {cx + 210, cy, apart}, {cx, cy + 210, -apart}, {cx, cy - 210, -apart}};
    // Any other number is taken for the wire: 701 charges 3 px apart, from cx + 1050 down to cx -
    // 1050, with number 350 on the centre.
    default: {
        std::vector<PlainCharge> wire;
        for (int i = 0; i <= 700; ++i)
            wire.push_back({cx + 1050 - 3 * i, cy, single});
        return wire;
    }
    }
}

struct Plain {
    double potential = 0;
    // The length of the gradient, in potential per pixel. Divided into a difference of potential
    // it gives a distance in pixels, which is how the checks below use it.
    double gradient = 0;
};

// On a charge r is 0, so the potential is infinite and the gradient is not a number. Comparisons
// with it are then false: spaced() says no, and a pixel drawn there fails the check of its level.
Plain plainAt(const std::vector<PlainCharge> &charges, int x, int y)
{
    double potential = 0;
    double gradientX = 0;
    double gradientY = 0;
    for (const PlainCharge &charge : charges) {
        const double dx = x - charge.x;
        const double dy = y - charge.y;
        const double r = std::sqrt(dx * dx + dy * dy);
        potential += charge.q / r;
        gradientX -= charge.q * dx / (r * r * r);
        gradientY -= charge.q * dy / (r * r * r);
    }
    return {potential, std::sqrt(gradientX * gradientX + gradientY * gradientY)};
}

// Rounding of the two summations may differ in the last bits.
constexpr double slack = 1e-9;

// One configuration drawn on a black picture, with the reference beside it.
struct Drawing {
    int configuration = 0;
    int width = 0;
    int height = 0;
    // The difference of potential between neighbouring levels, fixed for each configuration
    // whatever the size.
    double step = 0;
    Picture picture;
    // As drawEquipotentials returned them, not worked out from the picture.
    std::vector<double> levels;
    std::vector<PlainCharge> charges;

    bool drawn(int x, int y) const
    {
        // The bounds are tested first, so the checks may ask about neighbours beyond the edge and
        // get false without touching the picture.
        return x >= 0 && y >= 0 && x < width && y < height && picture.pixel(x, y) == equipotentialColour;
    }
    Plain plain(int x, int y) const { return plainAt(charges, x, y); }
    // With a step of 50, a potential of 140 gives round(2.8) · 50 = 150.
    double nearestLevel(double potential) const { return std::round(potential / step) * step; }
    // Neighbouring levels at least `pixels` apart here.
    bool spaced(const Plain &at, double pixels) const { return step >= pixels * at.gradient; }
};

// Draws through the real code with the given number of threads. levels may be null if the caller
// does not want the list.
Picture drawnPicture(int configuration, int width, int height, int threads, std::vector<double> *levels)
{
    // Only these three arrangements have a distance and a strength to set; the others get 0 and 1.
    const bool apart = configuration == Dipole || configuration == TwoPositive || configuration == Quadrupole;
    Picture picture(width, height);
    const std::vector<double> drawn =
        drawEquipotentials(picture, chargeArrangement(configuration, width / 2, height / 2, apart ? 210 : 0, apart ? 30 : 1),
                           equipotentialStep(configuration), equipotentialColour, threads);
    if (levels)
        *levels = drawn;
    return picture;
}

// Drawn once per configuration and size, for all the checks on it.
const Drawing &drawingOf(int configuration, int width, int height)
{
    // Lives for the whole run, and inserting into a map leaves the references returned earlier
    // valid. Size is part of the key because the centre, and with it the whole picture, depends on
    // it.
    static std::map<std::tuple<int, int, int>, Drawing> drawings;
    const auto key = std::tuple{configuration, width, height};
    auto found = drawings.find(key);
    if (found == drawings.end()) {
        Drawing drawing;
        drawing.configuration = configuration;
        drawing.width = width;
        drawing.height = height;
        drawing.step = equipotentialStep(configuration);
        // Writes the levels into the drawing through the pointer, so this has to happen before the
        // drawing is moved into the map.
        drawing.picture = drawnPicture(configuration, width, height, 0, &drawing.levels);
        drawing.charges = plainCharges(configuration, width, height);
        found = drawings.emplace(key, std::move(drawing)).first;
    }
    return found->second;
}

// Indexed by the configuration's number, so the order must follow that of the enumerators. A
// configuration added without a name here would leave a null pointer for the row titles.
const char *const configurationNames[configurationCount] = {
    "positive charge", "negative charge", "dipole", "two positive charges", "quadrupole", "charged wire",
};

// Crosses the given configurations with both sizes. The three columns must exist before the first
// row, and the checks fetch them under these names.
void addRows(std::initializer_list<int> configurations)
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // An even size, and an odd one whose centre rounds down.
    for (const auto &[width, height] : {std::pair{1024, 768}, std::pair{801, 601}}) {
        for (const int configuration : configurations)
            QTest::addRow("%s %dx%d", configurationNames[configuration], width, height)
                << configuration << width << height;
    }
}

void addAllRows()
{
    addRows({PositiveCharge, NegativeCharge, Dipole, TwoPositive, Quadrupole, ChargedWire});
}

} // namespace

// Most checks take their picture from drawingOf and so share one drawing per configuration and
// size; those that vary threads, try tiny sizes or go through FieldView draw their own. The order
// of the checks does not matter.
class TestEquipotentials : public QObject
{
    Q_OBJECT

private slots:
    void drawnPixelsLieOnTheirLevel_data() { addAllRows(); }
    void drawnPixelsLieOnTheirLevel();
    void everyLineIsDrawn_data() { addAllRows(); }
    void everyLineIsDrawn();
    void linesAreUnbroken_data() { addAllRows(); }
    void linesAreUnbroken();
    void levelsListedAreThoseDrawn_data() { addAllRows(); }
    void levelsListedAreThoseDrawn();
    void singleChargeCircles_data() { addRows({PositiveCharge, NegativeCharge}); }
    void singleChargeCircles();
    void dipoleZeroLineOnCentreColumn_data() { addRows({Dipole}); }
    void dipoleZeroLineOnCentreColumn();
    void mirrorSymmetry_data() { addRows({TwoPositive, Quadrupole}); }
    void mirrorSymmetry();
    void readableFamily_data();
    void readableFamily();
    void sameWithAnyThreadCount_data();
    void sameWithAnyThreadCount();
    void tinyPictures_data();
    void tinyPictures();
    void zeroLineAtTheEdge_data();
    void zeroLineAtTheEdge();
    void redrawAddsThemUnderEverything_data();
    void redrawAddsThemUnderEverything();
    void helpStatesTheSteps();
};

void TestEquipotentials::drawnPixelsLieOnTheirLevel()
{
    QFETCH(int, configuration);
    QFETCH(int, width);
    QFETCH(int, height);
    const Drawing &drawing = drawingOf(configuration, width, height);
    int count = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!drawing.drawn(x, y))
                continue;
            ++count;
            const Plain at = drawing.plain(x, y);
            const double off = std::abs(at.potential - drawing.nearestLevel(at.potential));
            // A difference of potential no larger than the gradient means, to first order, at most
            // one pixel from the line: 1.5 off where V changes by 2 per pixel is 0.75 px.
            QVERIFY2(off <= at.gradient * (1 + slack),
                     qPrintable(QStringLiteral("(%1, %2): V = %3 is %4 off its level, |∇V| = %5")
                                    .arg(x).arg(y).arg(at.potential).arg(off).arg(at.gradient)));
            // The spacing rule seen from the drawn side: nothing may appear where levels crowd
            // closer than the minimum.
            QVERIFY2(drawing.spaced(at, minimumLevelSpacing * (1 - slack)),
                     qPrintable(QStringLiteral("(%1, %2): levels only %3 px apart")
                                    .arg(x).arg(y).arg(drawing.step / at.gradient)));
        }
    }
    // A blank picture would pass the loop, so a fair number of drawn pixels is required.
    QVERIFY(count > 1000);
}

void TestEquipotentials::everyLineIsDrawn()
{
    QFETCH(int, configuration);
    QFETCH(int, width);
    QFETCH(int, height);
    const Drawing &drawing = drawingOf(configuration, width, height);
    // Wherever the exact line passes within 0.4 px of a pixel, a pixel within
    // one of it is drawn; every line crosses some of these rows and columns,
    // and a gap along a line shows as a broken line.
    constexpr int stride = 5;
    int checked = 0;
    // Returns true for pixels that are not in question as well as for those that pass, so only a
    // missing line gives false.
    const auto check = [&](int x, int y) {
        const Plain at = drawing.plain(x, y);
        // Asks for somewhat more than the minimum spacing, because at the limit itself a line may
        // rightly be cut. Pixels on a charge, where the potential is infinite, drop out here too.
        if (!std::isfinite(at.potential) || !drawing.spaced(at, 3.3))
            return true;
        if (std::abs(at.potential - drawing.nearestLevel(at.potential)) > 0.4 * at.gradient)
            return true;
        // Counts only pixels that really had a line beside them; the final check relies on that.
        ++checked;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (drawing.drawn(x + dx, y + dy))
                    return true;
        return false;
    };
    for (int y = 1; y + 1 < height; ++y) {
        for (int x = 1; x + 1 < width; ++x) {
            // Skips a pixel only if neither its row nor its column is a multiple of the stride,
            // which leaves a grid of full rows and columns.
            if (y % stride != 0 && x % stride != 0)
                continue;
            QVERIFY2(check(x, y), qPrintable(QStringLiteral("nothing drawn around (%1, %2)").arg(x).arg(y)));
        }
    }
    QVERIFY(checked > 100);
}

void TestEquipotentials::linesAreUnbroken()
{
    QFETCH(int, configuration);
    QFETCH(int, width);
    QFETCH(int, height);
    const Drawing &drawing = drawingOf(configuration, width, height);
    // A line ends only at the picture's edge or where the spacing rule stops
    // it; anywhere else each pixel has a neighbour on either side. Nowhere is
    // a pixel drawn on its own, as specks of a line cut by the rule would be.
    for (int y = 1; y + 1 < height; ++y) {
        // The outermost pixels are left out, since a line may end there.
        for (int x = 1; x + 1 < width; ++x) {
            if (!drawing.drawn(x, y))
                continue;
            int neighbours = 0;
            // Counts the eight surrounding pixels; the condition adds 0 or 1 and leaves out the
            // pixel itself.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    neighbours += (dx != 0 || dy != 0) && drawing.drawn(x + dx, y + dy);
            QVERIFY2(neighbours >= 1, qPrintable(QStringLiteral("a speck at (%1, %2)").arg(x).arg(y)));
            // Two neighbours are asked for only where the spacing is well above the minimum.
            // Nearer to it the pixel may be the last one before a cut, for which one neighbour is
            // enough.
            if (drawing.spaced(drawing.plain(x, y), 3.6))
                QVERIFY2(neighbours >= 2, qPrintable(QStringLiteral("a line ends at (%1, %2)").arg(x).arg(y)));
        }
    }
}

// Rebuilds the list from the picture. A drawn pixel lies within about one pixel of its line, while
// the lines are at least the minimum spacing apart, so rounding to the nearest level finds the
// right one.
void TestEquipotentials::levelsListedAreThoseDrawn()
{
    QFETCH(int, configuration);
    QFETCH(int, width);
    QFETCH(int, height);
    const Drawing &drawing = drawingOf(configuration, width, height);
    std::set<double> seen;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (drawing.drawn(x, y))
                seen.insert(drawing.nearestLevel(drawing.plain(x, y).potential));
    // The set runs in ascending order without repeats, so the returned list has to be sorted and
    // name a level once, however many pieces its line has.
    QCOMPARE(drawing.levels, std::vector<double>(seen.begin(), seen.end()));
}

void TestEquipotentials::singleChargeCircles()
{
    QFETCH(int, configuration);
    QFETCH(int, width);
    QFETCH(int, height);
    const Drawing &drawing = drawingOf(configuration, width, height);
    const int cx = width / 2;
    const int cy = height / 2;
    // The level ±k·ΔV is the circle of radius 10000 / (k·ΔV); it is drawn
    // where levels are 3 px apart there: ΔV · r² / 10000 >= 3.
    std::vector<double> radii;
    // Has no upper bound but ends, because the spacing 10000 / (k² · ΔV) keeps falling. Were the
    // step 20, it would be 500 / k²: 3.47 px at k = 12 and 2.96 px at k = 13, which would leave
    // twelve circles for a minimum of 3.
    for (int k = 1;; ++k) {
        const double radius = 10000 / (k * drawing.step);
        if (drawing.step * radius * radius / 10000 < minimumLevelSpacing)
            break;
        radii.push_back(radius);
    }
    QVERIFY(radii.size() >= 8);
    // Tests along the four axes only, where the distance from the centre is a whole number of
    // pixels. Both directions matter: pixels drawn must belong to a circle, and circles must have
    // a pixel drawn.
    for (const auto &[ax, ay] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        // Pixels between the centre and the edge on this side. An even size is lopsided: 1024 has
        // 512 on the left and 511 on the right.
        const int extent = ax > 0 ? width - 1 - cx : ax < 0 ? cx : ay > 0 ? height - 1 - cy : cy;
        for (int r = 1; r <= extent; ++r) {
            if (!drawing.drawn(cx + ax * r, cy + ay * r))
                continue;
            const bool onCircle = std::any_of(radii.begin(), radii.end(),
                                              [&](double radius) { return std::abs(r - radius) <= 1; });
            QVERIFY2(onCircle, qPrintable(QStringLiteral("drawn at %1 px along (%2, %3)").arg(r).arg(ax).arg(ay)));
        }
        for (const double radius : radii) {
            // A circle that reaches the last pixel or lies beyond it may have nothing to show on
            // this axis.
            if (radius > extent - 1)
                continue;
            bool found = false;
            // The range is rounded outwards and the exact limit applied inside. For a radius of
            // 41.7 it runs from 40 to 43, and only 41 and 42 are within a pixel.
            for (int r = int(std::floor(radius - 1)); r <= int(std::ceil(radius + 1)); ++r)
                found = found || (std::abs(r - radius) <= 1 && drawing.drawn(cx + ax * r, cy + ay * r));
            QVERIFY2(found, qPrintable(QStringLiteral("no circle at %1 px along (%2, %3)").arg(radius).arg(ax).arg(ay)));
        }
    }
}

void TestEquipotentials::dipoleZeroLineOnCentreColumn()
{
    QFETCH(int, configuration);
    QFETCH(int, width);
    QFETCH(int, height);
    const Drawing &drawing = drawingOf(configuration, width, height);
    // Every pixel of this column is equally far from the two opposite charges, so the potential is
    // exactly 0 here and not merely close to it.
    const int cx = width / 2;
    for (int y = 0; y < height; ++y) {
        QVERIFY2(drawing.drawn(cx, y), qPrintable(QStringLiteral("V = 0 missing at y = %1").arg(y)));
        // The columns beside it lie about a pixel from the line and would still pass
        // drawnPixelsLieOnTheirLevel, so the thickness has to be checked separately.
        QVERIFY2(!drawing.drawn(cx - 1, y) && !drawing.drawn(cx + 1, y),
                 qPrintable(QStringLiteral("V = 0 thicker than a pixel at y = %1").arg(y)));
    }
    // The search needs the list in ascending order, which levelsListedAreThoseDrawn checks.
    QVERIFY(std::binary_search(drawing.levels.begin(), drawing.levels.end(), 0.0));
}

void TestEquipotentials::mirrorSymmetry()
{
    QFETCH(int, configuration);
    QFETCH(int, width);
    QFETCH(int, height);
    const Drawing &drawing = drawingOf(configuration, width, height);
    const int cx = width / 2;
    const int cy = height / 2;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The mirror runs through the centre pixel and not through the middle of the picture.
            // With a width of 1024, column 0 would map to 1024, outside, and is skipped; the
            // result is never negative, as x is at most 2 · cx.
            const int mirrorX = 2 * cx - x;
            const int mirrorY = 2 * cy - y;
            if (mirrorX < width)
                QVERIFY2(drawing.drawn(x, y) == drawing.drawn(mirrorX, y),
                         qPrintable(QStringLiteral("(%1, %2) and (%3, %2) differ").arg(x).arg(y).arg(mirrorX)));
            if (mirrorY < height)
                QVERIFY2(drawing.drawn(x, y) == drawing.drawn(x, mirrorY),
                         qPrintable(QStringLiteral("(%1, %2) and (%1, %3) differ").arg(x).arg(y).arg(mirrorY)));
        }
    }
}

void TestEquipotentials::readableFamily_data()
{
    QTest::addColumn<int>("configuration");
    for (int configuration = 0; configuration < configurationCount; ++configuration)
        QTest::addRow("%s", configurationNames[configuration]) << configuration;
}

// Asked at one size only, since the number of levels that fit depends on the picture while the
// step does not.
void TestEquipotentials::readableFamily()
{
    QFETCH(int, configuration);
    const std::size_t levels = drawingOf(configuration, 1024, 768).levels.size();
    QVERIFY2(levels >= 10 && levels <= 20, qPrintable(QString::number(levels)));
}

void TestEquipotentials::sameWithAnyThreadCount_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addRow("quadrupole 1024x768") << int(Quadrupole) << 1024 << 768;
    QTest::addRow("charged wire 801x601") << int(ChargedWire) << 801 << 601;
    QTest::addRow("dipole, rows fewer than threads") << int(Dipole) << 640 << 20;
}

// One thread sets the standard for the others. Both the pixels and the returned list must agree,
// since each could be assembled wrongly from the threads' parts.
void TestEquipotentials::sameWithAnyThreadCount()
{
    QFETCH(int, configuration);
    QFETCH(int, width);
    QFETCH(int, height);
    std::vector<double> alone;
    const Picture one = drawnPicture(configuration, width, height, 1, &alone);
    for (const int threads : {2, 3, 7}) {
        std::vector<double> levels;
        const Picture many = drawnPicture(configuration, width, height, threads, &levels);
        // Compares whole pictures, black pixels included. The cast comes before the product, so
        // the product is not computed in int.
        QVERIFY2(std::equal(one.bits(), one.bits() + std::size_t(width) * height, many.bits()),
                 qPrintable(QStringLiteral("%1 threads").arg(threads)));
        QCOMPARE(levels, alone);
    }
}

void TestEquipotentials::tinyPictures_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // The only pixel is the centre and so lies on the charge itself, where the potential is
    // infinite.
    QTest::addRow("one pixel") << int(PositiveCharge) << 1 << 1;
    // The row runs along the wire, so every third pixel is a charge.
    QTest::addRow("one row across the wire") << int(ChargedWire) << 640 << 1;
    QTest::addRow("one column through the dipole") << int(Dipole) << 1 << 480;
    QTest::addRow("two by two") << int(Quadrupole) << 2 << 2;
    QTest::addRow("no pixels") << int(TwoPositive) << 0 << 0;
}

void TestEquipotentials::tinyPictures()
{
    QFETCH(int, configuration);
    QFETCH(int, width);
    QFETCH(int, height);
    std::vector<double> levels;
    const Picture picture = drawnPicture(configuration, width, height, 0, &levels);
    // The size must survive even where there is nothing to draw, including 0 x 0.
    QCOMPARE(picture.width(), width);
    QCOMPARE(picture.height(), height);
    const std::vector<PlainCharge> charges = plainCharges(configuration, width, height);
    const double step = equipotentialStep(configuration);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (picture.pixel(x, y) != equipotentialColour)
                continue;
            const Plain at = plainAt(charges, x, y);
            // The same one-pixel limit as for full pictures, but with no least number of pixels,
            // since a tiny picture may rightly stay empty. A pixel drawn on a charge fails here,
            // as the comparison is then false.
            QVERIFY(std::abs(at.potential - std::round(at.potential / step) * step) <= at.gradient * (1 + slack));
        }
    }
}

// The centre column width / 2 is 0, 1 and 1 for these widths: the last column in the first two,
// with a column on either side in the third.
void TestEquipotentials::zeroLineAtTheEdge_data()
{
    QTest::addColumn<int>("width");
    QTest::addRow("one column") << 1;
    QTest::addRow("two columns: V = 0 on the last") << 2;
    QTest::addRow("three columns") << 3;
}

// The dipole's V = 0 line lies exactly on the centre column; where that is
// the picture's last column, no pixel lies beyond it, and it is drawn all
// the same.
void TestEquipotentials::zeroLineAtTheEdge()
{
    QFETCH(int, width);
    std::vector<double> levels;
    const Picture picture = drawnPicture(Dipole, width, 768, 0, &levels);
    // So narrow a picture holds no other level, so the list is exactly the zero line.
    QCOMPARE(levels, std::vector<double>{0.0});
    for (int y = 0; y < 768; ++y) {
        // Checks both ways at once: the centre column is drawn from top to bottom and the other
        // columns stay free.
        for (int x = 0; x < width; ++x)
            QCOMPARE(picture.pixel(x, y) == equipotentialColour, x == width / 2);
    }
}

void TestEquipotentials::redrawAddsThemUnderEverything_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<bool>("linesDown");
    for (int configuration = 0; configuration < configurationCount; ++configuration) {
        for (const bool linesDown : {false, true})
            QTest::addRow("%s%s", configurationNames[configuration], linesDown ? ", lines of force" : "")
                << configuration << linesDown;
    }
}

// Draws the same view twice, differing only in the last argument that asks for equipotentials, and
// compares the two pixel by pixel.
void TestEquipotentials::redrawAddsThemUnderEverything()
{
    QFETCH(int, configuration);
    QFETCH(bool, linesDown);
    constexpr int width = 640;
    constexpr int height = 400;
    FieldView up;
    up.redraw(configuration, linesDown, width, height);
    FieldView down;
    down.redraw(configuration, linesDown, width, height, {}, true);
    // Up, nothing of them; down, the lines of force and the charges are all
    // there, and the equipotentials fill some of the black between them.
    int added = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Colour before = up.background.pixel(x, y);
            const Colour after = down.background.pixel(x, y);
            // The colour must not occur in a view without them, or the changes counted below would
            // mean nothing.
            QVERIFY(before != equipotentialColour);
            if (after == before)
                continue;
            // The only change allowed is from black to the equipotentials' colour. A line of force
            // or a charge painted over would start from some other colour and fail.
            QVERIFY2(before == clBlack && after == equipotentialColour,
                     qPrintable(QStringLiteral("(%1, %2) changed").arg(x).arg(y)));
            ++added;
        }
    }
    QVERIFY(added > 500);
    QVERIFY(up.equipotentialLevels.empty());
    // The levels must be those of the lines drawn alone at this size, so the lines of force have
    // no influence on them.
    QCOMPARE(down.equipotentialLevels, drawingOf(configuration, width, height).levels);
    // Switching the lines on must leave the rest of the view's state alone: the panels shown and
    // the offset of the charges.
    for (std::size_t panel = 0; panel < up.panels.visible.size(); ++panel)
        QCOMPARE(down.panels.visible[panel], up.panels.visible[panel]);
    QCOMPARE(down.chargeOffset, up.chargeOffset);
}

void TestEquipotentials::helpStatesTheSteps()
{
    // The directory comes from a macro that has to expand to a string literal, as it is joined to
    // the file name by the preprocessor's neighbouring-literal rule.
    QFile page(QStringLiteral(VOLTARIA_HELP_DIR "/Voltaria.htm"));
    QVERIFY(page.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(page.readAll());
    // Each language's table of ΔV lists the six configurations in order.
    const QRegularExpression row(QStringLiteral("<tr><td>[^<]*</td><td>([0-9]+)</td></tr>"));
    const QString header = QStringLiteral("<th>&Delta;V</th></tr>");
    int tables = 0;
    // Continues one character past the last header, so the same one is not found again; indexOf
    // returns -1 when none is left.
    for (qsizetype at = text.indexOf(header); at >= 0; at = text.indexOf(header, at + 1)) {
        ++tables;
        // Matches from this header onwards and takes as many rows as there are configurations,
        // comparing them by position and not by their translated labels.
        QRegularExpressionMatchIterator rows = row.globalMatch(text, at);
        for (int configuration = 0; configuration < configurationCount; ++configuration) {
            QVERIFY(rows.hasNext());
            QCOMPARE(rows.next().captured(1).toDouble(), equipotentialStep(configuration));
        }
    }
    // One table in each language's section, each section under its own heading.
    QCOMPARE(tables, text.count(QStringLiteral("<h2>")));
    // Without any header or heading the comparison above would be 0 with 0 and pass, so a least
    // number of tables is required.
    QVERIFY(tables >= 3);
}

// Runs without an application object, so what is tested here, FieldView included, has to work
// without one.
QTEST_APPLESS_MAIN(TestEquipotentials)
#include "tst_equipotentials.moc"
