#include "editor/word_list_file.h"
#include "platform/system_reason.h"
#include "platform/translated.h"

#include "editor/desktop_trash.h"

#include "wordlist/editable_word_list.h"
#include "wordlist/file_io.h"
#include "wordlist/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace editor {

QString refusalToEdit(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile() || file.size() <= kEditorByteLimit)
        return {};
    const QLocale locale;
    return QCoreApplication::translate("Files", "「%1」は %2 あります。\n"
                                                "ワードリストは %3 までの小さなファイルなので、これはワードリストではありません。\n"
                                                "ファイルは開いていません（何も変えていません）。")
        .arg(QDir::toNativeSeparators(path), locale.formattedDataSize(file.size(), 1, QLocale::DataSizeIecFormat),
             locale.formattedDataSize(kEditorByteLimit, 0, QLocale::DataSizeIecFormat));
}

QString deleteQuestionFor(const QString &path)
{
    return platform::translated(kDeleteQuestion) + QLatin1Char('\n') + path;
}

bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

QByteArray wordListBytes(const QString &text, QString *refusal)
{
    const wordlist::SaveBytes saved = wordlist::EditableWordList().bytesToSave(text);
    if (!saved.ok)
        *refusal = saved.refusal;
    return saved.bytes;
}

SaveOutcome saveWordListBytes(const QString &folder, const QString &name, const QByteArray &bytes)
{
    SaveOutcome outcome;
    outcome.message = platform::translated(kSaveFailure);
    if (!isPlainFileName(name)) {
        outcome.detail = QStringLiteral("not a file name: '%1'").arg(name);
        return outcome;
    }
    if (!wordlist::replaceFile(wordlist::JoinDir(folder, name), bytes, &outcome.detail,
                               wordlist::InPlace::WhenFolderIsReadOnly)) {
        // The fixed text, and on the next line the path and the system's reason.
        outcome.message = platform::translated(kSaveFailure) + QLatin1Char('\n') + outcome.detail;
        return outcome;
    }
    outcome.kind = SaveOutcome::Saved;
    outcome.message.clear();
    return outcome;
}

SaveOutcome saveWordList(const QString &folder, const QString &name, const QString &text)
{
    QString refusal;
    const QByteArray bytes = wordListBytes(text, &refusal);
    if (!refusal.isEmpty()) {
        SaveOutcome outcome;
        outcome.kind = SaveOutcome::Unencodable;
        outcome.message = refusal;
        return outcome;
    }
    return saveWordListBytes(folder, name, bytes);
}

bool deleteWordList(const QString &folder, const QString &name, QString *detail)
{
    const QString path = wordlist::JoinDir(folder, name);
    if (!isPlainFileName(name) || !wordlist::FileExists(path)) {
        if (detail)
            *detail = QStringLiteral("no such file: %1").arg(path);
        return false;
    }
    // The file goes to the trash of its own disk: the home trash, or on a USB
    // stick or another disk that disk's hidden .Trash-UID at its top, made
    // when missing, which the desktop's trash shows and empties. Only where
    // there is none of the user's own (a top folder the user cannot write, a
    // .Trash-UID someone else made) is the file removed outright; no trash
    // folder is ever made beside the lists.
    QString reason;
    if (moveToTrash(path, &reason))
        return true;
    QFile file(path);
    if (file.remove())
        return true;
    if (detail)
        *detail = QStringLiteral("%1: %2 (%3)").arg(path, platform::localizedReason(file.errorString()), reason);
    return false;
}

}  // namespace editor
