// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/model/configuration.h"
#include "tools/renderoptions.h"

#include <QTest>

#include <string>
#include <vector>

using Arguments = std::vector<std::string>;
using Events = std::vector<PointerEvent>;

// QtTest keeps column values as QVariants, so both vector types have to be known to the meta-type
// system before addColumn and QFETCH use them.
Q_DECLARE_METATYPE(Arguments)
Q_DECLARE_METATYPE(Events)

class TestRenderOptions : public QObject
{
    Q_OBJECT

private slots:
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void threads_data();
    void threads();
    void equipotentialsSwitch();
    void arrangementOption_data();
    void arrangementOption();
    void takeArrangementToggles_data();
    void takeArrangementToggles();
};

// Each row gives the full set of options expected, including those the arguments don't mention, so
// an option that disturbs another one's default is noticed.
void TestRenderOptions::accepted_data()
{
    QTest::addColumn<Arguments>("arguments");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("configuration");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<bool>("components");
    QTest::addColumn<Events>("events");
    QTest::addColumn<QString>("outPath");
    QTest::addColumn<bool>("json");
    QTest::addColumn<bool>("help");

    QTest::newRow("no arguments: the window's defaults")
        << Arguments{} << 1024 << 768 << 0 << false << false << Events{} << "" << false << false;
    // In "--move", "-3,4" the value begins with a dash and is still taken as the value, not as
    // another option.
    QTest::newRow("every option")
        << Arguments{"--size", "800x500", "--config", "2", "--lines", "--components", "--click",
                     "1,2", "--move", "-3,4", "--out", "a.png", "--json"}
        << 800 << 500 << 2 << true << true
        << Events{{PointerEvent::Click, 1, 2}, {PointerEvent::Move, -3, 4}} << "a.png" << true
        << false;
    // The inline form must give the same results as a separate value.
    QTest::newRow("values after an equals sign")
        << Arguments{"--size=2x3", "--config=5", "--move=7,8", "--out=b.png"} << 2 << 3 << 5
        << false << false << Events{{PointerEvent::Move, 7, 8}} << "b.png" << false << false;
    // Clicks and moves share one list in the order given. Two lists, one for each kind, would lose
    // how they alternate.
    QTest::newRow("events keep their order")
        << Arguments{"--move", "1,1", "--click", "2,2", "--move", "3,3", "--click", "4,4"} << 1024
        << 768 << 0 << false << false
        << Events{{PointerEvent::Move, 1, 1},
                  {PointerEvent::Click, 2, 2},
                  {PointerEvent::Move, 3, 3},
                  {PointerEvent::Click, 4, 4}}
        << "" << false << false;
    // Both ends of int are accepted; the refused rows try the numbers one step beyond them.
    QTest::newRow("the whole int range for coordinates")
        << Arguments{"--click", "-2147483648,2147483647"} << 1024 << 768 << 0 << false << false
        << Events{{PointerEvent::Click, -2147483648, 2147483647}} << "" << false << false;
    QTest::newRow("smallest and largest sizes")
        << Arguments{"--size", "1x10000"} << 1 << 10000 << 0 << false << false << Events{} << ""
        << false << false;
    // A later size or configuration replaces the earlier one, unlike clicks and moves, which add
    // up.
    QTest::newRow("a repeated option: the last counts")
        << Arguments{"--size", "10x10", "--config", "3", "--size", "20x30", "--config", "4"} << 20
        << 30 << 4 << false << false << Events{} << "" << false << false;
    // Numbers are decimal whatever zeros they start with. Read as octal, 08 would not be a number
    // at all.
    QTest::newRow("leading zeros")
        << Arguments{"--config", "05", "--move", "007,-08"} << 1024 << 768 << 5 << false << false
        << Events{{PointerEvent::Move, 7, -8}} << "" << false << false;
    // Help doesn't end the parsing: the configuration given beside it is still stored.
    QTest::newRow("help among other options")
        << Arguments{"--config", "1", "--help"} << 1024 << 768 << 1 << false << false << Events{}
        << "" << false << true;
}

void TestRenderOptions::accepted()
{
    QFETCH(Arguments, arguments);
    const ParsedRenderOptions parsed = parseRenderOptions(arguments);
    // An empty error means that the arguments were accepted. It is checked before the options, and
    // comparing it as a string shows the parser's message when a row fails.
    QCOMPARE(QString::fromStdString(parsed.error), QString());
    const RenderOptions &options = parsed.options;
    QTEST(options.width, "width");
    QTEST(options.height, "height");
    QTEST(options.configuration, "configuration");
    QTEST(options.linesDown, "lines");
    QTEST(options.componentsDown, "components");
    QTEST(options.events, "events");
    QTEST(QString::fromStdString(options.outPath), "outPath");
    QTEST(options.json, "json");
    QTEST(options.help, "help");
}

// Each row names a piece of text the message must contain, usually the offending argument, so the
// user can see what to correct. The rest of the wording is free to change.
void TestRenderOptions::refused_data()
{
    QTest::addColumn<Arguments>("arguments");
    QTest::addColumn<QString>("errorMentions");

    QTest::newRow("unknown option") << Arguments{"--colour"} << "--colour";
    QTest::newRow("options are case-sensitive") << Arguments{"--LINES"} << "--LINES";
    QTest::newRow("single dash") << Arguments{"-h"} << "-h";
    QTest::newRow("bare double dash") << Arguments{"--"} << "--";
    QTest::newRow("stray word") << Arguments{"dipole"} << "dipole";
    // An empty argument leaves nothing to quote, so a word of the message itself is looked for.
    QTest::newRow("empty argument") << Arguments{""} << "unexpected";
    // The option stands last because otherwise the argument after it would be taken as its value.
    QTest::newRow("missing value at the end") << Arguments{"--lines", "--out"} << "--out";
    QTest::newRow("empty inline value") << Arguments{"--size="} << "--size";
    QTest::newRow("empty file name") << Arguments{"--out", ""} << "--out";
    QTest::newRow("value given to a switch") << Arguments{"--json=yes"} << "--json";
    QTest::newRow("value given to the equipotentials switch") << Arguments{"--equipotentials=1"}
                                                               << "--equipotentials";
    QTest::newRow("equipotentials misspelt") << Arguments{"--equipotential"} << "--equipotential";
    QTest::newRow("size zero wide") << Arguments{"--size", "0x10"} << "width 0";
    // One more than the 10000 that the accepted rows allow.
    QTest::newRow("size too high") << Arguments{"--size", "5x10001"} << "height 10001";
    // "-0" is read as the number 0, so the message is about the range of the width and not about
    // the form of the size.
    QTest::newRow("negative size") << Arguments{"--size", "-0x5"} << "width 0";
    QTest::newRow("size without x") << Arguments{"--size", "800"} << "800";
    QTest::newRow("size with capital X") << Arguments{"--size", "8X5"} << "8X5";
    QTest::newRow("size with three parts") << Arguments{"--size", "1x2x3"} << "1x2x3";
    QTest::newRow("size with trailing text") << Arguments{"--size", "12x5px"} << "12x5px";
    QTest::newRow("size with blanks") << Arguments{"--size", "12 x 5"} << "12 x 5";
    // The quotation marks are part of the expected text, so a 6 elsewhere in the message wouldn't
    // satisfy the row. The accepted rows go up to 5.
    QTest::newRow("configuration too high") << Arguments{"--config", "6"} << "\"6\"";
    QTest::newRow("configuration negative") << Arguments{"--config", "-1"} << "\"-1\"";
    QTest::newRow("configuration with a plus sign") << Arguments{"--config", "+3"} << "+3";
    QTest::newRow("configuration as a word") << Arguments{"--config", "dipole"} << "dipole";
    QTest::newRow("point missing y") << Arguments{"--click", "1,"} << "1,";
    QTest::newRow("point missing x") << Arguments{"--move", ",1"} << ",1";
    QTest::newRow("point without comma") << Arguments{"--move", "12"} << "12";
    QTest::newRow("point with letters") << Arguments{"--move", "a,b"} << "a,b";
    QTest::newRow("point with three parts") << Arguments{"--click", "1,2,3"} << "1,2,3";
    QTest::newRow("point with a plus sign") << Arguments{"--move", "+1,2"} << "+1,2";
    QTest::newRow("point with a blank") << Arguments{"--move", "1, 2"} << "1, 2";
    QTest::newRow("point with a decimal") << Arguments{"--move", "1.5,2"} << "1.5,2";
    // One past the largest int. It must be refused, not wrapped round to a negative coordinate.
    QTest::newRow("coordinate past int") << Arguments{"--click", "2147483648,0"} << "2147483648";
    QTest::newRow("coordinate below int") << Arguments{"--move", "0,-2147483649"} << "-2147483649";
    // Good options before the mistake don't hide it.
    QTest::newRow("error after good options")
        << Arguments{"--move", "1,2", "--json", "--config", "9"} << "\"9\"";
    // Help comes first here, so the parser must read on past it to find the unknown option.
    QTest::newRow("error wins over help") << Arguments{"--help", "--bogus"} << "--bogus";
    QTest::newRow("negative thread count") << Arguments{"--threads", "-1"} << "\"-1\"";
    QTest::newRow("thread count as a word") << Arguments{"--threads", "all"} << "all";
    QTest::newRow("thread count missing") << Arguments{"--lines", "--threads"} << "--threads";
    QTest::newRow("arrangement and configuration")
        << Arguments{"--arrangement", "a.voltaria", "--config", "2"} << "--arrangement and --config";
    // The conflict is found in either order and in either way of writing a value. Since 0 is also
    // the default, the parser has to note that --config was given; comparing its value with the
    // default would miss this row.
    QTest::newRow("configuration, then arrangement")
        << Arguments{"--config=0", "--lines", "--arrangement=a.voltaria"} << "--arrangement and --config";
    // An empty name and a missing one are different mistakes with different messages.
    QTest::newRow("empty arrangement name") << Arguments{"--arrangement="} << "--arrangement expects a file name";
    QTest::newRow("arrangement name missing") << Arguments{"--arrangement"} << "--arrangement needs a value";
}

void TestRenderOptions::refused()
{
    QFETCH(Arguments, arguments);
    QFETCH(QString, errorMentions);
    const QString error = QString::fromStdString(parseRenderOptions(arguments).error);
    QVERIFY2(error.contains(errorMentions), qPrintable(error));
    // The message must fit on one line, even when it quotes an argument.
    QVERIFY(!error.contains(u'\n'));
}

// In the results 0 stands for one thread per processor, whether it was asked for or the option was
// left out.
void TestRenderOptions::threads_data()
{
    QTest::addColumn<Arguments>("arguments");
    QTest::addColumn<int>("threads");
    QTest::newRow("not given: one per processor") << Arguments{"--lines"} << 0;
    QTest::newRow("one") << Arguments{"--threads", "1"} << 1;
    QTest::newRow("after an equals sign") << Arguments{"--threads=3"} << 3;
    QTest::newRow("zero asks for one per processor") << Arguments{"--threads", "0"} << 0;
    // The field view caps the count; the option keeps what was asked.
    QTest::newRow("more than the field view uses") << Arguments{"--threads", "40"} << 40;
    // A count too large for an int becomes 16 and is not refused, unlike a coordinate of the same
    // size. The 40 above fits an int and is kept as it is.
    QTest::newRow("past what an int holds: the most there are") << Arguments{"--threads", "2147483648"} << 16;
    // Too large for 64 bits as well, so a parser that reads into a wider integer and then compares
    // would still have to notice the overflow.
    QTest::newRow("far past it") << Arguments{"--threads", "99999999999999999999999"} << 16;
}

void TestRenderOptions::threads()
{
    QFETCH(Arguments, arguments);
    const ParsedRenderOptions parsed = parseRenderOptions(arguments);
    QCOMPARE(QString::fromStdString(parsed.error), QString());
    QTEST(parsed.options.threads, "threads");
}

void TestRenderOptions::equipotentialsSwitch()
{
    // With no arguments the switch is up, which shows that it is the option below that puts it
    // down.
    QVERIFY(!parseRenderOptions({}).options.equipotentialsDown);
    const ParsedRenderOptions parsed = parseRenderOptions({"--config", "4", "--equipotentials", "--lines"});
    QCOMPARE(QString::fromStdString(parsed.error), QString());
    QVERIFY(parsed.options.equipotentialsDown);
    QVERIFY(parsed.options.linesDown);
    QCOMPARE(parsed.options.configuration, 4);
    // The usage text has to name the switch, so that it can be found from the help.
    QVERIFY(QString::fromStdString(renderUsage()).contains(QStringLiteral("--equipotentials")));
}

void TestRenderOptions::arrangementOption_data()
{
    QTest::addColumn<Arguments>("arguments");
    QTest::addColumn<QString>("path");

    QTest::newRow("not given") << Arguments{"--lines"} << QString();
    // The parser stores the name without looking for the file, so these tests need no files on
    // disk.
    QTest::newRow("a name that exists nowhere: the parser opens nothing")
        << Arguments{"--arrangement", "/no/such/folder/mine.voltaria"} << "/no/such/folder/mine.voltaria";
    // Blanks at either end belong to the name and must not be trimmed.
    QTest::newRow("blanks and text beyond ASCII kept whole")
        << Arguments{"--arrangement", " my charges é.voltaria "} << " my charges é.voltaria ";
    // Only the first equals sign separates the option from its value.
    QTest::newRow("an equals sign inside the name")
        << Arguments{"--arrangement=a=b.voltaria"} << "a=b.voltaria";
    // Whatever follows the option is its value, even where it looks like an option itself.
    QTest::newRow("a name that starts with a dash, as the separate value")
        << Arguments{"--arrangement", "-x.voltaria"} << "-x.voltaria";
    QTest::newRow("given twice: the last counts")
        << Arguments{"--arrangement", "a.voltaria", "--arrangement", "b.voltaria"} << "b.voltaria";
}

void TestRenderOptions::arrangementOption()
{
    QFETCH(Arguments, arguments);
    const ParsedRenderOptions parsed = parseRenderOptions(arguments);
    QCOMPARE(QString::fromStdString(parsed.error), QString());
    QTEST(QString::fromStdString(parsed.options.arrangementPath), "path");
    // Read only when the renderer starts.
    QVERIFY(!parsed.options.arrangement);
    // Naming a file doesn't change the configuration yet; that happens in takeArrangement.
    QCOMPARE(parsed.options.configuration, 0);
}

void TestRenderOptions::takeArrangementToggles_data()
{
    QTest::addColumn<Arguments>("arguments");
    QTest::addColumn<bool>("fileLines");
    QTest::addColumn<bool>("fileEquipotentials");
    QTest::addColumn<bool>("fileComponents");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<bool>("equipotentials");
    QTest::addColumn<bool>("components");

    // Arguments that name a file and put no switch down, for the rows where only the file's
    // switches matter.
    const Arguments file{"--arrangement", "a.voltaria"};
    QTest::newRow("all up everywhere") << file << false << false << false << false << false << false;
    QTest::newRow("the file puts each down")
        << file << true << true << true << true << true << true;
    QTest::newRow("the command line puts each down")
        << Arguments{"--arrangement", "a.voltaria", "--lines", "--equipotentials", "--components"} << false
        << false << false << true << true << true;
    // Lines are down in both places, equipotentials only in the file and components only on the
    // command line.
    QTest::newRow("one from each, one from both")
        << Arguments{"--lines", "--components", "--arrangement", "a.voltaria"} << true << true << false << true
        << true << true;
}

// Follows the order in which the two functions are used: the arguments are parsed first, then
// takeArrangement adds what the file holds to the same options. A switch ends up down when either
// side puts it down, so the file can't lift one that the command line asked for.
void TestRenderOptions::takeArrangementToggles()
{
    QFETCH(Arguments, arguments);
    QFETCH(bool, fileLines);
    QFETCH(bool, fileEquipotentials);
    QFETCH(bool, fileComponents);
    ParsedRenderOptions parsed = parseRenderOptions(arguments);
    QCOMPARE(QString::fromStdString(parsed.error), QString());

    const Arrangement charges{{{-210, 0, 2}, {210, 0, -1}}};
    takeArrangement(parsed.options, {charges, {fileLines, fileEquipotentials, fileComponents}});
    const RenderOptions &options = parsed.options;
    QVERIFY(options.arrangement == charges);
    // Parsing left the configuration at 0, so this value comes from takeArrangement.
    QCOMPARE(options.configuration, int(OwnArrangement));
    QTEST(options.linesDown, "lines");
    QTEST(options.equipotentialsDown, "equipotentials");
    QTEST(options.componentsDown, "components");
}

// The parser works on plain strings and needs no application object.
QTEST_APPLESS_MAIN(TestRenderOptions)
#include "tst_renderoptions.moc"
