// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/model/arrangementfile.h"
#include "field/model/reason.h"

#include <cstddef>
#include <string>

// An arrangement file is a few hundred bytes; anything this large is not one,
// and is refused after reading no more than this.
constexpr std::size_t arrangementFileByteLimit = 1024 * 1024;

// Why a file over the limit is refused; the page gives it for a file it did
// not read.
Reason arrangementFileTooLarge();

// Reads and checks a teacher's arrangement file. A folder, FIFO or device is
// refused before it is read, so the call never blocks; the error then gives
// the system's reason ("Is a directory").
ParsedArrangementFile readArrangementFile(const std::string &fileName);
