// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/model/arrangement.h"
#include "field/model/chargearrangement.h"
#include "field/model/configuration.h"
#include "field/raster/picture.h"
#include "field/view/arrangementfigure.h"
#include "field/view/markshape.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// The readout panels of the status strip as the field view leaves them.
// Index 0 is Panel1 (r), 1 Panel2 (E), 2 Panel3 (V), 3 Panel4 and 4 Panel5
// (E of each charge).
struct StatusPanels {
    std::array<std::string, 5> caption;
    std::array<bool, 5> visible{true, true, true, false, false};
    Colour panel5Font = clAqua;
};

// While it traces, the redraw sets the progress bar to this step times the
// number of directions finished; the bar's range ends where the last of the
// sixteen directions puts it.
constexpr int redrawProgressStep = 10;
constexpr int redrawProgressEnd = 150;

// What the redraw reports while it traces, so a long redraw never looks hung.
struct RedrawProgress {
    std::function<void()> show;
    std::function<void(int position)> setPosition;
    std::function<void()> hide;
};

// A slot for each charge of the field: the wire's elements are the most.
constexpr int slotCount = wireElements;
using SlotTable = std::array<float, slotCount>;

// The field view of the main window: its state, shared by the redraw, the
// pointer probe and the click marks, and those three handlers. The
// configuration is passed in by the caller each time, as the window's
// configuration list holds it (-1 for no selection).
class FieldView
{
public:
    // The picture: charges, lines of force and click marks.
    Picture background;
    // What the window shows: the background and the probe's arrows.
    Picture window;

    int viewWidth = 0;
    int viewHeight = 0;
    int centreX = 0;
    int centreY = 0;
    int chargeOffset = 0;
    int fieldGain = 0;

    // Per-slot scratch tables; a slot keeps its value until a handler writes it again.
    SlotTable fieldX{};
    SlotTable fieldY{};
    SlotTable headAX{};
    SlotTable headAY{};
    SlotTable headBX{};
    SlotTable headBY{};
    SlotTable distSquared{};
    SlotTable fieldAngle{};
    float wireSumX = 0;
    float wireSumY = 0;

    // The charges OwnArrangement shows.
    Arrangement arrangement;

    StatusPanels panels;
    // The levels of the equipotential lines of the last redraw, ascending;
    // empty when they were not drawn; and the potential between neighbouring
    // levels, 0 when they were not drawn.
    std::vector<double> equipotentialLevels;
    double levelStep = 0;
    // The lines of the last redraw of OwnArrangement, for drawing at other
    // scales and for vector files.
    ArrangementFigure figure;
    // The lines of force of the last redraw of a preset, as polylines
    // through the points its pixels were drawn from; empty without lines.
    std::vector<Polyline> presetLines;
    // The marks of the clicks since the last redraw, and the arrows of the
    // last probe (none once a click has restored the window), as shapes.
    std::vector<MarkShape> clickMarks;
    std::vector<MarkShape> probeMarks;

    // Threads that trace the lines of force and the equipotentials: 0 for
    // one per processor.
    int threads = 0;
    // Runs every few thousand steps while the lines are traced on one thread
    // (the caller's), where a host with no other thread returns to its event
    // loop; the progress bar alone advances only as whole directions end.
    std::function<void()> betweenTracingStretches;

    // Rebuilds `background` for a client area of the given size and copies
    // it to `window`. Returns the area of `window` that changed. With
    // `equipotentialsDown` the equipotential lines lie under everything else.
    PixelRect redraw(int configuration, bool linesDown, int clientWidth, int clientHeight,
                     const RedrawProgress &progress = {}, bool equipotentialsDown = false);
    // The pointer moved to (x, y): `window` becomes `background` with the
    // field arrows at the pointer, and the readouts are written.
    PixelRect probe(int configuration, bool componentsDown, int x, int y);
    // A mouse button was released at (x, y): `window` is restored from
    // `background`, then the arrows are drawn into `background`.
    PixelRect click(int configuration, bool componentsDown, int x, int y);

private:
    // Where `window` may differ from `background`: the last probe's arrows, or
    // the marks of a click made since. The next probe restores just this area.
    PixelRect m_staleRect;
};
