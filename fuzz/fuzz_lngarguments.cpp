// voltaria-lng run whole on arbitrary arguments and an arbitrary file: the
// input is the arguments, each ended by a NUL byte, then a second NUL and the
// bytes of "a.lng" in a scratch folder that is the current directory (with a
// flag "a.bmp" beside it). The program must answer with 0, 1 or 2, and its
// JSON must be valid UTF-8 whatever the bytes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

int voltariaLngMain(int argc, char **argv);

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
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                                                              : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                                                               : 0;
        if (length == 0 || pos + length > text.size())
            return false;
        char32_t codePoint = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto byte = static_cast<unsigned char>(text[pos + i]);
            if ((byte & 0xC0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (byte & 0x3Fu);
        }
        const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : length == 4 ? 0x10000 : 0;
        if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        pos += length;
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

    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::ostringstream out;
    std::ostringstream errors;
    std::streambuf *const oldOut = std::cout.rdbuf(out.rdbuf());
    std::streambuf *const oldErrors = std::cerr.rdbuf(errors.rdbuf());
    const int status = voltariaLngMain(int(arguments.size()), argv.data());
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErrors);

    require(status >= 0 && status <= 2, "exit status 0, 1 or 2");
    bool json = false;
    for (const std::string &argument : arguments)
        json = json || argument == "--json";
    if (json && status != 2)
        require(validUtf8(out.str()), "the JSON report is valid UTF-8");
    return 0;
}
