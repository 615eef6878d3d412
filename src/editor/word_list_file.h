#pragma once

#include "platform/translated.h"

#include <QString>

namespace editor {

inline constexpr char kSaveQuestion[] = QT_TRANSLATE_NOOP("Messages", "データを保存しますか？");
inline constexpr char kDeleteQuestion[] = QT_TRANSLATE_NOOP("Messages", "データを削除していいですか？");
inline constexpr char kSaveFailure[] = QT_TRANSLATE_NOOP("Messages", "パスが見つからないか、保存するファイル名が正しくありません");
inline constexpr char kDiscardQuestion[] = QT_TRANSLATE_NOOP("Messages", "編集中のワードリストは保存されていません。破棄しますか？");
inline constexpr char kDeleteFailure[] = QT_TRANSLATE_NOOP("Messages", "パスが見つからないか、削除するファイル名が正しくありません");

// The editor opens a file of this size at most: any word list (23 short
// lines, a few hundred bytes) with room to spare. A bigger file was chosen by
// mistake (a picture, a spreadsheet, a log) and is refused before it is read.
constexpr qint64 kEditorByteLimit = 64 * 1024;

// Why the editor does not open the file: a message in the interface's
// language naming its size, or empty when it may be opened (a file that
// cannot be measured is left to the load, which says why it cannot be read).
QString refusalToEdit(const QString &path);

// The delete question with the file it deletes on the next line.
QString deleteQuestionFor(const QString &path);

// A name typed in the file-name box names one file in the chosen folder:
// not empty, not "." or "..", and without a "/".
bool isPlainFileName(const QString &name);

// The bytes a save writes for the text of a new list (nothing loaded): as
// wordlist::EditableWordList gives them, Shift_JIS with CR LF line ends.
QByteArray wordListBytes(const QString &text, QString *refusal);

struct SaveOutcome
{
    enum Kind { Saved, Failed, Unencodable };
    Kind kind = Failed;
    QString message;  // what the user is told when it did not save
    QString detail;   // the path and system error, also on the message's second line
};

// Saves the bytes as the named file of the folder, replacing it in one step
// (or, in a read-only folder, writing the writable file in place).
SaveOutcome saveWordListBytes(const QString &folder, const QString &name, const QByteArray &bytes);
// The same for the text of a new list, encoded as wordListBytes encodes it.
SaveOutcome saveWordList(const QString &folder, const QString &name, const QString &text);

// Deletes the named file of the folder: into the desktop's trash where
// there is a real one for it, so that a slip can be undone; otherwise it is
// removed.
bool deleteWordList(const QString &folder, const QString &name, QString *detail = nullptr);

}  // namespace editor
