// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/arrangementcommand.h"

// Undo and redo hand a complete stored state to the callback instead of working out a difference,
// and a run of mergeable changes keeps the first state and the latest one.
ArrangementCommand::ArrangementCommand(ArrangementState before, ArrangementState after, const QString &text,
                                       std::function<void(const ArrangementState &)> show, Kind kind)
    : QUndoCommand(text)
    , m_before(std::move(before))
    , m_after(std::move(after))
    , m_show(std::move(show))
    , m_kind(kind)
{
}

void ArrangementCommand::undo()
{
    m_show(m_before);
}

void ArrangementCommand::redo()
{
    m_show(m_after);
}

bool ArrangementCommand::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const ArrangementCommand *>(other);
    if (next->m_kind != m_kind || next->m_before.selected != m_after.selected)
        return false;
    // m_before stays, so one undo steps back over the whole run.
    m_after = next->m_after;
    return true;
}
