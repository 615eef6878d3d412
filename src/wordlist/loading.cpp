#include "wordlist/loading.h"

#include "wordlist/file_io.h"
#include "wordlist/line_reader.h"
#include "wordlist/reading.h"
#include "platform/logging.h"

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
    data.clear();

    QByteArray copy = result.text;
    copy.append(kCrLf);
    if (!replaceFile(JoinDir(workFolder, workingCopyName(which)), copy, &result.error))
        return result;
    copy.clear();
    result.ok = true;
    return result;
}

}  // namespace wordlist
