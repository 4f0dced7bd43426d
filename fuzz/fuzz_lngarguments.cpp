// SPDX-License-Identifier: GPL-3.0-or-later
// voltaria-lng run whole on arbitrary arguments and an arbitrary file: the
// input is the arguments, each ended by a NUL byte, then a second NUL and the
// bytes of "a.lng" in a scratch folder that is the current directory (with a
// flag "a.bmp" beside it). The program must answer with 0, 1 or 2, and its
// JSON must be valid UTF-8 whatever the bytes.

#include "tools/lngcheck.h"

#include <unicode/utf8.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

bool validUtf8(std::string_view text)
{
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(text.data());
    std::size_t pos = 0;
    while (pos < text.size()) {
        UChar32 character = 0;
        U8_NEXT(bytes, pos, text.size(), character);
        if (character < 0)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    char folder[] = "/tmp/voltaria-fuzz-XXXXXX";
    require(mkdtemp(folder) != nullptr && chdir(folder) == 0, "a scratch folder");
    static const std::filesystem::path scratchFolder = folder;
    std::atexit([] { std::filesystem::remove_all(scratchFolder); });
    std::ofstream("a.bmp", std::ios::binary) << "BM";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::size_t end = input.find(std::string_view("\0\0", 2));
    const std::string_view argumentBytes = input.substr(0, end);
    const std::string_view fileBytes = end == std::string_view::npos ? std::string_view{} : input.substr(end + 2);

    std::vector<std::string> arguments{"voltaria-lng"};
    std::size_t pos = 0;
    while (pos <= argumentBytes.size() && !argumentBytes.empty()) {
        const std::size_t stop = std::min(argumentBytes.find('\0', pos), argumentBytes.size());
        arguments.emplace_back(argumentBytes.substr(pos, stop - pos));
        pos = stop + 1;
    }
    // Only the scratch folder: a path could name a device that never ends.
    for (const std::string &argument : arguments)
        if (argument.find('/') != std::string::npos)
            return 0;
    std::ofstream("a.lng", std::ios::binary | std::ios::trunc).write(fileBytes.data(), std::streamsize(fileBytes.size()));

    std::vector<const char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(argument.c_str());
    argv.push_back(nullptr);

    std::ostringstream out;
    std::ostringstream errors;
    const int status = runVoltariaLng(int(arguments.size()), argv.data(), out, errors);

    require(status >= 0 && status <= 2, "exit status 0, 1 or 2");
    bool json = false;
    for (const std::string &argument : arguments)
        json = json || argument == "--json";
    if (json && status != 2)
        require(validUtf8(out.str()), "the JSON report is valid UTF-8");
    return 0;
}
