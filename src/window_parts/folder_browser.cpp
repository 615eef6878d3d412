#include "window_parts/folder_browser.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QListView>
#include <QStorageInfo>
#include <QStringListModel>
#include <QTreeView>

namespace window_parts {

namespace {
const QStringList kPseudoFileSystems{"proc",  "sysfs",     "devtmpfs", "devpts",  "tmpfs",     "cgroup",  "cgroup2",
                                     "securityfs", "pstore", "debugfs", "tracefs", "mqueue", "hugetlbfs", "fusectl",
                                     "configfs", "bpf",     "autofs",   "nsfs",    "ramfs",     "binfmt_misc",
                                     "efivarfs", "rpc_pipefs", "squashfs"};
}  // namespace

// The drive in the drive list that holds the path: the longest root it lies under.
QString FolderBrowser::rootOf(const QString &path) const
{
    QString best = QStringLiteral("/");
    for (int i = 0; i < m_drives->count(); ++i) {
        const QString root = m_drives->itemText(i);
        if ((path == root || path.startsWith(root.endsWith('/') ? root : root + '/')) && root.size() > best.size())
            best = root;
    }
    return best;
}

QStringList FolderBrowser::wordListPatterns()
{
    return {QStringLiteral("*.dat"), QStringLiteral("*.txt")};
}

QStringList FolderBrowser::driveRoots()
{
    QStringList roots{QStringLiteral("/")};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        if (kPseudoFileSystems.contains(QString::fromLatin1(volume.fileSystemType())))
            continue;
        if (!roots.contains(volume.rootPath()))
            roots.append(volume.rootPath());
    }
    return roots;
}

FolderBrowser::FolderBrowser(QComboBox *drives, QTreeView *folders, QListView *files, QObject *parent)
    : QObject(parent), m_drives(drives), m_folders(folders), m_files(files)
{
    m_folderModel = new QFileSystemModel(this);
    m_folderModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_folderModel->setOption(QFileSystemModel::DontWatchForChanges);
    m_folderModel->setRootPath(QStringLiteral("/"));
    m_folders->setModel(m_folderModel);
    for (int column = 1; column < m_folderModel->columnCount(); ++column)
        m_folders->hideColumn(column);

    // The file list is read once when a folder is chosen, sorted by name:
    // a file-system model sorts a folder of 20,000 files for seconds on the
    // window's thread, and re-reads it after every working-copy write.
    m_fileModel = new QStringListModel(this);
    m_files->setModel(m_fileModel);
    m_files->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A folder of many thousand files must not stall the window.
    m_files->setUniformItemSizes(true);
    m_files->setLayoutMode(QListView::Batched);
    m_files->setBatchSize(500);

    m_drives->addItems(driveRoots());
    // Folders are read in the background: keep the chosen one in view as they arrive.
    connect(m_folderModel, &QFileSystemModel::directoryLoaded, this, [this] {
        m_folders->scrollTo(m_folderModel->index(m_folder), QAbstractItemView::PositionAtCenter);
    });

    connect(m_drives, qOverload<int>(&QComboBox::activated), this, &FolderBrowser::driveChosen);
    connect(m_folders->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { folderPicked(current); });
    connect(m_files, &QListView::clicked, this, &FolderBrowser::filePicked);
    connect(m_files->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    filePicked(current);
            });

    setFolder(QDir::currentPath());
}

QString FolderBrowser::selectedFileName() const
{
    const QModelIndexList selected = m_files->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return {};
    return selected.first().data().toString();
}

void FolderBrowser::setFolder(const QString &path)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    if (clean == m_folder)
        return;
    m_folder = clean;
    const QString root = rootOf(clean);
    const int drive = m_drives->findText(root);
    if (drive >= 0)
        m_drives->setCurrentIndex(drive);
    const QModelIndex index = m_folderModel->index(clean);
    {
        const QSignalBlocker block(m_folders->selectionModel());
        m_folders->setCurrentIndex(index);
    }
    for (QModelIndex up = index; up.isValid(); up = up.parent())
        m_folders->expand(up);
    m_folders->scrollTo(index, QAbstractItemView::PositionAtCenter);
    m_fileModel->setStringList(QDir(clean).entryList(wordListPatterns(), QDir::Files, QDir::Name | QDir::IgnoreCase));
    m_files->selectionModel()->clearSelection();
}

void FolderBrowser::driveChosen(int index)
{
    const QString root = m_drives->itemText(index);
    if (!QStorageInfo(root).isReady())
        return;  // a volume that is not ready leaves the lists where they were
    const QString current = QDir::currentPath();
    setFolder(rootOf(current) == root ? current : root);
}

void FolderBrowser::folderPicked(const QModelIndex &index)
{
    if (index.isValid())
        setFolder(m_folderModel->filePath(index));
}

void FolderBrowser::filePicked(const QModelIndex &index)
{
    if (!m_files->selectionModel()->isSelected(index))
        m_files->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    Q_EMIT fileChosen(index.data().toString());
}

}  // namespace window_parts
