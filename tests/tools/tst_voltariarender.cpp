// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/equipotentials/equipotentials.h"
#include "field/view/fieldview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

// Runs the built voltaria-render as a script would: no display, and a Qt
// platform that would fail if anything tried to open one.
class TestVoltariaRender : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each row of one, but after the
    // matching data function has filled its rows.
    void init();

    void probeReadouts_data();
    void probeReadouts();
    void textReadouts_data();
    void textReadouts();
    void pictureMatchesFieldView_data();
    void pictureMatchesFieldView();
    void equipotentialReport_data();
    void equipotentialReport();
    void extremeCoordinates();
    void existingFileReplaced();
    void badArguments_data();
    void badArguments();
    void badArgumentsKeepExistingFile();
    void badArrangement_data();
    void badArrangement();
    void arrangementRead();
    void arrangementPictureMatchesFieldView();
    void arrangementAsSvg();
    void failedWriteKeepsOldFile();
    void interruptedRunLeavesNothing_data();
    void interruptedRunLeavesNothing();
    void outputErrors_data();
    void outputErrors();
    void informationRequests_data();
    void informationRequests();

private:
    struct Result {
        // Stays -1 when the program failed to start, crashed or ran out of time, a value that no
        // test expects.
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    // `prepare` may redirect the program's output or limit it before it starts.
    Result render(const QStringList &arguments, const std::function<void(QProcess &)> &prepare = {});
    // Names a file in the folder of the current row, so it must not be called in a data function,
    // which runs before init() makes that folder.
    QString outPath() const { return m_dir->filePath(u"out.png"_s); }
    // An arrangement file of the unequal dipole, with a third charge.
    QString unequalDipole() const;

    // A pointer, so that init() can put a new folder in place of the old one for each row.
    std::unique_ptr<QTemporaryDir> m_dir;
};

TestVoltariaRender::Result TestVoltariaRender::render(const QStringList &arguments,
                                                     const std::function<void(QProcess &)> &prepare)
{
    QProcess process;
    // Runs before the environment is set below, so an environment chosen by `prepare` would be
    // replaced. Redirection and child modifiers are kept.
    if (prepare)
        prepare(process);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    // The xcb platform needs an X server and no display is named, so a program that opened a
    // connection to one would fail here, even when the tests run on a desktop.
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VOLTARIA_RENDER_PATH), arguments);
    // False after five minutes or when the program did not start. A process still running is
    // killed when the QProcess is destroyed.
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

void TestVoltariaRender::init()
{
    // The new folder is made first; the assignment then destroys the old one and removes its
    // files, so no row sees the output of another.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestVoltariaRender::probeReadouts_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QJsonObject>("panels");
    // An empty string means that the readout must have no "panel5Colour" key at all.
    QTest::addColumn<QString>("panel5Colour");

    // The default client area is 1024x768, its centre (512, 384).
    const QJsonObject singleCharge{{"Panel1", "r = 1.6"}, {"Panel2", "E = 40.0"}, {"Panel3", "V = 200.0"}};
    // 30 and 40 px make a distance of 50 px, by 900 + 1600 = 2500. Against the row at 100 px, r is
    // half, the size of V double and E four times as large: 1.6 to 3.2, 200 to 100 and 40 to 10.
    QTest::newRow("positive charge, 30 right of and 40 below it")
        << QStringList{"--config", "0", "--move", "542,424"} << singleCharge << QString();
    // Half of 1023 and of 767 round down to 511 and 383, so the pointer is again 30 and 40 px away
    // and the captions are the same.
    QTest::newRow("odd client area: the centre rounds down")
        << QStringList{"--size", "1023x767", "--move", "541,423"} << singleCharge << QString();
    QTest::newRow("a move onto the charge keeps the last captions")
        << QStringList{"--move", "542,424", "--move", "512,384"} << singleCharge << QString();
    // The last move is 2 px from the charge, near enough to leave the captions as they were. Had
    // the click written a readout, its values for 100 px would show here, such as r = 3.2.
    QTest::newRow("a click writes no readout")
        << QStringList{"--move", "542,424", "--click", "612,384", "--move", "514,384"}
        << singleCharge << QString();
    QTest::newRow("first move onto the charge: captions still empty")
        << QStringList{"--move", "512,384"}
        << QJsonObject{{"Panel1", ""}, {"Panel2", ""}, {"Panel3", ""}} << QString();
    // The potential carries the sign of the charge, while E is a magnitude and stays positive.
    QTest::newRow("negative charge, 100 px away")
        << QStringList{"--config", "1", "--move", "512,284"}
        << QJsonObject{{"Panel1", "r = 3.2"}, {"Panel2", "E = 10.0"}, {"Panel3", "V = -100.0"}}
        << QString();
    // The total is rounded after adding: two parts of about 68.03 show as 68.0 each, yet their sum
    // shows as 136.1. The potentials of the two opposite charges cancel.
    QTest::newRow("dipole at the centre")
        << QStringList{"--config", "2", "--components", "--move", "512,384"}
        << QJsonObject{{"Panel2", "E = 136.1"}, {"Panel3", "V = 0.0"}, {"Panel4", "E = 68.0"},
                       {"Panel5", "E = 68.0"}}
        << u"#00FFFF"_s;
    // Equal charges on both sides: the fields cancel and the potentials add up, the reverse of the
    // dipole row.
    QTest::newRow("two positive charges at the centre: Panel5 turns yellow")
        << QStringList{"--config", "3", "--move", "512,384"}
        << QJsonObject{{"Panel2", "E = 0.0"}, {"Panel3", "V = 2857.1"}, {"Panel4", "E = 68.0"},
                       {"Panel5", "E = 68.0"}}
        << u"#FFFF00"_s;
    // The left charge lies at x = 302, which is 210 px left of the centre. On a charge nothing is
    // computed, so the captions stay empty and the colour is not changed.
    QTest::newRow("two positive charges, pointer on a charge: Panel5 keeps its first colour")
        << QStringList{"--config", "3", "--move", "302,384"}
        << QJsonObject{{"Panel2", ""}, {"Panel3", ""}, {"Panel4", ""}, {"Panel5", ""}}
        << u"#00FFFF"_s;
    // For the wire, r is the distance in pixels, and there is no potential panel. The panels are
    // compared as a whole, so an extra one would fail.
    QTest::newRow("wire, 100 px below the centre")
        << QStringList{"--config", "5", "--move", "512,484"}
        << QJsonObject{{"Panel1", "r = 100"}, {"Panel2", "E = 66.4"}} << QString();
    // The field grows about as the distance shrinks: 100 px to 6 px is a factor of 16.7, as is
    // 66.4 to 1111.1.
    QTest::newRow("wire, 6 px below the centre")
        << QStringList{"--config", "5", "--components", "--move", "512,390"}
        << QJsonObject{{"Panel1", "r = 6"}, {"Panel2", "E = 1111.1"}} << QString();
}

void TestVoltariaRender::probeReadouts()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, panel5Colour);
    // --json comes after the moves, so the readouts have to wait until the whole command line has
    // been read.
    const Result result = render(arguments + QStringList{"--json"});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QByteArray());

    // One line per move, none for a click; the last one is checked.
    const QList<QByteArray> lines = result.out.trimmed().split('\n');
    // Clicks are not counted, so a readout printed for one of them would fail here.
    QCOMPARE(lines.size(), arguments.count(u"--move"_s));
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(lines.last(), &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, lines.last().constData());

    // Relies on each row ending with a --move and its point; a row that ended with another option
    // would be compared with the wrong text.
    const QStringList lastMove = arguments.last().split(u',');
    QCOMPARE(object["x"].toInteger(), lastMove[0].toLongLong());
    QCOMPARE(object["y"].toInteger(), lastMove[1].toLongLong());
    QTEST(object["panels"].toObject(), "panels");
    if (panel5Colour.isEmpty())
        QVERIFY(!object.contains("panel5Colour"));
    else
        QCOMPARE(object["panel5Colour"].toString(), panel5Colour);
    // x, y and panels make three keys, and the colour is the fourth where there is one. This
    // catches keys that the checks above do not name.
    QCOMPARE(object.size(), panel5Colour.isEmpty() ? 3 : 4);
}

void TestVoltariaRender::textReadouts_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("output");

    QTest::newRow("positive charge")
        << QStringList{"--move", "542,424"}
        << QByteArray("move 542,424: Panel1 \"r = 1.6\", Panel2 \"E = 40.0\", Panel3 \"V = 200.0\"\n");
    // The first point is on a charge: its captions are empty but are still printed, together with
    // the colour of the last panel.
    QTest::newRow("dipole, two moves")
        << QStringList{"--config", "2", "--move", "302,384", "--move", "512,384"}
        << QByteArray("move 302,384: Panel2 \"\", Panel3 \"\", Panel4 \"\", Panel5 \"\" in #00FFFF\n"
                      "move 512,384: Panel2 \"E = 136.1\", Panel3 \"V = 0.0\", Panel4 \"E = 68.0\", "
                      "Panel5 \"E = 68.0\" in #00FFFF\n");
    QTest::newRow("clicks alone print nothing") << QStringList{"--click", "1,1"} << QByteArray();
}

void TestVoltariaRender::textReadouts()
{
    QFETCH(QStringList, arguments);
    const Result result = render(arguments);
    QCOMPARE(result.exitCode, 0);
    // The whole output is compared, spaces and line ends included, since scripts may read it.
    QTEST(result.out, "output");
}

void TestVoltariaRender::pictureMatchesFieldView_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("switches");
    // Option and point in turn, in the order in which both the program and the field view must
    // carry them out, as later events draw over earlier ones.
    QTest::addColumn<QStringList>("events");

    QTest::newRow("positive charge with rays, a mark, then the probe")
        << 0 << QSize(320, 240) << QStringList{"--lines"}
        << QStringList{"--click", "200,150", "--move", "100,60"};
    // The click comes after the move, so the final picture must include what a click does to a
    // probe already drawn.
    QTest::newRow("dipole with lines and components, last event a click")
        << 2 << QSize(640, 400) << QStringList{"--lines", "--components"}
        << QStringList{"--click", "320,250", "--move", "100,100", "--click", "500,80"};
    QTest::newRow("quadrupole, components, marks only")
        << 4 << QSize(500, 500) << QStringList{"--components"}
        << QStringList{"--click", "250,250", "--click", "300,180"};
    QTest::newRow("wire with components, odd size")
        << 5 << QSize(301, 201) << QStringList{"--lines", "--components"}
        << QStringList{"--click", "150,150", "--move", "150,40"};
    // A very low picture and a point outside it: drawing has to be clipped on all sides in the
    // same way as in the field view.
    QTest::newRow("negative charge, pointer outside the area")
        << 1 << QSize(97, 3) << QStringList{} << QStringList{"--move", "-40,500"};
    QTest::newRow("two positive charges, equipotentials under lines and a mark")
        << 3 << QSize(640, 400) << QStringList{"--equipotentials", "--lines"}
        << QStringList{"--click", "320,250", "--move", "100,100"};
    QTest::newRow("wire, equipotentials alone")
        << 5 << QSize(300, 200) << QStringList{"--equipotentials"} << QStringList{"--move", "150,40"};
}

void TestVoltariaRender::pictureMatchesFieldView()
{
    QFETCH(int, configuration);
    QFETCH(QSize, size);
    QFETCH(QStringList, switches);
    QFETCH(QStringList, events);

    // The picture is produced twice, here by the program and below by calling FieldView directly,
    // and the two must agree pixel for pixel.
    const Result result =
        render(QStringList{"--config", QString::number(configuration), "--size",
                           u"%1x%2"_s.arg(size.width()).arg(size.height()), "--out", outPath()}
               + switches + events);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QByteArray());

    const bool componentsDown = switches.contains(u"--components"_s);
    FieldView view;
    // Redrawing comes first and the events follow, the same order as in the program; the arguments
    // mirror the switches it was given.
    view.redraw(configuration, switches.contains(u"--lines"_s), size.width(), size.height(), {},
                switches.contains(u"--equipotentials"_s));
    // Events come in pairs, so the index moves by two, and the bound keeps i + 1 inside the list.
    for (qsizetype i = 0; i + 1 < events.size(); i += 2) {
        const QStringList point = events[i + 1].split(u',');
        const int x = point[0].toInt();
        const int y = point[1].toInt();
        if (events[i] == u"--click"_s)
            view.click(configuration, componentsDown, x, y);
        else
            view.probe(configuration, componentsDown, x, y);
    }

    // Naming the format makes the load fail if the file holds any other kind of picture, whatever
    // its extension says.
    QImage image(outPath(), "PNG");
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
    image = image.convertToFormat(QImage::Format_RGB32);
    bool drewSomething = false;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const Colour expected = view.window.pixel(x, y);
            // pixel() returns the colour with its alpha in the top byte. The mask takes that off,
            // because the field view's colours have none.
            const Colour actual = image.pixel(x, y) & 0xFFFFFFu;
            // QFAIL leaves the test at the first difference, with the position and both colours in
            // hex, instead of reporting thousands of pixels.
            if (actual != expected)
                QFAIL(qPrintable(u"pixel (%1, %2) is #%3, the field view has #%4"_s.arg(x).arg(y)
                                     .arg(actual, 6, 16, QChar(u'0'))
                                     .arg(expected, 6, 16, QChar(u'0'))));
            drewSomething = drewSomething || expected != clBlack;
        }
    }
    // A black picture on both sides would prove nothing: the charges are always drawn.
    QVERIFY(drewSomething);
}

void TestVoltariaRender::equipotentialReport_data()
{
    QTest::addColumn<int>("configuration");
    // The potential difference between neighbouring lines that the program should report for this
    // configuration at the default size.
    QTest::addColumn<double>("step");
    QTest::newRow("dipole") << int(Dipole) << 1000.0;
    QTest::newRow("wire") << int(ChargedWire) << 2500.0;
}

void TestVoltariaRender::equipotentialReport()
{
    QFETCH(int, configuration);
    QFETCH(double, step);
    const QStringList move{"--config", QString::number(configuration), "--move", "512,300"};
    // The same command without the lines, to show that asking for them leaves the readout itself
    // unchanged.
    const Result plain = render(move + QStringList{"--json"});
    const Result result = render(move + QStringList{"--json", "--equipotentials"});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QByteArray());

    // One object first; the readouts after it are those without the lines.
    const QList<QByteArray> lines = result.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    // split() took the newline away, so it is put back before comparing with the complete output
    // of the plain run.
    QCOMPARE(lines[1] + '\n', plain.out);
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(lines[0], &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, lines[0].constData());
    // keys() comes back sorted, so this fixes which keys there are and not the order in which they
    // were printed.
    QCOMPARE(object.keys(), (QStringList{"equipotentialColour", "equipotentialLevels", "equipotentialStep"}));
    QCOMPARE(object["equipotentialStep"].toDouble(), step);
    // Six digits padded with zeros; toUpper() turns the hex letters into capitals and leaves the #
    // alone.
    QCOMPARE(object["equipotentialColour"].toString(), u"#%1"_s.arg(equipotentialColour, 6, 16, QChar(u'0')).toUpper());

    FieldView view;
    // No size was passed to the program, so this has to use its default of 1024x768 to get the
    // same levels.
    view.redraw(configuration, false, 1024, 768, {}, true);
    QJsonArray expected;
    for (const double level : view.equipotentialLevels)
        expected.append(level);
    // Two empty lists would also be equal, so a reasonable number of levels is required first.
    QVERIFY(expected.size() >= 10);
    QCOMPARE(object["equipotentialLevels"].toArray(), expected);

    // Plain text stays as it was.
    QCOMPARE(render(QStringList{"--config", QString::number(configuration), "--equipotentials", "--move", "512,300"}).out,
             render(QStringList{"--config", QString::number(configuration), "--move", "512,300"}).out);
}

// Any int is a coordinate; what the readouts say that far out is the field
// view's business, but the line must come out whole and name the point.
void TestVoltariaRender::extremeCoordinates()
{
    // The points are the largest and smallest int, each once as x and once as y. Computing a
    // distance from them in int would overflow.
    const Result result = render({"--size", "100x100", "--json", "--click", "2147483647,-2147483648",
                                  "--move", "-2147483648,2147483647", "--out", outPath()});
    QCOMPARE(result.exitCode, 0);
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(result.out, &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, result.out.constData());
    // Read as 64-bit integers, so a value that had wrapped around or lost digits on the way would
    // show.
    QCOMPARE(object["x"].toInteger(), -2147483648LL);
    QCOMPARE(object["y"].toInteger(), 2147483647LL);
    QCOMPARE(QImage(outPath(), "PNG").size(), QSize(100, 100));
}

void TestVoltariaRender::existingFileReplaced()
{
    QFile file(outPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Far larger than the picture to come, so any old bytes left behind the new ones would show in
    // the file's size.
    file.write(QByteArray(100000, 'x'));
    file.close();

    const Result result = render({"--size", "40x30", "--out", outPath()});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(QFileInfo(outPath()).size() < 100000);
    QCOMPARE(QImage(outPath(), "PNG").size(), QSize(40, 30));
}

void TestVoltariaRender::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("unknown option") << QStringList{"--colour", "red"};
    QTest::newRow("size zero wide") << QStringList{"--size", "0x10"};
    // The arrangement and scale rows have rules of their own; for a plain size, 10001 is already
    // too much in one direction.
    QTest::newRow("size too wide") << QStringList{"--size", "10001x5"};
    QTest::newRow("configuration 6") << QStringList{"--config", "6"};
    QTest::newRow("click without y") << QStringList{"--click", "1,"};
    QTest::newRow("move with letters") << QStringList{"--move", "a,b"};
    // One more than the largest int, which extremeCoordinates() shows to be accepted. It must be
    // refused, not wrapped round to a negative number.
    QTest::newRow("coordinate beyond int") << QStringList{"--move", "1,2147483648"};
    QTest::newRow("number with trailing text") << QStringList{"--config", "12x"};
    // This is the second --out on the line, after the one the test adds, and the error must come
    // before the first file is written.
    QTest::newRow("unwritable output file") << QStringList{"--out", "/nonexistent/dir/x.png"};
    QTest::newRow("missing value") << QStringList{"--move", "1,2", "--config"};
    QTest::newRow("stray argument") << QStringList{"dipole"};
    QTest::newRow("unknown style") << QStringList{"--style", "print"};
    QTest::newRow("scale below 1") << QStringList{"--scale", "0.5"};
    QTest::newRow("scale above 8") << QStringList{"--scale", "9"};
    QTest::newRow("scale with a sign") << QStringList{"--scale", "+2"};
    // The extension is recognised in capitals too: it is an SVG, and a scale for it is refused.
    QTest::newRow("scale of an SVG") << QStringList{"--config", "2", "--scale", "2", "--out", "dipole.SVG"};
    // Both numbers are acceptable alone, but 6000 times 2 is 12000 pixels across.
    QTest::newRow("scale beyond the largest picture") << QStringList{"--size", "6000x100", "--scale", "2"};
    // The faulty option stands after the move, so the whole command line has to be checked before
    // the first readout is printed.
    QTest::newRow("error after a move: no readout printed")
        << QStringList{"--json", "--move", "512,384", "--config", "-1"};
    QTest::newRow("arrangement with configuration")
        << QStringList{"--arrangement", "mine.voltaria", "--config", "2"};
    QTest::newRow("arrangement without a name") << QStringList{"--move", "1,1", "--arrangement"};
}

void TestVoltariaRender::badArguments()
{
    QFETCH(QStringList, arguments);
    // --out goes in front because some rows end with an option that lacks its value; anything
    // added behind would supply it.
    const Result result = render(QStringList{"--out", outPath()} + arguments);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QByteArray());
    QVERIFY(result.err.startsWith("voltaria-render: "));
    // One newline, and it is the last character: the message is a single complete line.
    QVERIFY2(result.err.endsWith('\n') && result.err.count('\n') == 1, result.err.constData());
    QVERIFY(!QFileInfo::exists(outPath()));
}

void TestVoltariaRender::badArgumentsKeepExistingFile()
{
    struct Case {
        // Printed when a check fails, since the cases run in one loop and not as rows with names
        // of their own.
        const char *name;
        QString path;
    };
    const QString existing = m_dir->filePath(u"keep.png"_s);
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("keep");
    file.close();

    // Three ways for a path to be unwritable: its folder is absent, it is itself a folder, or its
    // parent is an ordinary file.
    for (const Case &unwritable : {Case{"missing folder", m_dir->filePath(u"no/such/x.png"_s)},
                                   Case{"a folder", m_dir->path()},
                                   Case{"not even a folder", existing + u"/x.png"_s}}) {
        // The move would print a readout, so an empty output shows that the file was tried before
        // anything was printed.
        const Result result = render({"--move", "1,1", "--out", unwritable.path});
        QVERIFY2(result.exitCode == 2, unwritable.name);
        QVERIFY2(result.out.isEmpty(), unwritable.name);
        QVERIFY2(result.err.count('\n') == 1 && result.err.contains(unwritable.path.toUtf8()),
                 unwritable.name);
    }
    // The missing folder must not have been created on the way to the error.
    QVERIFY(!QFileInfo::exists(m_dir->filePath(u"no"_s)));

    // The output path is good and comes first, and the bad size follows. The existing file must
    // not have been opened for writing by then, or its content would be gone.
    const Result result = render({"--out", existing, "--size", "10001x10"});
    QCOMPARE(result.exitCode, 2);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("keep"));
}

// A bad arrangement file is refused before anything is drawn or written.
void TestVoltariaRender::badArrangement_data()
{
    // Says what the test puts at the path: a file with the given bytes, a folder, a FIFO, or
    // nothing for "missing".
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("errorMentions");

    const QString file = u"file"_s;
    // Charges are counted from 1 in messages: the second one in the list is at fault and is called
    // charge 2.
    QTest::newRow("charge 2's q is 0")
        << file << QByteArray(R"({"voltaria": 1, "charges": [{"x": 1, "y": 0, "q": 2}, {"x": 9, "y": 0, "q": 0}]})")
        << QByteArray("charge 2's q is 0");
    QTest::newRow("cut short") << file << QByteArray(R"({"voltaria": 1, "charges": [{"x": 1,)")
                               << QByteArray("cut short");
    QTest::newRow("version 2") << file << QByteArray(R"({"voltaria": 2, "charges": [{"x": 1, "y": 0, "q": 2}]})")
                               << QByteArray("newer");
    // 0xE9 begins a longer UTF-8 sequence, but a quotation mark follows it, so the bytes cannot be
    // decoded.
    QTest::newRow("not UTF-8") << file << QByteArray("{\"voltaria\": 1, \"t\": \"\xE9\"}") << QByteArray("not UTF-8");
    QTest::newRow("missing") << QStringLiteral("missing") << QByteArray() << QByteArray("No such file or directory");
    QTest::newRow("a folder") << QStringLiteral("folder") << QByteArray() << QByteArray("Is a directory");
    // Opening a FIFO for reading normally waits for a writer, and none comes. The program has to
    // notice the kind of file first.
    QTest::newRow("a FIFO without a writer") << QStringLiteral("fifo") << QByteArray()
                                            << QByteArray("Not a regular file but a FIFO");
}

void TestVoltariaRender::badArrangement()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, errorMentions);
    const QString path = m_dir->filePath(u"mine.voltaria"_s);
    if (kind == u"file"_s) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is closed at the end of this block, so its bytes are on disk before the program
        // starts.
        file.write(bytes);
    } else if (kind == u"folder"_s) {
        QVERIFY(QDir(m_dir->path()).mkdir(u"mine.voltaria"_s));
    } else if (kind == u"fifo"_s) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }

    // Readouts and a picture are both asked for, so that the checks below can show that neither
    // was produced.
    const Result result = render({"--arrangement", path, "--json", "--move", "1,1", "--out", outPath()});
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QByteArray());
    QVERIFY2(result.err.startsWith("voltaria-render: " + QFile::encodeName(path) + ": "), result.err.constData());
    QVERIFY2(result.err.contains(errorMentions), result.err.constData());
    QVERIFY2(result.err.endsWith('\n') && result.err.count('\n') == 1, result.err.constData());
    // The count after this lists ordinary files, hidden ones included. A folder or a FIFO does not
    // count among them, so one entry is expected for a file and none for the other kinds.
    QVERIFY(!QFileInfo::exists(outPath()));
    // Not even a temporary file beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size(), kind == u"file"_s ? 1 : 0);
}

// A good file runs to the end, with its toggles: its "equipotentials" puts
// the equipotential report first, as --equipotentials would.
void TestVoltariaRender::arrangementRead()
{
    const QString path = m_dir->filePath(u"mine.voltaria"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The toggle is in the file alone; the command line below does not ask for equipotentials.
    file.write(R"({"voltaria": 1, "equipotentials": true, "charges": [{"x": -210, "y": 0, "q": 2}]})");
    file.close();

    const Result result = render({"--arrangement", path, "--size", "64x48", "--json", "--out", outPath()});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QByteArray());
    // Compared as text, because a parsed object would not tell which key was printed first.
    QVERIFY2(result.out.startsWith("{\"equipotentialLevels\": "), result.out.constData());
    QCOMPARE(QImage(outPath()).size(), QSize(64, 48));
}

QString TestVoltariaRender::unequalDipole() const
{
    const QString path = m_dir->filePath(u"unequal.voltaria"_s);
    QFile file(path);
    // If the file cannot be opened, the path is returned all the same; the program then fails on
    // it and the caller's check of the exit code reports it.
    if (file.open(QIODevice::WriteOnly))
        file.write(R"({"voltaria": 1, "charges": [{"x": -210, "y": 0, "q": 2}, {"x": 210, "y": 0, "q": -1},
                       {"x": 0, "y": 150, "q": -3}]})");
    return path;
}

// The same pixels as the field view with the file's charges, after the same
// events.
void TestVoltariaRender::arrangementPictureMatchesFieldView()
{
    // Each drawing option is switched on and both kinds of event are used, so the file's charges
    // pass through all of them.
    const Result result = render({"--arrangement", unequalDipole(), "--size", "640x480", "--lines", "--equipotentials",
                                  "--components", "--click", "100,100", "--move", "300,200", "--out", outPath()});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QByteArray());
    FieldView view;
    // Must be the same three charges, in the same order, as in the file that unequalDipole()
    // writes; change both together.
    view.arrangement = {{{-210, 0, 2}, {210, 0, -1}, {0, 150, -3}}};
    view.redraw(OwnArrangement, true, 640, 480, {}, true);
    view.click(OwnArrangement, true, 100, 100);
    view.probe(OwnArrangement, true, 300, 200);
    // Loaded as a PNG by name. Without a conversion to RGB32, pixel() may bring alpha bits, which
    // the mask below removes.
    const QImage image(outPath(), "PNG");
    QCOMPARE(image.size(), QSize(640, 480));
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x)
            QCOMPARE(image.pixel(x, y) & 0xffffff, view.window.pixel(x, y));
    }
}

// The SVG holds the view's figure: one polyline a line of force, one an
// equipotential with its potential, a circle a charge with its q, in the
// picture's pixels to three decimals.
void TestVoltariaRender::arrangementAsSvg()
{
    // The extension alone selects the format; no option says SVG.
    const QString svgPath = m_dir->filePath(u"out.svg"_s);
    const Result result =
        render({"--arrangement", unequalDipole(), "--size", "640x480", "--lines", "--equipotentials", "--out", svgPath});
    QCOMPARE(result.exitCode, 0);
    FieldView view;
    view.arrangement = {{{-210, 0, 2}, {210, 0, -1}, {0, 150, -3}}};
    // The figure compared below is collected while drawing, so the view is redrawn at the same
    // size and with the same switches as the program.
    view.redraw(OwnArrangement, true, 640, 480, {}, true);

    QFile file(svgPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&file);
    // Moves to the root element, whose name and viewBox are checked before the loop reads on from
    // there.
    QVERIFY(svg.readNextStartElement());
    QCOMPARE(svg.name(), u"svg"_s);
    QCOMPARE(svg.attributes().value(u"viewBox"_s), u"0 0 640 480"_s);
    int lines = 0;
    QList<double> potentials;
    QStringList charges;
    // Both coordinates of a point, each with three decimals, as in "12.000,-3.500". A missing
    // digit, an exponent or a stray space would not match.
    const QRegularExpression threeDecimals(u"^-?\\d+\\.\\d{3},-?\\d+\\.\\d{3}$"_s);
    while (!svg.atEnd()) {
        // End tags, text and the end of the document are passed over; the attributes are on start
        // elements.
        if (svg.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = svg.attributes();
        const QString kind = attributes.value(u"class"_s).toString();
        // Tested for every polyline, whatever its class, so a new kind of line has to keep to the
        // same format.
        if (svg.name() == u"polyline"_s) {
            for (const QString &point : attributes.value(u"points"_s).toString().split(u' '))
                QVERIFY2(threeDecimals.match(point).hasMatch(), qPrintable(point));
        }
        if (kind == u"line-of-force"_s)
            ++lines;
        else if (kind == u"equipotential"_s)
            potentials.append(attributes.value(u"data-potential"_s).toDouble());
        else if (kind == u"charge"_s)
            charges.append(attributes.value(u"data-charge"_s).toString());
    }
    // The reader also counts as at its end after an error, so without this check a broken file
    // would look like a short one.
    QVERIFY(!svg.hasError());
    QCOMPARE(lines, int(view.figure.linesOfForce.size()));
    QCOMPARE(potentials.size(), qsizetype(view.figure.equipotentials.size()));
    // The search needs the levels in ascending order and compares exactly, so the potential
    // written must read back as the very same number.
    for (const double potential : potentials)
        QVERIFY(std::binary_search(view.equipotentialLevels.begin(), view.equipotentialLevels.end(), potential));
    // The charges come in the order of the arrangement file, each with its sign and without
    // decimals.
    QCOMPARE(charges, (QStringList{u"2"_s, u"-1"_s, u"-3"_s}));
}

// A write that fails by design, without root or a full disk: a limit on the
// size of any file the program writes.
void TestVoltariaRender::failedWriteKeepsOldFile()
{
    QFile old(outPath());
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Known content, so that the end of the test can tell an untouched file from one that was cut
    // or partly overwritten.
    old.write("the old picture");
    old.close();

    const Result result = render({"--size", "400x300", "--config", "2", "--lines", "--out", outPath()},
                                 [](QProcess &process) {
        // Runs in the child between fork and exec, so it may do no more than simple system calls,
        // and the limit does not reach the test program itself.
        process.setChildProcessModifier([] {
            // By default, passing the limit kills the process. Ignored, which lasts through exec,
            // the signal turns into a failed write that the program can report.
            std::signal(SIGXFSZ, SIG_IGN);
            // Soft and hard limit in bytes, far less than a picture of 400x300 with lines takes.
            // Pipes are not files of this kind, so the error message still gets out.
            const rlimit limit{200, 200};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    });
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.startsWith("voltaria-render: cannot write \"" + outPath().toUtf8() + "\": File too large"),
             result.err.constData());
    // The same object is opened again for reading, to see what is on the disk now.
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the old picture"));
    // No temporary file is left beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{u"out.png"_s});
}

void TestVoltariaRender::interruptedRunLeavesNothing_data()
{
    QTest::addColumn<int>("signal");
    // False makes the test run the program as if the file system could not hold a file without a
    // name, so that a temporary file with a name is used and has to be cleaned up.
    QTest::addColumn<bool>("unnamedFiles");
    QTest::newRow("interrupt (Ctrl+C)") << int(SIGINT) << true;
    QTest::newRow("terminate (timeout, kill)") << int(SIGTERM) << true;
    QTest::newRow("hang-up (terminal closed)") << int(SIGHUP) << true;
    QTest::newRow("interrupt, file system without unnamed files") << int(SIGINT) << false;
    QTest::newRow("terminate, file system without unnamed files") << int(SIGTERM) << false;
}

// Stopped while it draws, with the file it writes open: neither the picture
// nor any temporary file is left in the folder.
void TestVoltariaRender::interruptedRunLeavesNothing()
{
    QFETCH(int, signal);
    QFETCH(bool, unnamedFiles);

    QProcess process;
    if (!unnamedFiles) {
#ifdef VOLTARIA_WITHOUT_UNNAMED_FILES
        // Setting an environment replaces the inherited one entirely, so it starts from a copy of
        // the system's.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The library named by the build is loaded ahead of the others in the started program, and
        // takes the place of the calls that would make unnamed files.
        environment.insert(u"LD_PRELOAD"_s, QStringLiteral(VOLTARIA_WITHOUT_UNNAMED_FILES));
        process.setProcessEnvironment(environment);
#else
        QSKIP("this build cannot hide unnamed files from the program");
#endif
    }
    // A large picture with all lines takes long enough to be caught in the middle. QProcess is
    // used directly, since render() returns only after the program has ended.
    process.start(QStringLiteral(VOLTARIA_RENDER_PATH),
                  {"--size", "4000x4000", "--config", "5", "--lines", "--equipotentials", "--out", outPath()});
    QVERIFY(process.waitForStarted());
    // The file it writes is open once a descriptor leads into the folder,
    // named or not ("/folder/#123 (deleted)").
    const std::string descriptors = "/proc/" + std::to_string(process.processId()) + "/fd";
    // The slash at the end keeps a folder whose name merely begins the same way from matching.
    const std::string folder = QFile::encodeName(m_dir->path()).toStdString() + '/';
    const auto writesInFolder = [&] {
        // The program may end or close a descriptor while the list is read. With an error code, a
        // failure to open the list or read a link gives an empty result instead of an exception.
        std::error_code error;
        for (const auto &descriptor : std::filesystem::directory_iterator(descriptors, error)) {
            if (std::filesystem::read_symlink(descriptor, error).string().starts_with(folder))
                return true;
        }
        return false;
    };
    // Also stops waiting when the program has ended, so an early failure does not cost the full
    // minute. The next check tells the two outcomes apart.
    QTRY_VERIFY_WITH_TIMEOUT(writesInFolder() || process.state() == QProcess::NotRunning, 60000);
    QCOMPARE(process.state(), QProcess::Running);
    QCOMPARE(::kill(pid_t(process.processId()), signal), 0);
    QVERIFY(process.waitForFinished(60000));

    // The program must die of the signal, as a shell expects after Ctrl+C, and not turn it into an
    // ordinary exit.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    // Hidden and special entries are listed too, so a temporary file of any kind would be seen.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
}

void TestVoltariaRender::outputErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Tells whether standard output goes to /dev/full; in the last row the picture goes there
    // instead.
    QTest::addColumn<bool>("fullOutput");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("readouts to a full device") << QStringList{"--move", "1,1"} << true
                                               << QByteArray("cannot write standard output: No space left on device");
    // "OUT" stands for the path of the output file, which is not known yet, because the data
    // function runs before init() makes the folder.
    QTest::newRow("readouts lost: no picture either") << QStringList{"--move", "1,1", "--out", "OUT"} << true
                                                      << QByteArray("cannot write standard output");
    QTest::newRow("help to a full device") << QStringList{"--help"} << true
                                           << QByteArray("cannot write standard output");
    QTest::newRow("version to a full device") << QStringList{"--version"} << true
                                              << QByteArray("cannot write standard output");
    QTest::newRow("picture to a full device") << QStringList{"--size", "20x20", "--out", "/dev/full"} << false
                                              << QByteArray("cannot write \"/dev/full\": No space left on device");
}

void TestVoltariaRender::outputErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, fullOutput);
    QFETCH(QByteArray, message);
    // Upper and lower case differ here, so "--out" is left alone. Strings are changed wherever
    // they contain OUT, so no other argument of a row may contain it.
    arguments.replaceInStrings(u"OUT"_s, outPath());

    const Result result = render(arguments, [fullOutput](QProcess &process) {
        if (fullOutput)
            process.setStandardOutputFile(u"/dev/full"_s);
    });
    // Failed output gives status 1, which keeps it apart from the 2 for bad arguments.
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.startsWith("voltaria-render: " + message), result.err.constData());
    QVERIFY(result.err.endsWith('\n') && result.err.count('\n') == 1);
    // In the row with --out, the lost readouts must prevent the picture as well.
    QVERIFY(!QFileInfo::exists(outPath()));
}

void TestVoltariaRender::informationRequests_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("outputStart");

    // The output file's folder is made afresh for each row: "--out" is completed there.
    QTest::newRow("help among drawing options")
        << QStringList{u"--help"_s, u"--move"_s, u"1,1"_s, u"--out"_s}
        << QByteArray("Usage: voltaria-render [OPTIONS]\n");
    QTest::newRow("version among drawing options")
        << QStringList{u"--move"_s, u"1,1"_s, u"--version"_s, u"--out"_s}
        << QByteArray("voltaria-render " VOLTARIA_VERSION "\n");
}

// Asked for its usage or version, the program draws, prints and writes nothing else.
void TestVoltariaRender::informationRequests()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, outputStart);

    // Adds the path behind the "--out" that ends each row, giving a complete command that would
    // draw a picture if the request did not come first.
    const Result result = render(arguments << outPath());
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.out.startsWith(outputStart), result.out.constData());
    // The move is valid and would print a line beginning this way, so its absence shows that the
    // events were not carried out.
    QVERIFY(!result.out.contains("move 1,1"));
    QCOMPARE(result.err, QByteArray());
    QVERIFY(!QFileInfo::exists(outPath()));
}

// The tests use QCoreApplication, and FieldView is drawn here without a display too.
QTEST_GUILESS_MAIN(TestVoltariaRender)
#include "tst_voltariarender.moc"
