// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <sys/types.h>

// The words a file's reader or writer gives when the system says no, so that
// every message about a file reads the same.

// The system's reason for an errno value ("No space left on device").
std::string systemReason(int error);

// Why a file of this type is not read or replaced as a regular file: a FIFO
// would block until another program opened its other end, and a device may
// never end. Empty for a regular file.
std::string notRegularFileReason(mode_t mode);
