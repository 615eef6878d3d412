#include "window_parts/folder_browser.h"

#include "window_parts/file_list_view.h"
#include "window_parts/file_listing.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QStorageInfo>
#include <QStringListModel>
#include <QThread>
#include <QTimer>
#include <QTreeView>

namespace window_parts {

namespace {
const QStringList kPseudoFileSystems{"proc",  "sysfs",     "devtmpfs", "devpts",  "tmpfs",     "cgroup",  "cgroup2",
                                     "securityfs", "pstore", "debugfs", "tracefs", "mqueue", "hugetlbfs", "fusectl",
                                     "configfs", "bpf",     "autofs",   "nsfs",    "ramfs",     "binfmt_misc",
                                     "efivarfs", "rpc_pipefs", "squashfs"};
}  // namespace

FolderOnlyIconProvider::FolderOnlyIconProvider()
    // Made here, on the window's thread: the model's reader thread asks for
    // icons too, and only copies them.
    : m_folder(QIcon::fromTheme(QStringLiteral("folder"), QAbstractFileIconProvider::icon(Folder))),
      m_file(QAbstractFileIconProvider::icon(File))
{
}

QIcon FolderOnlyIconProvider::icon(IconType type) const
{
    return type == Folder || type == Drive ? m_folder : m_file;
}

QIcon FolderOnlyIconProvider::icon(const QFileInfo &info) const
{
    return icon(info.isDir() ? Folder : File);
}

QString FolderOnlyIconProvider::type(const QFileInfo &info) const
{
    return info.isDir() ? QStringLiteral("Folder") : QStringLiteral("File");
}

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

QStringList FolderBrowser::wordListSuffixes()
{
    return {QStringLiteral(".dat"), QStringLiteral(".txt")};
}

void FolderBrowser::showWordBanks()
{
    m_suffixes << QStringLiteral(".csv") << QStringLiteral(".tsv");
    // The folder the window opened on is listed again with them.
    if (!m_folder.isEmpty())
        listFiles();
}

void FolderBrowser::listFiles()
{
    // Reading and sorting 20,000 names takes a fifth of a second on a busy
    // machine: the window shows (or goes on answering) meanwhile, and the
    // list fills when they come.
    const quint64 ticket = ++m_listTicket;
    m_latestListing->store(ticket);
    m_listing = true;
    m_fileModel->setStringList({});
    struct Read
    {
        QStringList names;
        bool subfolders = false;
    };
    auto read = std::make_shared<Read>();
    QThread *reader = QThread::create(
        [folder = m_folder, suffixes = m_suffixes, latest = m_latestListing, ticket, read] {
            read->names = filesEndingIn(folder, suffixes, [&] { return latest->load() != ticket; });
            read->subfolders = latest->load() == ticket && hasSubfolders(folder);
        });
    reader->setParent(this);
    connect(reader, &QThread::finished, this, [this, reader, ticket, read] {
        reader->wait();
        delete reader;
        if (ticket == m_listTicket)
            filesRead(read->names, read->subfolders);
    });
    reader->start();
}

void FolderBrowser::filesRead(const QStringList &names, bool subfolders)
{
    m_listing = false;
    // The tree's model reads every entry of a folder it opens, files too, and
    // takes them in on the window's thread: for 20,000 lists a pause the
    // teacher feels. The chosen folder is opened only to show its folders.
    if (subfolders)
        m_folders->expand(m_folderModel->index(m_folder));
    m_fileModel->setStringList(names);
    // A file chosen while the list was read (the list a window restores,
    // one loaded meanwhile) is the one the list points at.
    if (!m_chosen.isEmpty())
        selectFile(m_chosen);
    Q_EMIT filesListed();
}

FolderBrowser::~FolderBrowser()
{
    // A read still running stops at its next check; it touches nothing of
    // this browser's, but must end before its thread object goes.
    m_latestListing->store(0);
    for (QThread *reader : findChildren<QThread *>(Qt::FindDirectChildrenOnly))
        reader->wait();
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

FolderBrowser::FolderBrowser(QComboBox *drives, QTreeView *folders, FileListView *files, QObject *parent)
    : QObject(parent), m_drives(drives), m_folders(folders), m_files(files)
{
    m_folderModel = new QFileSystemModel(this);
    m_folderModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_folderModel->setOption(QFileSystemModel::DontWatchForChanges);
    // The tree reads every entry of a folder it opens, files too; the
    // desktop's icon provider would read each file to learn its type. The
    // tree shows folders only, so a folder is all it needs to know.
    m_folderModel->setIconProvider(&m_icons);
    m_folderModel->setOption(QFileSystemModel::DontUseCustomDirectoryIcons);
    m_folderModel->setRootPath(QStringLiteral("/"));
    m_folders->setModel(m_folderModel);
    for (int column = 1; column < m_folderModel->columnCount(); ++column)
        m_folders->hideColumn(column);
    // A long folder name is shown whole, with a scroll bar, not cut short.
    m_folders->header()->setStretchLastSection(false);
    m_folders->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_folders->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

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
    // On Linux a combo box's accessible name is its current item (a path);
    // a screen reader names it by the label it is labelled by. The window
    // has no room for a caption there, so the label is not shown.
    auto *driveLabel = new QLabel(tr("ドライブ"), m_drives->parentWidget());
    driveLabel->setObjectName(QStringLiteral("driveLabel"));
    driveLabel->setBuddy(m_drives);
    driveLabel->hide();

    m_follow = new QTimer(this);
    m_follow->setSingleShot(true);
    m_follow->setInterval(0);
    connect(m_follow, &QTimer::timeout, this, &FolderBrowser::scrollToFolder);
    const auto follow = [this] {
        if (m_following)
            m_follow->start();
    };
    connect(m_folderModel, &QAbstractItemModel::rowsInserted, this, follow);
    connect(m_folderModel, &QAbstractItemModel::layoutChanged, this, follow);
    m_folders->installEventFilter(this);
    m_folders->viewport()->installEventFilter(this);
    for (QScrollBar *bar : {m_folders->verticalScrollBar(), m_folders->horizontalScrollBar()})
        connect(bar, &QAbstractSlider::actionTriggered, this, [this] { m_following = false; });

    connect(m_drives, qOverload<int>(&QComboBox::activated), this, &FolderBrowser::driveChosen);
    connect(m_folders->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { folderPicked(current); });
    connect(m_files, &FileListView::chosen, this, &FolderBrowser::filePicked);

    setFolder(QDir::currentPath());
}

QString FolderBrowser::selectedFileName() const
{
    if (m_listing)
        return m_chosen;
    const QModelIndexList selected = m_files->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return {};
    return selected.first().data().toString();
}

void FolderBrowser::setFolder(const QString &path)
{
    showFolder(path, Scroll::Center);
}

void FolderBrowser::showFolder(const QString &path, Scroll scroll)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    if (clean == m_folder)
        return;
    m_folder = clean;
    m_chosen.clear();
    m_chosenBefore.clear();
    const QString root = rootOf(clean);
    const int drive = m_drives->findText(root);
    if (drive >= 0)
        m_drives->setCurrentIndex(drive);
    const QModelIndex index = m_folderModel->index(clean);
    {
        const QSignalBlocker block(m_folders->selectionModel());
        m_folders->setCurrentIndex(index);
    }
    // The folder itself is opened when its files have been read, if it holds
    // folders (filesRead).
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        m_folders->expand(up);
    m_following = true;
    m_scroll = scroll;
    scrollToFolder();
    listFiles();
    Q_EMIT folderChanged(clean);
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
        showFolder(m_folderModel->filePath(index), Scroll::IntoView);  // it is in view: no jump
}

void FolderBrowser::scrollToFolder()
{
    const QModelIndex index = m_folderModel->index(m_folder);
    if (!index.isValid())
        return;
    m_folders->scrollTo(index, m_scroll == Scroll::Center ? QAbstractItemView::PositionAtCenter
                                                          : QAbstractItemView::EnsureVisible);
    // Sideways, the start of the folder's name, unless the whole row fits.
    QScrollBar *across = m_folders->horizontalScrollBar();
    const int start = m_folders->visualRect(index).left() + across->value();
    const int end = start + m_folders->sizeHintForIndex(index).width();
    across->setValue(end <= m_folders->viewport()->width() ? 0 : start - m_folders->indentation());
}

bool FolderBrowser::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        m_following = false;  // the user has taken the tree in hand
        break;
    case QEvent::Show:
    case QEvent::Resize:
        if (m_following)
            m_follow->start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void FolderBrowser::filePicked(const QModelIndex &index)
{
    if (!m_files->selectionModel()->isSelected(index))
        m_files->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    m_chosenBefore = m_chosen;
    m_chosen = index.data().toString();
    Q_EMIT fileChosen(m_chosen);
}

void FolderBrowser::undoChoice()
{
    m_chosen = m_chosenBefore;
    selectFile(m_chosen);
}

void FolderBrowser::showChosen(const QString &fileName)
{
    m_chosen = m_chosenBefore = fileName;
    selectFile(fileName);
}

void FolderBrowser::selectFile(const QString &fileName)
{
    if (m_listing)
        return;  // the list selects it when it arrives
    const int row = fileName.isEmpty() ? -1 : int(m_fileModel->stringList().indexOf(fileName));
    QItemSelectionModel *selection = m_files->selectionModel();
    if (row < 0) {
        selection->clearSelection();
        return;
    }
    const QModelIndex index = m_fileModel->index(row);
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

}  // namespace window_parts
