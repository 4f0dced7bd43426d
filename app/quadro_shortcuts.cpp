// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quadro.h"

#include <QAction>
#include <QToolButton>
#include <QUndoStack>

void Tfmain::createShortcuts()
{
    const auto add = [this](const QKeySequence &keys, auto command) {
        auto *action = new QAction(this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, command);
        addAction(action);
        m_shortcuts.append(action);
        return action;
    };
    copyPictureAction = add(QKeySequence(Qt::CTRL | Qt::Key_C), [this] { copyPicture(); });
    savePictureAction = add(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { savePicture(); });
    // Through the buttons, so that each one does just what its click does
    // and the lines button shows its new state.
    add(QKeySequence(Qt::Key_F1), [this] { aiuto->click(); });
    add(QKeySequence(Qt::Key_Delete), [this] { pulisce->click(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_L), [this] { linee->click(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
    // The own arrangement's files and changes; none in the middle of a drag.
    openArrangementAction = add(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { openArrangement(); });
    saveArrangementAction = add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { saveArrangement(); });
    undoAction = add(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] {
        if (!m_drag)
            undoStack->undo();
    });
    redoAction = add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] {
        if (!m_drag)
            undoStack->redo();
    });
}

void Tfmain::enableShortcuts(bool enabled)
{
    for (QAction *shortcut : std::as_const(m_shortcuts))
        shortcut->setEnabled(enabled);
}
