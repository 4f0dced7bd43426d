// SPDX-License-Identifier: GPL-3.0-or-later
// The own arrangement driven as a teacher drives it: presses, moves and
// releases on a charge, the wheel, the keys, the tool buttons and the file
// dialogs; each picture is checked against what voltaria-render draws for
// the saved file.
#include "app/fieldviewwidget.h"
#include "field/model/arrangementedit.h"
#include "field/model/arrangementfile.h"
#include "tests/app/windowfixture.h"
#include "tests/support/outsidepaths.h"
#include "tests/support/savetargets.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUndoStack>
#include <QUrl>

#include <optional>

Q_DECLARE_METATYPE(Arrangement)

namespace {

// Long enough for a redraw on a slow, busy machine.
constexpr int redrawWait = 60000;

// Arrangements are compared as compact text, so a failed QCOMPARE prints both sides in readable
// form. Each charge is "x,y,q", with semicolons between charges: "-210,0,1;210,0,-1" is +1 at x =
// -210 and -1 at x = 210.
QString text(const Arrangement &arrangement)
{
    return QString::fromStdString(arrangementText(arrangement));
}

// `compact` must be text that parses: the result is dereferenced unchecked, which suits the
// literals and test rows passed here.
Arrangement parsed(const char *compact)
{
    return *parseArrangementText(compact).arrangement;
}

// The origin of the charges' coordinates, in the drawing area's pixels. It is read from the field
// view on each call, so a test must show the window at its final size before it works out any
// points from it.
QPoint centreOf(const Tfmain &fmain)
{
    return {fmain.fieldView.centreX, fmain.fieldView.centreY};
}

// Where charge `index` of the own arrangement shows in the picture.
QPoint chargePoint(const Tfmain &fmain, int index)
{
    // `index` counts from 0 in the arrangement's own order and must be in range. The text a user
    // hears counts from 1.
    const ArrangedCharge &charge = fmain.ownArrangement().charges[std::size_t(index)];
    // Charge coordinates are whole pixels from the centre with y growing downwards, so a charge at
    // 0,210 shows below the centre.
    return centreOf(fmain) + QPoint(charge.x, charge.y);
}

// The own arrangement's picture is drawn on a thread and arrives after the edit. The arrangement
// itself can be read at once, but fieldView.background must be read only after this has turned
// true.
bool settled(const Tfmain &fmain)
{
    return !fmain.ownRedrawPending();
}

// The window on the own arrangement made from preset `preset` with the
// edit button, as a teacher starts a lesson.
bool showOwnFrom(Tfmain &fmain, int preset, bool lines = false, bool equipotentials = false)
{
    // Both toggles are set before the window is shown and the copy made, so the first own picture
    // already has them. A test that keeps that picture for a later comparison relies on this.
    fmain.linee->setChecked(lines);
    fmain.equipotenziali->setChecked(equipotentials);
    if (!showForInput(fmain, preset))
        return false;
    QTest::mouseClick(fmain.editArrangement, Qt::LeftButton);
    // False also when the click did nothing, as on the charged wire, whose edit button is off.
    // Callers wrap the call in QVERIFY to stop there.
    return fmain.cariche->currentIndex() == OwnArrangement;
}

// A whole drag as one press, `steps` moves with the button down, and one release at `to`. Points
// are in the drawing area's pixels and may lie outside the picture.
void drag(Tfmain &fmain, QPoint from, QPoint to, int steps = 8)
{
    QWidget *area = fmain.drawingArea;
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, from);
    // The multiplication comes before the division, so the last step lands exactly on `to`. A drag
    // of -60 pixels in 12 steps moves 5 pixels at a time.
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(area, from + (to - from) * step / steps);
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, to);
}

// Sends all the notches as one event of 120 units each, positive for up: -2 notches give an angle
// delta of -240. sendEvent returns after the handler has run, so the new charge can be checked on
// the next line.
void wheel(QWidget *area, QPoint at, int notches)
{
    QWheelEvent event(at, area->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(area, &event);
}

// What voltaria-render draws for `file` at the window's size, with no probe.
std::optional<QImage> rendered(const Tfmain &fmain, const QString &file, const QString &out)
{
    // The renderer runs as a separate process, so its picture owes nothing to the state of the
    // window under test. The lines, equipotentials and components it draws come from the toggles
    // saved in `file`.
    QProcess render;
    render.start(QStringLiteral(VOLTARIA_RENDER),
                 {"--size", QStringLiteral("%1x%2").arg(fmain.width()).arg(fmain.height()), "--arrangement", file,
                  "--out", out});
    // A renderer that fails to start, runs over two minutes or exits with an error gives no
    // picture, and callers must check for that before they dereference the result.
    if (!render.waitForFinished(120000) || render.exitCode() != 0)
        return std::nullopt;
    // samePicture reads rows as 32-bit words, hence the fixed format. If `out` cannot be read the
    // image is null, and its size of 0 by 0 then fails the comparison.
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

// Exact equality with no tolerance: a single pixel that differs by one colour step makes it false.
bool samePicture(const QImage &image, const Picture &picture)
{
    // The sizes must agree first, since the loops run over the image's size and read the picture
    // at the same coordinates.
    if (image.size() != QSize(picture.width(), picture.height()))
        return false;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Format_RGB32 holds 0xFF in the top byte, which is masked away before the comparison:
            // 0xFFFF0000 is compared as 0xFF0000.
            if ((row[x] & 0xFFFFFF) != picture.pixel(x, y))
                return false;
        }
    }
    return true;
}

// The text the program's own writer gives for an arrangement, used both to make input files and as
// the expected content of saved ones. The toggles stand in the order lines, equipotentials,
// components: {true, false, true} has lines and components down.
QString fileOf(const Arrangement &arrangement, ArrangementToggles toggles = {})
{
    return QString::fromStdString(arrangementFileText({arrangement, toggles}));
}

// Replaces a file that is already there. The QFile closes when the function returns, so the bytes
// are on hand for the window or the renderer by the caller's next statement.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Buttons and bands of the tool bars that a screen reader would announce
// without a name, shown or not: a client may list hidden ones too.
QStringList unnamedButtons(QWidget *bar)
{
    QStringList unnamed;
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(bar);
    // The items still to be visited. A list used as a stack replaces recursion, and the order of
    // the visits matters only for the order of the names returned.
    QList<QAccessibleInterface *> pending{root};
    while (!pending.isEmpty()) {
        QAccessibleInterface *item = pending.takeLast();
        // The accessibility interface may give null for the root or for a child; such an item has
        // neither a name nor children to look at.
        if (!item)
            continue;
        const bool button = item->role() == QAccessible::Button || item->role() == QAccessible::PushButton
            || item->role() == QAccessible::ButtonMenu || item->role() == QAccessible::ToolBar;
        // A name made of blanks alone counts as missing. The class name goes into the result to
        // tell which widget is at fault; an interface without a QObject behind it shows as "?".
        if (button && item->text(QAccessible::Name).trimmed().isEmpty())
            unnamed.append(item->object() ? QString::fromLatin1(item->object()->metaObject()->className())
                                          : QStringLiteral("?"));
        for (int child = 0; child < item->childCount(); ++child)
            pending.append(item->child(child));
    }
    return unnamed;
}

} // namespace

// Each test builds its own Tfmain, so no arrangement or undo step passes from one row to the next.
// The file dialogs are replaced through the window's chooser members and messages are caught as
// text, so nothing waits for a user. The usual path is to show a window, send it input, check the
// arrangement at once, then wait for settled() before comparing pictures.
class OwnArrangementTest : public QObject
{
    Q_OBJECT

private slots:
    void firstShowsThePresetBefore_data();
    void firstShowsThePresetBefore();
    void editThisArrangement_data();
    void editThisArrangement();
    void unequalDipoleAsTheRendererDrawsIt();
    void undoRestoresTheEarlierPicture();
    void wheelChangesTheCharge_data();
    void wheelChangesTheCharge();
    void keysEdit_data();
    void keysEdit();
    void dragOutRemoves_data();
    void dragOutRemoves();
    void pressOffAChargeLeavesAMark();
    void addButtonsAddAtTheLastClick();
    void newestPositionWins();
    void openShowsTheFile();
    void refusedFileKeepsTheView_data();
    void refusedFileKeepsTheView();
    void refusedFileInTheWindowsLanguage_data();
    void refusedFileInTheWindowsLanguage();
    void saveWritesTheFile();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void dropOpensTheFile();
    void fileAtStart();
    void refusedFileAtStart();
    void readoutsAreNamed_data();
    void readoutsAreNamed();
    void noUnnamedButtons();
    void listEntryInEachLanguage_data();
    void listEntryInEachLanguage();
};

void OwnArrangementTest::firstShowsThePresetBefore_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("expected");

    QTest::newRow("positive charge") << int(PositiveCharge) << "0,0,1";
    QTest::newRow("dipole") << int(Dipole) << "-210,0,1;210,0,-1";
    QTest::newRow("quadrupole") << int(Quadrupole) << "-210,0,1;210,0,1;0,210,-1;0,-210,-1";
    // The wire is no set of point charges and has nothing to copy, so the first visit to the own
    // arrangement falls back on the dipole's two charges.
    QTest::newRow("charged wire: the dipole") << int(ChargedWire) << "-210,0,1;210,0,-1";
}

void OwnArrangementTest::firstShowsThePresetBefore()
{
    QFETCH(int, preset);
    QFETCH(QString, expected);
    Tfmain fmain;
    QVERIFY(showForInput(fmain, preset));
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it to stand for that choice.
    fmain.cariche->setCurrentIndex(OwnArrangement);
    emit fmain.cariche->activated(OwnArrangement);
    QCOMPARE(text(fmain.ownArrangement()), expected);
    // Later it keeps what was edited, whatever preset was shown between.
    QTest::mouseClick(fmain.addPositive, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(settled(fmain), redrawWait);
    // A copy, not a reference: it must keep the edited state while the list goes to another preset
    // and back.
    const Arrangement edited = fmain.ownArrangement();
    fmain.cariche->setCurrentIndex(TwoPositive);
    emit fmain.cariche->activated(TwoPositive);
    fmain.cariche->setCurrentIndex(OwnArrangement);
    emit fmain.cariche->activated(OwnArrangement);
    QCOMPARE(text(fmain.ownArrangement()), text(edited));
}

void OwnArrangementTest::editThisArrangement_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<bool>("offered");
    // The loop relies on the presets being numbered without gaps from PositiveCharge to
    // ChargedWire. Only the wire does not offer its charges for editing.
    for (int preset = PositiveCharge; preset <= ChargedWire; ++preset)
        QTest::newRow(qPrintable(QStringLiteral("preset %1").arg(preset))) << preset << (preset != ChargedWire);
}

// The readouts of the own copy of a two-charge preset are the preset's own.
void OwnArrangementTest::editThisArrangement()
{
    QFETCH(int, preset);
    QFETCH(bool, offered);
    Tfmain fmain;
    QVERIFY(showForInput(fmain, preset));
    // For the wire the check ends here: the button is off and there is no copy to compare.
    QCOMPARE(fmain.editArrangement->isEnabled(), offered);
    if (!offered)
        return;
    const QPoint probe = centreOf(fmain) + QPoint(57, -83);
    // A move to where the pointer already is sends nothing.
    QTest::mouseMove(fmain.drawingArea, probe + QPoint(1, 0));
    QTest::mouseMove(fmain.drawingArea, probe);
    const QString presetE = fmain.Panel2->text();
    // The preset's reading was taken before this click, because afterwards the same label shows
    // the copy's.
    QTest::mouseClick(fmain.editArrangement, Qt::LeftButton);
    QCOMPARE(fmain.cariche->currentIndex(), int(OwnArrangement));
    QCOMPARE(text(fmain.ownArrangement()), text(*presetArrangement(preset)));
    // The own arrangement is itself no preset to copy, so the button goes off once it is shown.
    QVERIFY(!fmain.editArrangement->isEnabled());
    // The pointer still rests on the probe point, so it steps one pixel aside first; otherwise no
    // move would reach the window and the label could keep the preset's reading.
    QTest::mouseMove(fmain.drawingArea, probe + QPoint(1, 0));
    QTest::mouseMove(fmain.drawingArea, probe);
    // Panel2 holds the total E as shown text, so the copy must agree to the last digit displayed.
    // Rows below Dipole are left out of this comparison.
    if (preset >= Dipole)
        QCOMPARE(fmain.Panel2->text(), presetE);
}

// The issue's lesson: the dipole, its left charge made +2 with the wheel,
// the right one dragged closer; the picture, with lines and equipotentials,
// is the renderer's for the saved file.
void OwnArrangementTest::unequalDipoleAsTheRendererDrawsIt()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Tfmain fmain;
    QVERIFY(showOwnFrom(fmain, Dipole, true, true));
    // The pointer is slightly off the centre of the charge, which must still take the notch: q
    // goes from 1 to 2.
    wheel(fmain.drawingArea, chargePoint(fmain, 0) + QPoint(2, -1), 1);
    QCOMPARE(fmain.ownArrangement().charges[0].q, 2);
    const QPoint right = chargePoint(fmain, 1);
    // The charge is grabbed one pixel off its centre and must keep that offset during the drag: it
    // moves by -60 from 210,0 to 150,0. Jumping to the pointer would give 151,1.
    drag(fmain, right + QPoint(1, 1), right + QPoint(-59, 1), 12);
    QCOMPARE(text(fmain.ownArrangement()), QStringLiteral("-210,0,2;150,0,-1"));
    QTRY_VERIFY_WITH_TIMEOUT(settled(fmain), redrawWait);

    const QString file = folder.filePath(QStringLiteral("unequal.voltaria"));
    QString offered;
    // Stands in for the save dialog and keeps the name the window suggests, which is checked
    // against the list entry's text with the file suffix.
    fmain.chooseArrangementSaveFile = [&](const QString &suggested) {
        offered = suggested;
        return file;
    };
    QTest::keyClick(&fmain, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(offered, fmain.cariche->currentText() + QStringLiteral(".voltaria"));
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The lines and equipotentials set at the start must be in the file too, since the renderer
    // below takes them from there.
    QCOMPARE(QString::fromUtf8(saved.readAll()), fileOf(parsed("-210,0,2;150,0,-1"), {true, true, false}));

    const std::optional<QImage> picture = rendered(fmain, file, folder.filePath(QStringLiteral("render.png")));
    QVERIFY(picture);
    QVERIFY(samePicture(*picture, fmain.fieldView.background));
    // Two pictures that both lacked equipotentials would also match, so this makes sure that the
    // view had some to draw.
    QCOMPARE(fmain.fieldView.equipotentialLevels.empty(), false);
}

void OwnArrangementTest::undoRestoresTheEarlierPicture()
{
    Tfmain fmain;
    QVERIFY(showOwnFrom(fmain, Dipole, true));
    // Pictures are copied by value here, because the view's background is drawn over by the next
    // edit.
    const Picture first = fmain.fieldView.background;
    drag(fmain, chargePoint(fmain, 0), chargePoint(fmain, 0) + QPoint(40, 90));
    QTRY_VERIFY_WITH_TIMEOUT(settled(fmain), redrawWait);
    const Picture moved = fmain.fieldView.background;
    // If the drag left the picture unchanged, the comparisons after the undo steps would prove
    // nothing.
    QVERIFY(!samePixels(moved, first));
    wheel(fmain.drawingArea, chargePoint(fmain, 1), -2);
    QTRY_VERIFY_WITH_TIMEOUT(settled(fmain), redrawWait);
    // The drag adds 40,90 to -210,0, and two notches down take the right charge from -1 to -3.
    QCOMPARE(text(fmain.ownArrangement()), QStringLiteral("-170,90,1;210,0,-3"));

    // This undoes the whole turn of the wheel, both notches at once. The next undo takes back the
    // whole drag, although it was made of eight moves.
    QTest::keyClick(&fmain, Qt::Key_Z, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(settled(fmain), redrawWait);
    QCOMPARE(text(fmain.ownArrangement()), QStringLiteral("-170,90,1;210,0,-1"));
    QVERIFY(samePixels(fmain.fieldView.background, moved));
    QTest::keyClick(&fmain, Qt::Key_Z, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(settled(fmain), redrawWait);
    QCOMPARE(text(fmain.ownArrangement()), QStringLiteral("-210,0,1;210,0,-1"));
    QVERIFY(samePixels(fmain.fieldView.background, first));
    // Redo: the drag is applied again, and the picture must equal the one kept after it, pixel for
    // pixel.
    QTest::keyClick(&fmain, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY_WITH_TIMEOUT(settled(fmain), redrawWait);
    QVERIFY(samePixels(fmain.fieldView.background, moved));
}

void OwnArrangementTest::wheelChangesTheCharge_data()
{
    QTest::addColumn<QPoint>("offset"); // from the left charge
    QTest::addColumn<int>("notches");
    QTest::addColumn<int>("expected");

    QTest::newRow("one up") << QPoint(0, 0) << 1 << 2;
    QTest::newRow("one down skips 0") << QPoint(3, -4) << -1 << -1;
    // Zero is no charge, so the steps down from 1 run -1, -2. Adding the notches would give -1
    // instead.
    QTest::newRow("two down") << QPoint(-5, 0) << -2 << -2;
    QTest::newRow("far up stops at 9") << QPoint(0, 2) << 20 << 9;
    // The rows at 3,-4 and -5,0 lie 5 pixels from the charge and still catch it; 4,4 is about 5.7
    // pixels away and must miss.
    QTest::newRow("beside the ring: no change") << QPoint(4, 4) << 1 << 1;
}

void OwnArrangementTest::wheelChangesTheCharge()
{
    QFETCH(QPoint, offset);
    QFETCH(int, notches);
    QFETCH(int, expected);
    Tfmain fmain;
    QVERIFY(showOwnFrom(fmain, Dipole));
    wheel(fmain.drawingArea, chargePoint(fmain, 0) + offset, notches);
    QCOMPARE(fmain.ownArrangement().charges[0].q, expected);
    // The wheel acts on the charge under the pointer alone, so the right one keeps its -1 in each
    // row.
    QCOMPARE(fmain.ownArrangement().charges[1].q, -1);
}

// One key with its modifiers. The default lets a row write {Qt::Key_P} for a key pressed alone.
struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
using KeyPresses = QList<KeyPress>;

void OwnArrangementTest::keysEdit_data()
{
    QTest::addColumn<KeyPresses>("keys");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("heard"); // in the picture's accessible name

    // N selects the next charge and Shift+N the one before. With a charge selected, an arrow moves
    // it by 1 pixel, or by 10 with Shift.
    const KeyPress next{Qt::Key_N}, previous{Qt::Key_N, Qt::ShiftModifier};
    const KeyPress right{Qt::Key_Right}, bigDown{Qt::Key_Down, Qt::ShiftModifier}, up{Qt::Key_Up};
    const KeyPress plus{Qt::Key_Plus, Qt::ShiftModifier}, minus{Qt::Key_Minus}, del{Qt::Key_Delete};
    const KeyPress escape{Qt::Key_Escape};

    // Three steps right take x from -210 to -207, ten down and one up take y from 0 to 9, and plus
    // takes q from 1 to 2.
    QTest::newRow("select, move, and size the first")
        << KeyPresses{next, right, right, right, bigDown, up, plus}
        << "-207,9,2;210,0,-1" << 0 << "charge 1 of 2 selected: q = +2, x = -207, y = 9";
    QTest::newRow("the second, made -1 to -3 with the keypad's minus")
        << KeyPresses{next, next, minus, {Qt::Key_Minus, Qt::KeypadModifier}} << "-210,0,1;210,0,-3" << 1
        << "charge 2 of 2 selected: q = -3, x = 210, y = 0";
    // With nothing selected, going back starts at the last charge. Plus on its -1 passes over 0 to
    // +1.
    QTest::newRow("back round to the last, plus skips 0") << KeyPresses{previous, plus} << "-210,0,1;210,0,1" << 1
                                                          << "charge 2 of 2 selected: q = +1";
    // Deleting leaves nothing selected (-1), and the spoken name then says nothing of a selection.
    QTest::newRow("delete the first") << KeyPresses{next, del} << "210,0,-1" << -1 << "";
    // The second N selects the one charge left. Delete must then do nothing, so that charge stays
    // and remains selected at index 0.
    QTest::newRow("the last charge stays") << KeyPresses{next, del, next, del} << "210,0,-1" << 0
                                           << "charge 1 of 1 selected";
    // Nothing was clicked, so the first new charge goes to the centre. The second would lie on top
    // of it and goes 20 pixels to the right instead; being the newest, it is the one selected.
    QTest::newRow("add +1 and -1 at the centre, then beside it")
        << KeyPresses{{Qt::Key_P}, {Qt::Key_M}} << "-210,0,1;210,0,-1;0,0,1;20,0,-1" << 3
        << "charge 4 of 4 selected: q = -1, x = 20, y = 0";
    // Escape drops the selection, so the arrow that follows must leave each charge where it is.
    QTest::newRow("escape: the arrows move the probe again") << KeyPresses{next, escape, right}
                                                             << "-210,0,1;210,0,-1" << -1 << "";
}

void OwnArrangementTest::keysEdit()
{
    QFETCH(KeyPresses, keys);
    QFETCH(QString, expected);
    QFETCH(int, selected);
    QFETCH(QString, heard);
    Tfmain fmain;
    QVERIFY(showOwnFrom(fmain, Dipole));
    fmain.drawingArea->setFocus(Qt::TabFocusReason);
    for (const KeyPress &press : keys)
        QTest::keyClick(fmain.drawingArea, press.key, press.modifiers);
    // The arrangement, the selection and the spoken name change with the key itself, so they are
    // checked without waiting for the picture.
    QCOMPARE(text(fmain.ownArrangement()), expected);
    QCOMPARE(fmain.selectedCharge(), selected);
    const QString name = fmain.drawingArea->accessibleName();
    QVERIFY2(name.startsWith(QStringLiteral("own arrangement")), qPrintable(name));
    if (heard.isEmpty())
        QVERIFY2(!name.contains(QStringLiteral("selected")), qPrintable(name));
    else
        QVERIFY2(name.contains(heard), qPrintable(name));
    // The mark drawn around a charge and the index must agree: no mark without a selection, and
    // with one the mark sits exactly on that charge.
    QCOMPARE(fmain.drawingArea->selectionMark().has_value(), selected >= 0);
    if (selected >= 0)
        QCOMPARE(*fmain.drawingArea->selectionMark(), chargePoint(fmain, selected));
    // Every change is one step back, except the moves of one charge in a row.
    QTRY_VERIFY_WITH_TIMEOUT(settled(fmain), redrawWait);
    // The loop does not count the steps; it only requires that undoing until nothing is left leads
    // back to the dipole the row began with.
    while (fmain.undoStack->canUndo())
        QTest::keyClick(&fmain, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text(fmain.ownArrangement()), QStringLiteral("-210,0,1;210,0,-1"));
}

void OwnArrangementTest::dragOutRemoves_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one of two goes") << "-210,0,1;210,0,-1" << "210,0,-1";
    // An arrangement never becomes empty: the only charge returns to where the drag began, not to
    // the last place the pointer had inside the picture.
    QTest::newRow("the last comes back") << "-210,0,2" << "-210,0,2";
}

void OwnArrangementTest::dragOutRemoves()
{
    QFETCH(QString, start);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("start.voltaria"));
    QVERIFY(writeFile(file, fileOf(parsed(qPrintable(start))).toUtf8()));
    Tfmain fmain;
    QVERIFY(showForInput(fmain, Dipole));
    // Opened by its path, without a dialog. The charges replace the dipole's, so the point to drag
    // from is worked out only after this.
    QVERIFY(fmain.openArrangementFile(file));
    const QPoint from = chargePoint(fmain, 0);
    // Up over the tool bar, which is outside the picture.
    drag(fmain, from, QPoint(from.x(), fmain.drawingArea->openArea().top() - 5));
    QCOMPARE(text(fmain.ownArrangement()), expected);
    QTRY_VERIFY_WITH_TIMEOUT(settled(fmain), redrawWait);
}

void OwnArrangementTest::pressOffAChargeLeavesAMark()
{
    Tfmain fmain;
    QVERIFY(showOwnFrom(fmain, Dipole));
    const Picture clean = fmain.fieldView.background;
    const QPoint off = centreOf(fmain) + QPoint(-100, 80);
    QTest::mouseClick(fmain.drawingArea, Qt::LeftButton, Qt::NoModifier, off);
    // The mark is drawn straight onto the present picture by the click, with no redraw on the
    // thread to wait for.
    QVERIFY(!samePixels(fmain.fieldView.background, clean));
    QCOMPARE(fmain.selectedCharge(), -1);
    // A change of the arrangement clears the marks.
    wheel(fmain.drawingArea, chargePoint(fmain, 1), 1);
    // Up takes the right charge from -1 over 0 to 1, and down takes it back to -1. The charges are
    // then those of the clean picture, so a difference could only come from a mark left behind.
    wheel(fmain.drawingArea, chargePoint(fmain, 1), -1);
    QTRY_VERIFY_WITH_TIMEOUT(settled(fmain), redrawWait);
    QVERIFY(samePixels(fmain.fieldView.background, clean));
}

void OwnArrangementTest::addButtonsAddAtTheLastClick()
{
    Tfmain fmain;
    QVERIFY(showOwnFrom(fmain, Dipole));
    QTest::mouseClick(fmain.drawingArea, Qt::LeftButton, Qt::NoModifier, centreOf(fmain) + QPoint(30, 120));
    QTest::mouseClick(fmain.addNegative, Qt::LeftButton);
    QTest::mouseClick(fmain.addPositive, Qt::LeftButton);
    // The first new charge takes the clicked place 30,120. That place is then occupied, so the
    // second goes 20 pixels to the right, to 50,120.
    QCOMPARE(text(fmain.ownArrangement()), QStringLiteral("-210,0,1;210,0,-1;30,120,-1;50,120,1"));
    // Starts at 4 for the two charges of the dipole and the two just added, so the loop fills the
    // arrangement exactly to its limit.
    for (int i = 4; i < maxArrangedCharges; ++i)
        QTest::mouseClick(fmain.addPositive, Qt::LeftButton);
    QCOMPARE(int(fmain.ownArrangement().charges.size()), maxArrangedCharges);
    // At the limit both buttons go off, so a further charge cannot be asked for with them.
    QVERIFY(!fmain.addPositive->isEnabled());
    QVERIFY(!fmain.addNegative->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(settled(fmain), redrawWait);
}

// Many moves at once: the picture that stays is that of the last, and no
// move waited for a picture of its own.
void OwnArrangementTest::newestPositionWins()
{
    QTemporaryDir folder;
    Tfmain fmain;
    QVERIFY(showOwnFrom(fmain, Quadrupole, true, true));
    const std::uint64_t before = fmain.ownPicturesShown();
    drag(fmain, chargePoint(fmain, 2), chargePoint(fmain, 2) + QPoint(60, -40), 60);
    QTRY_VERIFY_WITH_TIMEOUT(settled(fmain), redrawWait);
    const std::uint64_t shown = fmain.ownPicturesShown() - before;
    // How many pictures appear depends on the machine's speed, so only bounds are checked: at
    // least one because the charge moved, and at most one for each of the 60 moves.
    QVERIFY2(shown >= 1 && shown <= 60, qPrintable(QString::number(shown)));
    const QString file = folder.filePath(QStringLiteral("moved.voltaria"));
    QVERIFY(writeFile(file, fileOf(fmain.ownArrangement(), {true, true, false}).toUtf8()));
    // An outdated picture that arrived last would still settle the window; only the comparison
    // with the renderer shows that the final position is the one drawn.
    const std::optional<QImage> picture = rendered(fmain, file, folder.filePath(QStringLiteral("render.png")));
    QVERIFY(picture);
    QVERIFY(samePicture(*picture, fmain.fieldView.background));
}

void OwnArrangementTest::openShowsTheFile()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("triangle.voltaria"));
    const Arrangement triangle = parsed("0,-150,2;-130,75,-1;130,75,-1");
    QVERIFY(writeFile(file, fileOf(triangle, {true, false, true}).toUtf8()));
    Tfmain fmain;
    QVERIFY(showForInput(fmain, Quadrupole));
    fmain.chooseArrangementFile = [&] { return file; };
    QTest::keyClick(&fmain, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(fmain.cariche->currentIndex(), int(OwnArrangement));
    QCOMPARE(text(fmain.ownArrangement()), text(triangle));
    // The file's toggles are taken over with its charges: lines and components down,
    // equipotentials up.
    QVERIFY(fmain.linee->isChecked());
    QVERIFY(!fmain.equipotenziali->isChecked());
    QVERIFY(fmain.componenti->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(settled(fmain), redrawWait);
    const std::optional<QImage> picture = rendered(fmain, file, folder.filePath(QStringLiteral("render.png")));
    QVERIFY(picture);
    QVERIFY(samePicture(*picture, fmain.fieldView.background));
}

void OwnArrangementTest::refusedFileKeepsTheView_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty for a folder
    QTest::addColumn<QString>("reason");

    QTest::newRow("q 0") << QByteArray(R"({"voltaria": 1, "charges": [{"x": 0, "y": 0, "q": 0}]})")
                         << "charge 1's q is 0; a charge is -9 to 9 other than 0";
    QTest::newRow("a newer version") << QByteArray(R"({"voltaria": 2, "charges": []})")
                                     << "the file is version 2, newer than this program reads (1); a newer Voltaria "
                                        "reads it";
    QTest::newRow("cut short") << QByteArray(R"({"voltaria": 1, "charges": [{"x": 0)") << "not JSON: the file ends";
    QTest::newRow("a folder") << QByteArray() << "Is a directory";
}

void OwnArrangementTest::refusedFileKeepsTheView()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QString file = folder.filePath(QStringLiteral("bad.voltaria"));
    // An empty row makes a folder under the file's name, which exists but cannot be read as a
    // file.
    if (bytes.isEmpty())
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("bad.voltaria")));
    else
        QVERIFY(writeFile(file, bytes));
    Tfmain fmain;
    QString reported;
    keepMessageText(fmain, reported);
    QVERIFY(showOwnFrom(fmain, Dipole));
    // An edit made first gives the refusal something to lose: the charge of 2, its picture and its
    // undo step.
    wheel(fmain.drawingArea, chargePoint(fmain, 0), 1);
    QTRY_VERIFY_WITH_TIMEOUT(settled(fmain), redrawWait);
    const Picture before = fmain.fieldView.background;
    const Arrangement arrangement = fmain.ownArrangement();
    fmain.chooseArrangementFile = [&] { return file; };
    QTest::mouseClick(fmain.openArrangementButton, Qt::LeftButton);
    QVERIFY2(reported.startsWith(QStringLiteral("Cannot open \"%1\": ").arg(file)), qPrintable(reported));
    QVERIFY2(reported.contains(reason), qPrintable(reported));
    QCOMPARE(text(fmain.ownArrangement()), text(arrangement));
    QVERIFY(samePixels(fmain.fieldView.background, before));
    // The refusal is no step to undo.
    QTest::keyClick(&fmain, Qt::Key_Z, Qt::ControlModifier);
    // A single undo takes q from 2 back to 1. Had the refused file become a step of its own, this
    // undo would have used it up and left q at 2.
    QCOMPARE(text(fmain.ownArrangement()), QStringLiteral("-210,0,1;210,0,-1"));
    QTRY_VERIFY_WITH_TIMEOUT(settled(fmain), redrawWait);
}

void OwnArrangementTest::refusedFileInTheWindowsLanguage_data()
{
    QTest::addColumn<int>("language");
    // The shipped language file the window starts in, where `language` is -1.
    QTest::addColumn<QString>("languageFile");
    QTest::addColumn<QByteArray>("bytes"); // empty for a FIFO
    // The whole message, with @file for the file's name: no word of it is English.
    QTest::addColumn<QString>("message");

    // Charges are counted from 1 in messages, so the third object of the list, at index 2, is
    // "carica 3".
    QTest::newRow("Italian, charge 3's q is 0")
        << int(italianColumn) << QString()
        << QByteArray(R"({"voltaria": 1, "charges": [{"x": 0, "y": 0, "q": 1}, {"x": 1, "y": 0, "q": 1},
                                                     {"x": 2, "y": 0, "q": 0}]})")
        << QStringLiteral("Impossibile aprire \"@file\": carica 3: q vale 0; una carica va da -9 a 9, escluso 0");
    // The file's own text is filled in once, never read as a place to fill.
    QTest::newRow("Italian, a value that holds %2 %1")
        << int(italianColumn) << QString()
        << QByteArray(R"({"voltaria": 1, "charges": [{"x": 0, "y": 0, "q": "%2 %1"}]})")
        << QStringLiteral(u"Impossibile aprire \"@file\": carica 1: q vale \"%2 %1\", che non è un numero intero");
    QTest::newRow("Italian, a byte that is no UTF-8, at its line and column")
        << int(italianColumn) << QString() << QByteArray("{\"voltaria\": 1,\n \xFF")
        << QStringLiteral(u"Impossibile aprire \"@file\": non è UTF-8: il byte 0xFF alla riga 2, colonna 2 non "
                          u"inizia alcun carattere UTF-8");
    QTest::newRow("Italian, a FIFO")
        << int(italianColumn) << QString() << QByteArray()
        << QStringLiteral(u"Impossibile aprire \"@file\": Non è un file regolare ma una FIFO");
    // Right to left, each value keeps its own direction: the path's slash
    // and the minus of -7 stay where they belong.
    QTest::newRow("Arabic, two charges at one point")
        << -1 << QStringLiteral(u"vtعربية.lng")
        << QByteArray(R"({"voltaria": 1, "charges": [{"x": 5, "y": -7, "q": 1}, {"x": 6, "y": -7, "q": 1},
                                                     {"x": 5, "y": -7, "q": -2}]})")
        << QStringLiteral(u"تعذّر فتح \"\u2066@file\u2069\": الشحنتان \u20661\u2069 و\u20663\u2069 في النقطة نفسها "
                          u"(\u20665\u2069, \u2066-7\u2069)");
    QTest::newRow("Chinese, a newer version")
        << -1 << QStringLiteral(u"vt中文.lng") << QByteArray(R"({"voltaria": 2, "charges": []})")
        << QStringLiteral(u"无法打开“@file”：文件版本为 2，比本程序能读取的版本（1）更新；需要更新的 Voltaria 才能读取");
}

void OwnArrangementTest::refusedFileInTheWindowsLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, languageFile);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("lesson.voltaria"));
    // Opening a FIFO for reading normally waits until something writes to it, so this row also
    // shows that the window reports the file instead of hanging on it.
    if (bytes.isEmpty())
        QVERIFY(outsidepaths::make(folder.path(), QStringLiteral("lesson.voltaria"), QStringLiteral("fifo")));
    else
        QVERIFY(writeFile(file, bytes));
    StartOptions start;
    start.language = language;
    // The shipped language files lie beside the test program. The start options take paths as
    // bytes, so the name is encoded the way the file system expects; this matters for the Arabic
    // and Chinese names.
    if (!languageFile.isEmpty())
        start.languageFile =
            QFile::encodeName(QCoreApplication::applicationDirPath() + QLatin1Char('/') + languageFile).toStdString();
    Tfmain fmain(start);
    QString reported;
    keepMessageText(fmain, reported);
    QVERIFY(showForInput(fmain, Dipole));
    fmain.chooseArrangementFile = [&] { return file; };
    fmain.openArrangementAction->trigger();
    // The placeholder is filled in only here, because the temporary folder's path is not known
    // when the rows are made.
    QCOMPARE(reported, message.replace(QStringLiteral("@file"), QDir::toNativeSeparators(file)));
}

void OwnArrangementTest::saveWritesTheFile()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("lesson.voltaria"));
    // The file already has other content, so the save must replace it as a whole rather than add
    // to it.
    QVERIFY(writeFile(file, "the old file"));
    Tfmain fmain;
    QVERIFY(showOwnFrom(fmain, TwoPositive, false, true));
    QTest::mouseClick(fmain.componenti, Qt::LeftButton);
    // Three notches down from 1 run -1, -2, -3, passing over 0.
    wheel(fmain.drawingArea, chargePoint(fmain, 1), -3);
    fmain.chooseArrangementSaveFile = [&](const QString &) { return file; };
    QTest::mouseClick(fmain.saveArrangementButton, Qt::LeftButton);
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(saved.readAll()), fileOf(parsed("-210,0,1;210,0,-3"), {false, true, true}));
    // Saving marks the present step as the saved one, though the edit can still be undone.
    QVERIFY(fmain.undoStack->isClean());
    QTRY_VERIFY_WITH_TIMEOUT(settled(fmain), redrawWait);
}

void OwnArrangementTest::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // The rows come from the shared list of targets that cannot be written, so a kind added there
    // is tested here too.
    for (const savetargets::Kind &kind : savetargets::unwritableKinds)
        QTest::newRow(kind.row) << QString::fromLatin1(kind.kind) << QString::fromLatin1(kind.reason);
}

void OwnArrangementTest::failedSaveKeepsOldFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Tfmain fmain;
    QString reported;
    keepMessageText(fmain, reported);
    QVERIFY(showOwnFrom(fmain, Quadrupole));
    // Held in an optional so that it can be taken down at a chosen moment, before the checks that
    // may leave the function early.
    std::optional<savetargets::Target> target(std::in_place, folder.path(), kind);
    // Some kinds cannot be set up on each system or for each user; such a row is skipped with the
    // reason given.
    if (const QString unavailable = target->unavailable(); !unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    const QString path = target->path();
    fmain.chooseArrangementSaveFile = [&](const QString &) { return path; };
    const savetargets::Deadline deadline(20);
    QTest::keyClick(&fmain, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // Must be asked before the reset below, which destroys the target and with it the means to
    // look.
    const bool untouched = target->untouched();
    target.reset();
    QVERIFY2(reported.startsWith(QStringLiteral("Cannot save the arrangement to \"%1\": ").arg(path)),
             qPrintable(reported));
    // The message begins with the path and ends with the system's reason; what stands between them
    // is left open.
    QVERIFY2(reported.endsWith(QStringLiteral(": ") + reason), qPrintable(reported));
    QVERIFY(untouched);
}

void OwnArrangementTest::dropOpensTheFile()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("dropped.voltaria"));
    QVERIFY(writeFile(file, fileOf(parsed("-100,-100,3;100,100,-3")).toUtf8()));
    Tfmain fmain;
    QVERIFY(showForInput(fmain, PositiveCharge));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    const QPoint at(200, 200);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&fmain, &enter);
    // A window that refuses the drag as it enters is never offered the drop, so acceptance is a
    // condition for the rest.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&fmain, &drop);
    // Tried repeatedly, so the test holds whether the file is opened within the drop or after the
    // handler has returned.
    QTRY_COMPARE(text(fmain.ownArrangement()), QStringLiteral("-100,-100,3;100,100,-3"));
    QCOMPARE(fmain.cariche->currentIndex(), int(OwnArrangement));
    QTRY_VERIFY_WITH_TIMEOUT(settled(fmain), redrawWait);
}

// As a double-click starts it, with the command line's toggles added to the file's.
void OwnArrangementTest::fileAtStart()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("lesson.voltaria"));
    // The file has only the equipotentials down and the start options only the lines, so finding
    // both down shows that the two are joined and neither replaces the other.
    QVERIFY(writeFile(file, fileOf(parsed("-210,0,2;210,0,-1"), {false, true, false}).toUtf8()));
    StartOptions start;
    start.linesDown = true;
    start.arrangementFile = QFile::encodeName(file).toStdString();
    Tfmain fmain(start);
    fmain.resize(900, 640);
    fmain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fmain));
    QCOMPARE(fmain.cariche->currentIndex(), int(OwnArrangement));
    QCOMPARE(text(fmain.ownArrangement()), QStringLiteral("-210,0,2;210,0,-1"));
    QVERIFY(fmain.linee->isChecked());
    QVERIFY(fmain.equipotenziali->isChecked());
    QVERIFY(!fmain.componenti->isChecked());
    // The arrangement opened at the start is the beginning of the history: there is nothing before
    // it to go back to.
    QVERIFY(!fmain.undoStack->canUndo());
    QTRY_VERIFY_WITH_TIMEOUT(settled(fmain), redrawWait);
    // The first file lacks the lines that the start option added, so the renderer needs a file
    // with both toggles to draw the same picture.
    const QString both = folder.filePath(QStringLiteral("both.voltaria"));
    QVERIFY(writeFile(both, fileOf(fmain.ownArrangement(), {true, true, false}).toUtf8()));
    const std::optional<QImage> picture = rendered(fmain, both, folder.filePath(QStringLiteral("render.png")));
    QVERIFY(picture);
    QVERIFY(samePicture(*picture, fmain.fieldView.background));
}

void OwnArrangementTest::refusedFileAtStart()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("missing.voltaria"));
    StartOptions start;
    start.configuration = Dipole;
    start.arrangementFile = QFile::encodeName(file).toStdString();
    Tfmain fmain(start);
    QString reported;
    keepMessageText(fmain, reported);
    fmain.resize(900, 640);
    fmain.show();
    // The wait allows for a message that comes only once the window is up and running.
    QTRY_COMPARE(reported, QStringLiteral("Cannot open \"%1\": No such file or directory").arg(file));
    // With the file refused, the window keeps the configuration asked for at the start.
    QCOMPARE(fmain.cariche->currentIndex(), int(Dipole));
}

void OwnArrangementTest::readoutsAreNamed_data()
{
    QTest::addColumn<int>("configuration");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("dipole") << int(Dipole)
                            << QStringList{"total E = ", "E of the positive charge = ", "E of the negative charge = ",
                                           "potential V = "};
    // Both charges are positive here, so the sign cannot tell them apart and the names go by side.
    QTest::newRow("two positive") << int(TwoPositive)
                                  << QStringList{"total E = ", "E of the left charge = ", "E of the right charge = ",
                                                 "potential V = "};
    QTest::newRow("positive charge") << int(PositiveCharge)
                                     << QStringList{"total E = ", "potential V = ", "distance r = "};
    QTest::newRow("own arrangement") << int(OwnArrangement)
                                     << QStringList{"total E = ", "potential V = ", "distance r = "};
}

void OwnArrangementTest::readoutsAreNamed()
{
    QFETCH(int, configuration);
    QFETCH(QStringList, names);
    Tfmain fmain;
    QVERIFY(showForInput(fmain, configuration));
    // Two moves one pixel apart, so that at least the second is a real change of place and fills
    // in the readouts.
    QTest::mouseMove(fmain.drawingArea, centreOf(fmain) + QPoint(-71, 130));
    QTest::mouseMove(fmain.drawingArea, centreOf(fmain) + QPoint(-70, 130));
    // The parts are cut at comma and blank, so the count of names also fails if a readout is
    // added, left out or holds that separator itself.
    const QStringList parts = fmain.drawingArea->accessibleDescription().split(QStringLiteral(", "));
    QCOMPARE(parts.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        QVERIFY2(parts[i].startsWith(names[i]), qPrintable(parts[i]));
        // Longer than its name alone: a readout announced without a value must fail.
        QVERIFY2(parts[i].size() > names[i].size(), qPrintable(parts[i]));
    }
    QCOMPARE(fmain.Panel2->accessibleName(), QStringLiteral("total E"));
    QCOMPARE(fmain.sotto->accessibleName(), QStringLiteral("readouts"));
}

void OwnArrangementTest::noUnnamedButtons()
{
    Tfmain fmain;
    QVERIFY(showForInput(fmain, Dipole));
    QCOMPARE(unnamedButtons(fmain.barrasotto), QStringList());
}

void OwnArrangementTest::listEntryInEachLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("entry");
    QTest::newRow("Italian") << int(italianColumn) << "disposizione propria";
    QTest::newRow("French") << int(frenchColumn) << "disposition personnelle";
    QTest::newRow("English") << int(englishColumn) << "own arrangement";
}

void OwnArrangementTest::listEntryInEachLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, entry);
    StartOptions start;
    start.language = language;
    Tfmain fmain(start);
    // The presets plus one entry for the own arrangement, whichever language the window starts in.
    QCOMPARE(fmain.cariche->count(), configurationCount + 1);
    QCOMPARE(fmain.cariche->itemText(OwnArrangement), entry);
}

QTEST_MAIN(OwnArrangementTest)
#include "tst_ownarrangement.moc"
