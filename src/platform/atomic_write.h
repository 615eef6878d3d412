#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace platform {

// Looks at the bytes as they were read back from the written temporary file,
// before they replace the target. Returns an empty string when they are good,
// otherwise the reason (shown after the path).
using ContentCheck = std::function<QString(const QByteArray &written)>;

struct AtomicWriteOptions
{
    ContentCheck check;
    // The editor may save a list that the user may write to in a folder that
    // they may not write to, where no temporary file can be made: then the
    // file is written in place (checked and synced, but a failure part-way
    // leaves it damaged). Everything else keeps the default.
    bool inPlaceWhenFolderIsReadOnly = false;
    // Only tests turn this off, to take the named-temporary path that file
    // systems without O_TMPFILE take.
    bool unnamedTemporary = true;
};

// Replaces the file at path with data, or creates it, so that it is either
// the old file or the new one whatever happens:
// - the bytes go to a temporary file in the same folder (unnamed where the
//   file system has O_TMPFILE, else ".NAME.mirovela-PID-XXXXXX"), every write
//   checked (short writes, a full disk, a file-size limit), synced, its size
//   and the optional check confirmed, then renamed over the target and the
//   folder synced;
// - an existing file keeps its mode (and its owner where the caller may
//   give it); a new one gets 0666 less the umask;
// - a symbolic link at path is followed, also through a chain and also when
//   it dangles: the file it points to is written, the link stays;
// - a folder or any other non-regular file at path is refused.
// On failure returns false with *error naming the path and the reason, the old
// file byte-for-byte as it was and no temporary left behind. Stale temporaries
// of runs that died are removed from the folder the first time this process
// writes into it. While a ReplacementBatch is open on the thread, the write
// stops before the rename and the batch puts the file in place with the others.
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error,
                         const AtomicWriteOptions &options = {});

// For a program's own scratch file: writes data to scratchPath (created or
// truncated, never through a link; every byte checked and synced, given the
// target's mode), renames it over targetPath and syncs the folder. On failure
// the scratch file is removed and the target is as it was.
bool replaceThroughScratch(const QString &scratchPath, const QString &targetPath, const QByteArray &data,
                           QString *error);

// Removes from folder the temporaries of writeFileAtomically whose process is
// gone (killed mid-write); a run calls it for folders it writes into. Returns
// how many were removed.
int removeStaleTemporaries(const QString &folder);

// Whether fileName has the form of writeFileAtomically's temporaries.
bool isAtomicWriteTemporary(const QString &fileName);

}  // namespace platform
