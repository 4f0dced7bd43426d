// SPDX-License-Identifier: GPL-3.0-or-later
// The own arrangement's editing. The arrangement itself (m_own) is the
// truth; every change goes through the undo stack as a whole state before
// and after, and its picture is drawn on the redrawer's thread, so that the
// pointer and the keys are answered at once and the newest picture follows.
#include "app/quadro.h"

#include "app/arrangementredrawer.h"
#include "app/fieldviewwidget.h"
#include "field/model/arrangementedit.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QToolButton>
#include <QUndoStack>

#include <cstdio>

namespace {

// Turns presses, wheel turns, keys and buttons into edits of m_own. A finished edit hands its
// before and after states to changeOwn, whose command is given showOwn to put a state on screen;
// showOwn then has the picture redrawn, and takeOwnRedraw swaps the finished one into fieldView. A
// drag differs: it alters m_own directly while it runs and pushes one command on release.
// Selecting a charge changes m_own without a command. createArrangementTools must run before the
// rest, as it makes the undo stack and the redrawer.
constexpr int keyStep = 1;
constexpr int shiftKeyStep = 10;

// Puts a plus before positive values alone: 2 gives "+2", -1 gives "-1" and 0 gives "0".
QString signedCharge(int q)
{
    return q > 0 ? QStringLiteral("+%1").arg(q) : QString::number(q);
}

} // namespace

void Tfmain::createArrangementTools()
{
    undoStack = new QUndoStack(this);
    m_redrawer = std::make_unique<ArrangementRedrawer>();
    // Queued, so that takeOwnRedraw runs from the window's own event loop even when the signal
    // comes from the redrawer's thread; it swaps fieldView, which the window's other handlers use
    // too.
    connect(m_redrawer.get(), &ArrangementRedrawer::resultReady, this, [this] { takeOwnRedraw(); },
            Qt::QueuedConnection);

    // Opening and saving ask for their path through these two functions; an empty path means that
    // the user gave up.
    chooseArrangementFile = [this] { return askArrangementFile(false, {}); };
    chooseArrangementSaveFile = [this](const QString &suggested) { return askArrangementFile(true, suggested); };

    connect(drawingArea, &FieldViewWidget::buttonPressed, this, [this](QPoint at) { pressOnPicture(at); });
    connect(drawingArea, &FieldViewWidget::wheelTurned, this,
            [this](QPoint at, int steps) { wheelOnPicture(at, steps); });
    drawingArea->editKeys = [this](const QKeyEvent &key, bool apply) { return editKey(key, apply); };

    connect(addPositive, &QToolButton::clicked, this, [this] { addOwnCharge(1); });
    connect(addNegative, &QToolButton::clicked, this, [this] { addOwnCharge(-1); });
    connect(editArrangement, &QToolButton::clicked, this, [this] { editThisArrangement(); });
    connect(openArrangementButton, &QToolButton::clicked, this, [this] { openArrangement(); });
    connect(saveArrangementButton, &QToolButton::clicked, this, [this] { saveArrangement(); });
    setAcceptDrops(true);
}

bool Tfmain::ownShown() const
{
    return cariche->currentIndex() == OwnArrangement;
}

bool Tfmain::ownRedrawPending() const
{
    return m_redrawer->busy();
}

// Charges are placed relative to this point, while the pointer's positions are the widget's; every
// conversion between the two adds or subtracts it.
QPoint Tfmain::pictureCentre() const
{
    return {fieldView.centreX, fieldView.centreY};
}

void Tfmain::chooseOwnAtFirst()
{
    if (m_ownChosen)
        return;
    // Starts from the preset last drawn, with nothing selected (-1). The Dipole preset must exist:
    // value_or's argument is evaluated, and so dereferenced, even when the last preset has an
    // arrangement.
    m_own = {presetArrangement(m_lastPreset).value_or(*presetArrangement(Dipole)), -1};
    m_ownChosen = true;
}

void Tfmain::enableArrangementTools()
{
    // FormActivate disables the list while it draws, so the list's enabled state tells here, and
    // in the editing methods, whether editing is allowed.
    const bool ready = cariche->isEnabled();
    const int configuration = cariche->currentIndex();
    const bool own = configuration == OwnArrangement;
    const bool room = m_own.arrangement.charges.size() < std::size_t(maxArrangedCharges);
    addPositive->setEnabled(ready && own && room);
    addNegative->setEnabled(ready && own && room);
    editArrangement->setEnabled(ready && presetArrangement(configuration).has_value());
    openArrangementButton->setEnabled(ready);
    saveArrangementButton->setEnabled(ready && own);
}

void Tfmain::pressOnPicture(QPoint at)
{
    if (!ownShown() || !cariche->isEnabled())
        return;
    const QPoint centre = pictureCentre();
    const std::optional<int> hit = chargeAt(m_own.arrangement, at.x() - centre.x(), at.y() - centre.y());
    if (!hit)
        return;
    const ArrangedCharge &charge = m_own.arrangement.charges[std::size_t(*hit)];
    // The copy of m_own is taken before the selection changes, so undoing the drag also brings
    // back the earlier selection. The grab is the pointer's offset from the charge: with the
    // centre at (300, 200), a press at (353, 198) on a charge at (50, 0) keeps (3, -2).
    m_drag = Drag{*hit, at - centre - QPoint(charge.x, charge.y), m_own, false};
    m_own.selected = *hit;
    m_dragPictures = 0;
    m_dragStart = std::chrono::steady_clock::now();
    showSelection();
}

// Returns true for as long as a drag is on, whether or not the charge moved.
bool Tfmain::dragTo(QPoint at)
{
    if (!m_drag)
        return false;
    // Taking off the grab keeps the charge from jumping to the pointer: with a centre of (300,
    // 200) and a grab of (3, -2), the pointer at (363, 198) asks for (60, 0).
    const QPoint to = at - pictureCentre() - m_drag->grab;
    // A copy, not a reference, since moveCharge changes the charge it is compared with. A move
    // that leaves the charge as it was asks for no new picture.
    const ArrangedCharge before = m_own.arrangement.charges[std::size_t(m_drag->charge)];
    if (moveCharge(m_own.arrangement, m_drag->charge, to.x(), to.y())
        && !(m_own.arrangement.charges[std::size_t(m_drag->charge)] == before)) {
        m_drag->moved = true;
        fieldView.arrangement = m_own.arrangement;
        requestOwnRedraw();
        showSelection();
    }
    return true;
}

bool Tfmain::endDrag(QPoint at)
{
    if (!m_drag)
        return false;
    // The drag is taken out and cleared before any change is pushed, so that what the push sets
    // off no longer finds a drag under way.
    const Drag drag = std::move(*m_drag);
    m_drag.reset();
    // Having the variable set is enough, whatever its value. The pictures are counted in
    // takeOwnRedraw: 30 of them in 2 seconds are reported as 15.0 a second.
    if (qEnvironmentVariableIsSet("VOLTARIA_FRAME_REPORT")) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_dragStart).count();
        std::fprintf(stderr, "voltaria: a drag of %.2f s showed %llu pictures, %.1f a second\n", seconds,
                     static_cast<unsigned long long>(m_dragPictures), seconds > 0 ? m_dragPictures / seconds : 0.0);
    }
    // Dropped outside the picture, the charge goes, unless it is the last.
    if (!drawingArea->openArea().contains(at)) {
        // Built from the state before the drag, so that one undo puts the charge back where it was
        // picked up, not where it left the picture. If the removal is refused, that state is shown
        // again without a command.
        ArrangementState after = drag.before;
        after.selected = -1;
        if (removeCharge(after.arrangement, drag.charge))
            changeOwn(drag.before, after, QStringLiteral("remove"));
        else
            showOwn(drag.before);
        return true;
    }
    // m_own already holds the final place, from the last dragTo. A press without movement leaves
    // just the selection and no undo step.
    if (drag.moved)
        changeOwn(drag.before, m_own, QStringLiteral("move"));
    return true;
}

void Tfmain::wheelOnPicture(QPoint at, int steps)
{
    // No other edit may come in during a drag: its command goes back to the state copied at the
    // press, which would lack that edit.
    if (!ownShown() || !cariche->isEnabled() || m_drag)
        return;
    const QPoint centre = pictureCentre();
    const std::optional<int> hit = chargeAt(m_own.arrangement, at.x() - centre.x(), at.y() - centre.y());
    if (!hit)
        return;
    ArrangementState after = m_own;
    after.selected = *hit;
    // One turn becomes one undo step, however many notches it had: 3 steps call stepCharge three
    // times and push once.
    for (int step = 0; step < std::abs(steps); ++step)
        stepCharge(after.arrangement, *hit, steps > 0);
    changeOwn(m_own, after, QStringLiteral("charge"));
}

// Tells whether the key is an editing key in the present state; with apply false it changes
// nothing. True does not mean that the edit succeeded: deleting may end in a beep and still return
// true.
bool Tfmain::editKey(const QKeyEvent &key, bool apply)
{
    if (!ownShown() || !cariche->isEnabled() || m_drag)
        return false;
    // The keypad flag is dropped so that the keypad's arrows, plus and minus count as plain keys.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    const bool shifted = modifiers == Qt::ShiftModifier;
    const int selected = m_own.selected;
    const bool hasSelection = selected >= 0;
    ArrangementState after = m_own;

    switch (key.key()) {
    case Qt::Key_N:
        if (!plain && !shifted)
            return false;
        if (apply) {
            // With nothing selected, nextCharge is given -1.
            m_own.selected = nextCharge(m_own.arrangement, selected, shifted);
            showSelection();
        }
        return true;
    case Qt::Key_Escape:
        if (!hasSelection || !plain)
            return false;
        if (apply) {
            m_own.selected = -1;
            showSelection();
        }
        return true;
    case Qt::Key_P:
    case Qt::Key_M:
        if (!plain)
            return false;
        if (apply)
            addOwnCharge(key.key() == Qt::Key_P ? 1 : -1);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (!hasSelection || (!plain && !shifted))
            return false;
        if (!apply)
            return true;
        const int step = shifted ? shiftKeyStep : keyStep;
        const int dx = key.key() == Qt::Key_Left ? -step : key.key() == Qt::Key_Right ? step : 0;
        // y grows downwards, so Up subtracts: Shift+Up on a charge at (50, 0) asks for (50, -10).
        const int dy = key.key() == Qt::Key_Up ? -step : key.key() == Qt::Key_Down ? step : 0;
        const ArrangedCharge &charge = after.arrangement.charges[std::size_t(selected)];
        // Adding in long long keeps a coordinate near the limit of int from overflowing before
        // moveCharge gets it. A move that changes nothing pushes no command.
        if (moveCharge(after.arrangement, selected, (long long)charge.x + dx, (long long)charge.y + dy)
            && !(after.arrangement == m_own.arrangement))
            changeOwn(m_own, after, QStringLiteral("move"), ArrangementCommand::keyMove);
        return true;
    }
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        // Shift is let through because many keyboards need it to type a plus; it does not make the
        // step larger.
        if (!hasSelection || (!plain && !shifted))
            return false;
        if (apply && stepCharge(after.arrangement, selected, key.key() == Qt::Key_Plus))
            changeOwn(m_own, after, QStringLiteral("charge"));
        return true;
    case Qt::Key_Delete:
        if (!hasSelection || !plain)
            return false;
        if (apply) {
            after.selected = -1;
            if (removeCharge(after.arrangement, selected))
                changeOwn(m_own, after, QStringLiteral("remove"));
            else
                QApplication::beep();
        }
        return true;
    default:
        return false;
    }
}

void Tfmain::addOwnCharge(int q)
{
    if (!ownShown() || !cariche->isEnabled())
        return;
    const QPoint centre = pictureCentre();
    // The last click decides the place, or the centre if there was none since the last full
    // redraw, which clears it. With the centre at (300, 200), a click at (320, 190) gives (20,
    // -10).
    const QPoint at = m_lastClick.value_or(centre) - centre;
    ArrangementState after = m_own;
    const std::optional<ArrangementPoint> free = freePointNear(after.arrangement, at.x(), at.y());
    // Either call may give nothing, and both cases end in the beep with m_own untouched.
    const std::optional<int> added = free ? addCharge(after.arrangement, free->x, free->y, q) : std::nullopt;
    if (!added) {
        QApplication::beep();
        return;
    }
    after.selected = *added;
    changeOwn(m_own, after, QStringLiteral("add"));
}

void Tfmain::editThisArrangement()
{
    const std::optional<Arrangement> preset = presetArrangement(cariche->currentIndex());
    if (!preset || !cariche->isEnabled())
        return;
    // Must come before the change: it fills m_own on first use, so that the command has a real
    // arrangement to go back to.
    chooseOwnAtFirst();
    changeOwn(m_own, {*preset, -1}, QStringLiteral("edit"));
}

void Tfmain::changeOwn(const ArrangementState &before, const ArrangementState &after, const QString &text,
                       ArrangementCommand::Kind kind)
{
    // The stack takes ownership of the command and runs its redo within push, which is why the
    // keys, the wheel and the buttons leave m_own for it to change.
    undoStack->push(new ArrangementCommand(before, after, text, [this](const ArrangementState &state) { showOwn(state); },
                                           kind));
}

void Tfmain::showOwn(const ArrangementState &state)
{
    // Worked out before m_own is overwritten. A state that differs in its selection alone needs no
    // new picture, just the mark and the name.
    const bool changed = !(state.arrangement == m_own.arrangement) || !m_ownChosen;
    m_own = state;
    m_ownChosen = true;
    fieldView.arrangement = m_own.arrangement;
    // Undo may be used while a preset is shown; the list is then switched back to the own
    // arrangement, and the whole view is drawn at once instead of through the redrawer.
    if (!ownShown()) {
        cariche->setCurrentIndex(OwnArrangement);
        if (m_drawn)
            FormActivate();
    } else if (changed) {
        requestOwnRedraw();
    }
    enableArrangementTools();
    showSelection();
}

void Tfmain::requestOwnRedraw()
{
    // Before the first FormActivate there is no picture to replace.
    if (!m_drawn)
        return;
    const QSize size = pictureSize();
    // The request carries its own copy of the arrangement, so m_own may go on changing meanwhile.
    // Its number comes from the counter that FormActivate also advances, which puts both kinds of
    // redraw in one order.
    m_redrawer->request({m_own.arrangement, size.width(), size.height(), linee->isChecked(),
                         equipotenziali->isChecked(), drawingArea->devicePixelRatioF(), fieldView.threads,
                         ++m_requested});
}

void Tfmain::takeOwnRedraw()
{
    // If a full redraw took number 7, a result numbered 6 is dropped and one numbered 8 is shown.
    std::optional<OwnRedrawResult> result = m_redrawer->takeResult();
    // A picture begun before the last full redraw, or for another list
    // entry, is no longer what the window shows.
    if (!result || result->generation <= m_shownGeneration || !ownShown())
        return;
    // What the window's view holds beyond the picture is carried over before the swap; afterwards
    // this reference names the old view, which goes back to the redrawer for reuse.
    FieldView &drawn = result->view;
    drawn.threads = fieldView.threads;
    drawn.betweenTracingStretches = std::move(fieldView.betweenTracingStretches);
    // The readouts stay until the probe writes new ones.
    drawn.panels.caption = fieldView.panels.caption;
    std::swap(fieldView, drawn);
    std::swap(devicePicture, result->devicePicture);
    m_redrawer->recycle(std::move(drawn));
    // A drag may have gone on while it was drawn: the probe reads the newest.
    fieldView.arrangement = m_own.arrangement;
    m_shownGeneration = result->generation;
    ++m_ownPicturesShown;
    ++m_dragPictures;
    // The new picture was drawn without the pointer, so the probe is run again where the pointer
    // last was, if that is inside the open area.
    if (m_probeAt && drawingArea->openArea().contains(*m_probeAt)) {
        fieldView.probe(OwnArrangement, componenti->isChecked(), m_probeAt->x(), m_probeAt->y());
        devicePicture.probe(fieldView);
    }
    showPanels();
    drawingArea->update();
    describeReadouts();
}

void Tfmain::showSelection()
{
    const int selected = m_own.selected;
    // The index is checked against the size as well, so that a selection without a charge clears
    // the mark instead of reading past the end.
    if (ownShown() && selected >= 0 && std::size_t(selected) < m_own.arrangement.charges.size()) {
        const ArrangedCharge &charge = m_own.arrangement.charges[std::size_t(selected)];
        drawingArea->setSelectionMark(pictureCentre() + QPoint(charge.x, charge.y));
    } else {
        drawingArea->setSelectionMark(std::nullopt);
    }
    nameFieldView();
}

void Tfmain::nameFieldView()
{
    QString name = cariche->currentText();
    const int selected = m_own.selected;
    if (ownShown() && selected >= 0 && std::size_t(selected) < m_own.arrangement.charges.size()) {
        const ArrangedCharge &charge = m_own.arrangement.charges[std::size_t(selected)];
        // Counts from one for the listener: index 1 among three charges reads "charge 2 of 3
        // selected: q = +1, x = 50, y = 0".
        name += QStringLiteral(", ")
            + tr("charge %1 of %2 selected: q = %3, x = %4, y = %5")
                  .arg(selected + 1)
                  .arg(m_own.arrangement.charges.size())
                  .arg(signedCharge(charge.q))
                  .arg(charge.x)
                  .arg(charge.y);
    }
    // Set only when it differs, so that repeated calls during a drag do not announce the same name
    // again.
    if (name != drawingArea->accessibleName())
        drawingArea->setAccessibleName(name);
}
