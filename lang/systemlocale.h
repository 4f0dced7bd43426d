// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The locale identifier of the program's thread as Windows reports it; on
// other systems the one of the POSIX locale (LC_ALL, LC_MESSAGES, LANG).
int systemLocaleId();
