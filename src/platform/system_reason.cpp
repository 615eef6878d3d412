/*
 * Turns errno numbers into translated texts through the fixed kReasons table, falling back to the
 * system's own text. localizedReason goes the other way first: a reason already given as text is
 * looked up in a table of strerror texts and a few fixed English ones, and a match is turned back
 * into its number and then into translated words; any other text is returned unchanged.
 */
#include "platform/system_reason.h"

#include <QCoreApplication>
#include <QHash>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// One error number with the untranslated source of its words.
struct Reason
{
    int number;
    const char *text;
};

// The reasons a teacher can meet when reading, writing or deleting a file.
const Reason kReasons[] = {
    {ENOENT, QT_TRANSLATE_NOOP("SystemReason", "ファイルやフォルダーがありません")},
    {EACCES, QT_TRANSLATE_NOOP("SystemReason", "この操作をする権限がありません")},
    {EPERM, QT_TRANSLATE_NOOP("SystemReason", "この操作は許可されていません")},
    {EROFS, QT_TRANSLATE_NOOP("SystemReason", "読み取り専用の場所なので書き込めません")},
    {ENOSPC, QT_TRANSLATE_NOOP("SystemReason", "ディスクに空きがありません")},
    {EDQUOT, QT_TRANSLATE_NOOP("SystemReason", "ディスクの使用量の上限を超えています")},
    {EFBIG, QT_TRANSLATE_NOOP("SystemReason", "ファイルが大きすぎます")},
    {EISDIR, QT_TRANSLATE_NOOP("SystemReason", "ファイルではなくフォルダーです")},
    {ENOTDIR, QT_TRANSLATE_NOOP("SystemReason", "途中の名前がフォルダーではありません")},
    {EEXIST, QT_TRANSLATE_NOOP("SystemReason", "同じ名前のものが既にあります")},
    {ENOTEMPTY, QT_TRANSLATE_NOOP("SystemReason", "フォルダーが空ではありません")},
    {EIO, QT_TRANSLATE_NOOP("SystemReason", "読み書きの途中でエラーが起きました")},
    {EMFILE, QT_TRANSLATE_NOOP("SystemReason", "開いているファイルが多すぎます")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("SystemReason", "名前が長すぎます")},
    {EBUSY, QT_TRANSLATE_NOOP("SystemReason", "使用中です")},
    {EXDEV, QT_TRANSLATE_NOOP("SystemReason", "別のドライブへは移せません")},
    {ELOOP, QT_TRANSLATE_NOOP("SystemReason", "リンクがたどれません")},
    {ETXTBSY, QT_TRANSLATE_NOOP("SystemReason", "使用中です")},
    {ENXIO, QT_TRANSLATE_NOOP("SystemReason", "装置が見つかりません")},
    {ENODEV, QT_TRANSLATE_NOOP("SystemReason", "装置が見つかりません")},
    {EINVAL, QT_TRANSLATE_NOOP("SystemReason", "正しくない値です")},
};

const char *wordsFor(int number)
{
    // Linear scan, first match; null for a number the table lacks.
    for (const Reason &reason : kReasons) {
        if (reason.number == number)
            return reason.text;
    }
    return nullptr;
}

// The system's English texts, and the few Qt writes itself, back to their
// numbers.
const QHash<QString, int> &numbersByText()
{
    // Built once, on first use. insert() replaces on an equal key, so a fixed English text that
    // equals the system's own text simply maps to the same number again.
    static const QHash<QString, int> table = [] {
        QHash<QString, int> t;
        for (const Reason &reason : kReasons)
            t.insert(QString::fromLocal8Bit(std::strerror(reason.number)), reason.number);
        t.insert(QStringLiteral("Permission denied"), EACCES);
        t.insert(QStringLiteral("No such file or directory"), ENOENT);
        t.insert(QStringLiteral("No space left on device"), ENOSPC);
        t.insert(QStringLiteral("Too many open files"), EMFILE);
        return t;
    }();
    return table;
}

}  // namespace

QString systemReason(int errorNumber)
{
    // QT_TRANSLATE_NOOP only marked the text; it is translated here in the "SystemReason" context,
    // and without a matching translation the Japanese source comes back.
    if (const char *words = wordsFor(errorNumber))
        return QCoreApplication::translate("SystemReason", words);
    // A number not in the table, such as ECONNRESET, keeps the system's text.
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

QString localizedReason(const QString &reason)
{
    const auto found = numbersByText().constFind(reason);
    // The whole text must match exactly: "Permission denied" maps to EACCES, while "Permission
    // denied (file.txt)" is returned as it is.
    if (found == numbersByText().constEnd())
        return reason;
    return systemReason(found.value());
}

}  // namespace platform
