#include "editor/word_list_file.h"

#include "editor/desktop_trash.h"

#include "platform/text_encoding.h"
#include "wordlist/file_io.h"
#include "wordlist/paths.h"

#include <QFile>
#include <QFileInfo>

namespace editor {

bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

QByteArray wordListBytes(const QString &text, QString *refusal)
{
    QString lines = platform::toCodePage932Forms(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!lines.endsWith(QLatin1Char('\n')))
        lines.append(QLatin1Char('\n'));
    lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const platform::EncodeResult encoded = platform::encodeShiftJis(lines);
    if (!encoded.ok) {
        *refusal = QStringLiteral("%1行目の「%2」は Shift_JIS で保存できない文字です。\n"
                                  "この文字を消すか書き換えてから保存して下さい。ファイルは保存していません。")
                       .arg(encoded.badLine)
                       .arg(encoded.badCharacter);
        return {};
    }
    return encoded.bytes;
}

SaveOutcome saveWordList(const QString &folder, const QString &name, const QString &text)
{
    SaveOutcome outcome;
    outcome.message = kSaveFailure;
    if (!isPlainFileName(name)) {
        outcome.detail = QStringLiteral("not a file name: '%1'").arg(name);
        return outcome;
    }
    QString refusal;
    const QByteArray bytes = wordListBytes(text, &refusal);
    if (!refusal.isEmpty()) {
        outcome.kind = SaveOutcome::Unencodable;
        outcome.message = refusal;
        return outcome;
    }
    if (!wordlist::replaceFile(wordlist::JoinDir(folder, name), bytes, &outcome.detail,
                               wordlist::InPlace::WhenFolderIsReadOnly))
        return outcome;
    outcome.kind = SaveOutcome::Saved;
    outcome.message.clear();
    return outcome;
}

bool deleteWordList(const QString &folder, const QString &name, QString *detail)
{
    const QString path = wordlist::JoinDir(folder, name);
    if (!isPlainFileName(name) || !wordlist::FileExists(path)) {
        if (detail)
            *detail = QStringLiteral("no such file: %1").arg(path);
        return false;
    }
    // Where there is no real trash for the file it is removed: a trash made
    // up on the spot would only leave a strange folder beside the lists.
    QString reason;
    if (moveToTrash(path, &reason))
        return true;
    QFile file(path);
    if (file.remove())
        return true;
    if (detail)
        *detail = QStringLiteral("%1: %2 (%3)").arg(path, file.errorString(), reason);
    return false;
}

}  // namespace editor
