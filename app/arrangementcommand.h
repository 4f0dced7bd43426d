// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/model/arrangement.h"

#include <QUndoCommand>

#include <functional>

// The own arrangement and its selected charge, as an undo step keeps them.
struct ArrangementState {
    Arrangement arrangement;
    int selected = -1;
};

// One change of the own arrangement for the undo stack: it puts back the
// state before or after through `show`. A change is made before it is
// pushed (a drag has moved the charge already), so its first redo only
// shows what is there. Steps of one kind on one charge in a row (the arrow
// keys held down) merge into one.
class ArrangementCommand : public QUndoCommand
{
public:
    // Changes that merge with the one before of the same kind and charge.
    enum Kind { single = -1, keyMove = 1 };

    ArrangementCommand(ArrangementState before, ArrangementState after, const QString &text,
                       std::function<void(const ArrangementState &)> show, Kind kind = single);

    void undo() override;
    void redo() override;
    int id() const override { return m_kind; }
    bool mergeWith(const QUndoCommand *other) override;

private:
    ArrangementState m_before;
    ArrangementState m_after;
    std::function<void(const ArrangementState &)> m_show;
    Kind m_kind;
};
