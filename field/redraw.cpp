#include "field/fieldview.h"

PixelRect FieldView::redraw(int, bool, int clientWidth, int clientHeight, const RedrawProgress &)
{
    viewWidth = clientWidth;
    viewHeight = clientHeight;
    centreX = viewWidth / 2;
    centreY = viewHeight / 2;
    background.resize(viewWidth, viewHeight);
    background.fill(clBlack);
    window.resize(viewWidth, viewHeight);
    window.draw(background);
    background.takeTouched();
    return window.takeTouched();
}
