#pragma once

#include <QByteArray>
#include <QString>

namespace wordlist {

// No word list comes near this; a bigger file is refused instead of
// holding the window and copying it into the working copy.
constexpr qint64 kWordListByteLimit = 1024 * 1024;
// A working copy may be larger than its list: every lone LF or CR may have
// become CR LF, and a load adds one CR LF.
constexpr qint64 kWorkingCopyByteLimit = 2 * kWordListByteLimit + 2;

// Reads a word list (or a working copy) whole, safely: the file is opened
// without blocking, so a FIFO without a writer cannot hang the caller;
// anything that is not a regular file (FIFO, device, socket, folder) is
// refused, and so is a file of more than `limit` bytes. On failure returns
// false and sets *error to a short Japanese message with the path on its
// first line and the reason on the second.
bool readWordListFile(const QString &path, QByteArray *data, QString *error,
                      qint64 limit = kWordListByteLimit);

}  // namespace wordlist
