/*
 * Lists a folder's files with matching suffixes and sorts them case-insensitively, checking a
 * caller's abandon test so a stale read can stop early.
 */
#include "window_parts/file_listing.h"

#include <QDirIterator>

#include <algorithm>
#include <utility>
#include <vector>

namespace window_parts {

QStringList filesEndingIn(const QString &folder, const QStringList &suffixes, const std::function<bool()> &abandoned)
{
    // Each name with its sort key (case-folded once, not at every comparison).
    std::vector<std::pair<QString, QString>> found;
    QDirIterator entries(folder, QDir::Files);
    for (int seen = 1; entries.hasNext(); ++seen) {
        // With seen starting at 1, the first check comes just before the 512th entry is read, then
        // every 512 entries after that.
        if (abandoned && seen % 512 == 0 && abandoned())
            return {};
        entries.next();
        const QString name = entries.fileName();
        for (const QString &suffix : suffixes) {
            if (name.endsWith(suffix, Qt::CaseInsensitive)) {
                // The folded name is the first member of each pair, so sorting pairs orders by it,
                // and names that differ only in case fall back to their original spelling.
                found.emplace_back(name.toCaseFolded(), name);
                break;
            }
        }
    }
    if (abandoned && abandoned())
        return {};
    std::sort(found.begin(), found.end());
    QStringList names;
    names.reserve(qsizetype(found.size()));
    for (auto &entry : found)
        names.append(std::move(entry.second));
    return names;
}

bool hasSubfolders(const QString &folder)
{
    return QDirIterator(folder, QDir::Dirs | QDir::NoDotAndDotDot).hasNext();
}

}  // namespace window_parts
