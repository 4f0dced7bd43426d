// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/model/arrangementfile.h"

#include <QTest>

#include <string>

// Checks parsing and writing of arrangement files through parseArrangementFile and
// arrangementFileText. Three tables feed the tests: texts that must be read into a known value,
// texts that must be refused with a given piece of message, and values that must survive being
// written and read back; a last test pins the written text character for character. Small builders
// make the JSON text and the expected values separately, so the tables spell out both sides. The
// metatype declaration lets an ArrangementFile travel through a Qt Test table as a column.
Q_DECLARE_METATYPE(ArrangementFile)

namespace {

// A file of version 1 around the given "charges" value and extra keys.
QByteArray withCharges(const QByteArray &charges, const QByteArray &extra = {})
{
    // `extra` lands directly before "charges", so it has to end with its own comma, as in
    // `"lines": true, `. `charges` is pasted in as it is, which lets the refusal rows pass
    // something that is not a list or not even JSON.
    return R"({"voltaria": 1, )" + extra + R"("charges": )" + charges + '}';
}

QByteArray charge(int x, int y, int q)
{
    // Each arg() fills the lowest marker left; the values are plain integers, so they can't bring
    // in a marker of their own. No range is checked: charge(0, 0, 10) gives `{"x": 0, "y": 0, "q":
    // 10}`, which the refusal rows rely on.
    return QStringLiteral(R"({"x": %1, "y": %2, "q": %3})").arg(x).arg(y).arg(q).toUtf8();
}

// `count` charges on a row, 10 pixels apart.
QByteArray chargeList(int count)
{
    QByteArrayList charges;
    // Every charge gets its own x (0, 10, 20 and so on), so with 13 of them the number is the only
    // ground for refusal, not a shared point.
    for (int i = 0; i < count; ++i)
        charges << charge(10 * i, 0, 1);
    return '[' + charges.join(", ") + ']';
}

ArrangementFile file(std::vector<ArrangedCharge> charges, ArrangementToggles toggles = {})
{
    // The inner braces build the arrangement from its charges, the outer ones pair it with the
    // toggles. Toggles are given in the order lines, equipotentials, components; left out, they
    // are expected to equal those of a file that names none.
    return {{std::move(charges)}, toggles};
}

ParsedArrangementFile parse(const QByteArray &bytes)
{
    // The length is passed along, so a zero byte would not end the text early and an empty array
    // gives an empty view. The view borrows the caller's bytes, which outlive this call.
    return parseArrangementFile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

} // namespace

// Qt Test runs the private slots as tests, and calls a slot named with `_data` first to fill the
// table for the slot of the same name. Renaming one of such a pair means renaming the other.
class TestArrangementFile : public QObject
{
    Q_OBJECT

private slots:
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void roundTrip_data();
    void roundTrip();
    void writtenForm();
};

void TestArrangementFile::accepted_data()
{
    // Values must be streamed in the order of the columns and with exactly their types. A bare
    // string literal is stored as a QString, hence the explicit QByteArray around literals meant
    // for this column.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ArrangementFile>("expected");

    const ArrangementFile dipole = file({{-210, 0, 2}, {210, 0, -1}});
    QTest::newRow("two charges, no toggles: all up")
        << QByteArray(R"({"voltaria": 1, "charges": [{"x": -210, "y": 0, "q": 2}, {"x": 210, "y": 0, "q": -1}]})")
        << dipole;
    QTest::newRow("every toggle down")
        << withCharges('[' + charge(0, 0, 1) + ']', R"("lines": true, "equipotentials": true, "components": true, )")
        << file({{0, 0, 1}}, {true, true, true});
    QTest::newRow("one toggle down, the others given as up")
        << withCharges('[' + charge(0, 0, 1) + ']', R"("lines": false, "equipotentials": true, "components": false, )")
        << file({{0, 0, 1}}, {false, true, false});
    // Both ends of each range count as inside: -5000 and 5000 for x and y, -9 and 9 for q. The
    // refusal table holds the values one step further out, such as 5001 and 10.
    QTest::newRow("the corners and the largest charges")
        << withCharges('[' + charge(-5000, -5000, -9) + ',' + charge(5000, 5000, 9) + ','
                       + charge(5000, -5000, 1) + ']')
        << file({{-5000, -5000, -9}, {5000, 5000, 9}, {5000, -5000, 1}});
    // Must match what chargeList(12) writes: x = 10 * i, y = 0, q = 1. Twelve read here and
    // thirteen refused below fix the limit from both sides.
    std::vector<ArrangedCharge> twelve;
    for (int i = 0; i < 12; ++i)
        twelve.push_back({10 * i, 0, 1});
    QTest::newRow("twelve charges") << withCharges(chargeList(12)) << file(twelve);
    QTest::newRow("same x or same y is no shared point")
        << withCharges('[' + charge(7, 1, 1) + ',' + charge(7, 2, 1) + ',' + charge(8, 1, 1) + ']')
        << file({{7, 1, 1}, {7, 2, 1}, {8, 1, 1}});
    QTest::newRow("unknown keys, at the top and in a charge, are skipped")
        << QByteArray(R"({"colour": "red", "voltaria": 1, "notes": {"a": [1, 2.5, null]},
                          "charges": [{"q": -3, "label": "A", "y": 4, "x": -4, "z": 1.5}]})")
        << file({{-4, 4, -3}});
    // What counts is the value, not the spelling: 1e3 is expected as 1000 and -1.0e0 as -1. A
    // fraction such as 1.5 is refused in the other table.
    QTest::newRow("whole numbers written with a point or an exponent")
        << QByteArray(R"({"voltaria": 1.0, "charges": [{"x": 1e3, "y": -5000.0, "q": -1.0e0}, {"x": 2, "y": 0, "q": 2.0}]})")
        << file({{1000, -5000, -1}, {2, 0, 2}});
    QTest::newRow("minus zero is zero")
        << withCharges(R"([{"x": -0, "y": -0.0, "q": 1}])") << file({{0, 0, 1}});
    // The edges of UTF-8: U+0080, U+07FF, U+0800, U+D7FF, U+E000, U+FFFF,
    // U+10000 and U+10FFFF.
    QTest::newRow("a byte-order mark, Windows line ends and text beyond ASCII in skipped keys")
        << QByteArray("\xEF\xBB\xBF{\r\n\"voltaria\": 1,\r\n\"title\": \"Dipôle € \xC2\x80\xDF\xBF\xE0\xA0\x80"
                      "\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF\",\r\n"
                      "\"charges\": [{\"x\": 1, \"y\": 2, \"q\": 3}]\r\n}\r\n")
        << file({{1, 2, 3}});
}

void TestArrangementFile::accepted()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ArrangementFile, expected);
    const ParsedArrangementFile parsed = parse(bytes);
    // Compared before the contents are looked at, so that a failing row prints the parser's own
    // message.
    QCOMPARE(QString::fromStdString(englishText(parsed.error)), QString());
    // QVERIFY leaves the function when it fails, so the next line never dereferences empty
    // contents.
    QVERIFY(parsed.contents);
    QVERIFY(*parsed.contents == expected);
}

void TestArrangementFile::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Only a part of the message, looked for with contains(); rows can leave out wording they
    // don't care about.
    QTest::addColumn<QString>("errorMentions");

    // Not JSON, or not UTF-8.
    QTest::newRow("empty") << QByteArray() << "the file is empty";
    QTest::newRow("plain text") << QByteArray("charges: +2 at -210,0") << "not JSON: line 1, column 1";
    // Written out in full because withCharges would add the closing brace that has to be absent
    // here.
    QTest::newRow("cut short in the middle of the charges")
        << QByteArray(R"({"voltaria": 1, "charges": [{"x": -210, "y": 0, "q": 2}, {"x": 2)") << "cut short";
    QTest::newRow("cut short inside a string") << QByteArray(R"({"voltaria": 1, "char)") << "cut short";
    QTest::newRow("cut short after the last brace but one")
        << withCharges("[" + charge(0, 0, 1) + "]").chopped(1) << "cut short";
    QTest::newRow("text after the object") << withCharges("[" + charge(0, 0, 1) + "]") + "\n{}"
                                           << "not JSON: line 2, column 1";
    QTest::newRow("a comment") << "// mine\n" + withCharges("[" + charge(0, 0, 1) + "]") << "not JSON: line 1";
    QTest::newRow("single quotes") << QByteArray("{'voltaria': 1}") << "not JSON";
    QTest::newRow("NaN") << withCharges(R"([{"x": NaN, "y": 0, "q": 1}])") << "invalid literal";
    QTest::newRow("Infinity") << withCharges(R"([{"x": 0, "y": Infinity, "q": 1}])") << "invalid literal";
    QTest::newRow("minus Infinity") << withCharges(R"([{"x": -Infinity, "y": 0, "q": 1}])") << "not JSON";
    QTest::newRow("1e400, beyond any double") << withCharges(R"([{"x": 1e400, "y": 0, "q": 1}])") << "1e400";
    QTest::newRow("-1e400") << withCharges(R"([{"x": 0, "y": -1e400, "q": 1}])") << "-1e400";
    QTest::newRow("a byte that is never UTF-8, outside strings")
        << QByteArray("{\"voltaria\": 1,\n \xFF") << "not UTF-8: byte 0xFF at line 2, column 2";
    QTest::newRow("Latin-1 inside a string")
        << withCharges("[" + charge(0, 0, 1) + "]", "\"title\": \"Dip\xF4le\", ") << "not UTF-8: byte 0xF4";
    // C0 AF would decode to U+002F, which fits in one byte; UTF-8 forbids the longer form.
    QTest::newRow("an overlong slash") << withCharges("[]", "\"a\": \"\xC0\xAF\", ") << "byte 0xC0";
    // ED A0 80 would decode to U+D800, the first surrogate. The accepted table has its neighbour
    // U+D7FF, ED 9F BF.
    QTest::newRow("a surrogate half") << withCharges("[]", "\"a\": \"\xED\xA0\x80\", ") << "byte 0xED";
    // F4 90 80 80 would decode to U+110000, one past the last character, which the accepted table
    // includes.
    QTest::newRow("past U+10FFFF") << withCharges("[]", "\"a\": \"\xF4\x90\x80\x80\", ") << "byte 0xF4";
    QTest::newRow("a stray continuation byte") << withCharges("[]", "\"a\": \"\x80\", ") << "byte 0x80";
    // E2 announces three bytes and only two are there. The string and the object are unfinished
    // too, but the message has to be about the encoding.
    QTest::newRow("a character cut at the end of the file") << QByteArray("{\"a\": \"\xE2\x82") << "byte 0xE2";

    // Not an arrangement file of a version this program reads.
    QTest::newRow("a list at the top") << QByteArray("[1, 2]") << "not a JSON object";
    QTest::newRow("no version") << QByteArray(R"({"charges": [{"x": 0, "y": 0, "q": 1}]})") << "no \"voltaria\" version";
    QTest::newRow("version as text") << QByteArray(R"({"voltaria": "1", "charges": []})")
                                     << "version is \"1\", not a whole number";
    QTest::newRow("version 1.5") << QByteArray(R"({"voltaria": 1.5, "charges": []})") << "1.5, not a whole number";
    QTest::newRow("version null") << QByteArray(R"({"voltaria": null, "charges": []})") << "null, not a whole number";
    QTest::newRow("version 2") << QByteArray(R"({"voltaria": 2, "charges": [{"x": 0, "y": 0, "q": 1}]})")
                               << "version 2, newer than this program reads (1)";
    // 2^64 - 1, the largest unsigned 64-bit value. The message must show every digit, so the
    // number may not be narrowed before it is compared. There is no "charges" key either: the
    // version is judged first.
    QTest::newRow("version far in the future") << QByteArray(R"({"voltaria": 18446744073709551615})")
                                               << "version 18446744073709551615, newer";
    // The empty list would be refused as well; expecting the version message fixes the order of
    // the checks.
    QTest::newRow("version 0") << QByteArray(R"({"voltaria": 0, "charges": []})") << "versions start at 1";

    // The charges as a whole.
    QTest::newRow("no charges key") << QByteArray(R"({"voltaria": 1})") << "no \"charges\"";
    QTest::newRow("charges not a list") << withCharges(charge(0, 0, 1)) << "\"charges\" is {";
    QTest::newRow("0 charges") << withCharges("[]") << "\"charges\" is empty";
    QTest::newRow("13 charges") << withCharges(chargeList(13)) << "\"charges\" holds 13";
    QTest::newRow("charges 1 and 3 at the same point")
        << withCharges('[' + charge(5, -7, 1) + ',' + charge(6, -7, 1) + ',' + charge(5, -7, -2) + ']')
        << "charges 1 and 3 are at the same point (5, -7)";
    // Charges 2 and 3 also coincide, and that pair is complete sooner when reading down the list.
    // The pair whose first charge comes earliest has to win, so 1 and 4 are named.
    QTest::newRow("the first pair that shares a point is named")
        << withCharges('[' + charge(1, 1, 1) + ',' + charge(2, 2, 1) + ',' + charge(2, 2, 1) + ','
                       + charge(1, 1, 1) + ']')
        << "charges 1 and 4 are at the same point (1, 1)";
    QTest::newRow("charges 2 and 3, side by side, with other charges")
        << withCharges('[' + charge(0, 0, 1) + ',' + charge(-5000, 5000, 1) + ',' + charge(-5000, 5000, 9) + ']')
        << "charges 2 and 3 are at the same point (-5000, 5000)";

    // One charge.
    QTest::newRow("a charge that is a number") << withCharges("[" + charge(0, 0, 1) + ", 7]")
                                               << "charge 2 is 7, not an object";
    QTest::newRow("charge 3 without q")
        << withCharges('[' + charge(0, 0, 1) + ',' + charge(1, 0, 1) + R"(, {"x": 2, "y": 0}])")
        << "charge 3 has no \"q\"";
    QTest::newRow("a charge without x") << withCharges(R"([{"y": 0, "q": 1}])") << "charge 1 has no \"x\"";
    // Zero lies within -9 to 9, so the range check alone would let it through; it needs a refusal
    // of its own.
    QTest::newRow("charge 3's q is 0")
        << withCharges('[' + charge(0, 0, 1) + ',' + charge(1, 0, 1) + ',' + charge(2, 0, 0) + ']')
        << "charge 3's q is 0";
    QTest::newRow("q 10") << withCharges('[' + charge(0, 0, 10) + ']') << "charge 1's q is 10, outside -9 to 9";
    QTest::newRow("q 0 written as a float") << withCharges(R"([{"x": 0, "y": 0, "q": -0.0e1}])")
                                            << "charge 1's q is 0";
    // Breaks two rules at once: the check for a whole number has to come before the range check.
    QTest::newRow("q 9.5, past the limit and not whole") << withCharges(R"([{"x": 0, "y": 0, "q": 9.5}])")
                                                         << "charge 1's q is 9.5, not a whole number";
    QTest::newRow("q -10") << withCharges('[' + charge(0, 0, -10) + ']') << "charge 1's q is -10, outside -9 to 9";
    QTest::newRow("q 2.5") << withCharges(R"([{"x": 0, "y": 0, "q": 2.5}])") << "charge 1's q is 2.5, not a whole number";
    QTest::newRow("q as text") << withCharges(R"([{"x": 0, "y": 0, "q": "2"}])") << "charge 1's q is \"2\", not a whole number";
    QTest::newRow("q true") << withCharges(R"([{"x": 0, "y": 0, "q": true}])") << "charge 1's q is true, not a whole number";
    QTest::newRow("q null") << withCharges(R"([{"x": 0, "y": 0, "q": null}])") << "charge 1's q is null";
    QTest::newRow("q a list") << withCharges(R"([{"x": 0, "y": 0, "q": [1]}])") << "charge 1's q is [1]";
    QTest::newRow("x 5001") << withCharges('[' + charge(0, 0, 1) + ',' + charge(5001, 0, 1) + ']')
                            << "charge 2's x is 5001, outside -5000 to 5000";
    QTest::newRow("y -5001") << withCharges('[' + charge(0, -5001, 1) + ']') << "charge 1's y is -5001, outside";
    QTest::newRow("x 1.5") << withCharges(R"([{"x": 1.5, "y": 0, "q": 1}])") << "charge 1's x is 1.5, not a whole number";
    QTest::newRow("y as text") << withCharges(R"([{"x": 0, "y": "0", "q": 1}])") << "charge 1's y is \"0\"";
    // 2^64 no longer fits an unsigned 64-bit integer, so it arrives as a double and is shown in
    // that form rather than with the digits of the file.
    QTest::newRow("x past 64 bits, read as a double")
        << withCharges(R"([{"x": 18446744073709551616, "y": 0, "q": 1}])") << "charge 1's x is 1.8446744073709552e+19, outside";
    // 2^63 fits an unsigned 64-bit integer but not a signed one; read as signed it would turn
    // negative, and the message would show the wrong number.
    QTest::newRow("x past a signed 64-bit int")
        << withCharges(R"([{"x": 9223372036854775808, "y": 0, "q": 1}])") << "charge 1's x is 9223372036854775808, outside";
    // Converting a double this large to an integer type is undefined in C++, so the range has to
    // be checked on the double itself.
    QTest::newRow("x far below")
        << withCharges(R"([{"x": -1e300, "y": 0, "q": 1}])") << "charge 1's x is -1e+300, outside";
    QTest::newRow("x 2^32 + 1, which an int would wrap to 1")
        << withCharges(R"([{"x": 4294967297, "y": 0, "q": 1}])") << "charge 1's x is 4294967297, outside";

    // The toggles.
    QTest::newRow("lines as text") << withCharges('[' + charge(0, 0, 1) + ']', R"("lines": "yes", )")
                                   << "\"lines\" is \"yes\", not true or false";
    // A number does not stand in for a truth value, not even 1 for true.
    QTest::newRow("equipotentials as 1") << withCharges('[' + charge(0, 0, 1) + ']', R"("equipotentials": 1, )")
                                         << "\"equipotentials\" is 1, not true or false";
    QTest::newRow("components null") << withCharges('[' + charge(0, 0, 1) + ']', R"("components": null, )")
                                     << "\"components\" is null";

    // What the message shows of a value stays on one short line.
    QTest::newRow("a long value with a line break")
        << withCharges("[{\"x\": 0, \"y\": 0, \"q\": \"" + QByteArray(500, 'a') + "\\nb\"}]") << "charge 1's q is \"aaa";
}

void TestArrangementFile::refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, errorMentions);
    const ParsedArrangementFile parsed = parse(bytes);
    const QString error = QString::fromStdString(englishText(parsed.error));
    // The whole message is printed on failure, since the fragment alone would not show what the
    // parser said instead.
    QVERIFY2(error.contains(errorMentions), qPrintable(error));
    // A refusal hands over nothing, not even the charges read before the fault.
    QVERIFY(!parsed.contents);
    // Holds for every row, but the one with 500 letters is what tests it: the value has to be
    // shortened for the message to stay under 200 characters.
    QVERIFY2(!error.contains(u'\n') && error.size() < 200, qPrintable(error));
}

void TestArrangementFile::roundTrip_data()
{
    QTest::addColumn<ArrangementFile>("original");

    QTest::newRow("one charge, toggles up") << file({{0, 0, 1}});
    QTest::newRow("negative coordinates, lines down") << file({{-210, -35, 2}, {-1, -4999, -1}}, {true, false, false});
    QTest::newRow("the limits, equipotentials and components down")
        << file({{-5000, 5000, -9}, {5000, -5000, 9}, {-5000, -5000, 1}, {5000, 5000, -1}}, {false, true, true});
    std::vector<ArrangedCharge> twelve;
    // Keeps every charge legal and every point distinct: x runs from -5000 to 4163 and y from 4000
    // down to -3700. q changes sign each time and its size is i % 9 + 1, so it is never 0: i = 0
    // gives 1, i = 1 gives -2, i = 8 gives 9 and i = 9 gives -1.
    for (int i = 0; i < 12; ++i)
        twelve.push_back({-5000 + 833 * i, 4000 - 700 * i, i % 2 ? -(i % 9 + 1) : i % 9 + 1});
    QTest::newRow("twelve charges, every toggle down") << file(twelve, {true, true, true});
}

void TestArrangementFile::roundTrip()
{
    QFETCH(ArrangementFile, original);
    const std::string text = arrangementFileText(original);
    const ParsedArrangementFile parsed = parseArrangementFile(text);
    QCOMPARE(QString::fromStdString(englishText(parsed.error)), QString());
    QVERIFY(parsed.contents);
    QVERIFY(*parsed.contents == original);
    // What was read back is written the same, so a saved file stays as it was.
    QCOMPARE(arrangementFileText(*parsed.contents), text);
    // Pins the version as the first key, along with the two-space indent, for every row of the
    // table.
    QVERIFY(QByteArray::fromStdString(text).startsWith("{\n  \"voltaria\": 1,\n"));
    // The text has nothing but keys and plain values, so the quoted key "q" occurs once for each
    // charge. The cast gives both sides the same type, which QCOMPARE requires.
    QCOMPARE(QByteArray::fromStdString(text).count("\"q\""), qsizetype(original.arrangement.charges.size()));
}

// The form a teacher sees in an editor: the version first, one charge a line.
void TestArrangementFile::writtenForm()
{
    // Toggles that are up are written out as false rather than left out, the last charge has no
    // comma after it, and the text ends with a line break. A change to any of these in the writer
    // has to be made here too.
    const std::string expected = "{\n"
                                 "  \"voltaria\": 1,\n"
                                 "  \"lines\": true,\n"
                                 "  \"equipotentials\": false,\n"
                                 "  \"components\": false,\n"
                                 "  \"charges\": [\n"
                                 "    {\"x\": -210, \"y\": 0, \"q\": 2},\n"
                                 "    {\"x\": 210, \"y\": 0, \"q\": -1}\n"
                                 "  ]\n"
                                 "}\n";
    // Compared as QString so that a failure prints both texts. The parentheses of file(...) keep
    // the commas inside the braces from splitting the macro's arguments.
    QCOMPARE(QString::fromStdString(arrangementFileText(file({{-210, 0, 2}, {210, 0, -1}}, {true, false, false}))),
             QString::fromStdString(expected));
}

// Provides a main() without an application object, which these tests don't need. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(TestArrangementFile)
#include "tst_arrangementfile.moc"
