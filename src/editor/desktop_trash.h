#pragma once

#include <QString>

namespace editor {

// The desktop's trash, by the freedesktop.org rules, used only where it is a
// real trash: the home trash ($XDG_DATA_HOME/Trash, else
// ~/.local/share/Trash, made when missing) for a file on the home trash's
// volume; for a file on another volume, that volume's own trash
// ($topdir/.Trash/$uid inside an administrator's sticky .Trash, else
// $topdir/.Trash-$uid, made when missing). Empty when there is none.
QString trashFolderFor(const QString &path);

// Moves the file into its trash, with the entry that lets the desktop put it
// back. False, with the reason, when there is no trash for it or the move
// fails; the file is then where it was.
bool moveToTrash(const QString &path, QString *detail);

} // namespace editor
