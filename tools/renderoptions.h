// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/model/arrangementfile.h"
#include "field/raster/picture.h"
#include "field/view/viewfigure.h"

#include <optional>
#include <string>
#include <vector>

// One pointer event of the command line, run in the order given.
struct PointerEvent {
    enum Kind { Click, Move };
    Kind kind = Move;
    int x = 0;
    int y = 0;
    bool operator==(const PointerEvent &) const = default;
};

// What voltaria-render is asked to do. The defaults are those of a plain run.
struct RenderOptions {
    int width = 1024;
    int height = 768;
    int configuration = 0;
    // --arrangement: a teacher's file in place of a configuration. The
    // parser only keeps the name; the renderer reads the file when it starts.
    std::string arrangementPath;
    // The file's charges once read, with the configuration then -1.
    std::optional<Arrangement> arrangement;
    bool linesDown = false;
    bool componentsDown = false;
    // Threads that trace the lines of force: 0 for one per processor.
    int threads = 0;
    bool equipotentialsDown = false;
    std::vector<PointerEvent> events;
    std::string outPath;
    // The picture's style, and device pixels to a picture pixel in a PNG.
    FigureStyle style = FigureStyle::Screen;
    double scale = 1;
    bool json = false;
    bool help = false;
    bool version = false;
};

// Either the options or, when `error` is not empty, why the arguments were refused.
struct ParsedRenderOptions {
    RenderOptions options;
    std::string error;
};

// The window's own limit: the tool draws what the window would.
constexpr int renderSizeLimit = pictureSideLimit;

// Reads the arguments that follow the program name. Pure: touches no file,
// so it can be driven with arbitrary input.
ParsedRenderOptions parseRenderOptions(const std::vector<std::string> &arguments);

// What --out writes, by its name's ending in any case: ".svg" and ".pdf"
// the picture's lines as lines, anything else pixels as PNG.
enum class OutputFormat { Png, Svg, Pdf };
OutputFormat outputFormat(const RenderOptions &options);

// The most device pixels to a picture pixel --scale takes.
constexpr double maxRenderScale = 8;

// Takes a read arrangement file's charges in place of the configuration. A
// toggle the file puts down stays down; one the command line put down stays
// down too, as a file cannot take back what the teacher asked for.
void takeArrangement(RenderOptions &options, const ArrangementFile &file);

// The text that --help prints.
std::string renderUsage();

// The line that --version prints.
std::string renderVersion();
