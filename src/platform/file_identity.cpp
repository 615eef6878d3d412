/*
 * Identifies a path by the device and inode that stat gives after following links, and compares
 * two paths by them.
 */
#include "platform/file_identity.h"

#include <QFile>

#include <sys/stat.h>

namespace platform {

std::optional<FileIdentity> fileIdentity(const QString &path)
{
    struct stat st;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return FileIdentity{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
}

bool sameFile(const QString &a, const QString &b)
{
    const std::optional<FileIdentity> first = fileIdentity(a);
    // Two paths that both fail stat are not the same file.
    return first && first == fileIdentity(b);
}

}  // namespace platform
