#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QFileSystemModel;
class QListView;
class QStringListModel;
class QTreeView;
class QModelIndex;

namespace window_parts {

// Wires a window's drive list, folder list and file list: a drive moves the
// folder list to it, the folder list sets the file list's folder, and the
// file list shows the word lists (*.dat, *.txt, any letter case) there.
// Used by the main window and the editor alike.
class FolderBrowser : public QObject
{
    Q_OBJECT
public:
    FolderBrowser(QComboBox *drives, QTreeView *folders, QListView *files, QObject *parent = nullptr);

    QString folder() const { return m_folder; }
    // The file selected in the file list; empty when none is.
    QString selectedFileName() const;
    void setFolder(const QString &path);

    static QStringList wordListPatterns();
    // "/" and the mounted volumes of real file systems.
    static QStringList driveRoots();

Q_SIGNALS:
    // A click or a keyboard selection in the file list.
    void fileChosen(const QString &fileName);

private:
    QString rootOf(const QString &path) const;
    void driveChosen(int index);
    void folderPicked(const QModelIndex &index);
    void filePicked(const QModelIndex &index);

    QComboBox *m_drives;
    QTreeView *m_folders;
    QListView *m_files;
    QFileSystemModel *m_folderModel;
    QStringListModel *m_fileModel;
    QString m_folder;
};

}  // namespace window_parts
