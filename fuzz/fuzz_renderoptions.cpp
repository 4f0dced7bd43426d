// SPDX-License-Identifier: GPL-3.0-or-later
// voltaria-render's command line on arbitrary arguments (the input split at
// NUL bytes): either a refusal with a reason, or options inside their ranges.
// Accepted pointer events then run on a small field view, with coordinates
// anywhere in the int range.

#include "field/view/fieldview.h"
#include "tools/renderoptions.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// Small enough that each input stays fast; large pictures add no new paths.
constexpr int fieldSizeLimit = 64;
constexpr std::size_t eventLimit = 8;

std::vector<std::string> splitArguments(const std::uint8_t *data, std::size_t size)
{
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            arguments.emplace_back();
        else
            arguments.back() += char(data[i]);
    }
    return arguments;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::vector<std::string> arguments = splitArguments(data, size);
    const ParsedRenderOptions parsed = parseRenderOptions(arguments);
    if (!parsed.error.empty())
        return 0;

    const RenderOptions &options = parsed.options;
    require(options.width >= 1 && options.width <= renderSizeLimit, "width within range");
    require(options.height >= 1 && options.height <= renderSizeLimit, "height within range");
    require(options.configuration >= 0 && options.configuration < configurationCount, "a configuration");
    require(options.events.size() <= arguments.size(), "no more events than arguments");
    require(options.threads >= 0, "a thread count");

    if (options.width > fieldSizeLimit || options.height > fieldSizeLimit || options.linesDown
        || options.events.size() > eventLimit)
        return 0;
    FieldView view;
    view.redraw(options.configuration, false, options.width, options.height, {}, options.equipotentialsDown);
    for (const PointerEvent &event : options.events) {
        const PixelRect changed = event.kind == PointerEvent::Click
            ? view.click(options.configuration, options.componentsDown, event.x, event.y)
            : view.probe(options.configuration, options.componentsDown, event.x, event.y);
        require(changed.isEmpty()
                    || (changed.left >= 0 && changed.top >= 0 && changed.right <= options.width
                        && changed.bottom <= options.height),
                "the changed area lies inside the picture");
    }
    return 0;
}
