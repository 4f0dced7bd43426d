// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/model/reason.h"

#include <sys/types.h>

// The words a file's reader or writer gives when the system says no, so that
// every message about a file reads the same.

// The system's reason for an errno value ("No space left on device"), in the
// system's own words.
Reason systemReason(int error);

// Why a file of this type is not read or replaced as a regular file: a FIFO
// would block until another program opened its other end, and a device may
// never end. Empty for a regular file.
Reason notRegularFileReason(mode_t mode);
