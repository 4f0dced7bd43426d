/*
 * Both calls copy background into window, then return and reset the touched area.
 */
#include "field/fieldview.h"

PixelRect FieldView::probe(int, bool, int, int)
{
    window.draw(background);
    return window.takeTouched();
}

PixelRect FieldView::click(int, bool, int, int)
{
    window.draw(background);
    return window.takeTouched();
}
