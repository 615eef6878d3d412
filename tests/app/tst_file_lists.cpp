// The drive, folder and file lists as both windows have them: what loads a
// word list, and what the folder tree shows.
#include "common/list_clicks.h"
#include "common/scripted_services.h"
#include "wordlist/loading.h"
#include "common/test_files.h"
#include "editor/editor_window.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QFileSystemModel>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <memory>

using namespace testfiles;

namespace {

// One of the two windows that have the lists, behind what the tests need.
struct Window
{
    std::unique_ptr<QWidget> widget;
    std::function<void(const QString &)> setFolder;
    const char *afterList; // the control that follows the file list in the Tab order
    QListView *files() const { return widget->findChild<QListView *>("fileList"); }
    QTreeView *folders() const { return widget->findChild<QTreeView *>("folderTree"); }
    QWidget *child(const char *name) const { return widget->findChild<QWidget *>(name); }
};

Window makeWindow(const QString &kind, ScriptedServices &services)
{
    Window w;
    if (kind == "main") {
        auto *main = new shell::MainWindow(services);
        main->setAttribute(Qt::WA_DeleteOnClose, false);
        w.widget.reset(main);
        w.setFolder = [main](const QString &path) { main->setFolder(path); };
        w.afterList = "previewText";
    } else {
        auto *editor = new editor::EditorWindow(services);
        w.widget.reset(editor);
        w.setFolder = [editor](const QString &path) { editor->setFolder(path); };
        w.afterList = "fileNameBox";
    }
    return w;
}

// Shows the window on a folder holding the named word lists, with a folder
// standing where the window's working copy would go: every load fails and
// says so once, which is how the tests count loads.
bool showOnListsThatFailToLoad(Window &w, const QString &window, const QString &folder, const QStringList &names)
{
    for (const QString &name : names)
        writeBytes(QDir(folder).filePath(name), joinLines(taggedLines(23), "\r\n"));
    if (!QDir(folder).mkdir(window == "main" ? "vela.da1" : "mirovela.da1"))
        return false;
    w.widget->show();
    if (!QTest::qWaitForWindowActive(w.widget.get()))
        return false;
    w.setFolder(folder);
    return true;
}

int loadFailures(const ScriptedServices &services)
{
    int n = 0;
    for (const auto &shown : services.scriptedMessages.shown)
        n += shown.text.startsWith(platform::translated(wordlist::kLoadFailure)) || shown.text.startsWith(platform::translated(wordlist::kWorkingCopyFailure)) ? 1 : 0;
    return n;
}

} // namespace

class TestFileLists : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void loadsOncePerChoiceNeverOnFocus_data();
    void loadsOncePerChoiceNeverOnFocus();
    void tabbingAroundChangesNothing_data();
    void tabbingAroundChangesNothing();
    void folderTreeShowsTheCurrentFolder_data();
    void folderTreeShowsTheCurrentFolder();
};

void TestFileLists::loadsOncePerChoiceNeverOnFocus_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("loads");
    QTest::addColumn<QString>("lastLoaded"); // empty: nothing is loaded
    struct Way
    {
        const char *way;
        int loads;
        const char *last;
    };
    const Way ways[] = {
        { "Tab into the list", 0, "" },
        { "Shift+Tab into the list", 0, "" },
        { "focus comes back to the window", 0, "" },
        { "a click", 1, "b.dat" },
        { "a click on the selected file", 2, "b.dat" },
        { "Down after a click", 2, "c.dat" },
        { "Down at the last file", 1, "c.dat" },
        { "End after a click", 2, "c.dat" },
        { "Home after a click", 2, "a.dat" },
        { "type-to-find", 1, "c.dat" },
        { "Enter on the focused file", 1, "a.dat" },
        { "Space on the focused file", 1, "a.dat" },
        { "Down after Tab", 1, "b.dat" },
    };
    for (const char *window : { "main", "editor" })
        for (const Way &way : ways)
            QTest::addRow("%s: %s", window, way.way) << window << way.way << way.loads << way.last;
}

// Each load fails (the working copy's name is taken by a folder), so each
// load shows one message: the messages count the loads.
void TestFileLists::loadsOncePerChoiceNeverOnFocus()
{
    QFETCH(QString, window);
    QFETCH(QString, way);
    QFETCH(int, loads);
    QFETCH(QString, lastLoaded);

    QTemporaryDir dir;
    ScriptedServices services;
    Window w = makeWindow(window, services);
    QVERIFY(showOnListsThatFailToLoad(w, window, dir.path(), {"a.dat", "b.dat", "c.dat"}));
    QListView *files = w.files();
    QTRY_COMPARE(files->model()->rowCount(files->rootIndex()), 3);  // read beside the window
    w.folders()->setFocus();
    QCOMPARE(loadFailures(services), 0);

    auto tabIntoList = [&] {
        w.folders()->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), files);
    };
    if (way == "Tab into the list") {
        tabIntoList();
    } else if (way == "Shift+Tab into the list") {
        w.child(w.afterList)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), files);
    } else if (way == "focus comes back to the window") {
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        files->setFocus(); // the window's focus widget, while another window is active
        w.widget->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.widget.get()));
        QCOMPARE(QApplication::focusWidget(), files);
    } else if (way == "a click") {
        clickListEntry(files, "b.dat");
    } else if (way == "a click on the selected file") {
        clickListEntry(files, "b.dat");
        clickListEntry(files, "b.dat");
    } else if (way == "Down after a click") {
        clickListEntry(files, "b.dat");
        QTest::keyClick(files, Qt::Key_Down);
    } else if (way == "Down at the last file") {
        clickListEntry(files, "c.dat");
        QTest::keyClick(files, Qt::Key_Down);
    } else if (way == "End after a click") {
        clickListEntry(files, "b.dat");
        QTest::keyClick(files, Qt::Key_End);
    } else if (way == "Home after a click") {
        clickListEntry(files, "b.dat");
        QTest::keyClick(files, Qt::Key_Home);
    } else if (way == "type-to-find") {
        tabIntoList();
        QTest::keyClick(files, Qt::Key_C);
    } else if (way == "Enter on the focused file") {
        tabIntoList();
        QTest::keyClick(files, Qt::Key_Return);
    } else if (way == "Space on the focused file") {
        tabIntoList();
        QTest::keyClick(files, Qt::Key_Space);
    } else if (way == "Down after Tab") {
        tabIntoList();
        QTest::keyClick(files, Qt::Key_Down);
    } else {
        QFAIL("unknown way");
    }
    QCoreApplication::processEvents();

    QCOMPARE(loadFailures(services), loads);
    QCOMPARE(services.scriptedMessages.shown.size(), loads); // and no other message
    if (window == "main") {
        auto *main = static_cast<shell::MainWindow *>(w.widget.get());
        // A list that failed to load is not what the window names or
        // prints: the message says which it was.
        QCOMPARE(main->statusPanel(1), QString());
        if (!lastLoaded.isEmpty())
            QVERIFY2(services.scriptedMessages.shown.last().text.contains(dir.filePath(lastLoaded)),
                     qPrintable(services.scriptedMessages.shown.last().text));
    } else {
        auto *editor = static_cast<editor::EditorWindow *>(w.widget.get());
        QCOMPARE(editor->fileNameBox(), lastLoaded);
    }
}

void TestFileLists::tabbingAroundChangesNothing_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main") << "main";
    QTest::newRow("editor") << "editor";
}

// A keyboard user going round the window, forwards and backwards, passes
// every control and loads, types or changes nothing.
void TestFileLists::tabbingAroundChangesNothing()
{
    QFETCH(QString, window);
    QTemporaryDir dir;
    ScriptedServices services;
    Window w = makeWindow(window, services);
    QVERIFY(showOnListsThatFailToLoad(w, window, dir.path(), {"a.dat", "b.dat"}));
    QWidget *start = w.child("driveList");
    start->setFocus(Qt::TabFocusReason);

    QSet<QString> visited;
    for (Qt::Key key : { Qt::Key_Tab, Qt::Key_Backtab }) {
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            visited.insert(QApplication::focusWidget()->objectName());
        }
    }
    const QStringList mustVisit = window == "main" ? QStringList { "driveList", "folderTree", "fileList", "previewText",
        "staffSheetOption", "nameOption", "a4Option", "printButton", "editButton" }
                                                   : QStringList { "driveList", "folderTree", "fileList", "fileNameBox",
                                                         "reorderButton", "listTextBox", "backButton" };
    for (const QString &name : mustVisit)
        QVERIFY2(visited.contains(name), qPrintable(name + " never had the focus"));
    QCOMPARE(services.scriptedMessages.shown.size(), 0); // no load, no question
    if (window == "main") {
        auto *main = static_cast<shell::MainWindow *>(w.widget.get());
        QCOMPARE(main->statusPanel(1), QString());
        QCOMPARE(main->sheet(), printing::Sheet::Staves);
        QCOMPARE(main->answers(), printing::AnswerPlacement::None);
        QCOMPARE(main->practiceSheet(), false);
        QCOMPARE(main->nameLabel(), printing::NameLabel::Name);
        QCOMPARE(main->paper(), printing::Paper::A4);
    } else {
        auto *editor = static_cast<editor::EditorWindow *>(w.widget.get());
        QCOMPARE(editor->fileNameBox(), QString());
        QCOMPARE(editor->editText(), QString());
        QVERIFY(editor->isVisible());
    }
    QCOMPARE(w.folders()->currentIndex().data(QFileSystemModel::FilePathRole).toString(), dir.path());
}

void TestFileLists::folderTreeShowsTheCurrentFolder_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("whileShown"); // the folder is set after the window is shown
    for (const char *window : { "main", "editor" }) {
        QTest::addRow("%s, set before it shows", window) << window << false;
        QTest::addRow("%s, set while it shows", window) << window << true;
    }
}

// The folder tree starts at "/", so a folder under /tmp lies many rows down;
// its rows arrive in the background and are sorted after they arrive.
void TestFileLists::folderTreeShowsTheCurrentFolder()
{
    QFETCH(QString, window);
    QFETCH(bool, whileShown);
    QTemporaryDir dir;
    const QString longName = QStringLiteral("とても長い名前のフォルダ_5年生_英単語_一学期_まとめ");
    QVERIFY(QDir(dir.path()).mkpath(longName + "/unit"));
    // Folders that sort before it arrive after it, and push it down.
    for (int i = 0; i < 40; ++i)
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("a%1").arg(i, 2, 10, QLatin1Char('0'))));
    const QString folder = dir.filePath(longName);

    ScriptedServices services;
    Window w = makeWindow(window, services);
    QTreeView *tree = w.folders();
    auto *model = qobject_cast<QFileSystemModel *>(tree->model());
    QVERIFY(model);
    QSet<QString> loaded;
    connect(model, &QFileSystemModel::directoryLoaded, this, [&](const QString &path) { loaded.insert(path); });
    if (!whileShown)
        w.setFolder(folder);
    w.widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.widget.get()));
    if (whileShown)
        w.setFolder(folder);
    QCOMPARE(tree->currentIndex(), model->index(folder));

    // Let every folder on the way down arrive and be sorted.
    QTRY_VERIFY2_WITH_TIMEOUT(loaded.contains(QStringLiteral("/")) && loaded.contains(dir.path()),
        qPrintable(QStringList(loaded.values()).join(", ")), 10000);
    for (int i = 0; i < 20; ++i) {
        QTest::qWait(10);
        QCoreApplication::processEvents();
    }

    const QModelIndex index = model->index(folder);
    QCOMPARE(tree->currentIndex(), index);
    const QRect shown = tree->viewport()->rect();
    const QRect row = tree->visualRect(index);
    QVERIFY(row.isValid());
    QVERIFY2(shown.top() <= row.top() && row.bottom() <= shown.bottom(),
        qPrintable(QStringLiteral("row at %1..%2, the tree shows %3..%4")
                       .arg(row.top())
                       .arg(row.bottom())
                       .arg(shown.top())
                       .arg(shown.bottom())));
    // The whole name can be read: the row is as wide as its text, and the
    // tree scrolls sideways to it.
    const int nameWidth = tree->fontMetrics().horizontalAdvance(longName);
    QVERIFY2(
        row.width() >= nameWidth, qPrintable(QStringLiteral("row %1 px, name %2 px").arg(row.width()).arg(nameWidth)));
    QVERIFY(tree->horizontalScrollBar()->maximum() > 0);
}

QTEST_MAIN(TestFileLists)
#include "tst_file_lists.moc"
