// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/equipotentials/equipotentials.h"
#include "field/model/configuration.h"
#include "field/view/figureraster.h"
#include "field/view/fieldview.h"
#include "field/view/viewfigure.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int width = 640;
constexpr int height = 480;

// The pixels within `reach` of any segment of the given polylines.
class NearLines
{
public:
    NearLines(int w, int h, double reach) : m_width(w), m_height(h), m_reach(reach), m_near(std::size_t(w) * h) {}

    void add(const Polyline &line)
    {
        const std::size_t n = line.points.size();
        for (std::size_t i = 0; i + 1 < n; ++i)
            addSegment(line.points[i], line.points[i + 1]);
        if (line.closed && n > 2)
            addSegment(line.points[n - 1], line.points[0]);
        if (n == 1)
            addSegment(line.points[0], line.points[0]);
    }

    bool near(int x, int y) const { return m_near[std::size_t(y) * m_width + x]; }

private:
    void addSegment(PathPoint a, PathPoint b)
    {
        const int left = std::max(0, int(std::floor(std::min(a.x, b.x) - m_reach)));
        const int right = std::min(m_width - 1, int(std::ceil(std::max(a.x, b.x) + m_reach)));
        const int top = std::max(0, int(std::floor(std::min(a.y, b.y) - m_reach)));
        const int bottom = std::min(m_height - 1, int(std::ceil(std::max(a.y, b.y) + m_reach)));
        const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                const double t = length2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / length2, 0.0, 1.0) : 0;
                if (std::hypot(x - a.x - t * dx, y - a.y - t * dy) <= m_reach)
                    m_near[std::size_t(y) * m_width + x] = true;
            }
        }
    }

    int m_width;
    int m_height;
    double m_reach;
    std::vector<bool> m_near;
};

std::vector<const FigureShape *> shapesOf(const ViewFigure &figure, ShapeRole role)
{
    std::vector<const FigureShape *> shapes;
    for (const FigureShape &shape : figure.shapes) {
        if (shape.role == role)
            shapes.push_back(&shape);
    }
    return shapes;
}

// Pixels of `colour` in the picture that lie farther than `reach` from
// every line of `role`, leaving out those within `clearance` of a charge,
// which the charges' pixels cover.
int strayPixels(const FieldView &view, const ViewFigure &figure, ShapeRole role, Colour colour, double reach,
                int *counted = nullptr)
{
    NearLines near(view.viewWidth, view.viewHeight, reach);
    for (const FigureShape *shape : shapesOf(figure, role)) {
        for (const Polyline &line : shape->lines)
            near.add(line);
    }
    const std::vector<const FigureShape *> charges = shapesOf(figure, ShapeRole::Charge);
    int stray = 0;
    int seen = 0;
    for (int y = 0; y < view.viewHeight; ++y) {
        for (int x = 0; x < view.viewWidth; ++x) {
            if (view.window.pixel(x, y) != colour)
                continue;
            ++seen;
            if (!near.near(x, y))
                ++stray;
        }
    }
    if (counted)
        *counted = seen;
    return stray;
}

// The share of a picture's lit pixels that lie in an aligned 2x2 block of
// four equal pixels, as a picture scaled up without smoothing has them all.
double blockShare(const Picture &picture, Colour background)
{
    long lit = 0;
    long inBlocks = 0;
    for (int y = 0; y + 1 < picture.height(); y += 2) {
        for (int x = 0; x + 1 < picture.width(); x += 2) {
            const Colour c = picture.pixel(x, y);
            const Colour block[] = {c, picture.pixel(x + 1, y), picture.pixel(x, y + 1), picture.pixel(x + 1, y + 1)};
            for (const Colour p : block)
                lit += p != background;
            if (c != background && std::all_of(std::begin(block), std::end(block), [c](Colour p) { return p == c; }))
                inBlocks += 4;
        }
    }
    return lit ? double(inBlocks) / double(lit) : 0;
}

Picture scaledUp(const Picture &picture)
{
    Picture big(picture.width() * 2, picture.height() * 2);
    for (int y = 0; y < big.height(); ++y) {
        for (int x = 0; x < big.width(); ++x)
            big.setPixel(x, y, picture.pixel(x / 2, y / 2));
    }
    return big;
}

} // namespace

class TestViewFigure : public QObject
{
    Q_OBJECT

private slots:
    void presetShapes_data();
    void presetShapes();
    void linesOfForceCoverTheirPixels_data();
    void linesOfForceCoverTheirPixels();
    void equipotentialsCoverTheirPixels_data();
    void equipotentialsCoverTheirPixels();
    void arrowsCoverTheirPixels_data();
    void arrowsCoverTheirPixels();
    void paperStyle();
    void scaleTwoHasNoBlocks_data();
    void scaleTwoHasNoBlocks();
    void screenAtScaleOneIsTheWindow();
};

// What each preset shows, counted from its geometry: 16 directions, each
// traced line drawn with its mirror image; for the quadrupole the 9 that
// start in the upper half, with their images across both axes, and its two
// straight lines between the negative charges; the wire's lines every 20
// pixels.
void TestViewFigure::presetShapes_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<int>("linesOfForce");
    QTest::addColumn<int>("charges");

    QTest::newRow("positive charge") << int(PositiveCharge) << 16 << 1;
    QTest::newRow("negative charge") << int(NegativeCharge) << 16 << 1;
    QTest::newRow("dipole") << int(Dipole) << 32 << 2;
    QTest::newRow("two positive") << int(TwoPositive) << 32 << 2;
    QTest::newRow("quadrupole") << int(Quadrupole) << 9 * 4 + 2 << 4;
    QTest::newRow("charged wire") << int(ChargedWire) << (width + 1) / 20 + 1 << 1;
}

void TestViewFigure::presetShapes()
{
    QFETCH(int, configuration);
    QFETCH(int, linesOfForce);
    QFETCH(int, charges);
    FieldView view;
    view.redraw(configuration, true, width, height, {}, true);
    view.click(configuration, true, 100, 100);
    view.probe(configuration, true, 500, 150);
    const ViewFigure figure = viewFigure(view, configuration, FigureStyle::Screen);
    QCOMPARE(figure.width, width);
    QCOMPARE(figure.height, height);
    QCOMPARE(int(shapesOf(figure, ShapeRole::LineOfForce).size()), linesOfForce);
    QCOMPARE(int(shapesOf(figure, ShapeRole::Charge).size()), charges);
    for (const FigureShape *line : shapesOf(figure, ShapeRole::LineOfForce))
        QVERIFY(line->lines.size() == 1 && line->lines[0].points.size() >= 2);
    // Each level's lines carry it, and the redraw drew each of them.
    const std::vector<const FigureShape *> equipotentials = shapesOf(figure, ShapeRole::Equipotential);
    QVERIFY(!equipotentials.empty());
    for (const FigureShape *line : equipotentials) {
        const double steps = line->potential / view.levelStep;
        QCOMPARE(steps, std::round(steps));
    }
    // The arrows of the click and of the probe: as many as their pixels
    // show, drawn by the same code.
    QVERIFY(!shapesOf(figure, ShapeRole::Mark).empty());
    QCOMPARE(shapesOf(figure, ShapeRole::Mark).size(), shapesOf(figure, ShapeRole::Probe).size());
}

void TestViewFigure::linesOfForceCoverTheirPixels_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    for (const int configuration : {PositiveCharge, NegativeCharge, Dipole, TwoPositive, Quadrupole, ChargedWire}) {
        QTest::addRow("configuration %d at 640x480", configuration) << configuration << 640 << 480;
        QTest::addRow("configuration %d at 1920x1000", configuration) << configuration << 1920 << 1000;
    }
}

// Every grey pixel of the lines lies within a pixel of a polyline.
void TestViewFigure::linesOfForceCoverTheirPixels()
{
    QFETCH(int, configuration);
    QFETCH(int, w);
    QFETCH(int, h);
    FieldView view;
    view.redraw(configuration, true, w, h);
    const ViewFigure figure = viewFigure(view, configuration, FigureStyle::Screen);
    int counted = 0;
    QCOMPARE(strayPixels(view, figure, ShapeRole::LineOfForce, clGray, 1.0, &counted), 0);
    QVERIFY(counted > 500);
}

void TestViewFigure::equipotentialsCoverTheirPixels_data()
{
    QTest::addColumn<int>("configuration");
    for (const int configuration : {PositiveCharge, NegativeCharge, Dipole, TwoPositive, Quadrupole, ChargedWire})
        QTest::addRow("configuration %d", configuration) << configuration;
}

// The contours pass within a pixel and a half of the equipotentials'
// pixels, which lie within a pixel of the exact lines: all but a few at
// the ends of lines, where the two decide the spacing limit each in their
// own way.
void TestViewFigure::equipotentialsCoverTheirPixels()
{
    QFETCH(int, configuration);
    FieldView view;
    view.redraw(configuration, false, width, height, {}, true);
    const ViewFigure figure = viewFigure(view, configuration, FigureStyle::Screen);
    int counted = 0;
    const int stray = strayPixels(view, figure, ShapeRole::Equipotential, equipotentialColour, 1.5, &counted);
    QVERIFY(counted > 500);
    QVERIFY2(stray <= counted / 200, qPrintable(QString("%1 of %2 pixels stray").arg(stray).arg(counted)));
}

void TestViewFigure::arrowsCoverTheirPixels_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<bool>("components");
    for (const int configuration : {PositiveCharge, Dipole, Quadrupole, ChargedWire}) {
        QTest::addRow("configuration %d", configuration) << configuration << false;
        QTest::addRow("configuration %d with components", configuration) << configuration << true;
    }
}

// The pixels the probe changes lie on its shapes: a shaft, or inside a
// head's triangle.
void TestViewFigure::arrowsCoverTheirPixels()
{
    QFETCH(int, configuration);
    QFETCH(bool, components);
    FieldView view;
    view.redraw(configuration, false, width, height);
    view.probe(configuration, components, 360, 220);
    const ViewFigure figure = viewFigure(view, configuration, FigureStyle::Screen);
    const std::vector<const FigureShape *> probe = shapesOf(figure, ShapeRole::Probe);
    QVERIFY(!probe.empty());
    NearLines near(width, height, 0.75);
    for (const FigureShape *shape : probe) {
        for (const Polyline &line : shape->lines)
            near.add(line);
    }
    const auto insideHead = [&](int x, int y) {
        for (const FigureShape *shape : probe) {
            for (const Polyline &line : shape->lines) {
                if (!line.closed)
                    continue;
                double sign = 0;
                bool inside = true;
                for (std::size_t i = 0; i < line.points.size(); ++i) {
                    const PathPoint &a = line.points[i];
                    const PathPoint &b = line.points[(i + 1) % line.points.size()];
                    const double cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
                    if (cross != 0 && sign != 0 && (cross > 0) != (sign > 0))
                        inside = false;
                    if (cross != 0)
                        sign = cross;
                }
                if (inside)
                    return true;
            }
        }
        return false;
    };
    int changed = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (view.window.pixel(x, y) == view.background.pixel(x, y))
                continue;
            ++changed;
            QVERIFY2(near.near(x, y) || insideHead(x, y), qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
        }
    }
    QVERIFY(changed > 10);
}

// On paper: white, the lines dark grey, the equipotentials blue, charges
// filled with their sign inside in white, arrows black.
void TestViewFigure::paperStyle()
{
    FieldView view;
    view.redraw(Dipole, true, width, height, {}, true);
    view.probe(Dipole, true, 500, 150);
    const ViewFigure figure = viewFigure(view, Dipole, FigureStyle::Paper);
    QCOMPARE(figure.background, clWhite);
    const auto luminance = [](Colour c) { return 0.3 * (c >> 16) + 0.59 * ((c >> 8) & 0xff) + 0.11 * (c & 0xff); };
    for (const FigureShape &shape : figure.shapes) {
        switch (shape.role) {
        case ShapeRole::LineOfForce:
            QVERIFY(luminance(shape.stroke) < 100);
            QCOMPARE(shape.stroke >> 16, (shape.stroke >> 8) & 0xff);
            break;
        case ShapeRole::Equipotential:
            QVERIFY((shape.stroke & 0xff) > 2 * (shape.stroke >> 16));
            break;
        case ShapeRole::Charge:
            QVERIFY(shape.filled && luminance(shape.fill) < 160);
            break;
        case ShapeRole::ChargeSign:
            QCOMPARE(shape.stroke, clWhite);
            break;
        case ShapeRole::Probe:
            if (shape.filled)
                QCOMPARE(shape.stroke, clBlack);
            break;
        case ShapeRole::Mark:
            break;
        }
    }
    // The two charges differ in colour, and not by hue alone.
    const std::vector<const FigureShape *> charges = shapesOf(figure, ShapeRole::Charge);
    QCOMPARE(charges.size(), std::size_t(2));
    QVERIFY(std::abs(luminance(charges[0]->fill) - luminance(charges[1]->fill)) > 30);
}

void TestViewFigure::scaleTwoHasNoBlocks_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<bool>("equipotentials");
    for (const int configuration : {PositiveCharge, NegativeCharge, Dipole, TwoPositive, Quadrupole, ChargedWire}) {
        QTest::addRow("configuration %d", configuration) << configuration << false;
        QTest::addRow("configuration %d with equipotentials", configuration) << configuration << true;
    }
}

// Drawn at scale 2, the lines are smooth: few lit pixels sit in a uniform
// aligned 2x2 block, where the picture scaled up has nearly all of them.
void TestViewFigure::scaleTwoHasNoBlocks()
{
    QFETCH(int, configuration);
    QFETCH(bool, equipotentials);
    FieldView view;
    view.redraw(configuration, true, width, height, {}, equipotentials);
    const Picture sharp = viewPicture(view, configuration, FigureStyle::Screen, 2);
    QCOMPARE(sharp.width(), 2 * width);
    QCOMPARE(sharp.height(), 2 * height);
    const double before = blockShare(scaledUp(view.window), clBlack);
    const double after = blockShare(sharp, clBlack);
    qInfo("2x2 blocks: %.1f %% scaled up, %.1f %% drawn at scale 2", 100 * before, 100 * after);
    QVERIFY(before > 0.95);
    QVERIFY(after < 0.05);
}

void TestViewFigure::screenAtScaleOneIsTheWindow()
{
    FieldView view;
    view.redraw(Quadrupole, true, width, height, {}, true);
    view.probe(Quadrupole, true, 500, 150);
    const Picture picture = viewPicture(view, Quadrupole, FigureStyle::Screen, 1);
    QVERIFY(std::equal(picture.bits(), picture.bits() + width * height, view.window.bits()));
}

QTEST_GUILESS_MAIN(TestViewFigure)
#include "tst_viewfigure.moc"
