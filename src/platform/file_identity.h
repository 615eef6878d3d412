#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace platform {

// A file as the system knows it, whatever path names it: its device and
// inode once symbolic links are followed. Two paths name the same file when
// their identities match, also through hard links, "..", linked folders or
// a bind mount.
struct FileIdentity
{
    unsigned long long device = 0;
    unsigned long long inode = 0;
    bool operator==(const FileIdentity &other) const { return device == other.device && inode == other.inode; }
};

// The identity of the file at path; none when nothing is there (or it
// cannot be looked at).
std::optional<FileIdentity> fileIdentity(const QString &path);

// Whether both paths name one existing file.
bool sameFile(const QString &a, const QString &b);

}  // namespace platform
