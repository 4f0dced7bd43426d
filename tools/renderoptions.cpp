// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/renderoptions.h"

#include "field/threads/threadcount.h"
#include "field/view/fieldview.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

// A whole decimal int: an optional minus, digits, nothing else. from_chars
// already refuses a plus sign, blanks and anything that overflows an int.
std::optional<int> parseInt(std::string_view text)
{
    int value = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use, so "12x" converts to 12 with stop
    // short of the end and is refused here.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Splits at the first separator, and both halves must be whole integers. "1024x768" gives 1024 and
// 768; "1x2x3" fails because "2x3" is no integer, and "400," fails on its empty second half.
std::optional<std::pair<int, int>> parsePair(std::string_view text, char separator)
{
    const std::size_t split = text.find(separator);
    if (split == std::string_view::npos)
        return std::nullopt;
    const auto first = parseInt(text.substr(0, split));
    const auto second = parseInt(text.substr(split + 1));
    if (!first || !second)
        return std::nullopt;
    return std::pair{*first, *second};
}

std::string quoted(std::string_view text)
{
    return '"' + std::string(text) + '"';
}

// Like the other check functions, returns an empty string on success and otherwise the message for
// the user. Options are written only once the value has passed, so a refused value changes
// nothing.
std::string checkSize(std::string_view value, RenderOptions &options)
{
    const auto size = parsePair(value, 'x');
    if (!size)
        return "--size expects WxH, got " + quoted(value);
    const auto [width, height] = *size;
    // Width is tested first, so it is the one reported when both are out of range: "0x0" gives a
    // message about width 0.
    for (const auto &[name, extent] : {std::pair{"width", width}, std::pair{"height", height}}) {
        if (extent < 1 || extent > renderSizeLimit)
            return "--size: " + std::string(name) + " " + std::to_string(extent)
                + " is outside 1 to " + std::to_string(renderSizeLimit);
    }
    options.width = width;
    options.height = height;
    return {};
}

// Accepts the index of a preset, from 0 up to but not including configurationCount. parseInt lets
// a minus sign through, so negative numbers need their own test here.
std::string checkConfiguration(std::string_view value, RenderOptions &options)
{
    const auto configuration = parseInt(value);
    if (!configuration || *configuration < 0 || *configuration >= configurationCount)
        return "--config expects a number from 0 to " + std::to_string(configurationCount - 1)
            + ", got " + quoted(value);
    options.configuration = *configuration;
    return {};
}

std::string checkThreads(std::string_view value, RenderOptions &options)
{
    // Any count past what an int holds asks for more threads than are used:
    // the most there are.
    const bool digitsOnly = !value.empty() && value.find_first_not_of("0123456789") == std::string_view::npos;
    // parseInt gives no value for overflow and for malformed text alike; digitsOnly tells them
    // apart. "99999999999" becomes maxThreads, while "4x" and "-99999999999" are refused.
    const auto threads = parseInt(value);
    if (!threads && digitsOnly) {
        options.threads = maxThreads;
        return {};
    }
    if (!threads || *threads < 0)
        return "--threads expects a number from 0 up, got " + quoted(value);
    // A count that fits an int is kept as given, even above maxThreads; this function does not cap
    // it.
    options.threads = *threads;
    return {};
}

// Clicks and moves go into one list, which keeps their order on the command line relative to each
// other. Coordinates are not checked against the size, as points outside the client area are
// allowed. The option's name is passed in only for the message.
std::string checkPoint(std::string_view option, std::string_view value, PointerEvent::Kind kind,
                       RenderOptions &options)
{
    const auto point = parsePair(value, ',');
    if (!point)
        return std::string(option) + " expects X,Y with two integers, got " + quoted(value);
    options.events.push_back({kind, point->first, point->second});
    return {};
}

std::string checkArrangement(std::string_view value, RenderOptions &options)
{
    // An empty path stands for "not given" in the rest of the program, so "--arrangement=" has to
    // be refused here or it would be silently ignored.
    if (value.empty())
        return "--arrangement expects a file name";
    options.arrangementPath = value;
    return {};
}

// The names are matched exactly, so "Paper" is refused.
std::string checkStyle(std::string_view value, RenderOptions &options)
{
    if (value == "screen")
        options.style = FigureStyle::Screen;
    else if (value == "paper")
        options.style = FigureStyle::Paper;
    else
        return "--style expects screen or paper, got " + quoted(value);
    return {};
}

// A decimal number such as 2 or 1.5, without sign, exponent or blanks.
std::string checkScale(std::string_view value, RenderOptions &options)
{
    double scale = 0;
    const char *end = value.data() + value.size();
    // from_chars by itself would also take a minus sign, "inf" and "nan"; allowing only digits and
    // points rules them out. "1.2.3" passes this test but is refused below, as the conversion
    // stops at the second point.
    const bool plain = !value.empty() && value.find_first_not_of("0123456789.") == std::string_view::npos;
    const auto [stop, error] = std::from_chars(value.data(), end, scale, std::chars_format::fixed);
    // The range is tested as a negated "inside", so a value that compares false with everything
    // would be refused as well. The cast to int makes the message say 8 and not 8.000000.
    if (!plain || error != std::errc() || stop != end || !(scale >= 1 && scale <= maxRenderScale))
        return "--scale expects a number from 1 to " + std::to_string(int(maxRenderScale)) + ", got " + quoted(value);
    options.scale = scale;
    return {};
}

std::string checkOut(std::string_view value, RenderOptions &options)
{
    // An empty outPath means that no picture is written, so an empty name must not pass as one.
    // What the ending means is left to outputFormat.
    if (value.empty())
        return "--out expects a file name";
    options.outPath = value;
    return {};
}

} // namespace

// Walks the arguments once and stops at the first error, then checks the options against each
// other. On an error the options hold whatever was read before it, so a caller must look at error
// first. A repeated option overwrites its earlier value, while events accumulate.
ParsedRenderOptions parseRenderOptions(const std::vector<std::string> &arguments)
{
    ParsedRenderOptions parsed;
    RenderOptions &options = parsed.options;
    bool configurationGiven = false;
    for (std::size_t i = 0; i < arguments.size() && parsed.error.empty(); ++i) {
        const std::string_view argument = arguments[i];
        if (!argument.starts_with("--")) {
            parsed.error = "unexpected argument " + quoted(argument) + " (try --help)";
            break;
        }
        // "--name value" and "--name=value" are the same.
        const std::size_t equals = argument.find('=');
        // Only the first "=" separates, so "--out=a=b.png" names the file "a=b.png". Without one,
        // equals is npos and substr returns the whole argument.
        const std::string_view name = argument.substr(0, equals);
        // Kept optional to tell "--out=", which has an empty value, from "--out", whose value is
        // the next argument.
        std::optional<std::string_view> inlineValue;
        if (equals != std::string_view::npos)
            inlineValue = argument.substr(equals + 1);

        // A name must be in one of these two lists and also have a branch below. The last else of
        // each chain stands for --version and --out, so a name listed without its own branch would
        // be taken for one of those.
        const bool isFlag = name == "--lines" || name == "--components" || name == "--equipotentials"
            || name == "--json" || name == "--help" || name == "--version";
        const bool takesValue = name == "--size" || name == "--config" || name == "--click"
            || name == "--move" || name == "--out" || name == "--threads" || name == "--arrangement"
            || name == "--style" || name == "--scale";
        if (!isFlag && !takesValue) {
            parsed.error = "unknown option " + quoted(name) + " (try --help)";
            break;
        }
        if (isFlag) {
            // Even an empty value is refused: "--lines=" is an error.
            if (inlineValue) {
                parsed.error = std::string(name) + " takes no value";
                break;
            }
            if (name == "--lines")
                options.linesDown = true;
            else if (name == "--components")
                options.componentsDown = true;
            else if (name == "--equipotentials")
                options.equipotentialsDown = true;
            else if (name == "--json")
                options.json = true;
            else if (name == "--help")
                options.help = true;
            else
                options.version = true;
            continue;
        }

        std::string_view value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < arguments.size()) {
            // The next argument is taken whatever it begins with, which lets "--move -5,10" work.
            // Advancing i here keeps the loop from reading the value again as an option.
            value = arguments[++i];
        } else {
            parsed.error = std::string(name) + " needs a value";
            break;
        }
        if (name == "--size")
            parsed.error = checkSize(value, options);
        else if (name == "--config")
            parsed.error = checkConfiguration(value, options);
        else if (name == "--click")
            parsed.error = checkPoint(name, value, PointerEvent::Click, options);
        else if (name == "--move")
            parsed.error = checkPoint(name, value, PointerEvent::Move, options);
        else if (name == "--threads")
            parsed.error = checkThreads(value, options);
        else if (name == "--arrangement")
            parsed.error = checkArrangement(value, options);
        else if (name == "--style")
            parsed.error = checkStyle(value, options);
        else if (name == "--scale")
            parsed.error = checkScale(value, options);
        else
            parsed.error = checkOut(value, options);
        // The value alone can't show whether --config was given, since 0 is also the default.
        configurationGiven = configurationGiven || name == "--config";
    }
    // The checks from here on involve two options, so they wait until all arguments are read and
    // the order given does not matter. Each one keeps an error already found.
    if (parsed.error.empty() && configurationGiven && !options.arrangementPath.empty())
        parsed.error = "--arrangement and --config both choose the charges; give one of them";
    // Without --out the format counts as PNG, so a scale is accepted there. An explicit "--scale
    // 1" is accepted with SVG and PDF too, as it equals the default.
    if (parsed.error.empty() && options.scale != 1 && outputFormat(options) != OutputFormat::Png)
        parsed.error = "--scale sets the pixels of a PNG; SVG and PDF are drawn as lines at any scale";
    // Size and scale can each be in range while their product is not: 4000 pixels at scale 3 make
    // 12000. Rounding up counts a partly covered pixel as a whole one, so 1001 at 1.5 needs 1502.
    for (const int extent : {options.width, options.height}) {
        if (parsed.error.empty() && std::ceil(extent * options.scale) > renderSizeLimit)
            parsed.error = "--scale: the picture would be more than " + std::to_string(renderSizeLimit)
                           + " pixels across";
    }
    return parsed;
}

OutputFormat outputFormat(const RenderOptions &options)
{
    const std::string &path = options.outPath;
    // A shorter name can't hold an ending, and size() - 4 would wrap round and make substr throw.
    // An empty path, meaning no --out, ends here as PNG.
    if (path.size() < 4)
        return OutputFormat::Png;
    std::string ending = path.substr(path.size() - 4);
    // Lowering only this copy of the last four characters makes "Plot.SVG" an SVG and leaves the
    // path itself as typed.
    for (char &c : ending)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return ending == ".svg" ? OutputFormat::Svg : ending == ".pdf" ? OutputFormat::Pdf : OutputFormat::Png;
}

void takeArrangement(RenderOptions &options, const ArrangementFile &file)
{
    // Charges and configuration change together: run copies the charges into the view and passes
    // the configuration number with each redraw, click and probe.
    options.arrangement = file.arrangement;
    // No preset: the file's charges take its place.
    options.configuration = OwnArrangement;
    options.linesDown = options.linesDown || file.toggles.lines;
    options.equipotentialsDown = options.equipotentialsDown || file.toggles.equipotentials;
    options.componentsDown = options.componentsDown || file.toggles.components;
}

std::string renderUsage()
{
    // The limits and defaults in this text are written out, not taken from the constants, so a
    // change to a size, scale, thread or configuration limit has to be repeated here. The text
    // ends in a newline of its own, as fputs in main adds none.
    return R"(Usage: voltaria-render [OPTIONS]
Runs Voltaria's field view without a window: one redraw, as when the window is
activated, then the clicks and moves in the order given. Needs no display.

Options:
  --size WxH       client area in pixels, each from 1 to 10000 (default 1024x768)
  --config N       configuration 0 to 5 (default 0): 0 one positive charge,
                   1 one negative charge, 2 dipole, 3 two positive charges,
                   4 quadrupole, 5 charged wire
  --arrangement FILE
                   a teacher's own charges from an arrangement file (.voltaria)
                   in place of --config; the toggles it sets are down too
  --lines          the field-lines toggle is down (default up)
  --components     the components toggle is down (default up)
  --equipotentials the equipotential-lines toggle is down (default up)
  --click X,Y      a mouse button released at (X, Y); may be repeated
  --move X,Y       the pointer moved to (X, Y); may be repeated; prints the readouts
  --out FILE.png   writes what the window shows after the last event, as PNG
  --out FILE.svg   the same as lines: lines of force, equipotentials, charges,
                   click marks and the pointer's arrows as SVG shapes of the
                   classes line-of-force, equipotential, charge (its sign
                   charge-sign), mark and probe, in picture pixels
  --out FILE.pdf   the same lines as a one-page PDF, a picture pixel to 3/4 of
                   a point (the picture's size at 96 dots per inch)
  --style STYLE    screen (the default): the window's colours on black;
                   paper: on white, lines of force dark grey, equipotentials
                   blue, charges vermillion (+) and deep blue (-) with their
                   signs inside, arrows black
  --scale R        device pixels to a picture pixel of a PNG, from 1 to 8
                   (default 1), such as 2 or 1.5: the lines drawn smooth at
                   that resolution, one device pixel wide. At 1 in the screen
                   style the PNG holds the window's own pixels
  --threads N      threads that trace the lines of force: 0 (the default) for
                   one per processor; more than 16 count as 16. The picture
                   is the same for any number
  --json           prints each move's readouts as one JSON object per line:
                   {"x": X, "y": Y, "panels": {"Panel1": "r = 1.6", ...}}
                   with "panel5Colour": "#RRGGBB" where Panel5 is shown; with
                   --equipotentials, first one object with the levels drawn:
                   {"equipotentialLevels": [...], "equipotentialColour":
                   "#RRGGBB", "equipotentialStep": DV}
  --help           prints this text and draws nothing
  --version        prints the version and draws nothing

Numbers are decimal integers with no plus sign and no blanks; coordinates may
be negative and may lie outside the client area. "--name=value" equals
"--name value". When an option other than --click and --move is given twice,
the last one counts. A click's own mark appears in the picture only with the
next move, as in the window.

Exit status:
  0  success
  1  the picture could not be written
  2  bad arguments or a bad arrangement file, reported on one line of standard
     error; no file is written

Examples:
  The dipole with its lines of force, one click mark and the pointer's arrows:
    voltaria-render --config 2 --lines --click 400,110 --move 560,100 --out dipole.png
  The quadrupole with equipotentials, for printing:
    voltaria-render --config 4 --lines --equipotentials --style paper --out quadrupole.pdf
  The readouts of the status strip at one point, as JSON:
    voltaria-render --config 2 --json --move 512,384
)";
}

std::string renderVersion()
{
    // VOLTARIA_VERSION must be a string literal, since it is joined to its neighbours at compile
    // time.
    return "voltaria-render " VOLTARIA_VERSION "\n";
}
