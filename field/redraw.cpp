#include "field/fieldview.h"
#include "field/numbers.h"
#include "field/tracing.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int innerRayRadius = 6;
constexpr int chargeRadius = 5;
constexpr int signArm = 2;
constexpr int wireLineSpacing = 20;
constexpr int wireFirstLine = 10;
constexpr int wireEdge = 3;
constexpr int wirePlusSigns = 201;
constexpr int wirePlusSpacing = 10;
constexpr int progressStep = 10;

long double rayAngle(int direction)
{
    return direction * fullTurn / tracedDirections;
}

void drawStraightLines(FieldView &view)
{
    const long double outer = view.viewWidth / 2.0L;
    for (int i = 0; i < tracedDirections; ++i) {
        const long double cosine = std::cos(rayAngle(i));
        const long double sine = std::sin(rayAngle(i));
        view.background.moveTo(roundToPixel(view.centreX + innerRayRadius * cosine),
                               roundToPixel(view.centreY + innerRayRadius * sine));
        view.background.lineTo(roundToPixel(view.centreX + outer * cosine),
                               roundToPixel(view.centreY + outer * sine));
    }
}

void drawWireLines(FieldView &view)
{
    for (int k = 0; k <= (view.viewWidth + 1) / wireLineSpacing; ++k) {
        const int x = wireLineSpacing * k + wireFirstLine;
        view.background.moveTo(x, 0);
        view.background.lineTo(x, view.viewHeight);
    }
}

// What one direction leaves behind: its pixels go to the picture of the
// thread that traced it, its last slot values are kept here.
struct DirectionResult {
    TraceSlots slots;
    TraceCounters counters;
};

void traceInto(Picture &picture, const TraceSetup &setup, int direction, DirectionResult &result)
{
    traceDirection(setup, direction, result.slots, result.counters,
                   [&](const TracedPoint &from, const TracedPoint &to) {
                       drawTracedStep(picture, setup, from, to);
                   });
}

// Every line is grey, so the pictures of the helper threads merge by colour.
void mergeLines(Picture &background, const Picture &lines)
{
    const std::size_t count = std::size_t(lines.width()) * std::size_t(lines.height());
    const std::uint32_t *source = lines.bits();
    std::uint32_t *target = background.bits();
    for (std::size_t i = 0; i < count; ++i)
        target[i] = source[i] != clBlack ? clGray : target[i];
}

// The directions are independent; helper threads trace them while this
// thread reports each finished one, in order, to the progress bar.
void traceAllDirections(FieldView &view, const TraceSetup &setup, const RedrawProgress &progress,
                        std::array<DirectionResult, tracedDirections> &results)
{
    const auto report = [&](int direction) {
        if (progress.setPosition)
            progress.setPosition(progressStep * direction);
    };
    const unsigned threadCount = std::min<unsigned>(std::thread::hardware_concurrency(), tracedDirections);
    if (threadCount < 2) {
        for (int i = 0; i < tracedDirections; ++i) {
            traceInto(view.background, setup, i, results[i]);
            report(i);
        }
        return;
    }

    std::vector<std::unique_ptr<Picture>> pictures;
    for (unsigned t = 0; t < threadCount; ++t) {
        pictures.push_back(std::make_unique<Picture>(view.viewWidth, view.viewHeight, clBlack));
        pictures.back()->pen = clGray;
    }
    std::atomic<int> nextDirection{0};
    std::mutex mutex;
    std::condition_variable finished;
    std::array<bool, tracedDirections> done{};
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            for (int i = nextDirection++; i < tracedDirections; i = nextDirection++) {
                traceInto(*pictures[t], setup, i, results[i]);
                const std::lock_guard lock(mutex);
                done[i] = true;
                finished.notify_one();
            }
        });
    }
    for (int i = 0; i < tracedDirections; ++i) {
        {
            std::unique_lock lock(mutex);
            finished.wait(lock, [&] { return done[i]; });
        }
        report(i);
    }
    for (std::thread &thread : threads)
        thread.join();
    for (const auto &picture : pictures)
        mergeLines(view.background, *picture);
}

void storeSlots(FieldView &view, const TraceSlots &slots)
{
    for (int k = 0; k < 4; ++k) {
        if (slots.written & (1u << k)) {
            view.fieldAngle[k] = slots.fieldAngle[k];
            view.distSquared[k] = slots.distSquared[k];
        }
        if (slots.written & (1u << (4 + k))) {
            view.fieldX[k] = slots.fieldX[k];
            view.fieldY[k] = slots.fieldY[k];
        }
    }
}

void traceLines(FieldView &view, int configuration, const RedrawProgress &progress)
{
    if (configuration != Quadrupole)
        view.signIndex = 3 - configuration;
    const TraceSetup setup = traceSetup(configuration, view.viewWidth, view.viewHeight, view.centreX,
                                        view.centreY, view.chargeOffset, view.fieldGain, view.signIndex);
    if (progress.show)
        progress.show();
    if (progress.setPosition)
        progress.setPosition(0);
    std::array<DirectionResult, tracedDirections> results;
    traceAllDirections(view, setup, progress, results);
    // The slots hold what the last step that wrote each of them left there.
    for (const DirectionResult &result : results)
        storeSlots(view, result.slots);
    if (configuration == Quadrupole) {
        // Between the negative charges and the centre the field is vertical;
        // drawn after every direction, always the same pixels.
        Picture &picture = view.background;
        const int offset = view.chargeOffset;
        picture.moveTo(view.centreX, view.centreY - offset + traceStartRadius);
        picture.lineTo(view.centreX, view.centreY - 1);
        picture.moveTo(view.centreX, view.centreY + offset - traceStartRadius);
        picture.lineTo(view.centreX, view.centreY + 1);
    }
    if (progress.hide)
        progress.hide();
}

void drawCharge(Picture &picture, int x, int y, Colour pen, bool positive)
{
    picture.pen = pen;
    picture.ellipse(x - chargeRadius, y - chargeRadius, x + chargeRadius, y + chargeRadius);
    picture.moveTo(x - signArm, y);
    picture.lineTo(x + signArm, y);
    if (positive) {
        picture.moveTo(x, y - signArm);
        picture.lineTo(x, y + signArm);
    }
}

void drawCharges(FieldView &view, int configuration)
{
    Picture &picture = view.background;
    const int left = view.centreX - view.chargeOffset;
    const int right = view.centreX + view.chargeOffset;
    const int y = view.centreY;
    if (configuration == PositiveCharge || configuration == Dipole || configuration == TwoPositive
        || configuration == Quadrupole)
        drawCharge(picture, left, y, clYellow, true);
    if (configuration == NegativeCharge || configuration == Dipole)
        drawCharge(picture, right, y, clAqua, false);
    if (configuration == TwoPositive || configuration == Quadrupole)
        drawCharge(picture, right, y, configuration == TwoPositive ? clYellow : clRed, true);
    if (configuration == Quadrupole) {
        drawCharge(picture, view.centreX, y + view.chargeOffset, clLime, false);
        drawCharge(picture, view.centreX, y - view.chargeOffset, clAqua, false);
    }
    if (configuration == ChargedWire) {
        view.panels.visible[2] = false;
        picture.pen = clYellow;
        picture.moveTo(0, y - wireEdge);
        picture.lineTo(view.viewWidth, y - wireEdge);
        picture.moveTo(0, y + wireEdge);
        picture.lineTo(view.viewWidth, y + wireEdge);
        for (int n = 0; n < wirePlusSigns; ++n) {
            view.chargeOffset = wirePlusSpacing * (n - wirePlusSigns / 2);
            const int x = view.centreX + view.chargeOffset;
            picture.moveTo(x - signArm, y);
            picture.lineTo(x + signArm, y);
            picture.moveTo(x, y - signArm);
            picture.lineTo(x, y + signArm);
        }
    }
}

} // namespace

PixelRect FieldView::redraw(int configuration, bool linesDown, int clientWidth, int clientHeight,
                            const RedrawProgress &progress)
{
    viewHeight = clientHeight;
    viewWidth = clientWidth;
    centreX = viewWidth / 2;
    centreY = viewHeight / 2;
    panels.visible[1] = true;
    panels.visible[2] = true;
    background.resize(viewWidth, viewHeight);
    background.brush = clBlack;
    background.fill(clBlack);

    const bool twoCharges = configuration == Dipole || configuration == TwoPositive;
    panels.visible[3] = twoCharges;
    panels.visible[4] = twoCharges;
    const bool apart = twoCharges || configuration == Quadrupole;
    fieldGain = apart ? 30 : 1;
    spacingFactor = apart ? 3 : 1;
    const bool centred =
        configuration == PositiveCharge || configuration == NegativeCharge || configuration == ChargedWire;
    chargeOffset = centred ? 0 : 70 * spacingFactor;
    panels.visible[0] = centred;

    if (linesDown) {
        background.pen = clGray;
        switch (configuration) {
        case PositiveCharge:
        case NegativeCharge:
            drawStraightLines(*this);
            break;
        case Dipole:
        case TwoPositive:
        case Quadrupole:
            traceLines(*this, configuration, progress);
            break;
        case ChargedWire:
            drawWireLines(*this);
            break;
        default:
            break;
        }
    }
    drawCharges(*this, configuration);

    window.resize(viewWidth, viewHeight);
    window.draw(background);
    background.takeTouched();
    return window.takeTouched();
}
