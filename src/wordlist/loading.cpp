/*
 * Loads a word list into CR LF text and keeps a working copy of it, with one more CR LF, in the
 * folder's working folder. loadWordList removes any leftover scratch file, reads the list,
 * normalizes its line ends and writes the chosen working copy. The read and ok flags report those
 * two steps apart, so a list can be read while its copy fails. listOfWorkingCopy drops the extra
 * CR LF that writeWorkingCopy adds.
 */
#include "wordlist/loading.h"

#include "platform/system_reason.h"
#include "wordlist/file_io.h"
#include "wordlist/line_reader.h"
#include "wordlist/reading.h"
#include "platform/logging.h"

#include <QCoreApplication>
#include <QFile>

namespace wordlist {

LoadResult loadWordList(const QString &folder, const QString &fileName, WorkingCopy which)
{
    LoadResult result;
    result.fileName = fileName;
    const QString workFolder = workingFolderFor(folder);
    QFile::remove(JoinDir(workFolder, kScratchFile));  // usually absent; that is fine
    result.sourcePath = JoinDir(folder, fileName);

    QByteArray data;
    if (!readWordListFile(result.sourcePath, &data, &result.error)) {
        qCInfo(platform::lcFiles) << "could not load" << result.sourcePath << ":" << result.error;
        return result;
    }
    result.text = withCrLfLineEnds(data);  // shares the bytes when already in shape
    result.read = true;
    // When the text was returned unchanged it shares these bytes, so clearing here only drops this
    // reference.
    data.clear();

    result.ok = writeWorkingCopy(folder, which, result.text, &result.error);
    return result;
}

bool writeWorkingCopy(const QString &folder, WorkingCopy which, const QByteArray &listText, QString *error)
{
    const QString path = JoinDir(workingFolderFor(folder), workingCopyName(which));
    QByteArray copy = listText;
    copy.append(kCrLf);
    QFile existing(path);
    // A copy that already holds these bytes is left alone, so an unchanged list is not rewritten;
    // the size test means a file of a different size is never read.
    if (existing.size() == copy.size() && existing.open(QIODevice::ReadOnly) && existing.readAll() == copy)
        return true;
    // The comparison may have opened the file; it is closed before the file is replaced.
    existing.close();
    return replaceFile(path, copy, error);
}

bool removeWorkingCopy(const QString &folder, WorkingCopy which, QString *error)
{
    QFile copy(JoinDir(workingFolderFor(folder), workingCopyName(which)));
    // A copy that does not exist counts as removed.
    if (!copy.exists() || copy.remove())
        return true;
    *error = QCoreApplication::translate("WordList", "%1 を削除できませんでした: %2").arg(copy.fileName(), platform::localizedReason(copy.errorString()));
    return false;
}

QByteArray listOfWorkingCopy(const QByteArray &copy)
{
    // A copy with no trailing CR LF comes back whole.
    return copy.endsWith(kCrLf) ? copy.chopped(kCrLf.size()) : copy;
}

}  // namespace wordlist
