#include "wordlist/paths.h"

#include <QFileInfo>

namespace wordlist {

QString workingCopyName(WorkingCopy which)
{
    return which == WorkingCopy::Main ? kMainWorkingCopy : kEditorWorkingCopy;
}

QString JoinDir(const QString &folder, const QString &fileName)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder + fileName;
    return folder + QLatin1Char('/') + fileName;
}

bool FileExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

}  // namespace wordlist
