// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/model/reason.h"

#include <cstddef>
#include <string>

// A file written whole before it takes the place of the file of its name.
// The bytes go to a temporary file in the same folder, which has no name
// while it is written wherever the file system allows it, so that a writer
// that is interrupted or killed leaves nothing behind. Only once complete and
// on disk is it given the name, by a rename, which replaces the old file in
// one step: any failure (a full disk, say) leaves the old file byte for byte
// as it was.
//
// POSIX calls stay in this one class, as they do in RegularFile.
class FileReplacement
{
public:
    // What becomes of a name that is there but is no regular file.
    enum class OtherTargets {
        // Refused with the reason, never opened: an open of a FIFO would
        // wait for a reader, and a rename would put a file in its place.
        refused,
        // Opened and written as they are, as the shell's `>` does, so that a
        // script may write to /dev/stdout or to a FIFO that another program reads.
        writtenStraight,
    };

    // The name is UTF-8. Everything that can be checked before the bytes
    // exist is checked here, so that a name that cannot be written is
    // refused before any work.
    FileReplacement(const std::string &fileName, OtherTargets otherTargets);
    ~FileReplacement();
    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;

    bool isOpen() const { return m_descriptor >= 0; }
    // Appends the bytes; false, with the reason in error(), once anything failed.
    bool write(const void *bytes, std::size_t size);
    // Puts what was written in the old file's place; false, with the reason,
    // if it could not, and then the old file is untouched.
    bool commit();
    // Drops what was written, and the temporary file with it.
    void discard();
    // Why the file cannot be written, in the system's words
    // ("No space left on device") or, for a FIFO or a device, the program's
    // own; empty while all is well.
    const Reason &error() const { return m_error; }
    // The temporary file's name where it needs one while it is written, on a
    // file system without unnamed files; empty where it has none, so that
    // only there must an interrupted program remove it.
    const std::string &temporaryName() const { return m_temporary; }

private:
    bool openTemporary(const std::string &folder);
    int makeNamedTemporary();
    bool fail(int error);

    int m_descriptor = -1;
    // The file that is replaced; empty when the name is written straight.
    std::string m_target;
    // The temporary file's name while it has one.
    std::string m_temporary;
    bool m_unnamed = false;
    Reason m_error;
};
