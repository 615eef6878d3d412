#pragma once

#include <QString>

namespace wordlist {

// The files the program keeps beside a teacher's word lists.
inline const QString kMainWorkingCopy = QStringLiteral("vela.da1");
inline const QString kEditorWorkingCopy = QStringLiteral("mirovela.da1");
inline const QString kScratchFile = QStringLiteral("mirovela.da0");

enum class WorkingCopy { Main, Editor };

QString workingCopyName(WorkingCopy which);

// Places a file in a folder: a root folder such as "/" already ends in the
// separator, so no second one is added.
QString JoinDir(const QString &folder, const QString &fileName);

// True when a file (not a folder) of that path exists.
bool FileExists(const QString &path);

}  // namespace wordlist
