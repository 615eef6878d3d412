/*
 * Builds the notice shown once per folder for a list folder that cannot be written, and picks
 * where a PDF is offered. The notice quotes pdfFolderFor's answer, so the folder it names and the
 * folder offered always match.
 */
#include "window_parts/read_only_folder.h"

#include "wordlist/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

namespace window_parts {

QString readOnlyFolderNotice(const QString &listFolder)
{
    if (wordlist::isWritableFolder(listFolder))
        return QString();
    // Both windows load lists; the teacher is told once for each folder.
    static QSet<QString> told;
    // Folders are remembered by their cleaned absolute path, so "lists/" and "./lists" count as
    // one folder. The set lasts for the whole run.
    const QString key = QDir::cleanPath(QFileInfo(listFolder).absoluteFilePath());
    if (told.contains(key))
        return QString();
    told.insert(key);
    return QCoreApplication::translate("window_parts::ReadOnlyFolder",
                                       "このフォルダーには書き込めません：\n%1\n\n"
                                       "作業用の写しは次のフォルダーに置きます。印刷はいつもどおりできます。\n%2\n\n"
                                       "PDFに保存する時は、書き込めるフォルダー（%3 など）を選んでください。")
        .arg(QDir::toNativeSeparators(listFolder), QDir::toNativeSeparators(wordlist::cacheFolderFor(listFolder)),
             QDir::toNativeSeparators(pdfFolderFor(listFolder)));
}

QString pdfFolderFor(const QString &listFolder)
{
    if (wordlist::isWritableFolder(listFolder))
        return listFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty documents location, or one that is not an existing folder, falls back to the home
    // folder.
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

}  // namespace window_parts
