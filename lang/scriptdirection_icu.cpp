// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/scriptdirection.h"

#include <unicode/uscript.h>

// Asks ICU for the character's script and turns that into a direction; a failed lookup gives none,
// just like the scripts that writing systems share.
ScriptDirection scriptDirection(char32_t character)
{
    UErrorCode error = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(UChar32(character), &error);
    if (U_FAILURE(error) || script == USCRIPT_COMMON || script == USCRIPT_INHERITED || script == USCRIPT_UNKNOWN)
        return ScriptDirection::none;
    return uscript_isRightToLeft(script) ? ScriptDirection::rightToLeft : ScriptDirection::leftToRight;
}
