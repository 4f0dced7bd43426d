// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/model/configuration.h"
#include "field/view/fieldview.h"
#include "field/view/viewfigure.h"
#include "tests/support/figurefiles.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineF>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

// voltaria-render's figures as lines: SVG and PDF of the presets and of
// arrangements, the paper style, and PNGs at other scales.

namespace {

// The render calls below spell this size out as "640x480", and the PDF test expects a page size
// worked out from it, so all of them have to change together.
constexpr int width = 640;
constexpr int height = 480;

// The program's path is a macro that the build must define, so the tests run the renderer as a
// separate process, just as a user would.
Run render(const QStringList &arguments)
{
    return runProgram(QStringLiteral(VOLTARIA_RENDER_PATH), arguments);
}

// Projects the point on the line through a and b and clamps the foot to the segment. From (0, 0)
// to (10, 0), the point (3, 4) has t = 0.3 and distance 4; for (13, 4), t = 1.3 becomes 1 and the
// distance is 5. A segment of no length gives the distance to a, without dividing by zero.
double distanceToSegment(double x, double y, PathPoint a, PathPoint b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / length2, 0.0, 1.0) : 0;
    return std::hypot(x - a.x - t * dx, y - a.y - t * dy);
}

// Whether (x, y) lies within `reach` of the shape's outline or inside it.
bool onShape(const FigureShape &shape, double x, double y, double reach)
{
    // A positive radius marks a disc, whose inside counts as well. Other shapes are measured from
    // the edges of their polylines.
    if (shape.radius > 0)
        return std::hypot(x - shape.centre.x, y - shape.centre.y) <= shape.radius + reach;
    for (const Polyline &line : shape.lines) {
        const std::size_t n = line.points.size();
        // An open line of n points has n - 1 segments; a closed one has n, the last leading back
        // to the first point through the remainder. Writing i + 1 < n, not i < n - 1, keeps an
        // empty line from wrapping the unsigned count.
        for (std::size_t i = 0; i + 1 < n + (line.closed ? 1 : 0); ++i) {
            if (distanceToSegment(x, y, line.points[i], line.points[(i + 1) % n]) <= reach)
                return true;
        }
    }
    return false;
}

// The charges go into the file as given, so they must already be a JSON array.
QString unitArrangement(const QTemporaryDir &dir, const QString &name, const QByteArray &charges)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(R"({"voltaria": 1, "charges": )" + charges + "}");
    return path;
}

} // namespace

// Runs the renderer as a separate process and examines the file it leaves in a temporary folder.
// SVG files are counted by element class, a PDF is rasterised and compared with the same figure
// built in this process, and PNGs are checked for size, background and drawn pixels. Each test
// therefore depends on the renderer's exit code being checked before its output is read.
class TestRenderFigures : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void presetSvg_data();
    void presetSvg();
    void arrangementSvg_data();
    void arrangementSvg();
    void paperPdf_data();
    void paperPdf();
    void scaledPng_data();
    void scaledPng();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs before every data row. A new folder replaces and deletes the previous one, so a row whose
// run writes nothing can't pass on the file of the row before.
void TestRenderFigures::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestRenderFigures::presetSvg_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<int>("linesOfForce");
    QTest::addColumn<int>("charges");
    QTest::addColumn<int>("arrows");

    // A click and a move with the components down draw the same arrows:
    // one per charge and the resultant, and the parallelogram's far sides
    // for two charges; a single charge's one arrow; the wire's 701
    // elements and its resultant.
    QTest::newRow("positive charge") << int(PositiveCharge) << 16 << 1 << 1;
    QTest::newRow("negative charge") << int(NegativeCharge) << 16 << 1 << 1;
    QTest::newRow("dipole") << int(Dipole) << 32 << 2 << 4;
    QTest::newRow("two positive") << int(TwoPositive) << 32 << 2 << 4;
    QTest::newRow("quadrupole") << int(Quadrupole) << 9 * 4 + 2 << 4 << 5;
    // With integer division, 641 / 20 + 1 is 33 lines of force. The 702 arrows are the 701
    // elements and the resultant.
    QTest::newRow("charged wire") << int(ChargedWire) << (width + 1) / 20 + 1 << 1 << 702;
}

void TestRenderFigures::presetSvg()
{
    QFETCH(int, configuration);
    QFETCH(int, linesOfForce);
    QFETCH(int, charges);
    QFETCH(int, arrows);
    const QString svgPath = m_dir->filePath(u"out.svg"_s);
    // The click accounts for the "mark" elements counted below and the move for the "probe" ones.
    // With --json the levels come on the first line of standard output.
    const Run run = render({"--config", QString::number(configuration), "--size", "640x480", "--lines",
                            "--equipotentials", "--components", "--json", "--click", "420,130", "--move", "200,380",
                            "--out", svgPath});
    QCOMPARE(run.exitCode, 0);
    const SvgCensus census = censusOf(svgPath);
    QVERIFY(census.ok);
    QCOMPARE(census.classes.value(u"line-of-force"_s), linesOfForce);
    QCOMPARE(census.classes.value(u"charge"_s), charges);
    QCOMPARE(census.classes.value(u"charge-sign"_s), charges);
    QCOMPARE(census.classes.value(u"mark"_s), arrows);
    QCOMPARE(census.classes.value(u"probe"_s), arrows);
    for (const QString &q : census.charges)
        QVERIFY(q == u"1"_s || q == u"-1"_s);
    // Every equipotential is at a level the redraw drew, and most levels
    // drawn are there.
    const QJsonArray levels =
        QJsonDocument::fromJson(run.out.split('\n').first()).object().value(u"equipotentialLevels"_s).toArray();
    QVERIFY(!census.potentials.isEmpty());
    QList<double> drawn;
    for (const QJsonValue &level : levels)
        drawn.append(level.toDouble());
    // The potentials are compared as exact doubles, so the SVG and the JSON must both write a
    // level with digits that read back as the same number.
    for (const double potential : census.potentials)
        QVERIFY2(drawn.contains(potential), qPrintable(QString::number(potential)));
    int found = 0;
    for (const double level : drawn)
        found += census.potentials.contains(level);
    // At least nine tenths of the levels must be found, rounded down: of 15 levels, 13 are enough.
    QVERIFY2(found >= drawn.size() * 9 / 10, qPrintable(u"%1 of %2 levels"_s.arg(found).arg(drawn.size())));
}

void TestRenderFigures::arrangementSvg_data()
{
    QTest::addColumn<QByteArray>("charges");
    QTest::addColumn<int>("linesOfForce");
    QTest::addColumn<QStringList>("q");

    // Lines start on the positive charges, 16 a unit, where they outweigh
    // the negative ones. (A line that leaves the picture and comes back is
    // two polylines, so the polylines may be more.)
    QTest::newRow("dipole as an arrangement")
        << QByteArray(R"([{"x": -210, "y": 0, "q": 1}, {"x": 210, "y": 0, "q": -1}])") << 16
        << QStringList{"1", "-1"};
    // The charges add up to 1 + 1 + 2 = 4 units, and 4 * 16 gives the 64 lines.
    QTest::newRow("three positive on a triangle")
        << QByteArray(R"([{"x": -120, "y": 80, "q": 1}, {"x": 120, "y": 80, "q": 1}, {"x": 0, "y": -120, "q": 2}])")
        << 64 << QStringList{"1", "1", "2"};
}

void TestRenderFigures::arrangementSvg()
{
    QFETCH(QByteArray, charges);
    QFETCH(int, linesOfForce);
    QFETCH(QStringList, q);
    const QString svgPath = m_dir->filePath(u"out.svg"_s);
    const QString file = unitArrangement(*m_dir, u"mine.voltaria"_s, charges);
    const Run run =
        render({"--arrangement", file, "--size", "640x480", "--lines", "--equipotentials", "--out", svgPath});
    QCOMPARE(run.exitCode, 0);
    const SvgCensus census = censusOf(svgPath);
    QVERIFY(census.ok);
    // The charges must appear in the order of the file. The loop below depends on it, since it
    // uses one index for both q and the centres.
    QCOMPARE(census.charges, q);
    int started = 0;
    for (const auto &[first, last] : census.lineEnds) {
        for (qsizetype c = 0; c < q.size(); ++c) {
            // Counts a polyline when its first point is within 8 pixels of a positive charge. A
            // piece that comes back into the picture starts elsewhere and isn't counted, and
            // neither is the end of a line that arrives at a charge.
            if (q[c].toInt() > 0 && QLineF(first, census.chargeCentres[c]).length() < 8)
                ++started;
        }
    }
    QCOMPARE(started, linesOfForce);
    QVERIFY(census.classes.value(u"equipotential"_s) > 0);
    // No click or move was asked for, so there must be no arrows.
    QCOMPARE(census.classes.value(u"mark"_s), 0);
    QCOMPARE(census.classes.value(u"probe"_s), 0);
}

void TestRenderFigures::paperPdf_data()
{
    QTest::addColumn<int>("configuration");
    for (const int configuration : {PositiveCharge, Dipole, Quadrupole, ChargedWire})
        QTest::addRow("configuration %d", configuration) << configuration;
}

// The PDF is a page of the picture's size at 96 dots per inch; rasterised
// at that resolution its dark pixels lie on the figure's shapes, and the
// lines of force are dark along their length.
void TestRenderFigures::paperPdf()
{
    QFETCH(int, configuration);
    const QString pdftoppm = QStandardPaths::findExecutable(u"pdftoppm"_s);
    const QString pdfinfo = QStandardPaths::findExecutable(u"pdfinfo"_s);
    // Without these programs the test fails and isn't skipped, so a machine that lacks them can't
    // seem to have checked the PDF.
    QVERIFY2(!pdftoppm.isEmpty() && !pdfinfo.isEmpty(), "pdftoppm and pdfinfo come with poppler-utils");
    const QString pdfPath = m_dir->filePath(u"out.pdf"_s);
    const QStringList options{"--config", QString::number(configuration), "--size", "640x480", "--lines",
                              "--equipotentials", "--style", "paper", "--move", "200,380"};
    QCOMPARE(render(options + QStringList{"--out", pdfPath}).exitCode, 0);

    const Run info = runProgram(pdfinfo, {pdfPath});
    QCOMPARE(info.exitCode, 0);
    QVERIFY(info.out.contains("Pages:           1"));
    // A point is 1/72 inch, so 640 dots at 96 per inch make 640 * 72 / 96 = 480 points, and 480
    // dots make 360.
    QVERIFY2(info.out.contains("Page size:       480 x 360 pts"), info.out.constData());

    const QString prefix = m_dir->filePath(u"page"_s);
    // With -singlefile the output has no page number in its name and is exactly the prefix plus
    // ".png", which is what is loaded next.
    QCOMPARE(runProgram(pdftoppm, {"-r", "96", "-png", "-singlefile", pdfPath, prefix}).exitCode, 0);
    const QImage page(prefix + u".png"_s);
    QCOMPARE(page.size(), QSize(width, height));

    // Draws the same scene in this process as the reference. Configuration, size, switches and
    // probe point must agree with the options above, or the page would be held against another
    // figure.
    FieldView view;
    view.redraw(configuration, true, width, height, {}, true);
    view.probe(configuration, false, 200, 380);
    const ViewFigure figure = viewFigure(view, configuration, FigureStyle::Paper);
    QCOMPARE(page.pixel(0, 0) & 0xffffff, 0xffffffu);
    int dark = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Lighter pixels, such as the soft edges of a stroke, are not tested for their place.
            if (luminance(page.pixel(x, y)) >= 128)
                continue;
            ++dark;
            // The reach of 1.5 pixels leaves room for the width of a stroke and for rounding in
            // the rasteriser.
            const bool placed = std::any_of(figure.shapes.begin(), figure.shapes.end(),
                                            [&](const FigureShape &shape) { return onShape(shape, x, y, 1.5); });
            QVERIFY2(placed, qPrintable(u"dark pixel %1,%2 off the figure"_s.arg(x).arg(y)));
        }
    }
    // An empty page would pass the loop above, having no dark pixel to misplace. This makes sure
    // that there was something to check.
    QVERIFY(dark > 1000);
    // Along the lines of force, every two pixels, a dark pixel is at hand.
    int samples = 0;
    int darkBeside = 0;
    // Looks at the nine pixels around the point. Points on the picture's border are left out, so
    // that all nine exist. The limit of 160 is looser than the 128 above, because a thin line that
    // falls between two pixels makes both of them grey.
    const auto look = [&](PathPoint p) {
        const int x = int(std::lround(p.x));
        const int y = int(std::lround(p.y));
        if (x < 1 || y < 1 || x >= width - 1 || y >= height - 1)
            return;
        ++samples;
        bool found = false;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx)
                found = found || luminance(page.pixel(x + dx, y + dy)) < 160;
        }
        darkBeside += found;
    };
    for (const FigureShape &shape : figure.shapes) {
        if (shape.role != ShapeRole::LineOfForce)
            continue;
        const std::vector<PathPoint> &points = shape.lines.front().points;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const PathPoint a = points[i], b = points[i + 1];
            // A segment 10 pixels long is sampled at 0, 2, 4, 6 and 8. Its end is left to the next
            // segment, where it is the start. One shorter than 2 pixels still gets one sample.
            const int steps = std::max(1, int(std::hypot(b.x - a.x, b.y - a.y) / 2));
            for (int k = 0; k < steps; ++k)
                look({a.x + (b.x - a.x) * k / steps, a.y + (b.y - a.y) * k / steps});
        }
    }
    QVERIFY(samples > 100);
    // One sample in a hundred may miss. The check before it keeps a figure with hardly any samples
    // from passing.
    QVERIFY2(darkBeside >= samples * 99 / 100, qPrintable(u"%1 of %2"_s.arg(darkBeside).arg(samples)));
}

void TestRenderFigures::scaledPng_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRgb>("background");

    QTest::newRow("scale 2") << QStringList{"--scale", "2"} << QSize(2 * width, 2 * height) << qRgb(0, 0, 0);
    // A scale need not be whole: 640 * 1.5 = 960 and 480 * 1.5 = 720.
    QTest::newRow("scale 1.5") << QStringList{"--scale", "1.5"} << QSize(960, 720) << qRgb(0, 0, 0);
    QTest::newRow("paper at scale 1") << QStringList{"--style", "paper"} << QSize(width, height)
                                      << qRgb(255, 255, 255);
    QTest::newRow("paper at scale 3") << QStringList{"--style", "paper", "--scale", "3"}
                                      << QSize(3 * width, 3 * height) << qRgb(255, 255, 255);
}

void TestRenderFigures::scaledPng()
{
    QFETCH(QStringList, options);
    QFETCH(QSize, size);
    QFETCH(QRgb, background);
    const QString pngPath = m_dir->filePath(u"out.png"_s);
    // The size stays 640x480 in every row, so the image's larger size can come only from --scale.
    QCOMPARE(render(QStringList{"--config", "2", "--size", "640x480", "--lines", "--out", pngPath} + options).exitCode,
             0);
    const QImage image(pngPath);
    QCOMPARE(image.size(), size);
    QCOMPARE(image.pixel(0, 0), background);
    // Lines were drawn: some pixels differ from the background.
    int lit = 0;
    // Every third row is enough to find more than 100 drawn pixels, and saves time on the larger
    // images.
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); ++x)
            lit += image.pixel(x, y) != background;
    }
    QVERIFY(lit > 100);
}

// The tests start processes and read images but open no window, so a core application is enough
// and no display is needed.
QTEST_GUILESS_MAIN(TestRenderFigures)
#include "tst_renderfigures.moc"
