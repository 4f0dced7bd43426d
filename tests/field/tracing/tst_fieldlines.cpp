// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/tracing/kernel.h"
#include "field/tracing/kernelbuilds.h"
#include "field/view/fieldview.h"
#include "field/model/numbers.h"
#include "field/raster/picture.h"
#include "field/tracing/tracing.h"
#include "field/threads/threadcount.h"
#include "field/tracing/tracingthreads.h"
#include "tests/support/samebits.h"
#include "tests/field/tracing/plaintrace.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <thread>
#include <tuple>
#include <vector>

namespace {

int countColour(const Picture &picture, Colour colour)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixel(x, y) == colour;
    return count;
}

// The plain trace of a configuration: its picture (lines only) and the
// slots its last steps leave, kept for the tests that compare with it.
struct PlainTrace {
    Picture picture;
    Slots last;
};

std::map<std::tuple<int, int, int>, PlainTrace> &plainTraces()
{
    static std::map<std::tuple<int, int, int>, PlainTrace> traces;
    return traces;
}

const PlainTrace &plainTrace(const Geometry &g)
{
    const auto key = std::tuple(g.configuration, g.viewWidth, g.viewHeight);
    auto found = plainTraces().find(key);
    if (found != plainTraces().end())
        return found->second;
    PlainTrace trace{Picture(g.viewWidth, g.viewHeight, clBlack), {}};
    trace.picture.pen = clGray;
    for (int i = 0; i < 16; ++i) {
        Point p = plainStart(g, i);
        for (int j = 0; plainInside(g, p, j); ++j) {
            const Point before = p;
            if (!plainStep(g, p, trace.last))
                break;
            plainSteps(g, trace.picture, p, before);
        }
        plainAxis(g, trace.picture);
    }
    return plainTraces().emplace(key, std::move(trace)).first->second;
}

// A redraw's lines and slots against the plain trace. The charges are drawn
// over the lines: the pixels are compared away from them.
void compareWithPlain(const Geometry &g, const FieldView &view, const PlainTrace &plain)
{
    const int charges = g.quadrupole() ? 4 : 2;
    for (int k = 0; k < charges; ++k) {
        QVERIFY(sameBits(view.fieldX[k], plain.last.fieldX[k]));
        QVERIFY(sameBits(view.fieldY[k], plain.last.fieldY[k]));
        QVERIFY(sameBits(view.distSquared[k], plain.last.distSquared[k]));
        QVERIFY(sameBits(view.fieldAngle[k], plain.last.fieldAngle[k]));
    }
    const int chargeXs[] = {g.centreX - g.chargeOffset, g.centreX + g.chargeOffset, g.centreX, g.centreX};
    const int chargeYs[] = {g.centreY, g.centreY, g.centreY + g.chargeOffset, g.centreY - g.chargeOffset};
    int differences = 0;
    for (int y = 0; y < g.viewHeight; ++y) {
        for (int x = 0; x < g.viewWidth; ++x) {
            bool nearCharge = false;
            for (int k = 0; k < charges; ++k)
                nearCharge |= std::abs(x - chargeXs[k]) <= 6 && std::abs(y - chargeYs[k]) <= 6;
            if (!nearCharge)
                differences += view.window.pixel(x, y) != plain.picture.pixel(x, y);
        }
    }
    QCOMPARE(differences, 0);
}

// A build of the table by its place there; -1 for the build the
// processor's choice takes.
using BuildIndex = int;

// The build of `index`, or why this processor skips it.
const KernelBuild *buildOrSkip(BuildIndex index, QString &skipped)
{
    if (index < 0)
        return nullptr;
    const KernelBuild &build = kernelBuilds()[std::size_t(index)];
    if (!build.available())
        skipped = QStringLiteral("%1: this processor lacks it").arg(QLatin1String(build.name));
    return &build;
}

} // namespace

class TestFieldLines : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fastStepsEqualExtended_data();
    void fastStepsEqualExtended();
    void stepsInLanesEqualSingleSteps_data();
    void stepsInLanesEqualSingleSteps();
    void quietMovesEqualFullSteps_data();
    void quietMovesEqualFullSteps();
    void unusualChargesTakeFullSteps_data();
    void unusualChargesTakeFullSteps();
    void walksTogetherEqualWalksAlone_data();
    void walksTogetherEqualWalksAlone();
    void sameLinesOnAnyThreads_data();
    void sameLinesOnAnyThreads();
    void threadCount();
    void pixelFloats_data();
    void pixelFloats();
    void zeroFieldsKeepTheirSign_data();
    void zeroFieldsKeepTheirSign();
    void fastArctanWithinBound_data();
    void fastArctanWithinBound();
    void straightRayEnds_data();
    void straightRayEnds();
    void dipoleAxis();
    void directionLengths_data();
    void directionLengths();
    void pointOnChargeEndsDirection_data();
    void pointOnChargeEndsDirection();
    void narrowAreaDrawsChargesOnly_data();
    void narrowAreaDrawsChargesOnly();
    void wireLines_data();
    void wireLines();
    void configurationState_data();
    void configurationState();
    void progressReports_data();
    void progressReports();
    void linesUpLeaveSlotsAlone();
};

// The comparisons of every build at one point (kernelFault) take the
// builds this processor has; the others are named here, not left out unseen.
void TestFieldLines::initTestCase()
{
    for (const KernelBuild &build : kernelBuilds()) {
        if (build.available())
            qInfo("kernel build %s: compared", build.name);
        else
            qInfo("kernel build %s: skipped, this processor lacks it", build.name);
    }
}

void TestFieldLines::fastStepsEqualExtended_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // The charge evaluations that the bounds leave to the extended
    // evaluation today are a few in a million: 31, 23, 86, 6, 13, 10 and
    // 11 in these rows. A bound made looser shows as more.
    QTest::addColumn<int>("mostFallbacks");
    QTest::newRow("dipole 1920x1000") << int(Dipole) << 1920 << 1000 << 45;
    QTest::newRow("two positive 1920x1000") << int(TwoPositive) << 1920 << 1000 << 35;
    QTest::newRow("quadrupole 1920x1000") << int(Quadrupole) << 1920 << 1000 << 130;
    QTest::newRow("dipole 1024x768") << int(Dipole) << 1024 << 768 << 10;
    QTest::newRow("two positive 1024x768") << int(TwoPositive) << 1024 << 768 << 20;
    QTest::newRow("quadrupole 1024x768") << int(Quadrupole) << 1024 << 768 << 15;
    QTest::newRow("quadrupole odd 1023x767") << int(Quadrupole) << 1023 << 767 << 17;
}

// Every stored float of every step and the traced points against the plain
// evaluation, every build of the kernel at every step, and the redraw's
// pixels and slots. Since the fast path proves its values or falls back to
// the extended evaluation, a fault in a bound (field/tracing/EXACTNESS.md)
// shows as a differing float when too tight and as more fallbacks when too
// loose.
void TestFieldLines::fastStepsEqualExtended()
{
    QFETCH(int, configuration);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, mostFallbacks);
    const Geometry g(configuration, width, height);
    const TraceSetup setup = setupFor(g);
    const int charges = g.quadrupole() ? 4 : 2;

    PlainTrace plain{Picture(width, height, clBlack), {}};
    plain.picture.pen = clGray;
    Slots &last = plain.last;
    std::uint64_t steps = 0;
    std::uint64_t fallbacks = 0;
    for (int i = 0; i < 16; ++i) {
        Point p = plainStart(g, i);
        const TracedPoint start = startPoint(setup, i);
        QVERIFY(sameBits(start.x, p.x) && sameBits(start.y, p.y) && sameBits(start.xm, p.xm));
        if (g.quadrupole())
            QVERIFY(sameBits(start.ym, p.ym));
        TracedPoint fast = start;
        TraceSlots fastSlots;
        int j = 0;
        for (; plainInside(g, p, j); ++j) {
            if (!insideTracedRegion(setup, fast))
                QFAIL("the fast path left the traced region early");
            const Point before = p;
            QVERIFY(plainStep(g, p, last));
            QVERIFY(traceStep(setup, fast, fastSlots, fallbacks));
            for (int pair = 0; pair < charges / 2; ++pair) {
                const QString fault = QString::fromStdString(kernelFault(setup, pair, before.x, before.y, last));
                if (!fault.isEmpty())
                    QFAIL(qPrintable(QStringLiteral("direction %1 step %2: %3").arg(i).arg(j).arg(fault)));
            }
            QVERIFY(sameBits(fast.x, p.x) && sameBits(fast.y, p.y) && sameBits(fast.xm, p.xm)
                    && sameBits(fast.ym, p.ym));
            plainSteps(g, plain.picture, p, before);
        }
        plainAxis(g, plain.picture);
        steps += std::uint64_t(j);
        QCOMPARE(insideTracedRegion(setup, fast), j == 600000);
        QCOMPARE(stepsOf(setup, i), j);
    }
    qInfo("%llu steps, %llu charge evaluations redone in extended precision (rate %.2g)",
          static_cast<unsigned long long>(steps), static_cast<unsigned long long>(fallbacks),
          double(fallbacks) / double(steps * std::uint64_t(charges)));
    QVERIFY2(fallbacks <= std::uint64_t(mostFallbacks),
             "the fast path falls back too often: a bound is looser than it needs to be");

    FieldView view;
    view.redraw(configuration, true, width, height);
    compareWithPlain(g, view, plain);
    plainTraces().insert_or_assign(std::tuple(configuration, width, height), std::move(plain));
}

namespace {

// Each build of the quiet steps by itself, also those that this
// processor's choice passes over, for each traced configuration and number
// of walks. With fewer walks than lanes, a walk goes ahead of itself at
// guessed points.
void addQuietStepsRows()
{
    QTest::addColumn<BuildIndex>("build");
    QTest::addColumn<int>("configuration");
    QTest::addColumn<int>("walks");
    std::vector<std::pair<BuildIndex, QByteArray>> builds{{-1, "chosen build"}};
    for (std::size_t i = 0; i < kernelBuilds().size(); ++i) {
        if (kernelBuilds()[i].quietSteps)
            builds.emplace_back(BuildIndex(i), kernelBuilds()[i].name);
    }
    for (const auto &[build, buildName] : builds) {
        for (const auto &[name, configuration] :
             {std::pair{"dipole", Dipole}, std::pair{"two positive", TwoPositive}, std::pair{"quadrupole", Quadrupole}}) {
            for (int walks = 1; walks <= maxChargePairs; ++walks)
                QTest::addRow("%s, %s, %d walks", buildName.constData(), name, walks)
                    << build << int(configuration) << walks;
        }
    }
}

// The current row of addQuietStepsRows: its build's quiet steps, unless
// this processor lacks the build and the row is skipped.
struct QuietRow {
    QuietSteps quietSteps = quietStepsInLanes;
    int configuration = 0;
    int walks = 0;
    QString skipped;
};

QuietRow quietRow()
{
    QFETCH(BuildIndex, build);
    QFETCH(int, configuration);
    QFETCH(int, walks);
    QuietRow row{quietStepsInLanes, configuration, walks, {}};
    if (const KernelBuild *chosen = buildOrSkip(build, row.skipped))
        row.quietSteps = chosen->quietSteps;
    return row;
}

} // namespace

void TestFieldLines::stepsInLanesEqualSingleSteps_data()
{
    addQuietStepsRows();
}

// Quiet steps, several walks side by side, against the same walks stepped
// one at a time: the same points, bit for bit, after each call. Their box
// is far wider than the region and no point is saved, so a walk stops only
// where its move is too close to call, or close to a charge; it then takes
// its step in full, and so does its reference. Those stops are few: a bound
// looser than it needs to be would stop the walks far more often.
void TestFieldLines::stepsInLanesEqualSingleSteps()
{
    const auto [quietSteps, configuration, walks, skipped] = quietRow();
    if (!skipped.isEmpty())
        QSKIP(qPrintable(skipped));
    const TraceSetup setup = setupFor(Geometry(configuration, 1920, 1000));
    // Directions that stay inside for the steps taken; the quadrupole
    // traces only its upper quarter.
    const std::array<int, 4> directions =
        setup.quadrupole ? std::array<int, 4>{9, 11, 10, 12} : std::array<int, 4>{7, 9, 6, 10};
    constexpr int steps = 3000;
    QuietLanesWalk lanes[maxChargePairs];
    TracedPoint reference[maxChargePairs];
    int taken[maxChargePairs]{};
    for (int w = 0; w < walks; ++w) {
        reference[w] = startPoint(setup, directions[std::size_t(w)]);
        const TracedPoint &start = reference[w];
        lanes[w] = unboxedQuietWalk(setup, start);
    }
    const auto sameAsReference = [&](int w) {
        const float *point = lanes[w].point;
        const TracedPoint &p = reference[w];
        return sameBits(point[0], p.x) && sameBits(point[1], p.y) && sameBits(point[2], p.xm)
            && sameBits(point[3], p.ym);
    };
    TraceSlots stored;
    std::uint64_t fallbacks = 0;
    int stops = 0;
    while (*std::min_element(taken, taken + walks) < steps) {
        // An odd most, so that calls also end at it.
        quietSteps(walks, setup.chargeCount, setup.pairs.data(), lanes, 97);
        for (int w = 0; w < walks; ++w) {
            QVERIFY(lanes[w].taken >= 0 && lanes[w].taken <= 97);
            for (int step = 0; step < lanes[w].taken; ++step)
                QVERIFY(traceStep(setup, reference[w], stored, fallbacks));
            taken[w] += lanes[w].taken;
            QVERIFY2(sameAsReference(w), qPrintable(QStringLiteral("walk %1 after %2 steps").arg(w).arg(taken[w])));
            if (lanes[w].stopped) {
                ++stops;
                QVERIFY(traceStep(setup, reference[w], stored, fallbacks));
                const TracedPoint &p = reference[w];
                std::copy_n(std::array<float, 4>{p.x, p.y, p.xm, p.ym}.begin(), 4, lanes[w].point);
                ++taken[w];
            }
        }
    }
    qInfo("%d stops in %d steps", stops, std::accumulate(taken, taken + walks, 0));
    QVERIFY2(stops * 1000 <= quietStopsAllowed(quietSteps) * std::accumulate(taken, taken + walks, 0),
             "quiet steps stop too often: a bound is looser than it needs to be");
}

void TestFieldLines::quietMovesEqualFullSteps_data()
{
    addQuietStepsRows();
}

// One quiet step from each of many points, anywhere in the traced region or
// close to a charge, against the full step from the same point: wherever
// the quiet step is taken, it lands where the full step does, bit for bit.
// The fields it moves by are only known within bound `quiet-field`
// (field/tracing/EXACTNESS.md); a bound too tight for them lands some of
// these steps a float off.
void TestFieldLines::quietMovesEqualFullSteps()
{
    const auto [quietSteps, configuration, walks, skipped] = quietRow();
    if (!skipped.isEmpty())
        QSKIP(qPrintable(skipped));
    const TraceSetup setup = setupFor(Geometry(configuration, 1920, 1000));
    std::mt19937 random(unsigned(configuration * 10 + walks));
    std::uniform_real_distribution<float> anywhereX(0, float(setup.xLimit));
    std::uniform_real_distribution<float> anywhereY(0, float(setup.yLimit));
    std::uniform_real_distribution<float> nearby(-30, 30);
    constexpr int points = 20000;
    int quiet = 0;
    for (int first = 0; first < points; first += walks) {
        QuietLanesWalk lanes[maxChargePairs];
        TracedPoint from[maxChargePairs];
        for (int w = 0; w < walks; ++w) {
            const int n = first + w;
            const TracedCharge &charge = setup.charges[std::size_t(n % setup.chargeCount)];
            const bool close = n % 2 == 0;
            const float x = close ? float(charge.x) + nearby(random) : anywhereX(random);
            const float y = close ? float(charge.y) + nearby(random) : anywhereY(random);
            from[w] = {x, y, float(2 * setup.centreX) - x, float(2 * setup.centreY) - y};
            lanes[w] = unboxedQuietWalk(setup, from[w]);
        }
        quietSteps(walks, setup.chargeCount, setup.pairs.data(), lanes, 1);
        for (int w = 0; w < walks; ++w) {
            TracedPoint expected = from[w];
            if (lanes[w].taken == 1) {
                ++quiet;
                TraceSlots stored;
                std::uint64_t fallbacks = 0;
                QVERIFY(traceStep(setup, expected, stored, fallbacks));
            } else {
                QVERIFY(lanes[w].stopped);
            }
            const float *point = lanes[w].point;
            QVERIFY2(sameBits(point[0], expected.x) && sameBits(point[1], expected.y)
                         && sameBits(point[2], expected.xm) && sameBits(point[3], expected.ym),
                     qPrintable(QStringLiteral("from (%1, %2)").arg(double(from[w].x), 0, 'g', 9).arg(double(from[w].y), 0, 'g', 9)));
        }
    }
    QVERIFY2(quiet > points * 3 / 4, qPrintable(QStringLiteral("%1 of %2 quiet").arg(quiet).arg(points)));
}

void TestFieldLines::unusualChargesTakeFullSteps_data()
{
    addQuietStepsRows();
}

void TestFieldLines::unusualChargesTakeFullSteps()
{
    const auto [quietSteps, configuration, walks, skipped] = quietRow();
    if (!skipped.isEmpty())
        QSKIP(qPrintable(skipped));
    const std::string fault = unusualChargeFault(quietSteps, configuration, walks);
    QVERIFY2(fault.empty(), fault.c_str());
}

void TestFieldLines::walksTogetherEqualWalksAlone_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<QList<int>>("directions");
    // Short lines that end inside the vector, on a charge or at the edge;
    // the two positive charges' direction 0 ends in a cycle.
    const QList<int> dipole{0, 1, 2, 3};
    const QList<int> twoPositive{0, 3, 13, 2};
    for (int walks = 1; walks <= 4; ++walks) {
        QTest::addRow("dipole, %d walks", walks) << int(Dipole) << dipole.first(walks);
        QTest::addRow("two positive, %d walks", walks) << int(TwoPositive) << twoPositive.first(walks);
    }
    QTest::newRow("quadrupole, 1 walk") << int(Quadrupole) << QList<int>{12};
    QTest::newRow("quadrupole, 2 walks") << int(Quadrupole) << QList<int>{13, 12};
}

// Walks stepped side by side, where one leaves the quiet path while its
// companions stay on it and go on, against the same walks taking every
// step in full, one at a time: whenever stepTogether returns, the same
// points, step counts and drawn pixels, and at the end the same slots.
void TestFieldLines::walksTogetherEqualWalksAlone()
{
    QFETCH(int, configuration);
    QFETCH(QList<int>, directions);
    const TraceSetup setup = setupFor(Geometry(configuration, 1920, 1000));
    std::vector<std::unique_ptr<DirectionWalk>> together;
    std::vector<std::unique_ptr<DirectionWalk>> alone;
    for (const int direction : directions) {
        together.push_back(std::make_unique<DirectionWalk>(setup, direction));
        alone.push_back(std::make_unique<DirectionWalk>(setup, direction));
    }
    const auto sameWalk = [](const DirectionWalk &a, const DirectionWalk &b) {
        const TracedPoint &p = a.point();
        const TracedPoint &q = b.point();
        return a.steps() == b.steps() && sameBits(p.x, q.x) && sameBits(p.y, q.y) && sameBits(p.xm, q.xm)
            && sameBits(p.ym, q.ym)
            && std::equal(a.drawn().begin(), a.drawn().end(), b.drawn().begin(), b.drawn().end(),
                          [](const PixelStep &s, const PixelStep &t) { return s.from == t.from && s.to == t.to; });
    };
    const auto sameSlots = [](const TraceSlots &a, const TraceSlots &b) {
        bool same = a.written == b.written;
        for (std::size_t k = 0; k < 4; ++k) {
            same = same && sameBits(a.fieldX[k], b.fieldX[k]) && sameBits(a.fieldY[k], b.fieldY[k])
                && sameBits(a.distSquared[k], b.distSquared[k]) && sameBits(a.fieldAngle[k], b.fieldAngle[k]);
        }
        return same;
    };
    std::vector<int> running(directions.size());
    std::iota(running.begin(), running.end(), 0);
    // Whether, in one call, a walk ended on a full step (its slots are
    // those of the step before) while another went on quietly.
    bool apart = false;
    while (!running.empty()) {
        DirectionWalk *walks[maxDirectionsTogether];
        for (std::size_t w = 0; w < running.size(); ++w)
            walks[w] = together[std::size_t(running[w])].get();
        // An odd most, so that runs also end at it.
        stepTogether(setup, int(running.size()), walks, 997);
        bool fullStep = false;
        bool wentOn = false;
        for (const int w : running) {
            DirectionWalk &walk = *together[std::size_t(w)];
            DirectionWalk &reference = *alone[std::size_t(w)];
            while (reference.steps() < walk.steps() && reference.running(setup)) {
                TracedPoint next = reference.point();
                const bool moved = traceStep(setup, next, reference.slotValues(), reference.fallbacks());
                reference.advance(moved, next);
            }
            QVERIFY2(sameWalk(walk, reference), qPrintable(QStringLiteral("direction %1").arg(directions[w])));
            const bool full = sameSlots(walk.slotValues(), reference.slotValues());
            fullStep = fullStep || full;
            wentOn = wentOn || !full;
        }
        apart = apart || (fullStep && wentOn);
        std::erase_if(running, [&](int w) { return !together[std::size_t(w)]->running(setup); });
    }
    for (std::size_t w = 0; w < together.size(); ++w) {
        QVERIFY(!alone[w]->running(setup));
        QVERIFY2(sameSlots(together[w]->slotValues(), alone[w]->slotValues()),
                 qPrintable(QStringLiteral("direction %1").arg(directions[int(w)])));
    }
    if (directions.size() > 1)
        QVERIFY2(apart, "no walk went on quietly past a companion's full step");
}

void TestFieldLines::sameLinesOnAnyThreads_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<int>("threads");
    for (const auto &[name, configuration] :
         {std::pair{"dipole", Dipole}, std::pair{"two positive", TwoPositive}, std::pair{"quadrupole", Quadrupole}})
        for (const int threads : {1, 2, 3, 16})
            QTest::addRow("%s, %d threads", name, threads) << int(configuration) << threads;
}

// However the directions are shared out, the picture and the slots are
// those of the plain trace, on the calling thread alone as on many.
void TestFieldLines::sameLinesOnAnyThreads()
{
    QFETCH(int, configuration);
    QFETCH(int, threads);
    const Geometry g(configuration, 1920, 1000);
    FieldView view;
    view.threads = threads;
    view.redraw(configuration, true, g.viewWidth, g.viewHeight);
    compareWithPlain(g, view, plainTrace(g));
}

// The thread count asked for, or one per processor, within 1 to 16.
void TestFieldLines::threadCount()
{
    QCOMPARE(::threadCount(1), 1);
    QCOMPARE(::threadCount(3), 3);
    QCOMPARE(::threadCount(16), 16);
    QCOMPARE(::threadCount(17), 16);
    QCOMPARE(::threadCount(0), std::clamp(int(std::thread::hardware_concurrency()), 1, 16));
}

void TestFieldLines::pixelFloats_data()
{
    QTest::addColumn<qint64>("pixel");
    QTest::addColumn<bool>("empty");
    QTest::newRow("zero") << qint64(0) << false;
    QTest::newRow("odd") << qint64(1) << false;
    QTest::newRow("even") << qint64(2) << false;
    QTest::newRow("negative odd") << qint64(-1) << false;
    QTest::newRow("negative even") << qint64(-2) << false;
    QTest::newRow("right edge of a traced half") << qint64(961) << false;
    QTest::newRow("largest with edges in a float") << qint64((1 << 22) - 1) << false;
    QTest::newRow("edges beyond a float") << qint64(1 << 22) << true;
    QTest::newRow("negative edges beyond a float") << qint64(-(1 << 22)) << true;
}

// The floats of a pixel, which quiet steps keep to: exactly those that
// roundToPixel rounds to it, ties to even included (`pixel-round` in
// field/tracing/EXACTNESS.md).
void TestFieldLines::pixelFloats()
{
    QFETCH(qint64, pixel);
    QFETCH(bool, empty);
    const PixelFloats floats = floatsRoundingTo(pixel);
    QCOMPARE(floats.lowest > floats.highest, empty);
    if (empty)
        return;
    QCOMPARE(roundToPixel(floats.lowest), pixel);
    QCOMPARE(roundToPixel(floats.highest), pixel);
    QCOMPARE(roundToPixel(std::nextafter(floats.lowest, -INFINITY)), pixel - 1);
    QCOMPARE(roundToPixel(std::nextafter(floats.highest, INFINITY)), pixel + 1);
}

void TestFieldLines::zeroFieldsKeepTheirSign_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<int>("charge");
    QTest::newRow("dipole, left charge") << int(Dipole) << 0;
    QTest::newRow("dipole, right charge") << int(Dipole) << 1;
    QTest::newRow("two positive, right charge") << int(TwoPositive) << 1;
    QTest::newRow("quadrupole, lower charge") << int(Quadrupole) << 1;
    QTest::newRow("quadrupole, right charge") << int(Quadrupole) << 2;
}

// On a charge's row its field across is zero, and floats are compared bit
// for bit (`zero-sign` in field/tracing/EXACTNESS.md): each build must give
// it the extended evaluation's sign of zero, on either side of the charge
// (the sign of dx) and for either sign of charge, and must prove it there,
// as the walks along the axis need.
void TestFieldLines::zeroFieldsKeepTheirSign()
{
    QFETCH(int, configuration);
    QFETCH(int, charge);
    const Geometry g(configuration, 1024, 768);
    const TraceSetup setup = setupFor(g);
    // In the order of plainStep.
    const int off = g.chargeOffset;
    const QPoint charges[] = {{g.centreX - off, g.centreY}, {g.centreX, g.centreY + off},
                             {g.centreX + off, g.centreY}, {g.centreX, g.centreY - off}};
    const QPoint at = g.quadrupole() ? charges[charge] : charges[2 * charge];
    const int pair = charge / 2;
    const int lane = charge % 2;
    for (const float across : {-300.0f, -7.5f, -1.0f, 1.0f, 7.5f, 300.0f}) {
        const float x = float(at.x()) + across;
        const float y = float(at.y());
        Point p{x, y};
        Slots plain;
        QVERIFY(plainStep(g, p, plain));
        QCOMPARE(plain.fieldY[charge], 0.0f);
        ChargeValues values;
        const unsigned proven = evaluateChargePair(setup.pairs[std::size_t(pair)], x, y, values);
        QVERIFY((proven >> lane) & 1u);
        QVERIFY(sameBits(values.fieldY[lane], plain.fieldY[charge]));
        const QString fault = QString::fromStdString(kernelFault(setup, pair, x, y, plain));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

void TestFieldLines::fastArctanWithinBound_data()
{
    QTest::addColumn<BuildIndex>("build");
    for (std::size_t i = 0; i < kernelBuilds().size(); ++i) {
        const KernelBuild &build = kernelBuilds()[i];
        if (build.arctan)
            QTest::addRow("%s%s", build.name, build.fused ? ", multiply-adds fused" : "") << BuildIndex(i);
    }
}

// Each build's own arctangent against the extended one: within bound
// `arctan-relative` (field/tracing/EXACTNESS.md), by a margin.
void TestFieldLines::fastArctanWithinBound()
{
    QFETCH(BuildIndex, build);
    QString skipped;
    const Arctan arctan = buildOrSkip(build, skipped)->arctan;
    if (!skipped.isEmpty())
        QSKIP(qPrintable(skipped));
    // Dense over the octant reduction's seams and far out.
    double worst = 0;
    for (int i = -200000; i <= 200000; ++i) {
        const double q = std::sinh(i * 1e-4) * 1.0000001;
        for (const double dx : {1.0, -1.0, 3.7, -1e-3}) {
            const double dy = q * dx;
            const long double exact = std::atan(static_cast<long double>(dy) / dx);
            if (exact == 0)
                continue;
            const double error = double(std::fabs((arctan(dy, dx) - exact) / exact));
            worst = std::max(worst, error);
        }
    }
    qInfo("largest relative error of the arctangent: %g (bound %g)", worst, fastArctanRelativeError);
    // Safe by a margin, but not so loose that its fallbacks are wasted.
    QVERIFY(worst * 8 < fastArctanRelativeError);
    QVERIFY(fastArctanRelativeError < worst * 64);
    QVERIFY(std::signbit(arctan(0.0, -2.0)));
    QVERIFY(!std::signbit(arctan(0.0, 2.0)));
}

void TestFieldLines::straightRayEnds_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("grey");
    // Inner radius 6 beside the circle of radius 5.
    QTest::newRow("positive: inner end of ray 0") << int(PositiveCharge) << 1024 << 768 << QPoint(518, 384) << true;
    QTest::newRow("positive: inside the inner radius") << int(PositiveCharge) << 1024 << 768 << QPoint(517, 384)
                                                        << false;
    QTest::newRow("negative: inner end of ray 4") << int(NegativeCharge) << 1024 << 768 << QPoint(512, 390) << true;
    QTest::newRow("negative: ray 4 down to the bottom") << int(NegativeCharge) << 1024 << 768 << QPoint(512, 767)
                                                         << true;
    // Outer radius viewWidth / 2 = 511.5: 511 + 511.5 = 1022.5 rounds to 1022,
    // which the line leaves out.
    QTest::newRow("odd width: ray 0 ends on an even tie") << int(PositiveCharge) << 1023 << 767 << QPoint(1022, 383)
                                                          << false;
    QTest::newRow("odd width: ray 0 before its end") << int(PositiveCharge) << 1023 << 767 << QPoint(1021, 383)
                                                     << true;
    // 511 - 511.5 = -0.5 rounds to 0: the left edge stays black.
    QTest::newRow("odd width: ray 8 stops short of x 0") << int(PositiveCharge) << 1023 << 767 << QPoint(0, 383)
                                                         << false;
    QTest::newRow("odd width: ray 8 reaches x 1") << int(PositiveCharge) << 1023 << 767 << QPoint(1, 383) << true;
    // Down: 650 + 511.5 = 1161.5 rounds to 1162.
    QTest::newRow("odd width: ray 4 ends on an even tie") << int(NegativeCharge) << 1023 << 1301
                                                          << QPoint(511, 1162) << false;
    QTest::newRow("odd width: ray 4 reaches past the tie") << int(NegativeCharge) << 1023 << 1301
                                                           << QPoint(511, 1161) << true;
    // Ray 2 at 45°: 6 cos θ = 4.24 gives (516, 388); 512 cos θ = 362.04
    // gives (874, 746), left out.
    QTest::newRow("ray 2 inner end") << int(PositiveCharge) << 1024 << 768 << QPoint(516, 388) << true;
    QTest::newRow("ray 2 last pixel") << int(PositiveCharge) << 1024 << 768 << QPoint(873, 745) << true;
    QTest::newRow("ray 2 end left out") << int(PositiveCharge) << 1024 << 768 << QPoint(874, 746) << false;
}

void TestFieldLines::straightRayEnds()
{
    QFETCH(int, configuration);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QPoint, pixel);
    QFETCH(bool, grey);
    FieldView view;
    view.redraw(configuration, true, width, height);
    QCOMPARE(view.window.pixel(pixel.x(), pixel.y()) == clGray, grey);
    if (grey) {
        view.redraw(configuration, false, width, height);
        QCOMPARE(view.window.pixel(pixel.x(), pixel.y()), clBlack);
    }
}

// Direction 0 runs along the axis into the negative charge's mirror.
void TestFieldLines::dipoleAxis()
{
    const Geometry g(Dipole, 1024, 768);
    const TraceSetup setup = setupFor(g);
    DirectionWalk walk(setup, 0);
    bool onAxis = true;
    while (walk.running(setup)) {
        TracedPoint next = walk.point();
        QVERIFY(traceStep(setup, next, walk.slotValues(), walk.fallbacks()));
        onAxis &= walk.point().y == g.centreY && next.y == g.centreY && next.x > walk.point().x;
        walk.advance(true, next);
    }
    QVERIFY(onAxis);
    QVERIFY(walk.point().x > g.viewWidth / 2.0 + 1);
    QCOMPARE(walk.slotValues().fieldY[0], 0.0f);
    QCOMPARE(walk.slotValues().fieldY[1], 0.0f);

    FieldView view;
    view.redraw(Dipole, true, 1024, 768);
    int grey = 0;
    for (int x = g.centreX - 205; x < g.centreX + 205; ++x)
        grey += view.window.pixel(x, g.centreY) == clGray;
    QCOMPARE(grey, 410);
}

void TestFieldLines::directionLengths_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("steps");
    // The neutral point at the centre: steps shrink and never leave.
    QTest::newRow("two positive, direction 0") << int(TwoPositive) << 0 << 600000;
    QTest::newRow("quadrupole, direction 0") << int(Quadrupole) << 0 << 600000;
    // Below the centre line: the quadrupole traces only the upper quarter.
    for (int i = 1; i <= 7; ++i)
        QTest::addRow("quadrupole, direction %d", i) << int(Quadrupole) << i << 0;
}

void TestFieldLines::directionLengths()
{
    QFETCH(int, configuration);
    QFETCH(int, direction);
    QFETCH(int, steps);
    const TraceSetup setup = setupFor(Geometry(configuration, 1920, 1000));
    QCOMPARE(stepsOf(setup, direction), steps);
}

void TestFieldLines::pointOnChargeEndsDirection_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<int>("charge");
    QTest::newRow("dipole, left charge") << int(Dipole) << 0;
    QTest::newRow("dipole, right charge") << int(Dipole) << 1;
    QTest::newRow("two positive, right charge") << int(TwoPositive) << 1;
    QTest::newRow("quadrupole, lower charge") << int(Quadrupole) << 1;
    QTest::newRow("quadrupole, upper charge") << int(Quadrupole) << 3;
}

// The squared distance becomes 0: the direction ends rather than divide by
// it. The charges before it keep their values, the charge's own field is
// not written.
void TestFieldLines::pointOnChargeEndsDirection()
{
    QFETCH(int, configuration);
    QFETCH(int, charge);
    const Geometry g(configuration, 1024, 768);
    const TraceSetup setup = setupFor(g);
    TracedPoint point;
    point.x = float(setup.charges[charge].x);
    point.y = float(setup.charges[charge].y);
    const TracedPoint before = point;
    TraceSlots stored;
    stored.fieldX[charge] = 7;
    std::uint64_t fallbacks = 0;
    QVERIFY(!traceStep(setup, point, stored, fallbacks));
    QCOMPARE(point.x, before.x);
    QCOMPARE(point.y, before.y);
    QCOMPARE(stored.distSquared[charge], 0.0f);
    QCOMPARE(stored.fieldAngle[charge], 1.5707964f);
    QCOMPARE(stored.fieldX[charge], 7.0f);
    QCOMPARE(stored.written, std::uint8_t(((1u << charge) - 1) * 0x11u | (1u << charge)));

    Slots plain;
    Point p{point.x, point.y, 0, 0};
    QVERIFY(!plainStep(g, p, plain));
    for (int k = 0; k < charge; ++k)
        QVERIFY(sameBits(plain.fieldX[k], stored.fieldX[k]) && sameBits(plain.fieldY[k], stored.fieldY[k]));
}

void TestFieldLines::narrowAreaDrawsChargesOnly_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("lines");
    QTest::newRow("dipole, 409") << int(Dipole) << 409 << false;
    QTest::newRow("two positive, 300") << int(TwoPositive) << 300 << false;
    QTest::newRow("quadrupole, 409") << int(Quadrupole) << 409 << false;
    // At 410 direction 0 starts at x = 0, inside.
    QTest::newRow("dipole, 410") << int(Dipole) << 410 << true;
}

void TestFieldLines::narrowAreaDrawsChargesOnly()
{
    QFETCH(int, configuration);
    QFETCH(int, width);
    QFETCH(bool, lines);
    FieldView view;
    view.redraw(configuration, true, width, 600);
    // The quadrupole's segments between its negative charges and the centre
    // are drawn whatever the traced directions do.
    int traced = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < width; ++x)
            traced += view.window.pixel(x, y) == clGray && x != view.centreX;
    QCOMPARE(traced > 0, lines);
    if (configuration == Quadrupole)
        QCOMPARE(view.window.pixel(view.centreX, view.centreY - 2), clGray);
}

void TestFieldLines::wireLines_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    // (width + 1) div 20 + 1 lines from x = 10, 20 apart; those past the
    // right edge are not seen.
    QTest::newRow("1024: 52 lines, the last at 1030 outside") << 1024 << 51;
    QTest::newRow("1031: the line at 1030 inside") << 1031 << 52;
    QTest::newRow("1009: (1010 div 20) + 1 lines, 1010 outside") << 1009 << 50;
    QTest::newRow("11: one line") << 11 << 1;
}

void TestFieldLines::wireLines()
{
    QFETCH(int, width);
    QFETCH(int, columns);
    FieldView view;
    view.redraw(ChargedWire, true, width, 700);
    int grey = 0;
    for (int x = 0; x < width; ++x) {
        const bool expected = x % 20 == 10;
        QCOMPARE(view.window.pixel(x, 20) == clGray, expected);
        grey += view.window.pixel(x, 20) == clGray;
    }
    QCOMPARE(grey, columns);
    QCOMPARE(view.window.pixel(10, 699), clGray);
    QCOMPARE(view.chargeOffset, 0);
    view.redraw(Dipole, false, width, 700);
    QCOMPARE(view.chargeOffset, 210);
}

void TestFieldLines::configurationState_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("centreX");
    QTest::addColumn<int>("gain");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QList<bool>>("panels");
    QTest::newRow("positive") << 0 << 1024 << 512 << 1 << 0 << QList<bool>{true, true, true, false, false};
    QTest::newRow("negative, odd width") << 1 << 1023 << 511 << 1 << 0
                                         << QList<bool>{true, true, true, false, false};
    QTest::newRow("dipole") << 2 << 1024 << 512 << 30 << 210 << QList<bool>{false, true, true, true, true};
    QTest::newRow("two positive") << 3 << 801 << 400 << 30 << 210 << QList<bool>{false, true, true, true, true};
    QTest::newRow("quadrupole") << 4 << 1024 << 512 << 30 << 210 << QList<bool>{false, true, true, false, false};
    QTest::newRow("wire: its plus signs leave the offset alone") << 5 << 1024 << 512 << 1 << 0
                                                                 << QList<bool>{true, true, false, false, false};
    QTest::newRow("no selection") << -1 << 1024 << 512 << 1 << 70 << QList<bool>{false, true, true, false, false};
}

void TestFieldLines::configurationState()
{
    QFETCH(int, configuration);
    QFETCH(int, width);
    QFETCH(int, centreX);
    QFETCH(int, gain);
    QFETCH(int, offset);
    QFETCH(QList<bool>, panels);
    FieldView view;
    // Start from the state another configuration leaves.
    view.redraw(ChargedWire, false, 640, 480);
    const PixelRect changed = view.redraw(configuration, false, width, 767);
    QCOMPARE(view.viewWidth, width);
    QCOMPARE(view.viewHeight, 767);
    QCOMPARE(view.centreX, centreX);
    QCOMPARE(view.centreY, 383);
    QCOMPARE(view.fieldGain, gain);
    QCOMPARE(view.chargeOffset, offset);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(view.panels.visible[i], panels[i]);
    QCOMPARE(changed, (PixelRect{0, 0, width, 767}));
    QCOMPARE(view.window.width(), width);
    QCOMPARE(view.background.height(), 767);
    const bool charges = configuration >= 0;
    QCOMPARE(countColour(view.window, clBlack) < width * 767, charges);
}

void TestFieldLines::progressReports_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<bool>("linesDown");
    QTest::addColumn<bool>("traced");
    QTest::addColumn<int>("threads");
    QTest::newRow("dipole") << int(Dipole) << true << true << 0;
    QTest::newRow("two positive") << int(TwoPositive) << true << true << 0;
    QTest::newRow("quadrupole") << int(Quadrupole) << true << true << 0;
    // Traced on the calling thread, the progress is reported between stretches of steps.
    QTest::newRow("two positive, one thread") << int(TwoPositive) << true << true << 1;
    QTest::newRow("dipole, one thread") << int(Dipole) << true << true << 1;
    QTest::newRow("quadrupole, one thread") << int(Quadrupole) << true << true << 1;
    QTest::newRow("quadrupole, sixteen threads") << int(Quadrupole) << true << true << 16;
    QTest::newRow("dipole, lines up") << int(Dipole) << false << false << 0;
    QTest::newRow("positive") << int(PositiveCharge) << true << false << 0;
    QTest::newRow("wire") << int(ChargedWire) << true << false << 0;
}

void TestFieldLines::progressReports()
{
    QFETCH(int, configuration);
    QFETCH(bool, linesDown);
    QFETCH(bool, traced);
    QFETCH(int, threads);
    QStringList calls;
    bool callingThread = true;
    const auto caller = std::this_thread::get_id();
    RedrawProgress progress;
    progress.show = [&] {
        calls << "show";
        callingThread &= std::this_thread::get_id() == caller;
    };
    progress.setPosition = [&](int position) {
        calls << QString::number(position);
        callingThread &= std::this_thread::get_id() == caller;
    };
    progress.hide = [&] {
        calls << "hide";
        callingThread &= std::this_thread::get_id() == caller;
    };
    // A host on one thread returns to its event loop between stretches,
    // while the bar shows directions still being traced; with helper
    // threads nothing waits for it.
    int stretches = 0;
    bool midway = false;
    FieldView view;
    view.threads = threads;
    view.betweenTracingStretches = [&] {
        ++stretches;
        midway |= calls.contains("show") && !calls.contains(QString::number(redrawProgressEnd));
        callingThread &= std::this_thread::get_id() == caller;
    };
    view.redraw(configuration, linesDown, 1024, 768, progress);
    if (traced && threads == 1) {
        QVERIFY(midway);
    } else {
        QCOMPARE(stretches, 0);
    }
    QStringList expected;
    if (traced) {
        expected << "show" << "0";
        for (int i = 0; i < 16; ++i)
            expected << QString::number(10 * i);
        expected << "hide";
    }
    QCOMPARE(calls, expected);
    QVERIFY(callingThread);
    // Empty callbacks are allowed.
    view.redraw(configuration, linesDown, 1024, 768, RedrawProgress{});
}

// Only the traced configurations write the stored, and only with lines down.
void TestFieldLines::linesUpLeaveSlotsAlone()
{
    FieldView view;
    for (int k = 0; k < 4; ++k)
        view.fieldX[k] = view.fieldY[k] = view.distSquared[k] = view.fieldAngle[k] = 42;
    view.redraw(Dipole, false, 1024, 768);
    view.redraw(PositiveCharge, true, 1024, 768);
    view.redraw(ChargedWire, true, 1024, 768);
    view.redraw(Quadrupole, true, 409, 768);
    for (int k = 0; k < 4; ++k)
        QCOMPARE(view.fieldX[k] + view.fieldY[k] + view.distSquared[k] + view.fieldAngle[k], 168.0f);
    view.redraw(Dipole, true, 1024, 768);
    QVERIFY(view.distSquared[0] != 42 && view.distSquared[1] != 42 && view.distSquared[2] == 42);
}

QTEST_GUILESS_MAIN(TestFieldLines)
#include "tst_fieldlines.moc"
