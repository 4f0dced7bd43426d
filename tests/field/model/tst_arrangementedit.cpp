// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/model/arrangementedit.h"
#include "field/model/arrangementfile.h"

#include <QTest>

#include <optional>
#include <string>

// Checks the operations that edit an arrangement of charges, the rule for a valid one, and its
// text form, both written and read. Qt Test runs each test slot once per row of the `_data` slot
// named after it, and the rows carry their own input and expected result, so no slot depends on
// another having run. For moving, adding and removing, the test edits a copy, then compares the
// returned value, the whole arrangement as text, and its validity. The last test has no table: it
// chains hit test, step and move, and ends by writing and reading back a file.
Q_DECLARE_METATYPE(Arrangement)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

using Charges = std::vector<ArrangedCharge>;

// Wraps the list without checking it, which lets the tables below build arrangements that break
// the rules, such as a charge of 0 or two charges at one point.
Arrangement arrangementOf(Charges charges)
{
    return {std::move(charges)};
}

// `count` unit charges on a row, 10 pixels apart from the centre rightwards.
Arrangement row(int count)
{
    Arrangement arrangement;
    // `row(3)` has charges at x 0, 10 and 20, and `row(13)` ends at x 120. Points, charges and
    // coordinates stay within the limits, so the count alone decides whether a row is valid.
    for (int i = 0; i < count; ++i)
        arrangement.charges.push_back({10 * i, 0, 1});
    return arrangement;
}

// The expected indexes below rest on this order: 0 is the positive charge on the left, 1 the
// negative one on the right.
const Arrangement dipole = arrangementOf({{-210, 0, 1}, {210, 0, -1}});

// Comparing arrangements as text makes a failed `QCOMPARE` print the charges of both sides, and
// makes their order count as well. The text itself is held to literal strings in `textRoundTrip`.
QString text(const Arrangement &arrangement)
{
    return QString::fromStdString(arrangementText(arrangement));
}

} // namespace

class TestArrangementEdit : public QObject
{
    Q_OBJECT

private slots:
    void move_data();
    void move();
    void step_data();
    void step();
    void add_data();
    void add();
    void freePoint_data();
    void freePoint();
    void remove_data();
    void remove();
    void hit_data();
    void hit();
    void next_data();
    void next();
    void validity_data();
    void validity();
    void textAccepted_data();
    void textAccepted();
    void textRefused_data();
    void textRefused();
    void textRoundTrip_data();
    void textRoundTrip();
    void presets_data();
    void presets();
    void teacherBuildsTheUnequalDipole();
};

void TestArrangementEdit::move_data()
{
    QTest::addColumn<Arrangement>("before");
    QTest::addColumn<int>("index");
    // The coordinates are 64 bits wide so that rows can go past what an int holds. Qt Test insists
    // that a value has exactly its column's type, hence the LL suffixes: a plain 100 would be an
    // int and stop the run.
    QTest::addColumn<qlonglong>("x");
    QTest::addColumn<qlonglong>("y");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<Arrangement>("after");

    QTest::newRow("the right charge closer") << dipole << 1 << 100LL << 0LL << true
                                             << arrangementOf({{-210, 0, 1}, {100, 0, -1}});
    // Screen coordinates: y grows downwards, so moving up gives a negative y.
    QTest::newRow("up and left, negative coordinates") << dipole << 0 << -300LL << -40LL << true
                                                       << arrangementOf({{-300, -40, 1}, {210, 0, -1}});
    // The moved charge must not count as occupying its own place. The move succeeds although
    // nothing differs afterwards, and dragging in `teacherBuildsTheUnequalDipole` starts with just
    // such a move.
    QTest::newRow("to where it is already") << dipole << 0 << -210LL << 0LL << true << dipole;
    QTest::newRow("past the right limit: clamped") << dipole << 1 << 7000LL << 12LL << true
                                                   << arrangementOf({{-210, 0, 1}, {5000, 12, -1}});
    QTest::newRow("past both lower limits: clamped") << dipole << 0 << -5001LL << -1000000000000LL << true
                                                     << arrangementOf({{-5000, -5000, 1}, {210, 0, -1}});
    // 4294967297 is 2^32 + 1. Narrowed to 32 bits before clamping it would become 1; clamped first
    // it gives the limit, 5000.
    QTest::newRow("past what an int holds: clamped") << dipole << 0 << 4294967297LL << 0LL << true
                                                     << arrangementOf({{5000, 0, 1}, {210, 0, -1}});
    QTest::newRow("onto the other charge: refused") << dipole << 0 << 210LL << 0LL << false << dipole;
    // The place has to be compared after clamping: 9000 is free as asked for, but it becomes 5000,
    // where charge 1 stands.
    QTest::newRow("clamped onto the other charge: refused")
        << arrangementOf({{0, 0, 1}, {5000, 0, -1}}) << 0 << 9000LL << 0LL << false
        << arrangementOf({{0, 0, 1}, {5000, 0, -1}});
    // Only the very same point is refused when moving. There is no smallest distance here, unlike
    // in `freePointNear`, which keeps a spacing.
    QTest::newRow("one pixel beside the other charge") << dipole << 0 << 209LL << 0LL << true
                                                       << arrangementOf({{209, 0, 1}, {210, 0, -1}});
    // An index outside the list, on either side, is answered with false instead of being a
    // precondition, so a caller may pass -1 for no selection.
    QTest::newRow("no charge 2") << dipole << 2 << 0LL << 0LL << false << dipole;
    QTest::newRow("no charge -1") << dipole << -1 << 0LL << 0LL << false << dipole;
}

void TestArrangementEdit::move()
{
    QFETCH(Arrangement, before);
    QFETCH(int, index);
    QFETCH(qlonglong, x);
    QFETCH(qlonglong, y);
    QFETCH(bool, changed);
    QFETCH(Arrangement, after);
    Arrangement arrangement = before;
    // The operation edits its argument in place. For a refused move, `after` equals `before`, so
    // the next comparison also proves that a refusal leaves the charges alone.
    QCOMPARE(moveCharge(arrangement, index, x, y), changed);
    QCOMPARE(text(arrangement), text(after));
    QVERIFY(isValidArrangement(arrangement));
}

// Stepping goes through -9 to 9 without 0, since a charge of 0 is not valid: -1 and +1 are
// neighbours. At both ends the value stays put and does not wrap round.
void TestArrangementEdit::step_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("expected");

    QTest::newRow("+1 up") << 1 << true << 2;
    QTest::newRow("+2 down") << 2 << false << 1;
    QTest::newRow("+1 down skips 0") << 1 << false << -1;
    QTest::newRow("-1 up skips 0") << -1 << true << 1;
    QTest::newRow("-1 down") << -1 << false << -2;
    QTest::newRow("-2 up") << -2 << true << -1;
    QTest::newRow("+8 up") << 8 << true << 9;
    QTest::newRow("+9 up stays") << 9 << true << 9;
    QTest::newRow("-9 down stays") << -9 << false << -9;
    QTest::newRow("-9 up") << -9 << true << -8;
    QTest::newRow("+9 down") << 9 << false << 8;
}

void TestArrangementEdit::step()
{
    QFETCH(int, q);
    QFETCH(bool, up);
    QFETCH(int, expected);
    QCOMPARE(steppedCharge(q, up), expected);

    // The stepped charge is the second one, so that the first, a +1, shows whether a step touches
    // a charge it was not asked to.
    Arrangement arrangement = arrangementOf({{0, 0, 1}, {30, 0, q}});
    // The result tells whether the value changed, not whether the charge exists: +9 stepped up
    // stays 9 and gives false, while +1 stepped down becomes -1 and gives true.
    QCOMPARE(stepCharge(arrangement, 1, up), expected != q);
    QCOMPARE(arrangement.charges[1].q, expected);
    QCOMPARE(arrangement.charges[0].q, 1);
    QVERIFY(isValidArrangement(arrangement));
    // No such charge: nothing changes.
    QVERIFY(!stepCharge(arrangement, 2, up));
    QVERIFY(!stepCharge(arrangement, -1, up));
}

void TestArrangementEdit::add_data()
{
    QTest::addColumn<Arrangement>("before");
    QTest::addColumn<qlonglong>("x");
    QTest::addColumn<qlonglong>("y");
    QTest::addColumn<int>("q");
    // The new charge's index, or no value when the charge is refused.
    QTest::addColumn<std::optional<int>>("index");
    QTest::addColumn<Arrangement>("after");

    // A new charge goes to the end, so the indexes of the others stay as they were: after the
    // dipole's 0 and 1 it gets 2.
    QTest::newRow("+1 at the centre") << dipole << 0LL << 0LL << 1 << std::optional<int>(2)
                                      << arrangementOf({{-210, 0, 1}, {210, 0, -1}, {0, 0, 1}});
    QTest::newRow("-1 below") << dipole << 0LL << 120LL << -1 << std::optional<int>(2)
                              << arrangementOf({{-210, 0, 1}, {210, 0, -1}, {0, 120, -1}});
    QTest::newRow("the twelfth") << row(11) << 0LL << 50LL << 1 << std::optional<int>(11)
                                 << [] { Arrangement a = row(11); a.charges.push_back({0, 50, 1}); return a; }();
    // The point (0, 50) is free and the charge is valid, so only the limit of twelve can refuse
    // this one.
    QTest::newRow("a thirteenth: refused") << row(12) << 0LL << 50LL << 1 << std::optional<int>() << row(12);
    QTest::newRow("onto a charge: refused") << dipole << 210LL << 0LL << 1 << std::optional<int>() << dipole;
    // (6000, 9000) is clamped to (5000, 5000), which is taken. That the two charges differ in sign
    // makes no difference.
    QTest::newRow("clamped onto a charge: refused")
        << arrangementOf({{5000, 5000, 1}}) << 6000LL << 9000LL << -1 << std::optional<int>()
        << arrangementOf({{5000, 5000, 1}});
    QTest::newRow("past the limits: clamped") << dipole << -8000LL << 8000LL << -1 << std::optional<int>(2)
                                              << arrangementOf({{-210, 0, 1}, {210, 0, -1}, {-5000, 5000, -1}});
    // A charge outside the range is refused, not clamped as a coordinate is: 10 does not turn into
    // 9.
    QTest::newRow("q 0: refused") << dipole << 0LL << 0LL << 0 << std::optional<int>() << dipole;
    QTest::newRow("q 10: refused") << dipole << 0LL << 0LL << 10 << std::optional<int>() << dipole;
    QTest::newRow("q -9") << dipole << 0LL << 0LL << -9 << std::optional<int>(2)
                          << arrangementOf({{-210, 0, 1}, {210, 0, -1}, {0, 0, -9}});
}

void TestArrangementEdit::add()
{
    QFETCH(Arrangement, before);
    QFETCH(qlonglong, x);
    QFETCH(qlonglong, y);
    QFETCH(int, q);
    QFETCH(std::optional<int>, index);
    QFETCH(Arrangement, after);
    Arrangement arrangement = before;
    // Compares the whole optional, so a refusal must come back without a value, and not as some
    // index such as -1.
    QCOMPARE(addCharge(arrangement, x, y, q), index);
    QCOMPARE(text(arrangement), text(after));
    QVERIFY(isValidArrangement(arrangement));
}

void TestArrangementEdit::freePoint_data()
{
    QTest::addColumn<Arrangement>("arrangement");
    QTest::addColumn<qlonglong>("x");
    QTest::addColumn<qlonglong>("y");
    // The smallest distance allowed from the point found to any charge. A charge exactly that far
    // away does not block the point.
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("expectedX");
    QTest::addColumn<int>("expectedY");

    QTest::newRow("the centre is free") << dipole << 0LL << 0LL << 20 << 0 << 0;
    QTest::newRow("exactly the spacing away is free") << arrangementOf({{20, 0, 1}}) << 0LL << 0LL << 20 << 0 << 0;
    QTest::newRow("on a charge: the right first") << arrangementOf({{0, 0, 1}}) << 0LL << 0LL << 20 << 20 << 0;
    // Both (0, 20) and (20, 20) are far enough from the two charges. Expecting the first one fixes
    // the order: straight below comes before the corner.
    QTest::newRow("the right taken: below") << arrangementOf({{0, 0, 1}, {20, 0, 1}}) << 0LL << 0LL << 20 << 0 << 20;
    // The charge is 5 pixels from the start. To the right, (20, 0) is about 17.5 from it, and
    // below, (0, 20) is about 16.3, both under 20. To the left, (-20, 0) is about 23.3 away and is
    // the first that will do.
    QTest::newRow("near a charge, not on it") << arrangementOf({{3, 4, 1}}) << 0LL << 0LL << 20 << -20 << 0;
    // The step to the right would lead to x 5020, beyond the limit, and clamping that would land
    // on the charge again. So the search goes on below.
    QTest::newRow("the right beyond the limit: below")
        << arrangementOf({{5000, 0, 1}}) << 5000LL << 0LL << 20 << 5000 << 20;
    // An arrangement without charges is not valid, yet a point can be looked for in it. Nothing is
    // in the way, so the clamped start is the answer.
    QTest::newRow("outside the limits: clamped first") << Arrangement{} << 9999LL << -9999LL << 20 << 5000 << -5000;
    // The nine charges fill the start and the eight points around it at spacing 10. The next
    // square out begins on the right again, with (20, 0), which is exactly 10 from the charge at
    // (10, 0).
    QTest::newRow("the first square full: the next one")
        << arrangementOf({{0, 0, 1}, {10, 0, 1}, {10, 10, 1}, {0, 10, 1}, {-10, 10, 1}, {-10, 0, 1}, {-10, -10, 1},
                          {0, -10, 1}, {10, -10, 1}})
        << 0LL << 0LL << 10 << 20 << 0;
}

void TestArrangementEdit::freePoint()
{
    QFETCH(Arrangement, arrangement);
    QFETCH(qlonglong, x);
    QFETCH(qlonglong, y);
    QFETCH(int, spacing);
    QFETCH(int, expectedX);
    QFETCH(int, expectedY);
    const std::optional<ArrangementPoint> point = freePointNear(arrangement, x, y, spacing);
    // Each row expects a point, and this check must come before the optional is dereferenced
    // below.
    QVERIFY(point);
    QCOMPARE(point->x, expectedX);
    QCOMPARE(point->y, expectedY);
    // Checked here on its own: every charge is at least the spacing away.
    for (const ArrangedCharge &charge : arrangement.charges) {
        const double distance = std::hypot(charge.x - point->x, charge.y - point->y);
        QVERIFY2(distance >= spacing, qPrintable(QString::number(distance)));
    }
}

void TestArrangementEdit::remove_data()
{
    QTest::addColumn<Arrangement>("before");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<Arrangement>("after");

    QTest::newRow("the first of two") << dipole << 0 << true << arrangementOf({{210, 0, -1}});
    QTest::newRow("the second of two") << dipole << 1 << true << arrangementOf({{-210, 0, 1}});
    // The charges after the removed one move down by one and keep their order: the charge at x 20
    // had index 2 and now has 1. An index held across a removal may therefore mean another charge.
    QTest::newRow("the middle of three") << row(3) << 1 << true << arrangementOf({{0, 0, 1}, {20, 0, 1}});
    // An arrangement needs at least one charge to be valid, so removing the only one is refused.
    QTest::newRow("the last charge: refused") << arrangementOf({{7, 8, -3}}) << 0 << false
                                              << arrangementOf({{7, 8, -3}});
    QTest::newRow("no charge 2") << dipole << 2 << false << dipole;
    QTest::newRow("no charge -1") << dipole << -1 << false << dipole;
}

void TestArrangementEdit::remove()
{
    QFETCH(Arrangement, before);
    QFETCH(int, index);
    QFETCH(bool, changed);
    QFETCH(Arrangement, after);
    Arrangement arrangement = before;
    QCOMPARE(removeCharge(arrangement, index), changed);
    QCOMPARE(text(arrangement), text(after));
    QVERIFY(isValidArrangement(arrangement));
}

// A charge is hit within 5 pixels of its centre, the edge included. Positions are doubles because
// a pointer may lie between pixels.
void TestArrangementEdit::hit_data()
{
    QTest::addColumn<Arrangement>("arrangement");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<std::optional<int>>("expected");

    QTest::newRow("the centre of the left charge") << dipole << -210.0 << 0.0 << std::optional<int>(0);
    QTest::newRow("the right charge's ring, right edge") << dipole << 215.0 << 0.0 << std::optional<int>(1);
    QTest::newRow("the ring's top edge") << dipole << 210.0 << -5.0 << std::optional<int>(1);
    QTest::newRow("diagonal, inside: 3,4 is 5 away") << dipole << 213.0 << 4.0 << std::optional<int>(1);
    // 4 and 4 give a distance of about 5.7. A test of x and y apart, each within 5, would wrongly
    // take this for a hit.
    QTest::newRow("diagonal, just outside") << dipole << 214.0 << 4.0 << std::optional<int>();
    QTest::newRow("just past the edge") << dipole << -204.9 << 0.0 << std::optional<int>();
    QTest::newRow("between the charges") << dipole << 0.0 << 0.0 << std::optional<int>();
    // x 2 lies inside both rings, 2 from the first centre and 4 from the second. The distance
    // decides, not the order in the list.
    QTest::newRow("overlapping rings: the nearer") << arrangementOf({{0, 0, 1}, {6, 0, -1}}) << 2.0 << 0.0
                                                   << std::optional<int>(0);
    QTest::newRow("overlapping rings: the other nearer") << arrangementOf({{0, 0, 1}, {6, 0, -1}}) << 4.0 << 0.0
                                                         << std::optional<int>(1);
    // At x 3 both centres are 3 away, and the higher index wins.
    QTest::newRow("equally near: the last, drawn on top") << arrangementOf({{0, 0, 1}, {6, 0, -1}}) << 3.0 << 0.0
                                                          << std::optional<int>(1);
    // The offsets are 4.5 and 2, and 20.25 + 4 = 24.25 is still below 25, the square of the
    // radius.
    QTest::newRow("half pixels") << dipole << -205.5 << 2.0 << std::optional<int>(0);
}

void TestArrangementEdit::hit()
{
    QFETCH(Arrangement, arrangement);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(std::optional<int>, expected);
    QCOMPARE(chargeAt(arrangement, x, y), expected);
}

void TestArrangementEdit::next_data()
{
    QTest::addColumn<int>("count");
    // The index selected now, with -1 for none. A stale index past the end is allowed too.
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<int>("expected");

    QTest::newRow("none selected: the first") << 3 << -1 << false << 0;
    // Plain wrapping arithmetic would fail here: (-1 - 1 + 3) % 3 is 1, not the last index, 2. No
    // selection needs a case of its own when going backwards.
    QTest::newRow("none selected, backwards: the last") << 3 << -1 << true << 2;
    QTest::newRow("the first: the second") << 3 << 0 << false << 1;
    QTest::newRow("the last: back to the first") << 3 << 2 << false << 0;
    QTest::newRow("the first, backwards: the last") << 3 << 0 << true << 2;
    QTest::newRow("the second, backwards: the first") << 3 << 1 << true << 0;
    // Likewise (7 + 1) % 3 would give 2. An index past the end counts as no selection and starts
    // again at the first.
    QTest::newRow("a selection past the end: the first") << 3 << 7 << false << 0;
    QTest::newRow("one charge: itself") << 1 << 0 << false << 0;
    QTest::newRow("no charges: none") << 0 << -1 << false << -1;
}

void TestArrangementEdit::next()
{
    QFETCH(int, count);
    QFETCH(int, selected);
    QFETCH(bool, backwards);
    QFETCH(int, expected);
    QCOMPARE(nextCharge(row(count), selected, backwards), expected);
}

// The rules are 1 to 12 charges, each charge -9 to 9 but not 0, both coordinates within -5000 to
// 5000, and no two charges at one point. The rows take each limit from inside and outside.
void TestArrangementEdit::validity_data()
{
    QTest::addColumn<Arrangement>("arrangement");
    QTest::addColumn<bool>("valid");

    QTest::newRow("the dipole") << dipole << true;
    QTest::newRow("twelve") << row(12) << true;
    QTest::newRow("the corners, the largest charges")
        << arrangementOf({{-5000, -5000, 9}, {5000, 5000, -9}}) << true;
    QTest::newRow("none") << Arrangement{} << false;
    QTest::newRow("thirteen") << row(13) << false;
    QTest::newRow("q 0") << arrangementOf({{0, 0, 0}}) << false;
    QTest::newRow("q 10") << arrangementOf({{0, 0, 10}}) << false;
    QTest::newRow("x 5001") << arrangementOf({{5001, 0, 1}}) << false;
    QTest::newRow("y -5001") << arrangementOf({{0, -5001, 1}}) << false;
    // The first and third charges clash with another between them, so comparing only neighbours in
    // the list would miss it.
    QTest::newRow("a shared point") << arrangementOf({{1, 2, 1}, {3, 4, 1}, {1, 2, -1}}) << false;
}

void TestArrangementEdit::validity()
{
    QFETCH(Arrangement, arrangement);
    QFETCH(bool, valid);
    QCOMPARE(isValidArrangement(arrangement), valid);
}

void TestArrangementEdit::textAccepted_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Arrangement>("expected");

    QTest::newRow("the unequal dipole") << QByteArray("-210,0,2;210,0,-1")
                                        << arrangementOf({{-210, 0, 2}, {210, 0, -1}});
    QTest::newRow("one charge") << QByteArray("0,0,1") << arrangementOf({{0, 0, 1}});
    // A plus sign is read on coordinates as well as on charges, and -0 is plain 0.
    QTest::newRow("a plus sign") << QByteArray("-210,0,+2;+210,-0,-1") << arrangementOf({{-210, 0, 2}, {210, 0, -1}});
    QTest::newRow("an address's + read as a space") << QByteArray("-210,0, 2;210,0,-1")
                                                    << arrangementOf({{-210, 0, 2}, {210, 0, -1}});
    // Spaces may surround a number but not split it: "1 0" is among the refused texts.
    QTest::newRow("spaces around numbers") << QByteArray(" 1 , 2 , 3 ; 4 ,5,-9 ")
                                           << arrangementOf({{1, 2, 3}, {4, 5, -9}});
    QTest::newRow("the limits") << QByteArray("-5000,5000,-9;5000,-5000,9")
                                << arrangementOf({{-5000, 5000, -9}, {5000, -5000, 9}});
    // Leading zeros do not make a number octal; it is read as decimal.
    QTest::newRow("leading zeros") << QByteArray("007,0,01") << arrangementOf({{7, 0, 1}});
    QTest::newRow("twelve") << QByteArray::fromStdString(arrangementText(row(12))) << row(12);
}

void TestArrangementEdit::textAccepted()
{
    QFETCH(QByteArray, text);
    QFETCH(Arrangement, expected);
    const ParsedArrangementText parsed = parseArrangementText(text.toStdString());
    // Checked before the arrangement, so that a text refused by mistake fails with the parser's
    // own message in the output.
    QCOMPARE(QString::fromStdString(englishText(parsed.error)), QString());
    QVERIFY(parsed.arrangement);
    // The fetched `text` hides the helper of that name, hence the `::`.
    QCOMPARE(::text(*parsed.arrangement), ::text(expected));
}

// Messages count charges from 1, as a reader does, while the editing functions count from 0.
void TestArrangementEdit::textRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");

    // Whole messages, so that their wording is seen and kept.
    QTest::newRow("empty") << QByteArray("")
                           << "no charges; an arrangement has 1 to 12 charges, written x,y,q;x,y,q such as "
                              "-210,0,2;210,0,-1";
    QTest::newRow("spaces only") << QByteArray("   ") << "no charges; an arrangement has 1 to 12 charges, written "
                                                         "x,y,q;x,y,q such as -210,0,2;210,0,-1";
    QTest::newRow("13 charges") << QByteArray::fromStdString(arrangementText(row(13)))
                                << "13 charges; an arrangement has 1 to 12 charges";
    // A semicolon separates charges and does not end them, so one at the end announces a second
    // charge that is empty.
    QTest::newRow("a trailing semicolon") << QByteArray("-210,0,2;")
                                          << "charge 2 is empty; a charge is x,y,q, three whole numbers such as "
                                             "-210,0,2";
    QTest::newRow("two numbers") << QByteArray("-210,0,2;210,0")
                                 << "charge 2 is \"210,0\", not x,y,q: three whole numbers such as -210,0,2";
    QTest::newRow("four numbers") << QByteArray("1,2,3,4")
                                  << "charge 1 is \"1,2,3,4\", not x,y,q: three whole numbers such as -210,0,2";
    QTest::newRow("a missing y") << QByteArray("1,,3")
                                 << "charge 1's y is missing; a charge is x,y,q, three whole numbers such as -210,0,2";
    // 0 lies between -9 and 9, so the message about the range would be misleading; it gets one of
    // its own.
    QTest::newRow("charge 3's q is 0") << QByteArray("0,0,1;10,0,1;20,0,0")
                                       << "charge 3's q is 0; a charge is -9 to 9 other than 0";
    QTest::newRow("q 10") << QByteArray("0,0,10") << "charge 1's q is 10, outside -9 to 9";
    QTest::newRow("q -10") << QByteArray("0,0,-10") << "charge 1's q is -10, outside -9 to 9";
    QTest::newRow("q 2.5") << QByteArray("0,0,2.5") << "charge 1's q is \"2.5\", not a whole number";
    // The form of the number decides, not its value: 2.0 is refused although it is whole.
    QTest::newRow("q 2.0") << QByteArray("0,0,2.0") << "charge 1's q is \"2.0\", not a whole number";
    QTest::newRow("x 5001") << QByteArray("0,0,1;5001,0,1") << "charge 2's x is 5001, outside -5000 to 5000";
    QTest::newRow("y -5001") << QByteArray("0,-5001,1") << "charge 1's y is -5001, outside -5000 to 5000";
    // Too many digits for a 64-bit integer is still a whole number, so the message speaks of the
    // range and repeats the digits as they were written.
    QTest::newRow("x past 64 bits") << QByteArray("99999999999999999999999,0,1")
                                    << "charge 1's x is 99999999999999999999999, outside -5000 to 5000";
    QTest::newRow("x 2^32 + 1, which an int would wrap to 1") << QByteArray("4294967297,0,1")
                                                              << "charge 1's x is 4294967297, outside -5000 to 5000";
    QTest::newRow("x NaN") << QByteArray("NaN,0,1") << "charge 1's x is \"NaN\", not a whole number";
    QTest::newRow("x in hex") << QByteArray("0x10,0,1") << "charge 1's x is \"0x10\", not a whole number";
    QTest::newRow("a sign alone") << QByteArray("-,0,1") << "charge 1's x is \"-\", not a whole number";
    QTest::newRow("two signs") << QByteArray("--1,0,1") << "charge 1's x is \"--1\", not a whole number";
    QTest::newRow("a space inside a number") << QByteArray("1 0,0,1") << "charge 1's x is \"1 0\", not a whole number";
    // The two bytes are one letter in UTF-8. They are escaped byte by byte, which keeps the
    // message plain ASCII whatever the input holds.
    QTest::newRow("not ASCII, escaped") << QByteArray("\xC3\xA9,0,1")
                                        << "charge 1's x is \"\\xC3\\xA9\", not a whole number";
    // A line break is not dropped from the end of a number as a space is; it makes the value
    // malformed.
    QTest::newRow("a line break, escaped") << QByteArray("1\n,0,1") << "charge 1's x is \"1\\x0A\", not a whole number";
    // The message puts the value in quotes, so a quote inside it is escaped to keep its end clear.
    QTest::newRow("a quote, escaped") << QByteArray("\",0,1") << "charge 1's x is \"\\x22\", not a whole number";
    // Of the 60 letters the message shows 40 and then three dots, so a long input cannot swell it.
    QTest::newRow("a long value cut short") << QByteArray(60, 'a') + ",0,1"
                                            << "charge 1's x is \"" + QString(40, u'a') + "...\", not a whole number";
    QTest::newRow("commas for semicolons") << QByteArray("-210,0,2,210,0,-1")
                                           << "charge 1 is \"-210,0,2,210,0,-1\", not x,y,q: three whole numbers "
                                              "such as -210,0,2";
    QTest::newRow("charges 1 and 3 at the same point") << QByteArray("5,-7,1;6,-7,1;5,-7,-2")
                                                       << "charges 1 and 3 are at the same point (5, -7)";
    // Points are compared as numbers after parsing: "+5,-0" and "5,0" are both (5, 0).
    QTest::newRow("the same point written differently") << QByteArray("5,0,1;+5,-0,-1")
                                                        << "charges 1 and 2 are at the same point (5, 0)";
}

void TestArrangementEdit::textRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    // The view takes its length from the array, not from a terminating zero, and `text` outlives
    // it.
    const ParsedArrangementText parsed = parseArrangementText(std::string_view(text.constData(), std::size_t(text.size())));
    QCOMPARE(QString::fromStdString(englishText(parsed.error)), error);
    QVERIFY(!parsed.arrangement);
}

void TestArrangementEdit::textRoundTrip_data()
{
    QTest::addColumn<Arrangement>("arrangement");
    QTest::addColumn<QString>("expected");

    QTest::newRow("the unequal dipole") << arrangementOf({{-210, 0, 2}, {210, 0, -1}}) << "-210,0,2;210,0,-1";
    QTest::newRow("one charge") << arrangementOf({{0, 0, -9}}) << "0,0,-9";
    QTest::newRow("the limits") << arrangementOf({{-5000, 5000, 9}, {5000, -5000, -1}})
                                << "-5000,5000,9;5000,-5000,-1";
}

void TestArrangementEdit::textRoundTrip()
{
    QFETCH(Arrangement, arrangement);
    QFETCH(QString, expected);
    // The exact text is compared before it is read back. A round trip alone would also pass if
    // writer and reader shared the same mistake.
    QCOMPARE(text(arrangement), expected);
    const ParsedArrangementText parsed = parseArrangementText(arrangementText(arrangement));
    QVERIFY(parsed.arrangement);
    QVERIFY(*parsed.arrangement == arrangement);
}

void TestArrangementEdit::presets_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<QString>("expected"); // empty for none

    // Where redraw.cpp's drawCharges puts each preset's charges: the
    // positive left, the negative right, the quadrupole's negatives below
    // and above; the apart presets 210 pixels from the centre.
    QTest::newRow("positive charge") << 0 << "0,0,1";
    QTest::newRow("negative charge") << 1 << "0,0,-1";
    QTest::newRow("dipole") << 2 << "-210,0,1;210,0,-1";
    QTest::newRow("two positive") << 3 << "-210,0,1;210,0,1";
    // The order of the charges matters too, since the comparison is by text: both positives first,
    // then the negative below at y 210, then the one above.
    QTest::newRow("quadrupole") << 4 << "-210,0,1;210,0,1;0,210,-1;0,-210,-1";
    QTest::newRow("charged wire: none") << 5 << QString();
    QTest::newRow("own arrangement: none") << 6 << QString();
    QTest::newRow("-1: none") << -1 << QString();
}

void TestArrangementEdit::presets()
{
    QFETCH(int, configuration);
    QFETCH(QString, expected);
    const std::optional<Arrangement> arrangement = presetArrangement(configuration);
    // Checks first whether there is an arrangement at all, so that a configuration that should
    // give none fails here and does not slip past the `if` below.
    QCOMPARE(arrangement.has_value(), !expected.isEmpty());
    if (arrangement) {
        QCOMPARE(text(*arrangement), expected);
        QVERIFY(isValidArrangement(*arrangement));
    }
}

// The lesson, as operations: from the dipole, the left charge made
// +2 and the right one dragged closer; the file then holds just that.
void TestArrangementEdit::teacherBuildsTheUnequalDipole()
{
    Arrangement arrangement = dipole;
    // A press slightly off the centre, by 2 and 1 pixels, must still find the charge. If it did
    // not, `QCOMPARE` would leave the test before `*left` is read.
    const std::optional<int> left = chargeAt(arrangement, -208, 1);
    QCOMPARE(left, std::optional<int>(0));
    QVERIFY(stepCharge(arrangement, *left, true));
    const std::optional<int> right = chargeAt(arrangement, 211, -2);
    QCOMPARE(right, std::optional<int>(1));
    // Thirteen moves, from 210 down to 150 in steps of 5. The first goes to where the charge
    // already is and has to succeed like the others.
    for (int x = 210; x >= 150; x -= 5)
        QVERIFY(moveCharge(arrangement, *right, x, 0));
    QCOMPARE(text(arrangement), QStringLiteral("-210,0,2;150,0,-1"));
    // The charges go through the file's text and back, with the other member of the contents left
    // at its default. `contents` has to be checked before it is dereferenced.
    const ParsedArrangementFile file = parseArrangementFile(arrangementFileText({arrangement, {}}));
    QVERIFY(file.contents);
    QVERIFY(file.contents->arrangement == arrangement);
}

// Runs without creating an application object, which these tests can do because they work on plain
// values. A test that needs an event loop or widgets would need another main macro.
QTEST_APPLESS_MAIN(TestArrangementEdit)
#include "tst_arrangementedit.moc"
