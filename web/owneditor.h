// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/model/arrangement.h"

#include <optional>
#include <vector>

// The page's editing of the own arrangement: the arrangement, the selected
// charge, a drag under way and the undo history, over the edits of
// arrangementedit.h. Points are in picture pixels relative to the picture's
// centre, as the arrangement holds them. Every change that returns true
// changed the arrangement, and is one step of the history.
class OwnEditor
{
public:
    struct State {
        Arrangement arrangement;
        // -1 for none.
        int selected = -1;
    };

    const State &state() const { return m_state; }
    const Arrangement &arrangement() const { return m_state.arrangement; }
    int selected() const { return m_state.selected; }

    // The first time the own arrangement is shown it takes the charges of
    // the preset shown before it, the dipole's after the charged wire.
    void chooseAtFirst(int lastPreset);
    bool chosen() const { return m_chosen; }

    // A press at (x, y): on a charge it selects it and begins its drag, and
    // is true; elsewhere it changes nothing.
    bool press(double x, double y);
    bool dragging() const { return m_drag.has_value(); }
    // The drag moves its charge, keeping where on the ring it was held.
    bool dragTo(double x, double y);
    // The release ends the drag, as one step of the history; released
    // outside the picture (`inside` false) it removes the charge, unless it
    // is the last, which goes back to where it was. True when the
    // arrangement differs from what the last call showed.
    bool endDrag(double x, double y, bool inside);

    // The wheel over a charge selects it and steps its q, `steps` notches up
    // (positive) or down.
    bool wheel(double x, double y, int steps);

    void selectNext(bool backwards);
    void deselect();
    // The keys' edits of the selected charge.
    bool moveSelected(int dx, int dy);
    bool stepSelected(bool up);
    bool removeSelected();
    // A charge of q at the free point nearest (x, y), selected; false when
    // the arrangement is full.
    bool add(int q, double x, double y);
    // An arrangement from a file, the address or a preset, as one step; the
    // first arrangement when none was chosen yet.
    bool replace(const Arrangement &arrangement);

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    bool undo();
    bool redo();

private:
    struct Drag {
        int charge = 0;
        // Where the press was, from the charge's centre.
        double grabX = 0;
        double grabY = 0;
        State before;
    };

    bool change(State after, bool keyMove = false);

    State m_state;
    bool m_chosen = false;
    std::optional<Drag> m_drag;
    std::vector<State> m_undo;
    std::vector<State> m_redo;
    // The charge the last step moved by a key: further key moves of it join
    // that step, so that one undo takes back a run of arrow keys.
    int m_keyMoved = -1;
};
