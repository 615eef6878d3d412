#pragma once

#include "platform/translated.h"
#include "wordlist/paths.h"

#include <QByteArray>
#include <QString>

namespace wordlist {

inline constexpr char kLoadFailure[] = QT_TRANSLATE_NOOP("Messages", "ワードリストを読み込めませんでした。");
inline constexpr char kWorkingCopyFailure[] = QT_TRANSLATE_NOOP("Messages", "ワードリストは読み込めましたが、その写し（作業ファイル）を書き込めませんでした。このままでは印刷できません。");

struct LoadResult
{
    bool ok = false;
    bool read = false;   // the file was read: text holds it even if the working copy failed
    QString sourcePath;  // the main window shows it in status-bar panel 1
    QString fileName;    // the editor shows it in its file-name box
    QByteArray text;     // every line of the file followed by CR LF
    QString error;       // why the load failed: the path and the reason, in the interface's language
    QString note;        // what the teacher should know of a load that worked (a bank's draw: less review than asked)

    // What the user is told when the load failed: which part failed, then
    // why (a failed read names the list in its reason; a failed copy names
    // the list first).
    QString message() const
    {
        return read ? platform::translated(kWorkingCopyFailure) + QLatin1Char('\n') + sourcePath + QLatin1Char('\n') + error
                    : platform::translated(kLoadFailure) + QLatin1Char('\n') + error;
    }
};

// Writes a list's text (every line followed by CR LF) as the working copy of
// a folder, in workingFolderFor(folder), with the one CR LF more that marks
// the copy's end. A copy that already holds those bytes is left alone: a
// click on the loaded list again costs no write. Loading a list and drawing
// from a bank both write through here, so both land in the same place.
bool writeWorkingCopy(const QString &folder, WorkingCopy which, const QByteArray &listText, QString *error);

// Removes a folder's working copy, for a list that is gone: nothing is then
// printed from that folder until a list is loaded again. True when there is
// no copy left.
bool removeWorkingCopy(const QString &folder, WorkingCopy which, QString *error);

// The list a working copy holds: its text without the CR LF that marks the
// copy's end, so that a copy of 23 lines counts 23.
QByteArray listOfWorkingCopy(const QByteArray &copy);

// Loads a word list picked in a file list: removes the folder's scratch
// file, reads the list (as readWordListFile reads it: a FIFO, a device or a
// file of more than 1 MiB is refused at once) and writes its text (plus one
// CR LF) as the folder's working copy, kept in workingFolderFor(folder). On
// failure the old working copy is left as it was.
LoadResult loadWordList(const QString &folder, const QString &fileName, WorkingCopy which);

}  // namespace wordlist
