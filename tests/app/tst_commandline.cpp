// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "app/programwindows.h"
#include "tests/support/languagefixture.h"
#include "tests/support/outsidepaths.h"

#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// Counts the redraws: each one starts by disabling the eraser.
class RedrawCounter : public QObject
{
public:
    // The counter sees this one widget's events from here on; redraws that ran before it was made
    // are not counted.
    explicit RedrawCounter(QWidget *eraser) { eraser->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event comes for enabling as well as disabling, so the state afterwards decides: one
        // disable and enable pair adds 1, not 2.
        if (event->type() == QEvent::EnabledChange && !static_cast<QWidget *>(watched)->isEnabled())
            ++count;
        // False lets the event go on to the eraser, so that counting does not change how it
        // behaves.
        return false;
    }
};

struct ProgramRun {
    // Stands for a run that crashed or did not finish in time; a normal exit on a POSIX system
    // gives 0 to 255, so it cannot be mistaken for one.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Pointers to NUL-terminated copies of the texts, ending with a null pointer.
std::vector<char *> nullTerminated(QByteArrayList &texts)
{
    // The pointers lead into the byte arrays themselves, so the list has to stay alive and
    // unchanged for as long as the result is used.
    std::vector<char *> pointers;
    for (QByteArray &text : texts)
        pointers.push_back(text.data());
    // execve is given no count; it finds the end of both lists by the null pointer.
    pointers.push_back(nullptr);
    return pointers;
}

// The real program, with no display at all: whatever it prints here it
// printed before asking for a window.
ProgramRun runProgram(const QByteArrayList &arguments, const QString &standardOutput = {})
{
    QProcess program;
    // With a file given, the output goes there and the `out` of the result stays empty.
    if (!standardOutput.isEmpty())
        program.setStandardOutputFile(standardOutput);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Naming the platform overrides a setting inherited from the test run, such as offscreen,
    // under which the program could open its window without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

    // QProcess hands arguments over as text, in which a name that is not
    // UTF-8 loses its bytes: the child starts the program itself, with them.
    QByteArrayList argumentBytes = QByteArrayList{VOLTARIA_PROGRAM} + arguments;
    // Each entry has the form NAME=value, which is also what execve expects.
    QByteArrayList environmentBytes;
    for (const QString &entry : environment.toStringList())
        environmentBytes.append(QFile::encodeName(entry));
    const std::vector<char *> argv = nullTerminated(argumentBytes);
    const std::vector<char *> envp = nullTerminated(environmentBytes);
    // This runs in the child just before QProcess would start the program, so a successful execve
    // takes over and the empty argument list given to start has no effect. Both vectors are built
    // beforehand, since a forked child should not allocate memory. The references stay valid
    // because this function waits for the child. If execve fails, the child ends with 127, the
    // shell's usual code for a command it cannot find.
    program.setChildProcessModifier([&argv, &envp] {
        ::execve(VOLTARIA_PROGRAM, argv.data(), envp.data());
        ::_exit(127);
    });
    program.start(QStringLiteral(VOLTARIA_PROGRAM), {});
    // After a minute the default result with exit code -1 is returned, and QProcess's destructor
    // kills a program that is still running.
    if (!program.waitForFinished(60000))
        return {};
    // The exit code has a meaning only after a normal exit, so a crash is turned into -1.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            program.readAllStandardOutput(), program.readAllStandardError()};
}

// A language file whose texts carry a tag: the dipole is "<tag> 103" in it.
std::string taggedLanguage(const std::string &tag)
{
    return joinLines(languageFileLines([&tag](int line) {
                         if (line == 82)
                             return std::string("Amen");
                         if (line < 82)
                             return "memo " + tag;
                         return "_" + tag + " " + std::to_string(line);
                     }),
                     "\r\n", true);
}

// Writes the bytes at a path given in the system's bytes, making its folders.
bool writeFile(const QByteArray &path, const std::string &bytes)
{
    // On a POSIX system the path keeps the bytes it is given, so a name containing FF FE reaches
    // the disk unchanged.
    const std::filesystem::path where(path.toStdString());
    std::error_code error;
    // The error code keeps this call from throwing. It is not examined, because without the folder
    // the file cannot be opened and the result is false anyway.
    std::filesystem::create_directories(where.parent_path(), error);
    std::ofstream file(where, std::ios::binary);
    return bool(file << bytes);
}

// The program as started with these arguments, the placeholders filled in.
QByteArrayList programArguments(QByteArrayList arguments, const QList<std::pair<QByteArray, QByteArray>> &places)
{
    // Placeholders are replaced inside an argument too, so "--language=@251" and "@250.d/x.lng"
    // both work. None of them is the beginning of another, so "@250" cannot spoil "@251".
    for (QByteArray &argument : arguments)
        for (const auto &[placeholder, path] : places)
            argument.replace(placeholder, path);
    // The program's name stands first, as in argv, since readCommandLine is given the whole list.
    return QByteArrayList{"voltaria"} + arguments;
}

} // namespace

// Qt Test calls initTestCase first, which writes the files that later rows name, and then runs
// each test once for every row of the _data slot named after it. Accepted arguments are checked
// inside this process; refusals are checked here and in the real program; help and version in the
// real program alone.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void takesAnArrangementFile_data();
    void takesAnArrangementFile();
    void startsWhereAsked_data();
    void startsWhereAsked();
    void refusesBadArguments_data();
    void refusesBadArguments();
    void printsHelpAndVersion_data();
    void printsHelpAndVersion();
    void unwrittenHelpFails_data();
    void unwrittenHelpFails();

private:
    // The folder and everything in it are deleted with the test object, so the files last through
    // all the tests.
    QTemporaryDir m_folder;
    // What the placeholders in the rows' arguments stand for.
    QList<std::pair<QByteArray, QByteArray>> m_places;
};

void CommandLineTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    const QByteArray folder = QFile::encodeName(m_folder.path());
    // Paths of a given length in characters, ending in ".lng": a folder of
    // two-byte letters (no one name may pass 255 bytes), then a name that
    // makes up the rest.
    const QByteArray longFolder = folder + '/' + QString(60, QChar(0x00F1)).toUtf8() + '/';
    // 62 is the 60 letters and the slashes on either side of them. Characters are counted here,
    // although the letters take 120 bytes.
    const int longFolderCharacters = int(m_folder.path().size()) + 62;
    const auto longPath = [&](int characters) {
        // The name is padded to the length asked for: with a temporary folder of 20 characters,
        // 250 leaves 250 - 82 - 4 = 164 letters before ".lng". The length must exceed the folder's
        // by more than those 4.
        return longFolder + QByteArray(characters - longFolderCharacters - 4, 'a') + ".lng";
    };
    m_places = {{"@good", folder + "/lesson.lng"},
                {"@folder", folder},
                {"@250", longPath(250)},
                {"@251", longPath(251)},
                {"@267", longPath(267)}};
    // Decoding the path checks the arithmetic above in characters; in bytes it is at least 60
    // longer.
    QCOMPARE(QString::fromUtf8(longPath(267)).size(), 267);

    const std::vector<std::string> lines = validLanguageLines();
    const std::string good = joinLines(lines, "\r\n", true);
    const std::string shortOne = joinLines({lines.begin(), lines.end() - 1}, "\r\n", true);
    QVERIFY(writeFile(folder + "/lesson.lng", good));
    QVERIFY(writeFile(folder + "/short.lng", shortOne));
    // The escape \xFE ends at the hyphen because that is no hexadecimal digit; a letter from a to
    // f in its place would be read as part of the escape.
    QVERIFY(writeFile(folder + "/\xFF\xFE-short.lng", shortOne));
    QVERIFY(writeFile(folder + "/\xFF\xFE.lng", taggedLanguage("bytes")));
    // Each file's tag is its path length, so the text shown later tells which of the three was
    // opened.
    for (const int characters : {250, 251, 267})
        QVERIFY(writeFile(longPath(characters), taggedLanguage("at" + std::to_string(characters))));
    // A file in a folder named after the 250-character file, whose path
    // cut to 250 characters names that other file.
    QVERIFY(writeFile(longPath(250) + ".d/x.lng", taggedLanguage("inside")));
    QVERIFY(outsidepaths::make(m_folder.path(), QStringLiteral("fifo.lng"), QStringLiteral("fifo")));
}

// The window holds the asked-for state before its first picture, and the
// one redraw that showing it runs draws exactly that state.
void CommandLineTest::takesAnArrangementFile_data()
{
    // Rows give their values in the order of these columns, and the test fetches them by name, so
    // names and types must agree with its QFETCH lines.
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<bool>("equipotentials");
    QTest::addColumn<bool>("components");

    QTest::newRow("a file alone, as a double-click gives it") << QByteArrayList{"/home/ada/lesson.voltaria"}
                                                              << QByteArray("/home/ada/lesson.voltaria") << false
                                                              << false << false;
    QTest::newRow("with every toggle, the file last")
        << QByteArrayList{"--lines", "--equipotentials", "--components", "lesson.voltaria"}
        << QByteArray("lesson.voltaria") << true << true << true;
    QTest::newRow("equipotentials alone, the file first") << QByteArrayList{"dipole.voltaria", "--equipotentials"}
                                                          << QByteArray("dipole.voltaria") << false << true << false;
    QTest::newRow("a name in bytes that are not UTF-8") << QByteArrayList{"le\xE7on.voltaria"}
                                                        << QByteArray("le\xE7on.voltaria") << false << false << false;
    // After "--" everything is a file name, even with leading hyphens, while the "--lines" before
    // it still counts as an option.
    QTest::newRow("a name that looks like an option, after --") << QByteArrayList{"--lines", "--", "--odd.voltaria"}
                                                                << QByteArray("--odd.voltaria") << true << false
                                                                << false;
    // An empty name in the options means that no file was given.
    QTest::newRow("no file") << QByteArrayList{"--equipotentials"} << QByteArray() << false << true << false;
}

// The file is only named here; the window reads it, so that a refusal shows
// where a double-click sees it.
void CommandLineTest::takesAnArrangementFile()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, file);
    QFETCH(bool, lines);
    QFETCH(bool, equipotentials);
    QFETCH(bool, components);
    const CommandLine commandLine = readCommandLine(QByteArrayList{"voltaria"} + arguments);
    // QCOMPARE leaves the function on a mismatch, so the options are compared only when the
    // arguments were accepted.
    QCOMPARE(commandLine.action, CommandLine::start);
    // The names are compared as bytes, because decoding would turn E7, which is not valid UTF-8
    // here, into a replacement character and hide a difference.
    QCOMPARE(QByteArray::fromStdString(commandLine.options.arrangementFile), file);
    QCOMPARE(commandLine.options.linesDown, lines);
    QCOMPARE(commandLine.options.equipotentialsDown, equipotentials);
    QCOMPARE(commandLine.options.componentsDown, components);
}

void CommandLineTest::startsWhereAsked_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<int>("configuration");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<bool>("components");
    QTest::addColumn<int>("language");
    // The dipole's text in the list shows which language was really applied: "dipolo" is the
    // built-in Italian, and "at251 103" comes from the 251-character file.
    QTest::addColumn<QString>("dipoleText");

    QTest::newRow("nothing: the usual start") << QByteArrayList{} << 0 << false << false << 2 << "dipole";
    QTest::newRow("quadrupole with lines") << QByteArrayList{"--config", "4", "--lines"} << 4 << true << false
                                           << 2 << "dipole";
    // The row gives one value after an equals sign and the other as a separate argument, so both
    // spellings are covered.
    QTest::newRow("dipole, components, Italian")
        << QByteArrayList{"--config=2", "--components", "--language", "it"} << 2 << false << true << 0 << "dipolo";
    // The language is applied before the configuration is picked, since
    // applying a language renames the list.
    QTest::newRow("language before configuration in any order")
        << QByteArrayList{"--language", "fr", "--config", "5"} << 5 << false << false << 1
        << QString::fromUtf8("dipôle");
    QTest::newRow("language file") << QByteArrayList{"--language", "@good", "--config", "1"} << 1 << false << false
                                   << 3 << "text 103";
    QTest::newRow("last value wins") << QByteArrayList{"--config", "2", "--config", "3"} << 3 << false << false
                                     << 2 << "dipole";
    // A path is taken whole, however long.
    QTest::newRow("language file at 250 characters") << QByteArrayList{"--language", "@250"} << 0 << false << false
                                                     << 3 << "at250 103";
    QTest::newRow("language file at 251 characters") << QByteArrayList{"--language=@251"} << 0 << false << false
                                                     << 3 << "at251 103";
    QTest::newRow("language file at 267 characters") << QByteArrayList{"--language", "@267"} << 0 << false << false
                                                     << 3 << "at267 103";
    // Cut to 250 characters, this path would load the other file and show "at250 103".
    QTest::newRow("language file whose first 250 characters name another")
        << QByteArrayList{"--language", "@250.d/x.lng"} << 0 << false << false << 3 << "inside 103";
    QTest::newRow("language file named in bytes that are not UTF-8")
        << QByteArrayList{"--language", "@folder/\xFF\xFE.lng"} << 0 << false << false << 3 << "bytes 103";
}

void CommandLineTest::startsWhereAsked()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(int, configuration);
    QFETCH(bool, lines);
    QFETCH(bool, components);
    QFETCH(int, language);
    QFETCH(QString, dipoleText);

    const CommandLine commandLine = readCommandLine(programArguments(arguments, m_places));
    QCOMPARE(commandLine.action, CommandLine::start);

    ProgramWindows windows(commandLine.options);
    Tfmain &fmain = windows.fmain;
    QCOMPARE(fmain.cariche->currentIndex(), configuration);
    QCOMPARE(fmain.linee->isChecked(), lines);
    QCOMPARE(fmain.componenti->isChecked(), components);
    QCOMPARE(int(fmain.languages.languageIndex), language);
    QCOMPARE(fmain.tipolingua->currentIndex(), language);
    QCOMPARE(fmain.cariche->itemText(Dipole), dipoleText);
    // A width of 0 shows that applying the options has drawn nothing yet.
    QCOMPARE(fmain.fieldView.viewWidth, 0);

    // Made after the options were applied and before the window is shown, so that the count covers
    // just what showing it causes.
    RedrawCounter redraws(fmain.pulisce);
    // Qt holds back the resize event of a hidden window until it is shown, so setting the size
    // here causes no redraw of its own.
    fmain.resize(700, 500);
    fmain.show();
    // Waiting runs the event loop, without which the events that lead to the first picture would
    // not all be delivered.
    QVERIFY(QTest::qWaitForWindowExposed(&fmain));
    QCOMPARE(redraws.count, 1);
    FieldView expected;
    // The window's actual size is used, not 700 by 500, because the window system may give it
    // another.
    expected.redraw(configuration, lines, fmain.width(), fmain.height());
    // An empty expected picture would let the comparison below pass without comparing a pixel;
    // this makes sure that the window really has one.
    QVERIFY(fmain.fieldView.background.width() > 0);
    QVERIFY(std::equal(expected.background.bits(),
                       expected.background.bits() + expected.background.width() * expected.background.height(),
                       fmain.fieldView.background.bits()));
}

void CommandLineTest::refusesBadArguments_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    // The whole message is expected, without its final line break; placeholders in it are filled
    // in like those in the arguments.
    QTest::addColumn<QByteArray>("complaint");

    QTest::newRow("unknown option") << QByteArrayList{"--colour"} << QByteArray("voltaria: Unknown option 'colour'.");
    // Qt's parser adds this option along with its ready-made help option; here it must be as
    // unknown as any other.
    QTest::newRow("Qt's help of its own options") << QByteArrayList{"--help-all"}
                                                  << QByteArray("voltaria: Unknown option 'help-all'.");
    QTest::newRow("config without value") << QByteArrayList{"--config"}
                                          << QByteArray("voltaria: Missing value after '--config'.");
    QTest::newRow("config out of range") << QByteArrayList{"--config", "6"}
                                         << QByteArray("voltaria: --config takes 0 to 5, not \"6\"");
    // The complaint is about the range, so "-1" has to be taken as the value of --config and not
    // as an option of its own.
    QTest::newRow("config negative") << QByteArrayList{"--config", "-1"}
                                     << QByteArray("voltaria: --config takes 0 to 5, not \"-1\"");
    // Many number conversions accept a leading plus and would give 2, which is in range; the
    // refusal shows that the spelling counts too.
    QTest::newRow("config with sign") << QByteArrayList{"--config", "+2"}
                                      << QByteArray("voltaria: --config takes 0 to 5, not \"+2\"");
    // The line break is expected as the four characters \x0A, which keeps the complaint on one
    // line. The raw string leaves the backslash as it is.
    QTest::newRow("config of two lines") << QByteArrayList{"--config", "1\n2"}
                                         << QByteArray(R"(voltaria: --config takes 0 to 5, not "1\x0A2")");
    QTest::newRow("two arrangement files") << QByteArrayList{"dipole.voltaria", "wire"}
                                           << QByteArray("voltaria: unexpected argument \"wire\": one arrangement "
                                                         "file at a time");
    // Printed as they are, these bytes would set a terminal's title.
    QTest::newRow("option with escape codes")
        << QByteArrayList{"--\x1b]0;title\x07"} << QByteArray(R"(voltaria: Unknown option '\x1B]0;title\x07'.)");
    QTest::newRow("language in capitals") << QByteArrayList{"--language", "EN"}
                                          << QByteArray("voltaria: --language takes it, fr, en or a file ending in "
                                                        ".lng, not \"EN\"");
    // No file of this name is made, yet the complaint is about the ending: the ending is judged
    // before any attempt to open the file.
    QTest::newRow("language file in capitals") << QByteArrayList{"--language", "@folder/LESSON.LNG"}
                                               << QByteArray("voltaria: --language takes it, fr, en or a file ending "
                                                             "in .lng, not \"@folder/LESSON.LNG\"");
    QTest::newRow("language file missing") << QByteArrayList{"--language", "@folder/none.lng"}
                                           << QByteArray("voltaria: cannot open the language file "
                                                         "\"@folder/none.lng\": No such file or directory");
    QTest::newRow("language file a FIFO, which no one writes")
        << QByteArrayList{"--language", "@folder/fifo.lng"}
        << QByteArray("voltaria: cannot open the language file \"@folder/fifo.lng\": Not a regular file but a FIFO");
    QTest::newRow("language file one line short")
        << QByteArrayList{"--language", "@folder/short.lng"}
        << QByteArray("voltaria: the language file \"@folder/short.lng\" is refused: the file has 111 lines; a "
                      "language file has exactly 112");
    // The path as given, whole: its first 250 characters name a good file.
    QTest::newRow("missing language file past 250 characters")
        << QByteArrayList{"--language", "@250.d/none.lng"}
        << QByteArray("voltaria: cannot open the language file \"@250.d/none.lng\": No such file or directory");
    QTest::newRow("250 characters of .lng file, then another extension")
        << QByteArrayList{"--language", "@250.d/x.txt"}
        << QByteArray("voltaria: --language takes it, fr, en or a file ending in .lng, not \"@250.d/x.txt\"");
    // A name of 304 bytes is over the usual limit of 255, so the system refuses the path itself
    // instead of reporting a missing file.
    QTest::newRow("name longer than the system allows")
        << QByteArrayList{"--language", "@folder/" + QByteArray(300, 'n') + ".lng"}
        << "voltaria: cannot open the language file \"@folder/" + QByteArray(300, 'n')
               + ".lng\": File name too long";
    QTest::newRow("language file named in bytes that are not UTF-8, one line short")
        << QByteArrayList{"--language", "@folder/\xFF\xFE-short.lng"}
        << QByteArray(R"(voltaria: the language file "@folder/\xFF\xFE-short.lng" is refused: the file has 111 )"
                      "lines; a language file has exactly 112");
    QTest::newRow("missing language file named with escape codes")
        << QByteArrayList{"--language", "@folder/\x1b[31mred.lng"}
        << QByteArray(R"(voltaria: cannot open the language file "@folder/\x1B[31mred.lng": No such file or )"
                      "directory");
}

void CommandLineTest::refusesBadArguments()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, complaint);
    arguments = programArguments(arguments, m_places);
    // Complaints quote the path, so they need the same replacements as the arguments.
    for (const auto &[placeholder, path] : std::as_const(m_places))
        complaint.replace(placeholder, path);

    // The arguments are first read in this process, which checks the decision and its text apart
    // from the printing; the run below then checks where the text goes and with which exit code.
    const CommandLine commandLine = readCommandLine(arguments);
    QCOMPARE(commandLine.action, CommandLine::refuse);
    QCOMPARE(commandLine.text.toUtf8(), complaint);

    // The program's name is dropped because runProgram puts its own first; left in, "voltaria"
    // would count as an arrangement file.
    const ProgramRun run = runProgram(arguments.mid(1));
    QCOMPARE(run.exitCode, exitBadArguments);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, complaint + '\n');
}

void CommandLineTest::printsHelpAndVersion_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("mentions");

    // These are fragments to be found in any order, so the wording between them can change without
    // breaking the test.
    QTest::newRow("help") << "--help"
                          << QStringList{"Usage: ", "--config <N>", "--lines", "--components",
                                         "--language <it|fr|en|FILE.lng>", "--version", "Keys:", "Arrow keys",
                                         "Enter, Space", "Shift+F10", "Ctrl+C", "Ctrl+S", "Ctrl+L", "Delete",
                                         "F1", "Ctrl+Q", "Exit status:"};
    // The version is joined to its neighbours as a string literal. The line break after it keeps a
    // longer version that begins the same way from passing.
    QTest::newRow("version") << "--version" << QStringList{"voltaria " VOLTARIA_VERSION "\n"};
}

void CommandLineTest::printsHelpAndVersion()
{
    QFETCH(QString, option);
    QFETCH(QStringList, mentions);

    const ProgramRun run = runProgram({option.toUtf8()});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    const QString out = QString::fromUtf8(run.out);
    // The message names the missing fragment, which a bare check would not show.
    for (const QString &mention : mentions)
        QVERIFY2(out.contains(mention), qPrintable(mention));
}

void CommandLineTest::unwrittenHelpFails_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("help") << "--help";
    QTest::newRow("version") << "--version";
}

// To a full device the text never arrives: exit 1 with the reason, as the
// other two programs do.
void CommandLineTest::unwrittenHelpFails()
{
    QFETCH(QString, option);
    // On Linux this device can be opened, but writing to it fails with "No space left on device".
    // Buffered output may meet that error only when flushed, so the exit code also depends on the
    // program noticing a late failure.
    const ProgramRun run = runProgram({option.toUtf8()}, QStringLiteral("/dev/full"));
    QCOMPARE(run.exitCode, exitFailure);
    QCOMPARE(run.err, QByteArray("voltaria: cannot write standard output: No space left on device\n"));
}

// The test class is declared in a source file, so the code generated for its Q_OBJECT macro is
// included below; without it the program would not link.
QTEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
