// voltaria-render: the field view of the main window without a window, for
// worksheets and automation. It runs the same redraw, probe and click code.

#include "field/equipotentials.h"
#include "field/fieldview.h"
#include "tools/equipotentialreport.h"
#include "tools/movereport.h"
#include "tools/pngencoder.h"
#include "tools/renderoptions.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int exitBadArguments = 2;
constexpr int exitFailure = 1;

void complain(const std::string &message)
{
    std::fprintf(stderr, "voltaria-render: %s\n", message.c_str());
}

// The output file, opened before any work so that an unwritable name is
// refused at once. An existing file is not truncated until the picture is
// ready; a file this run created is removed again if writing fails.
class OutputFile
{
public:
    ~OutputFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    std::string open(const std::string &path)
    {
        m_path = path;
        m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_created = true;
            return {};
        }
        if (errno == EEXIST)
            m_fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        if (m_fd < 0)
            return "cannot write \"" + path + "\": " + std::strerror(errno);
        return {};
    }

    bool isOpen() const { return m_fd >= 0; }

    std::string write(const std::vector<unsigned char> &bytes)
    {
        struct stat info{};
        if (::fstat(m_fd, &info) == 0 && S_ISREG(info.st_mode) && ::ftruncate(m_fd, 0) != 0)
            return failed();
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t written = ::write(m_fd, bytes.data() + done, bytes.size() - done);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return failed();
            done += std::size_t(written);
        }
        if (::close(m_fd) != 0) {
            m_fd = -1;
            return failed();
        }
        m_fd = -1;
        return {};
    }

    // Leaves no empty file of ours behind.
    void discard()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
        }
        if (m_created)
            ::unlink(m_path.c_str());
        m_created = false;
    }

private:
    std::string failed()
    {
        const std::string message = "cannot write \"" + m_path + "\": " + std::strerror(errno);
        discard();
        return message;
    }

    std::string m_path;
    int m_fd = -1;
    bool m_created = false;
};

int run(const RenderOptions &options, OutputFile &output)
{
    FieldView view;
    view.tracingThreads = options.threads;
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
