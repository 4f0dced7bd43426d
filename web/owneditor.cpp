// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/owneditor.h"

#include "field/model/arrangementedit.h"
#include "field/model/configuration.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The wide result leaves range checks
// to the arrangement's edits.
long long nearestPixel(double coordinate)
{
    return std::llround(coordinate);
}

} // namespace

void OwnEditor::chooseAtFirst(int lastPreset)
{
    if (m_chosen)
        return;
    // A preset without an arrangement of charges falls back to the dipole's. No history step is
    // made, so undo cannot go behind this state.
    m_state = {presetArrangement(lastPreset).value_or(*presetArrangement(Dipole)), -1};
    m_chosen = true;
}

bool OwnEditor::press(double x, double y)
{
    const std::optional<int> hit = chargeAt(m_state.arrangement, x, y);
    if (!hit)
        return false;
    const ArrangedCharge &charge = m_state.arrangement.charges[std::size_t(*hit)];
    m_state.selected = *hit;
    // Keeps the offset of the press from the centre: a charge at 10 pressed at 12 has grabX 2, so
    // dragging to 20 puts it at 18. The saved state already has the charge selected.
    m_drag = Drag{*hit, x - charge.x, y - charge.y, m_state};
    return true;
}

bool OwnEditor::dragTo(double x, double y)
{
    if (!m_drag)
        return false;
    // A copy, since moveCharge edits in place; comparing with it tells a real move from one that
    // ends on the same pixel. No history is written during the drag.
    const ArrangedCharge before = m_state.arrangement.charges[std::size_t(m_drag->charge)];
    return moveCharge(m_state.arrangement, m_drag->charge, nearestPixel(x - m_drag->grabX),
                      nearestPixel(y - m_drag->grabY))
        && !(m_state.arrangement.charges[std::size_t(m_drag->charge)] == before);
}

bool OwnEditor::endDrag(double x, double y, bool inside)
{
    if (!m_drag)
        return false;
    // Taken before the last move, as this is what the caller has on screen.
    const Arrangement shown = m_state.arrangement;
    if (inside)
        dragTo(x, y);
    Drag drag = std::move(*m_drag);
    m_drag.reset();
    State after = m_state;
    if (!inside) {
        // Removal starts from the state before the drag, so the other charges and a refused
        // removal come out as they were at the press.
        after = drag.before;
        after.selected = -1;
        if (!removeCharge(after.arrangement, drag.charge))
            after = drag.before;
    }
    // The history's step runs from before the drag, whatever the drag
    // showed on its way.
    m_state = drag.before;
    // A drag that ended where it began equals the state before it and adds no step.
    change(std::move(after));
    // The result of change would not do: a last charge released outside returns to its old place
    // without a step, yet the picture has to be redrawn.
    return !(m_state.arrangement == shown);
}

bool OwnEditor::wheel(double x, double y, int steps)
{
    const std::optional<int> hit = chargeAt(m_state.arrangement, x, y);
    if (!hit || m_drag)
        return false;
    State after = m_state;
    after.selected = *hit;
    for (int step = 0; step < std::abs(steps); ++step)
        stepCharge(after.arrangement, *hit, steps > 0);
    // Selected before the change, so the state kept for undo has this charge selected too.
    m_state.selected = *hit;
    return change(std::move(after));
}

void OwnEditor::selectNext(bool backwards)
{
    m_state.selected = nextCharge(m_state.arrangement, m_state.selected, backwards);
}

void OwnEditor::deselect()
{
    m_state.selected = -1;
}

bool OwnEditor::moveSelected(int dx, int dy)
{
    const int index = m_state.selected;
    if (index < 0 || m_drag)
        return false;
    State after = m_state;
    const ArrangedCharge &charge = after.arrangement.charges[std::size_t(index)];
    // Widened before adding, so that a large step cannot overflow int before moveCharge judges the
    // target.
    if (!moveCharge(after.arrangement, index, (long long)charge.x + dx, (long long)charge.y + dy))
        return false;
    return change(std::move(after), true);
}

bool OwnEditor::stepSelected(bool up)
{
    if (m_state.selected < 0 || m_drag)
        return false;
    State after = m_state;
    stepCharge(after.arrangement, m_state.selected, up);
    return change(std::move(after));
}

bool OwnEditor::removeSelected()
{
    if (m_state.selected < 0 || m_drag)
        return false;
    // The selection is cleared with the removal, since the index would no longer stand for the
    // same charge.
    State after{m_state.arrangement, -1};
    if (!removeCharge(after.arrangement, m_state.selected))
        return false;
    return change(std::move(after));
}

bool OwnEditor::add(int q, double x, double y)
{
    if (m_drag)
        return false;
    State after = m_state;
    // Either finding no free point or a refused charge leaves the editor untouched; only the copy
    // was edited.
    const std::optional<ArrangementPoint> free = freePointNear(after.arrangement, nearestPixel(x), nearestPixel(y));
    const std::optional<int> added = free ? addCharge(after.arrangement, free->x, free->y, q) : std::nullopt;
    if (!added)
        return false;
    after.selected = *added;
    return change(std::move(after));
}

bool OwnEditor::replace(const Arrangement &arrangement)
{
    if (m_drag || !isValidArrangement(arrangement))
        return false;
    // The first arrangement is where the history begins: nothing was
    // shown before it to go back to.
    if (!m_chosen) {
        m_state = {arrangement, -1};
        m_chosen = true;
        return true;
    }
    return change({arrangement, -1});
}

bool OwnEditor::undo()
{
    if (m_undo.empty() || m_drag)
        return false;
    m_redo.push_back(std::move(m_state));
    m_state = std::move(m_undo.back());
    m_undo.pop_back();
    // Ends the run of key moves: the next one starts a step of its own instead of joining the
    // restored history.
    m_keyMoved = -1;
    return true;
}

bool OwnEditor::redo()
{
    if (m_redo.empty() || m_drag)
        return false;
    m_undo.push_back(std::move(m_state));
    m_state = std::move(m_redo.back());
    m_redo.pop_back();
    m_keyMoved = -1;
    return true;
}

// The way edits enter the history. An equal arrangement only passes on its selection and keeps the
// redo steps; otherwise the old state is pushed, unless a key move joins the last step.
bool OwnEditor::change(State after, bool keyMove)
{
    if (after.arrangement == m_state.arrangement) {
        m_state.selected = after.selected;
        return false;
    }
    // Two arrow keys on charge 0: the first pushes the old state and sets m_keyMoved to 0, the
    // second finds 0 and pushes nothing, so one undo takes back both.
    const bool joins = keyMove && m_keyMoved == after.selected && !m_undo.empty();
    if (!joins)
        m_undo.push_back(std::move(m_state));
    m_redo.clear();
    m_state = std::move(after);
    m_keyMoved = keyMove ? m_state.selected : -1;
    return true;
}
