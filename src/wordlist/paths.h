#pragma once

#include <QString>

namespace wordlist {

// The files the program keeps beside a teacher's word lists.
inline const QString kMainWorkingCopy = QStringLiteral("vela.da1");
inline const QString kEditorWorkingCopy = QStringLiteral("mirovela.da1");
inline const QString kScratchFile = QStringLiteral("mirovela.da0");

enum class WorkingCopy { Main, Editor };

QString workingCopyName(WorkingCopy which);

// Whether new files can be made in a folder (a shared read-only folder, a
// CD or a locked USB stick cannot take them).
bool isWritableFolder(const QString &folder);

// The folder in the user's cache ($XDG_CACHE_HOME/mirovela/...) that keeps
// the working copies for the lists of a folder that cannot be written: one
// for each such folder, named after it.
QString cacheFolderFor(const QString &listFolder);

// Where the working copies and the scratch file for the lists of a folder
// are kept: beside the lists, or in the cache folder (made when missing)
// when the lists' folder cannot be written. Nothing is ever written into a
// read-only folder.
QString workingFolderFor(const QString &listFolder);

// Places a file in a folder: a root folder such as "/" already ends in the
// separator, so no second one is added.
QString JoinDir(const QString &folder, const QString &fileName);

// True when a file (not a folder) of that path exists.
bool FileExists(const QString &path);

}  // namespace wordlist
