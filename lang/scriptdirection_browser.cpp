// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/scriptdirection.h"

#include <emscripten.h>

// 0 none, 1 left to right, 2 right to left. A letter of a right-to-left
// script is a strong right-to-left character, which the browser's dir="auto"
// resolves to the rtl direction. A space or a digit belongs to no script
// and must not pass for a left-to-right letter. The macro's way to the page
// loses backslashes, so the pattern's are made from their character code.
EM_JS(int, browserScriptDirection, (int character), {
    const text = String.fromCodePoint(character);
    const backslash = String.fromCharCode(92);
    const scriptless = ['Common', 'Inherited', 'Unknown'].map((script) => `${backslash}p{Script=${script}}`);
    if (new RegExp(`[${scriptless.join('')}]`, 'u').test(text))
        return 0;
    const probe = document.createElement('span');
    probe.dir = 'auto';
    probe.textContent = text;
    document.body.appendChild(probe);
    const rightToLeft = getComputedStyle(probe).direction === 'rtl';
    probe.remove();
    return rightToLeft ? 2 : 1;
});

ScriptDirection scriptDirection(char32_t character)
{
    switch (browserScriptDirection(int(character))) {
    case 1:
        return ScriptDirection::leftToRight;
    case 2:
        return ScriptDirection::rightToLeft;
    default:
        return ScriptDirection::none;
    }
}
