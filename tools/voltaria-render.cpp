// SPDX-License-Identifier: GPL-3.0-or-later
// voltaria-render: the field view of the main window without a window, for
// worksheets and automation. It runs the same redraw, probe and click code.

#include "field/equipotentials/equipotentials.h"
#include "field/model/reason.h"
#include "field/view/fieldview.h"
#include "field/view/figureraster.h"
#include "field/view/figuresvg.h"
#include "lang/arrangementfilereader.h"
#include "lang/filereplacement.h"
#include "tools/equipotentialreport.h"
#include "tools/interruptcleanup.h"
#include "tools/movereport.h"
#include "tools/pdffigure.h"
#include "tools/pngencoder.h"
#include "tools/renderoptions.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int exitBadArguments = 2;
constexpr int exitFailure = 1;

void complain(const std::string &message)
{
    std::fprintf(stderr, "voltaria-render: %s\n", message.c_str());
}

// Standard output is buffered; a write error (a full disk, a closed pipe)
// shows only once it is flushed.
std::string flushStandardOutput()
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return std::string("cannot write standard output: ") + std::strerror(errno);
    return {};
}

std::string cannotWrite(const std::string &path, const std::string &reason)
{
    return "cannot write \"" + path + "\": " + reason;
}

// `output` is null without --out.
int run(const RenderOptions &options, FileReplacement *output)
{
    FieldView view;
    view.threads = options.threads;
    if (options.arrangement)
        view.arrangement = *options.arrangement;
    // The window's activation: one full redraw for the client area.
    view.redraw(options.configuration, options.linesDown, options.width, options.height,
                {[] {}, [](int) {}, [] {}}, options.equipotentialsDown);
    if (options.json && options.equipotentialsDown) {
        const std::string report =
            equipotentialReportJson(view.equipotentialLevels, equipotentialColour, view.levelStep);
        std::printf("%s\n", report.c_str());
    }
    for (const PointerEvent &event : options.events) {
        if (event.kind == PointerEvent::Click) {
            view.click(options.configuration, options.componentsDown, event.x, event.y);
            continue;
        }
        view.probe(options.configuration, options.componentsDown, event.x, event.y);
        const std::string line = options.json ? moveReportJson(event.x, event.y, view.panels)
                                              : moveReportText(event.x, event.y, view.panels);
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
    // A run whose readouts were lost writes no picture either.
    if (const std::string error = flushStandardOutput(); !error.empty()) {
        complain(error);
        return exitFailure;
    }
    if (!output)
        return 0;
    const OutputFormat format = outputFormat(options);
    std::vector<unsigned char> bytes;
    if (format == OutputFormat::Png) {
        bytes = encodePng(viewPicture(view, options.configuration, options.style, options.scale, options.threads));
    } else {
        const ViewFigure figure = viewFigure(view, options.configuration, options.style, options.threads);
        const std::string text = format == OutputFormat::Svg ? figureSvg(figure) : figurePdf(figure);
        bytes.assign(text.begin(), text.end());
    }
    if (bytes.empty()) {
        complain(format == OutputFormat::Png ? "cannot encode the picture as PNG" : "cannot draw the picture as PDF");
        return exitFailure;
    }
    if (!output->write(bytes.data(), bytes.size()) || !output->commit()) {
        complain(cannotWrite(options.outPath, englishText(output->error())));
        return exitFailure;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const ParsedRenderOptions parsed = parseRenderOptions({argv + 1, argv + argc});
    if (!parsed.error.empty()) {
        complain(parsed.error);
        return exitBadArguments;
    }
    RenderOptions options = parsed.options;
    if (options.help || options.version) {
        std::fputs((options.help ? renderUsage() : renderVersion()).c_str(), stdout);
        if (const std::string error = flushStandardOutput(); !error.empty()) {
            complain(error);
            return exitFailure;
        }
        return 0;
    }

    // Read before the output is opened, so that a bad file leaves no trace.
    if (!options.arrangementPath.empty()) {
        const ParsedArrangementFile arrangement = readArrangementFile(options.arrangementPath);
        if (!arrangement.contents) {
            complain(options.arrangementPath + ": " + englishText(arrangement.error));
            return exitBadArguments;
        }
        takeArrangement(options, *arrangement.contents);
    }

    // Opened before any work, so that a name that cannot be written is
    // refused at once. A device or FIFO is written straight: scripts send
    // the picture to /dev/stdout or to another program.
    std::optional<FileReplacement> output;
    if (!options.outPath.empty()) {
        output.emplace(options.outPath, FileReplacement::OtherTargets::writtenStraight);
        if (!output->error().empty()) {
            complain(cannotWrite(options.outPath, englishText(output->error())));
            return exitBadArguments;
        }
        removeOnInterrupt(output->temporaryName());
    }
    // Whatever fails, what was written is dropped as `output` goes.
    int status = exitFailure;
    try {
        status = run(options, output ? &*output : nullptr);
    } catch (const std::exception &exception) {
        complain(exception.what());
    }
    output.reset();
    removeOnInterrupt({});
    return status;
}
