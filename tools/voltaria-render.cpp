// voltaria-render: the field view of the main window without a window, for
// worksheets and automation. It runs the same redraw, probe and click code.

#include "field/equipotentials/equipotentials.h"
#include "field/view/fieldview.h"
#include "tools/equipotentialreport.h"
#include "tools/movereport.h"
#include "tools/pngencoder.h"
#include "tools/renderoptions.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr int exitBadArguments = 2;
constexpr int exitFailure = 1;

void complain(const std::string &message)
{
    std::fprintf(stderr, "voltaria-render: %s\n", message.c_str());
}

// The output file. A regular file (or a new name) is written whole to a
// temporary file beside it, which replaces it only once complete, so a
// failure (a full disk, say) leaves the old file as it was. Anything else
// the name may be, a device or a FIFO, is written straight. The temporary
// file is made before any work, so that an unwritable place is refused at once.
class OutputFile
{
public:
    ~OutputFile() { discard(); }

    std::string open(const std::string &given)
    {
        m_path = given;
        struct stat link{};
        struct stat info{};
        const bool named = ::lstat(given.c_str(), &link) == 0;
        const bool exists = ::stat(given.c_str(), &info) == 0;
        // A symbolic link to nothing: there is no file of that name to replace.
        if (named && !exists)
            return cannotWrite(errno);
        if (exists && S_ISDIR(info.st_mode))
            return cannotWrite(EISDIR);
        if (exists && !S_ISREG(info.st_mode)) {
            m_fd = ::open(given.c_str(), O_WRONLY | O_CLOEXEC);
            return m_fd < 0 ? cannotWrite(errno) : std::string();
        }
        // A file the user may not write stays refused, as before it was replaced.
        if (exists && ::access(given.c_str(), W_OK) != 0)
            return cannotWrite(errno);
        // Through a symbolic link the file it names is replaced, not the link.
        std::string path = given;
        if (S_ISLNK(link.st_mode)) {
            if (char *resolved = ::realpath(given.c_str(), nullptr)) {
                path = resolved;
                std::free(resolved);
            }
        }
        m_target = path;
        const std::size_t slash = path.rfind('/');
        const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        // Cut, so that a name near the system's limit still leaves room.
        std::string temporary = folder + "." + name.substr(0, 200) + ".XXXXXX";
        m_fd = ::mkstemp(temporary.data());
        if (m_fd < 0)
            return cannotWrite(errno);
        m_temporary = temporary;
        // The replacement keeps the old file's permissions, or a new file gets
        // the ones any new file gets here.
        mode_t mode = info.st_mode & 07777;
        if (!exists) {
            mode = ::umask(0);
            ::umask(mode);
            mode = 0666 & ~mode;
        }
        if (::fchmod(m_fd, mode) != 0)
            return failed();
        return {};
    }

    bool isOpen() const { return m_fd >= 0; }

    std::string write(const std::vector<unsigned char> &bytes)
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t written = ::write(m_fd, bytes.data() + done, bytes.size() - done);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return failed();
            done += std::size_t(written);
        }
        // On disk before the old file goes, or a crash could leave neither.
        if (!m_temporary.empty() && ::fsync(m_fd) != 0)
            return failed();
        const int fd = std::exchange(m_fd, -1);
        if (::close(fd) != 0)
            return failed();
        if (!m_temporary.empty() && ::rename(m_temporary.c_str(), m_target.c_str()) != 0)
            return failed();
        m_temporary.clear();
        return {};
    }

    // Leaves no temporary file behind.
    void discard()
    {
        if (m_fd >= 0)
            ::close(std::exchange(m_fd, -1));
        if (!m_temporary.empty())
            ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }

private:
    std::string cannotWrite(int error) const
    {
        return "cannot write \"" + m_path + "\": " + std::strerror(error);
    }

    std::string failed()
    {
        const std::string message = cannotWrite(errno);
        discard();
        return message;
    }

    // The name given, for messages, and the file that is replaced.
    std::string m_path;
    std::string m_target;
    std::string m_temporary;
    int m_fd = -1;
};

// Standard output is buffered; a write error (a full disk, a closed pipe)
// shows only once it is flushed.
std::string flushStandardOutput()
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return std::string("cannot write standard output: ") + std::strerror(errno);
    return {};
}

int run(const RenderOptions &options, OutputFile &output)
{
    FieldView view;
    view.threads = options.threads;
    // The window's activation: one full redraw for the client area.
    view.redraw(options.configuration, options.linesDown, options.width, options.height,
                {[] {}, [](int) {}, [] {}}, options.equipotentialsDown);
    if (options.json && options.equipotentialsDown) {
        const std::string report = equipotentialReportJson(view.equipotentialLevels, equipotentialColour,
                                                           equipotentialStep(options.configuration));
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
        output.discard();
        complain(error);
        return exitFailure;
    }
    if (!output.isOpen())
        return 0;
    const std::vector<unsigned char> png = encodePng(view.window);
    if (png.empty()) {
        output.discard();
        complain("cannot encode the picture as PNG");
        return exitFailure;
    }
    if (const std::string error = output.write(png); !error.empty()) {
        complain(error);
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
    const RenderOptions &options = parsed.options;
    if (options.help || options.version) {
        std::fputs((options.help ? renderUsage() : renderVersion()).c_str(), stdout);
        if (const std::string error = flushStandardOutput(); !error.empty()) {
            complain(error);
            return exitFailure;
        }
        return 0;
    }

    OutputFile output;
    if (!options.outPath.empty()) {
        if (const std::string error = output.open(options.outPath); !error.empty()) {
            complain(error);
            return exitBadArguments;
        }
    }
    try {
        return run(options, output);
    } catch (const std::exception &exception) {
        output.discard();
        complain(exception.what());
        return exitFailure;
    }
}
