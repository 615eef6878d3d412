#pragma once

#include <QString>

namespace window_parts {

// What the teacher is told the first time in a run of the program that a
// list is loaded from a folder that cannot be written (a shared school
// folder, a CD, a locked USB stick): where the working copies went, that
// printing works as usual, and where to put a PDF. Empty for a folder that
// can be written, and after the first time for a folder.
QString readOnlyFolderNotice(const QString &listFolder);

// Where a PDF of a list from this folder is offered: beside the list, or in
// the user's documents folder when the list's folder cannot be written.
QString pdfFolderFor(const QString &listFolder);

}  // namespace window_parts
