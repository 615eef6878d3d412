#include "editor/desktop_trash.h"
#include "platform/system_reason.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QUrl>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace editor {

namespace {

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

bool statOf(const QString &path, struct stat *info, bool followLink = true)
{
    return (followLink ? ::stat(encoded(path).constData(), info) : ::lstat(encoded(path).constData(), info)) == 0;
}

// The volume a path is on, or would be on once made: that of its nearest
// existing folder.
bool deviceOf(QString path, dev_t *device)
{
    struct stat info = {};
    while (!statOf(path, &info)) {
        if (errno != ENOENT || path == QLatin1String("/"))
            return false;
        path = QFileInfo(path).path();
    }
    *device = info.st_dev;
    return true;
}

// Makes each missing folder of the path, private to the user, as the
// desktop's base-folder rules ask.
bool makeFolders(const QString &path)
{
    QStringList missing;
    QString up = path;
    struct stat info = {};
    while (!statOf(up, &info)) {
        if (errno != ENOENT)
            return false;
        missing.prepend(up);
        up = QFileInfo(up).path();
    }
    for (const QString &folder : std::as_const(missing))
        if (::mkdir(encoded(folder).constData(), 0700) != 0 && errno != EEXIST)
            return false;
    return statOf(path, &info) && S_ISDIR(info.st_mode);
}

// A trash folder on a shared volume must be the user's own real folder,
// not a link someone else put there.
bool isOwnFolder(const QString &path)
{
    struct stat info = {};
    return statOf(path, &info, false) && S_ISDIR(info.st_mode) && info.st_uid == ::getuid();
}

QString makeOwnFolder(const QString &path)
{
    if (::mkdir(encoded(path).constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return isOwnFolder(path) ? path : QString();
}

QString homeTrash()
{
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(dataHome)) // unset, empty or relative: not to be used
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(dataHome + QStringLiteral("/Trash"));
}

QString volumeTrash(const QString &topDir)
{
    const QString uid = QString::number(::getuid());
    const QString shared = topDir + QStringLiteral(".Trash");
    struct stat info = {};
    // An administrator's .Trash counts only as a real sticky folder.
    if (statOf(shared, &info, false) && S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX)) {
        const QString mine = makeOwnFolder(shared + QLatin1Char('/') + uid);
        if (!mine.isEmpty())
            return mine;
    }
    return makeOwnFolder(topDir + QStringLiteral(".Trash-") + uid);
}

QString topDirOf(const QString &path)
{
    QString root = QStorageInfo(QFileInfo(path).path()).rootPath();
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    return root;
}

} // namespace

QString trashFolderFor(const QString &path)
{
    struct stat file = {};
    if (!statOf(path, &file, false))
        return {};
    QString trash;
    dev_t homeDevice {};
    const QString home = homeTrash();
    if (deviceOf(home, &homeDevice) && homeDevice == file.st_dev) {
        trash = home;
        if (!makeFolders(trash))
            return {};
    } else {
        trash = volumeTrash(topDirOf(path));
        if (trash.isEmpty())
            return {};
    }
    struct stat made = {};
    for (const char *part : { "/files", "/info" })
        if (!makeFolders(trash + QLatin1String(part)))
            return {};
    // A move into the trash is a rename: it must be the file's own volume.
    if (!statOf(trash + QStringLiteral("/files"), &made) || made.st_dev != file.st_dev)
        return {};
    return trash;
}

bool moveToTrash(const QString &path, QString *detail)
{
    const QString trash = trashFolderFor(path);
    if (trash.isEmpty()) {
        *detail = QStringLiteral("%1: no desktop trash for this file").arg(path);
        return false;
    }
    // Home-trash entries name the file by its whole path; a volume's entries
    // from the volume's top, so that they hold wherever it is mounted.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QString original = absolute;
    if (trash != homeTrash())
        original = absolute.mid(topDirOf(path).size());
    const QByteArray entry = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(original, "/") + "\nDeletionDate="
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() + "\n";

    const QFileInfo source(path);
    for (int n = 1; n < 10000; ++n) {
        // Never replace an earlier deleted file of the same name.
        const QString name = n == 1 ? source.fileName()
            : source.suffix().isEmpty()
            ? QStringLiteral("%1.%2").arg(source.fileName()).arg(n)
            : QStringLiteral("%1.%2.%3").arg(source.completeBaseName()).arg(n).arg(source.suffix());
        const QString target = trash + QStringLiteral("/files/") + name;
        QFile info(trash + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo"));
        struct stat taken = {};
        if (info.exists() || statOf(target, &taken, false))
            continue;
        if (!info.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (info.exists())
                continue; // taken meanwhile
            *detail = QStringLiteral("%1: %2").arg(info.fileName(), platform::localizedReason(info.errorString()));
            return false;
        }
        if (info.write(entry) != entry.size() || !info.flush()) {
            *detail = QStringLiteral("%1: %2").arg(info.fileName(), platform::localizedReason(info.errorString()));
            info.close();
            info.remove();
            return false;
        }
        info.close();
        if (std::rename(encoded(path).constData(), encoded(target).constData()) != 0) {
            *detail = QStringLiteral("%1: %2").arg(path, platform::systemReason(errno));
            info.remove();
            return false;
        }
        return true;
    }
    *detail = QStringLiteral("%1: no free name in the trash").arg(path);
    return false;
}

} // namespace editor
