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

namespace {

// Counts the redraws: each one starts by disabling the eraser.
class RedrawCounter : public QObject
{
public:
    explicit RedrawCounter(QWidget *eraser) { eraser->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::EnabledChange && !static_cast<QWidget *>(watched)->isEnabled())
            ++count;
        return false;
    }
};

struct ProgramRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The real program, with no display at all: whatever it prints here it
// printed before asking for a window.
ProgramRun runProgram(const QStringList &arguments, const QString &standardOutput = {})
{
    QProcess program;
    if (!standardOutput.isEmpty())
        program.setStandardOutputFile(standardOutput);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VOLTARIA_PROGRAM), arguments);
    if (!program.waitForFinished(60000))
        return {};
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            program.readAllStandardOutput(), program.readAllStandardError()};
}

} // namespace

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsWhereAsked_data();
    void startsWhereAsked();
    void refusesBadArguments_data();
    void refusesBadArguments();
    void printsHelpAndVersion_data();
    void printsHelpAndVersion();
    void unwrittenHelpFails_data();
    void unwrittenHelpFails();

private:
    QTemporaryDir m_folder;
    QString m_goodFile;
    QString m_shortFile;
};

void CommandLineTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    const std::vector<std::string> lines = validLanguageLines();
    m_goodFile = m_folder.filePath(QStringLiteral("lesson.lng"));
    m_shortFile = m_folder.filePath(QStringLiteral("short.lng"));
    const std::string good = joinLines(lines, "\r\n", true);
    const std::string shortOne = joinLines({lines.begin(), lines.end() - 1}, "\r\n", true);
    for (const auto &[name, bytes] : {std::pair{m_goodFile, good}, std::pair{m_shortFile, shortOne}}) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), qint64(bytes.size()));
    }
    QVERIFY(outsidepaths::make(m_folder.path(), QStringLiteral("fifo.lng"), QStringLiteral("fifo")));
}

// The window holds the asked-for state before its first picture, and the
// one redraw that showing it runs draws exactly that state.
void CommandLineTest::startsWhereAsked_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("configuration");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<bool>("components");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("dipoleText");

    QTest::newRow("nothing: the usual start") << QStringList{} << 0 << false << false << 2 << "dipole";
    QTest::newRow("quadrupole with lines") << QStringList{"--config", "4", "--lines"} << 4 << true << false
                                           << 2 << "dipole";
    QTest::newRow("dipole, components, Italian")
        << QStringList{"--config=2", "--components", "--language", "it"} << 2 << false << true << 0 << "dipolo";
    // The language is applied before the configuration is picked, since
    // applying a language renames the list.
    QTest::newRow("language before configuration in any order")
        << QStringList{"--language", "fr", "--config", "5"} << 5 << false << false << 1
        << QString::fromUtf8("dipôle");
    QTest::newRow("language file") << QStringList{"--language", "@good", "--config", "1"} << 1 << false << false
                                   << 3 << "text 103";
    QTest::newRow("last value wins") << QStringList{"--config", "2", "--config", "3"} << 3 << false << false
                                     << 2 << "dipole";
}

void CommandLineTest::startsWhereAsked()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, configuration);
    QFETCH(bool, lines);
    QFETCH(bool, components);
    QFETCH(int, language);
    QFETCH(QString, dipoleText);

    arguments.replaceInStrings(QStringLiteral("@good"), m_goodFile);
    const CommandLine commandLine = readCommandLine(QStringList{QStringLiteral("voltaria")} + arguments);
    QCOMPARE(commandLine.action, CommandLine::start);

    ProgramWindows windows(commandLine.options);
    Tfmain &fmain = windows.fmain;
    QCOMPARE(fmain.cariche->currentIndex(), configuration);
    QCOMPARE(fmain.linee->isChecked(), lines);
    QCOMPARE(fmain.componenti->isChecked(), components);
    QCOMPARE(int(fmain.languages.languageIndex), language);
    QCOMPARE(fmain.tipolingua->currentIndex(), language);
    QCOMPARE(fmain.cariche->itemText(Dipole), dipoleText);
    QCOMPARE(fmain.fieldView.viewWidth, 0);

    RedrawCounter redraws(fmain.pulisce);
    fmain.resize(700, 500);
    fmain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fmain));
    QCOMPARE(redraws.count, 1);
    FieldView expected;
    expected.redraw(configuration, lines, fmain.width(), fmain.height());
    QVERIFY(fmain.fieldView.background.width() > 0);
    QVERIFY(std::equal(expected.background.bits(),
                       expected.background.bits() + expected.background.width() * expected.background.height(),
                       fmain.fieldView.background.bits()));
}

void CommandLineTest::refusesBadArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("complaint");

    QTest::newRow("unknown option") << QStringList{"--colour"} << "voltaria: Unknown option 'colour'.";
    QTest::newRow("Qt's help of its own options") << QStringList{"--help-all"}
                                                  << "voltaria: Unknown option 'help-all'.";
    QTest::newRow("config without value") << QStringList{"--config"}
                                          << "voltaria: Missing value after '--config'.";
    QTest::newRow("config out of range") << QStringList{"--config", "6"}
                                         << "voltaria: --config takes 0 to 5, not \"6\"";
    QTest::newRow("config negative") << QStringList{"--config", "-1"}
                                     << "voltaria: --config takes 0 to 5, not \"-1\"";
    QTest::newRow("config with sign") << QStringList{"--config", "+2"}
                                      << "voltaria: --config takes 0 to 5, not \"+2\"";
    QTest::newRow("config of two lines") << QStringList{"--config", "1\n2"}
                                         << "voltaria: --config takes 0 to 5, not \"1 2\"";
    QTest::newRow("positional argument") << QStringList{"dipole"} << "voltaria: unexpected argument \"dipole\"";
    QTest::newRow("language in capitals") << QStringList{"--language", "EN"}
                                          << "voltaria: --language takes it, fr, en or a file ending in .lng, not \"EN\"";
    QTest::newRow("language file in capitals") << QStringList{"--language", "@folder/LESSON.LNG"}
                                               << "voltaria: --language takes it, fr, en or a file ending in .lng, "
                                                  "not \"@folder/LESSON.LNG\"";
    QTest::newRow("language file missing") << QStringList{"--language", "@folder/none.lng"}
                                           << "voltaria: cannot open the language file \"@folder/none.lng\": No such "
                                              "file or directory";
    QTest::newRow("language file a FIFO, which no one writes")
        << QStringList{"--language", "@folder/fifo.lng"}
        << "voltaria: cannot open the language file \"@folder/fifo.lng\": Not a regular file but a FIFO";
    QTest::newRow("language file one line short")
        << QStringList{"--language", "@folder/short.lng"}
        << "voltaria: the language file \"@folder/short.lng\" is refused: the file has 111 lines; a language "
           "file has exactly 112";
}

void CommandLineTest::refusesBadArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, complaint);
    arguments.replaceInStrings(QStringLiteral("@folder"), m_folder.path());
    complaint.replace(QStringLiteral("@folder"), m_folder.path());

    const CommandLine commandLine = readCommandLine(QStringList{QStringLiteral("voltaria")} + arguments);
    QCOMPARE(commandLine.action, CommandLine::refuse);
    QCOMPARE(commandLine.text, complaint);

    const ProgramRun run = runProgram(arguments);
    QCOMPARE(run.exitCode, exitBadArguments);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(QString::fromUtf8(run.err), complaint + u'\n');
}

void CommandLineTest::printsHelpAndVersion_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("mentions");

    QTest::newRow("help") << "--help"
                          << QStringList{"Usage: ", "--config <N>", "--lines", "--components",
                                         "--language <it|fr|en|FILE.lng>", "--version", "Keys:", "Arrow keys",
                                         "Enter, Space", "Shift+F10", "Ctrl+C", "Ctrl+S", "Ctrl+L", "Delete",
                                         "F1", "Ctrl+Q", "Exit status:"};
    QTest::newRow("version") << "--version" << QStringList{"voltaria " VOLTARIA_VERSION "\n"};
}

void CommandLineTest::printsHelpAndVersion()
{
    QFETCH(QString, option);
    QFETCH(QStringList, mentions);

    const ProgramRun run = runProgram({option});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    const QString out = QString::fromUtf8(run.out);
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
    const ProgramRun run = runProgram({option}, QStringLiteral("/dev/full"));
    QCOMPARE(run.exitCode, exitFailure);
    QCOMPARE(run.err, QByteArray("voltaria: cannot write standard output: No space left on device\n"));
}

QTEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
