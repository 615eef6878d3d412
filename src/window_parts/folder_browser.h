#pragma once

#include <QAbstractFileIconProvider>
#include <QIcon>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class QComboBox;
class QFileSystemModel;
class QStringListModel;
class QTimer;
class QTreeView;
class QModelIndex;

namespace window_parts {

class FileListView;

// Icons and types told from whether an entry is a folder, without reading
// the file: the folder tree asks for every entry of every folder it opens.
class FolderOnlyIconProvider : public QAbstractFileIconProvider
{
public:
    FolderOnlyIconProvider();
    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;

private:
    const QIcon m_folder;
    const QIcon m_file;
};

// Wires a window's drive list, folder list and file list: a drive moves the
// folder list to it, the folder list sets the file list's folder, and the
// file list shows the word lists (*.dat, *.txt, any letter case) there.
// Used by the main window and the editor alike.
class FolderBrowser : public QObject
{
    Q_OBJECT
public:
    FolderBrowser(QComboBox *drives, QTreeView *folders, FileListView *files, QObject *parent = nullptr);
    ~FolderBrowser() override;

    QString folder() const { return m_folder; }
    // The file selected in the file list; empty when none is. While the list
    // is read, the file that will be selected when it arrives.
    QString selectedFileName() const;
    // Whether the folder's files are still being read: a folder of many
    // thousand lists is read beside the window, which answers meanwhile.
    bool listing() const { return m_listing; }
    void setFolder(const QString &path);
    // A window that declines the file just chosen puts the list back as it
    // was before that choice.
    void undoChoice();
    // Shows a file as the chosen one without choosing it again (nothing is
    // emitted); an empty name, or one not in the list, selects nothing.
    void showChosen(const QString &fileName);

    static QStringList wordListSuffixes();
    // The main window lists word banks (*.csv, *.tsv) beside the word lists.
    void showWordBanks();
    // "/" and the mounted volumes of real file systems.
    static QStringList driveRoots();

Q_SIGNALS:
    // A click or a keyboard selection in the file list.
    void fileChosen(const QString &fileName);
    // The folder whose files the list shows has changed.
    void folderChanged(const QString &folder);
    // The file list shows the folder's files (and the chosen one selected).
    void filesListed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Scroll { Center, IntoView };
    QString rootOf(const QString &path) const;
    void showFolder(const QString &path, Scroll scroll);
    void driveChosen(int index);
    void folderPicked(const QModelIndex &index);
    void filePicked(const QModelIndex &index);
    void selectFile(const QString &fileName);
    // Reads the folder's files into the file list, sorted by name, on a
    // thread of its own; the list is empty until they arrive.
    void listFiles();
    void filesRead(const QStringList &names, bool subfolders);
    void scrollToFolder();

    QComboBox *m_drives;
    QTreeView *m_folders;
    FileListView *m_files;
    FolderOnlyIconProvider m_icons;
    QFileSystemModel *m_folderModel;
    QStringListModel *m_fileModel;
    QString m_folder;
    QString m_chosen;          // the file last chosen in this folder
    QString m_chosenBefore;    // and the one chosen before it
    QStringList m_suffixes = wordListSuffixes();
    // Each read has a number; only the latest one's files are shown, and an
    // older read still running stops early.
    quint64 m_listTicket = 0;
    std::shared_ptr<std::atomic<quint64>> m_latestListing = std::make_shared<std::atomic<quint64>>(0);
    bool m_listing = false;
    // The tree's rows arrive in the background and are sorted after they
    // arrive, which moves the chosen folder; it is followed until the user
    // scrolls or clicks in the tree.
    QTimer *m_follow;
    bool m_following = false;
    Scroll m_scroll = Scroll::Center;
};

}  // namespace window_parts
