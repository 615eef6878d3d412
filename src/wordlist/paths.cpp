#include "wordlist/paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace wordlist {

QString workingCopyName(WorkingCopy which)
{
    return which == WorkingCopy::Main ? kMainWorkingCopy : kEditorWorkingCopy;
}

bool isWritableFolder(const QString &folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

QString cacheFolderFor(const QString &listFolder)
{
    const QString absolute = QDir::cleanPath(QFileInfo(listFolder).absoluteFilePath());
    // The folder's own name, for whoever looks into the cache; a hash of the
    // whole path, so that two folders of one name keep their copies apart.
    QString name = QFileInfo(absolute).fileName().left(64);
    name.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QByteArray hash = QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache + QStringLiteral("/mirovela/") + (name.isEmpty() ? QString() : name + QLatin1Char('-'))
           + QString::fromLatin1(hash);
}

QString workingFolderFor(const QString &listFolder)
{
    if (isWritableFolder(listFolder))
        return listFolder;
    const QString cache = cacheFolderFor(listFolder);
    // When the cache cannot be made either, the write beside the lists fails
    // and says why.
    if (!QDir().mkpath(cache))
        return listFolder;
    QFile::setPermissions(cache, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return cache;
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
