// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/view/fieldview.h"

#include "field/view/fieldmarks.h"

// Outside the stale area `window` already equals `background`, so restoring
// that area alone is the same as copying the whole picture, at a fraction of
// the cost on every mouse move. A full copy (the redraw's) leaves the area
// stale but harmless: restoring it again changes nothing.

PixelRect FieldView::probe(int configuration, bool componentsDown, int x, int y)
{
    window.copyRect(background, m_staleRect);
    const PixelRect restored = window.takeTouched();
    probeMarks.clear();
    FieldMarks(*this, window, componentsDown, x, y, &panels, &probeMarks).run(configuration);
    m_staleRect = window.takeTouched();
    return restored.united(m_staleRect);
}

PixelRect FieldView::click(int configuration, bool componentsDown, int x, int y)
{
    window.copyRect(background, m_staleRect);
    const PixelRect restored = window.takeTouched();
    // The new marks reach the window with the next probe, not now.
    background.takeTouched();
    probeMarks.clear();
    FieldMarks(*this, background, componentsDown, x, y, nullptr, &clickMarks).run(configuration);
    m_staleRect = background.takeTouched();
    return restored;
}
