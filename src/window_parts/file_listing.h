#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace window_parts {

// The names of the files (not folders) in a folder whose names end in one of
// the suffixes (".dat"; any letter case), sorted by name with letter case
// ignored. A folder of 20,000 lists is read in a few tens of milliseconds:
// QDir's own name filters and sort take ten times as long. A read that
// abandoned() ends (another folder was chosen meanwhile) returns nothing.
QStringList filesEndingIn(const QString &folder, const QStringList &suffixes,
                          const std::function<bool()> &abandoned = {});

// Whether the folder holds a folder that is not hidden. Told from the
// entries' types as the folder is read: nothing is opened.
bool hasSubfolders(const QString &folder);

}  // namespace window_parts
