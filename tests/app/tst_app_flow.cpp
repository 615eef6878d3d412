/*
 * Drives AppFlow through the program's window sequence: the instance lock, the splash before the
 * main window, the editor trip that closes the main window, shows a wait window and opens a fresh
 * one, and the exit. The ScriptedServices object takes the dialogs, messages, remembered folder
 * and print output, so tests script answers through nextAnswers and fontAnswer and read back what
 * was shown, remembered or printed. Editor actions are queued with whenEditorIsOpen before
 * openEditor is called, and tripThroughTheEditor wraps the back-button round trip.
 */
#include "common/scripted_services.h"
#include "common/test_files.h"
#include "editor/editor_window.h"
#include "app/app_flow.h"
#include "shell/main_window.h"
#include "shell/small_windows.h"
#include "printing/recording_surface.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QToolButton>
#include <QRadioButton>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace shell;
using app::AppFlow;

class TestAppFlow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void secondLockIsRefusedWhileTheFirstIsHeld();
    void lockOfACrashedRunIsTakenOver();
    void splashThenMainWindow();
    void secondInstanceIsTurnedAway();
    void backFromEditorGivesAFreshMainWindow();
    void editorCloseButtonKeepsTheMainWindow();
    void closingTheMainWindowEndsWithoutAQuestion();
    void printFontOutlivesTheTripThroughTheEditor();
    void startFolder_data();
    void startFolder();
    void folderFollowsTheTeacherAcrossWindows();
    void loadedListAfterTheEditor_data();
    void loadedListAfterTheEditor();
    void restartShowsTheWorkingCopyThatPrints_data();
    void restartShowsTheWorkingCopyThatPrints();

private:
    // Holds the lock files and folders of every test; each test names its own lock file, so no
    // test finds another's lock held.
    QTemporaryDir m_dir;
    // Opens the editor over the flow's main window, goes back, and returns
    // the fresh main window.
    static MainWindow *tripThroughTheEditor(AppFlow &flow)
    {
        // A QPointer turns null once the old main window is deleted, which is how the wait below
        // sees it gone.
        QPointer<MainWindow> before = flow.mainWindow();
        whenEditorIsOpen([](editor::EditorWindow *editor) {
            QTest::mouseClick(editor->findChild<QPushButton *>("backButton"), Qt::LeftButton);
        });
        flow.openEditor();
        // The QTRY macro returns from the enclosing function on failure, which needs a void
        // function, so it runs inside a lambda called at once. A failure still fails the test, and
        // the function then returns whatever mainWindow holds.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(before.isNull() && flow.mainWindow() && flow.mainWindow()->isVisible(), 3000); }();
        return flow.mainWindow();
    }
    static void whenEditorIsOpen(std::function<void(editor::EditorWindow *)> act)
    {
        // The action is queued before openEditor is called and runs 50 ms later, finding the
        // editor as the application's active modal widget.
        QTimer::singleShot(50, [act] {
            auto *editor = qobject_cast<editor::EditorWindow *>(QApplication::activeModalWidget());
            // QVERIFY returns from this lambda only, so without an editor the action is skipped
            // and the test is marked failed.
            QVERIFY(editor);
            act(editor);
        });
    }
};

void TestAppFlow::secondLockIsRefusedWhileTheFirstIsHeld()
{
    const QString path = m_dir.filePath("held.lock");
    {
        platform::InstanceLock first(path);
        QVERIFY(first.acquire());
        platform::InstanceLock second(path);
        // A second object on the same path is refused while first holds it.
        QVERIFY(!second.acquire());
        QVERIFY(first.acquire());  // the holder asking again keeps it
    }
    // Both locks have left scope here, and the test expects the path to be free again.
    platform::InstanceLock after(path);
    QVERIFY(after.acquire());
}

void TestAppFlow::lockOfACrashedRunIsTakenOver()
{
    // A lock file naming a process that has ended, as a crash leaves it.
    QProcess gone;
    gone.start("true");
    QVERIFY(gone.waitForFinished());
    // When processId gives 0 for the finished process, a fixed fallback pid is written instead.
    const qint64 deadPid = gone.processId() ? gone.processId() : 999999;
    const QString path = m_dir.filePath("crashed.lock");
    // The file holds the ended pid, a name and this machine's host name, one per line, and the new
    // lock must take it over although the file exists.
    testfiles::writeBytes(path, QByteArray::number(deadPid) + "\nmirovela\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    platform::InstanceLock next(path);
    QVERIFY(next.acquire());
}

void TestAppFlow::splashThenMainWindow()
{
    ScriptedServices services;
    platform::InstanceLock lock(m_dir.filePath("splash.lock"));
    AppFlow flow(services, lock);
    int quits = 0;
    flow.quit = [&] { ++quits; };
    QElapsedTimer clock;
    qint64 shownAfter = -1;
    connect(&flow, &AppFlow::mainWindowShown, this, [&] { shownAfter = clock.elapsed(); });
    clock.start();
    flow.start();
    // Right after start only the splash is visible, and no main window exists yet.
    QVERIFY(flow.splash() && flow.splash()->isVisible());
    QVERIFY(!flow.mainWindow());
    QTRY_VERIFY_WITH_TIMEOUT(flow.mainWindow() && flow.mainWindow()->isVisible(), 4000);
    // The main window must not appear before the splash time has passed, counted from just before
    // start.
    QVERIFY2(shownAfter >= AppFlow::kSplashMs, qPrintable(QString::number(shownAfter)));
    QTRY_VERIFY(!flow.splash());
    QCOMPARE(quits, 0);
    // A normal start shows no message.
    QVERIFY(services.scriptedMessages.shown.isEmpty());
}

void TestAppFlow::secondInstanceIsTurnedAway()
{
    const QString path = m_dir.filePath("second.lock");
    platform::InstanceLock firstRun(path);
    // The first run holds the same path, so this flow's lock cannot be acquired.
    QVERIFY(firstRun.acquire());
    ScriptedServices services;
    platform::InstanceLock lock(path);
    AppFlow flow(services, lock);
    int quits = 0;
    flow.quit = [&] { ++quits; };
    // openMain alone reaches the lock check: quit runs once, no window is made and exactly one
    // message is shown.
    flow.openMain();
    QCOMPARE(quits, 1);
    QVERIFY(!flow.mainWindow());
    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    QCOMPARE(services.scriptedMessages.shown.first().text, QString("すでに実行されています"));
    QCOMPARE(services.scriptedMessages.shown.first().caption, QString("mirovela"));
}

void TestAppFlow::backFromEditorGivesAFreshMainWindow()
{
    ScriptedServices services;
    platform::InstanceLock lock(m_dir.filePath("back.lock"));
    AppFlow flow(services, lock);
    int quits = 0;
    flow.quit = [&] { ++quits; };
    flow.openMain();
    QPointer<MainWindow> first = flow.mainWindow();
    // Settings changed here must not carry over, since the fresh window below is checked against
    // the defaults.
    QTest::mouseClick(first->findChild<QRadioButton *>("lineSheetOption"), Qt::LeftButton);
    QTest::mouseClick(first->findChild<QRadioButton *>("b6Option"), Qt::LeftButton);
    QCOMPARE(first->paper(), printing::Paper::B6);

    whenEditorIsOpen([](editor::EditorWindow *editor) {
        QTest::mouseClick(editor->findChild<QPushButton *>("backButton"), Qt::LeftButton);
    });
    QElapsedTimer clock;
    qint64 shownAfter = -1;
    connect(&flow, &AppFlow::mainWindowShown, this, [&] { shownAfter = clock.elapsed(); });
    clock.start();
    flow.openEditor();
    // Between the editor and the fresh main window, a wait window shows the waiting text.
    QTRY_VERIFY(flow.waitWindow() && flow.waitWindow()->isVisible());
    QCOMPARE(flow.waitWindow()->text(), QString("しばらくお待ち下さい..."));
    QTRY_VERIFY(first.isNull());  // the old main window is closed and gone
    QTRY_VERIFY_WITH_TIMEOUT(flow.mainWindow() && flow.mainWindow()->isVisible(), 3000);
    // The fresh window must be shown no sooner than the wait time after openEditor.
    QVERIFY2(shownAfter >= AppFlow::kWaitMs, qPrintable(QString::number(shownAfter)));
    QTRY_VERIFY(!flow.waitWindow());
    MainWindow *fresh = flow.mainWindow();
    QCOMPARE(fresh->sheet(), printing::Sheet::Staves);
    QCOMPARE(fresh->answers(), printing::AnswerPlacement::None);
    QCOMPARE(fresh->paper(), printing::Paper::A4);
    QCOMPARE(fresh->nameLabel(), printing::NameLabel::Name);
    // Status panel 1 is empty because no list was loaded.
    QCOMPARE(fresh->statusPanel(1), QString());
    QCOMPARE(quits, 0);

    // Esc in the editor goes back the same way.
    whenEditorIsOpen([](editor::EditorWindow *editor) { QTest::keyClick(editor, Qt::Key_Escape); });
    // For the Esc route only the wait window's appearance and the absence of a quit are checked.
    flow.openEditor();
    QTRY_VERIFY(flow.waitWindow());
    QCOMPARE(quits, 0);
}

void TestAppFlow::editorCloseButtonKeepsTheMainWindow()
{
    ScriptedServices services;
    platform::InstanceLock lock(m_dir.filePath("close.lock"));
    AppFlow flow(services, lock);
    flow.quit = [] {};
    flow.openMain();
    MainWindow *main = flow.mainWindow();
    QTest::mouseClick(main->findChild<QRadioButton *>("a5Option"), Qt::LeftButton);
    // Closing the editor window, unlike the back button, keeps the same main window with its A5
    // choice and shows no wait window.
    whenEditorIsOpen([](editor::EditorWindow *editor) { editor->close(); });
    flow.openEditor();
    // Lets pending events run, so a replacement window would have had time to appear before the
    // checks.
    QTest::qWait(50);
    QCOMPARE(flow.mainWindow(), main);
    QVERIFY(!flow.waitWindow());
    QCOMPARE(main->paper(), printing::Paper::A5);
}

void TestAppFlow::closingTheMainWindowEndsWithoutAQuestion()
{
    ScriptedServices services;
    platform::InstanceLock lock(m_dir.filePath("end.lock"));
    AppFlow flow(services, lock);
    int quits = 0;
    flow.quit = [&] { ++quits; };
    flow.openMain();
    // quit is called during close itself, and no message asks first.
    flow.mainWindow()->close();
    QCOMPARE(quits, 1);
    QVERIFY(services.scriptedMessages.shown.isEmpty());
}

void TestAppFlow::printFontOutlivesTheTripThroughTheEditor()
{
    // The example list is copied into the temp folder, so loading and printing work on the copy.
    QVERIFY(QFile::copy(QStringLiteral(MIROVELA_EXAMPLES "/animals.dat"), m_dir.filePath("animals.dat")));
    ScriptedServices services;
    platform::InstanceLock lock(m_dir.filePath("font.lock"));
    AppFlow flow(services, lock);
    flow.quit = [] {};
    flow.openMain();

    printing::FontChoice mincho;
    mincho.name = QStringLiteral("IPAMincho");
    mincho.size = 12;
    mincho.bold = true;
    mincho.italic = true;
    mincho.underline = true;
    mincho.color = qRgb(0, 0, 255);
    // The scripted font dialog returns this choice when the font button is clicked.
    services.fontAnswer = mincho;
    QTest::mouseClick(flow.mainWindow()->findChild<QToolButton *>("fontButton"), Qt::LeftButton);

    // The sheet and paper options of the new window start afresh; the font does not.
    MainWindow *fresh = tripThroughTheEditor(flow);
    QCOMPARE(fresh->paper(), printing::Paper::A4);
    // The paper is back at the default while the chosen font name and size remain.
    QCOMPARE(fresh->printCommand().fontChoice().name, mincho.name);
    QCOMPARE(fresh->printCommand().fontChoice().size, mincho.size);

    // Loads the example list into the current fresh window, prints onto a new recording surface
    // and collects the font of each text operation on page 1.
    auto printedFonts = [&] {
        fresh->setFolder(m_dir.path());
        fresh->loadFile(QStringLiteral("animals.dat"));
        services.recording = std::make_shared<printing::RecordingSurface>();
        fresh->print();
        QList<printing::SurfaceFont> fonts;
        for (const printing::RecordedOp &op : services.recording->page(1))
            if (op.kind == printing::RecordedOp::Text)
                fonts.append(op.font);
        return fonts;
    };
    auto expectMincho = [&](const QList<printing::SurfaceFont> &fonts) {
        QVERIFY(!fonts.isEmpty());
        for (const printing::SurfaceFont &font : fonts) {
            QCOMPARE(font.name, mincho.name);
            // Strike-through was never chosen, so it must stay off.
            QVERIFY(font.bold && font.italic && font.underline && !font.strikethru);
            QCOMPARE(font.color, mincho.color);
        }
    };
    expectMincho(printedFonts());
    // The failure text is printed only when a message was shown.
    QVERIFY2(services.scriptedMessages.shown.isEmpty(), qPrintable(fresh->printCommand().lastFailure()));

    // A cancelled font dialog after the trip leaves the font as it was.
    fresh = tripThroughTheEditor(flow);
    // With no answer the font dialog counts as cancelled, and fontDialogs rising by one shows it
    // was still asked.
    services.fontAnswer.reset();
    const int dialogsBefore = services.fontDialogs;
    QTest::mouseClick(fresh->findChild<QToolButton *>("fontButton"), Qt::LeftButton);
    QCOMPARE(services.fontDialogs, dialogsBefore + 1);
    expectMincho(printedFonts());
}

void TestAppFlow::startFolder_data()
{
    QTest::addColumn<QString>("given");       // on the command line
    QTest::addColumn<QString>("remembered");  // from the last run
    QTest::addColumn<QString>("expected");
    // An empty row keeps the current folder, which is absolute and passes through inDir unchanged.
    QTest::newRow("nothing: the current folder") << "" << "" << QDir::currentPath();
    QTest::newRow("remembered") << "" << "b" << "b";
    // The remembered folder of this row is never created, so the flow falls back to the current
    // folder.
    QTest::newRow("remembered, since removed") << "" << "gone" << QDir::currentPath();
    QTest::newRow("the command line wins") << "a" << "b" << "a";
}

void TestAppFlow::startFolder()
{
    QFETCH(QString, given);
    QFETCH(QString, remembered);
    QFETCH(QString, expected);
    QDir(m_dir.path()).mkpath("a");
    QDir(m_dir.path()).mkpath("b");
    // Relative names go under the temp folder, while empty and absolute paths stay as they are, so
    // the expected values can mix both.
    auto inDir = [&](const QString &name) { return name.isEmpty() || name.startsWith('/') ? name : m_dir.filePath(name); };
    ScriptedServices services;
    services.remembered = inDir(remembered);
    platform::InstanceLock lock(m_dir.filePath("start.lock"));
    AppFlow flow(services, lock);
    flow.quit = [] {};
    // The command-line folder is set only when given, so a remembered folder alone is tested too.
    if (!given.isEmpty())
        flow.setStartFolder(inDir(given));
    flow.openMain();
    QCOMPARE(flow.mainWindow()->folder(), inDir(expected));
}

void TestAppFlow::folderFollowsTheTeacherAcrossWindows()
{
    QDir(m_dir.path()).mkpath("unit1");
    QDir(m_dir.path()).mkpath("unit2");
    ScriptedServices services;
    platform::InstanceLock lock(m_dir.filePath("follow.lock"));
    AppFlow flow(services, lock);
    int quits = 0;
    flow.quit = [&] { ++quits; };
    flow.openMain();
    QPointer<MainWindow> first = flow.mainWindow();
    first->setFolder(m_dir.filePath("unit1"));

    // The editor opens where the main window was; the new main window where
    // the editor was left.
    QString editorOpenedIn;
    whenEditorIsOpen([&](editor::EditorWindow *editor) {
        // Records the folder the editor starts in, then changes it before leaving with Esc.
        editorOpenedIn = editor->folder();
        editor->setFolder(m_dir.filePath("unit2"));
        QTest::keyClick(editor, Qt::Key_Escape);
    });
    flow.openEditor();
    QCOMPARE(editorOpenedIn, m_dir.filePath("unit1"));
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull() && flow.mainWindow() && flow.mainWindow()->isVisible(), 3000);
    QCOMPARE(flow.mainWindow()->folder(), m_dir.filePath("unit2"));
    // The folder left in the editor is remembered at once, not only at exit.
    QCOMPARE(services.remembered, m_dir.filePath("unit2"));

    // Leaving the program remembers the main window's folder for the next run.
    flow.mainWindow()->setFolder(m_dir.filePath("unit1"));
    // Scripts a yes for the exit question, so askExit ends the run and quit is called.
    services.scriptedMessages.nextAnswers = {true};
    flow.mainWindow()->askExit();
    QCOMPARE(quits, 1);
    QCOMPARE(services.remembered, m_dir.filePath("unit1"));
}

void TestAppFlow::loadedListAfterTheEditor_data()
{
    QTest::addColumn<QString>("inEditor");  // what the teacher does there to the loaded list
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("new words saved") << "save";
    QTest::newRow("deleted") << "delete";
}

// Coming back from the editor, the new main window prints what the list now
// holds, asks nothing more of a list of 23 lines, and prints nothing of a
// list that was deleted.
void TestAppFlow::loadedListAfterTheEditor()
{
    QFETCH(QString, inEditor);
    // A separate temp folder per data row keeps each row's list and PDF apart.
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(MIROVELA_EXAMPLES "/animals.dat"), dir.filePath("animals.dat")));
    ScriptedServices services;
    // Printing writes to this PDF path, which the delete case checks is never created.
    services.pdfPath = dir.filePath("printed.pdf");
    platform::InstanceLock lock(m_dir.filePath("carry.lock"));
    AppFlow flow(services, lock);
    flow.quit = [] {};
    flow.openMain();
    flow.mainWindow()->setFolder(dir.path());
    flow.mainWindow()->loadFile("animals.dat");
    QVERIFY(services.scriptedMessages.shown.isEmpty());

    QString table;
    // Ten tab-separated rows, prompt then answer, to be pasted as new words.
    for (int i = 1; i <= 10; ++i)
        table += QStringLiteral("ご%1\tnewword%1\n").arg(i);
    whenEditorIsOpen([&](editor::EditorWindow *editor) {
        if (inEditor == "nothing")
            return QTest::mouseClick(editor->findChild<QPushButton *>("backButton"), Qt::LeftButton);
        editor->loadFile("animals.dat");
        // Readies a yes for any question that save or remove asks.
        services.scriptedMessages.nextAnswers = {true};
        if (inEditor == "save") {
            editor->pasteTable(table);
            editor->save();
        } else {
            editor->remove();
        }
        // The editor starts again after a save or delete; then back.
        whenEditorIsOpen([](editor::EditorWindow *again) {
            QTest::mouseClick(again->findChild<QPushButton *>("backButton"), Qt::LeftButton);
        });
    });
    QPointer<MainWindow> before = flow.mainWindow();
    flow.openEditor();
    // The longer timeout covers the editor starting twice in the save and delete cases.
    QTRY_VERIFY_WITH_TIMEOUT(before.isNull() && flow.mainWindow() && flow.mainWindow()->isVisible(), 5000);
    MainWindow *fresh = flow.mainWindow();
    QCOMPARE(fresh->folder(), dir.path());
    // Clearing first means only messages from the print below are counted.
    services.scriptedMessages.shown.clear();
    services.scriptedMessages.nextAnswers.clear();
    fresh->print();

    if (inEditor == "delete") {
        // A deleted list leaves nothing loaded: one message, no PDF and an empty status panel.
        QCOMPARE(services.scriptedMessages.shown.size(), 1);
        QVERIFY2(services.scriptedMessages.shown.first().text.contains("読み込まれたワードリストがありません"),
                 qPrintable(services.scriptedMessages.shown.first().text));
        QVERIFY(!QFile::exists(services.pdfPath));
        QVERIFY(fresh->statusPanel(1).isEmpty());
        return;
    }
    // No question about the list's length: the working copy's closing line
    // end is no line of the list.
    QVERIFY2(services.scriptedMessages.shown.isEmpty(),
             qPrintable(services.scriptedMessages.shown.value(0).text + fresh->printCommand().lastFailure()));
    QCOMPARE(fresh->statusPanel(1), dir.filePath("animals.dat"));
    const QString shown = fresh->findChild<QPlainTextEdit *>("previewText")->toPlainText();
    QProcess text;
    // pdftotext with - as output writes the PDF's text to standard output.
    text.start("pdftotext", {services.pdfPath, "-"});
    QVERIFY(text.waitForFinished());
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    // The sheet prints the questions (the Japanese prompts).
    const QString word = inEditor == "save" ? "ご7" : "うさぎ";
    QVERIFY2(shown.contains(word), qPrintable(shown));
    QVERIFY2(printed.contains(word), qPrintable(printed));
    if (inEditor == "save")
        QVERIFY(!printed.contains("うさぎ"));
}

void TestAppFlow::restartShowsTheWorkingCopyThatPrints_data()
{
    QTest::addColumn<bool>("copyLeft");  // whether the last run left a working copy in the folder
    QTest::newRow("a copy from the last run") << true;
    QTest::newRow("no copy") << false;
}

// A new run opens on the folder of the last one. 印刷 prints that folder's
// working copy, so the window shows it from the start and says what it is;
// a folder without one shows nothing and prints nothing.
void TestAppFlow::restartShowsTheWorkingCopyThatPrints()
{
    QFETCH(bool, copyLeft);
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(MIROVELA_EXAMPLES "/animals.dat"), dir.filePath("animals.dat")));
    ScriptedServices services;
    platform::InstanceLock lock(m_dir.filePath("restart.lock"));
    QString shownBefore;
    {
        AppFlow lastRun(services, lock);
        lastRun.quit = [] {};
        lastRun.openMain();
        lastRun.mainWindow()->setFolder(dir.path());
        if (copyLeft) {
            lastRun.mainWindow()->loadFile("animals.dat");
            lastRun.mainWindow()->reorder();  // the copy is in an order of its own
            // The preview after reordering is kept to compare with the next run.
            shownBefore = lastRun.mainWindow()->findChild<QPlainTextEdit *>("previewText")->toPlainText();
        }
        services.scriptedMessages.nextAnswers = {true};
        // Answering yes to the exit question ends the run and stores the folder as remembered.
        lastRun.mainWindow()->askExit();
    }
    QCOMPARE(services.remembered, dir.path());
    services.scriptedMessages.shown.clear();

    // The same services and lock object are reused: the remembered folder carries over, and the
    // lock's holder may acquire it again, as the first test checks.
    AppFlow flow(services, lock);
    flow.quit = [] {};
    flow.openMain();
    MainWindow *fresh = flow.mainWindow();
    QCOMPARE(fresh->folder(), dir.path());
    const QString shown = fresh->findChild<QPlainTextEdit *>("previewText")->toPlainText();
    services.recording = std::make_shared<printing::RecordingSurface>();
    fresh->print();
    QStringList printed;
    // Page 1's text operations are collected to compare with the preview.
    for (const printing::RecordedOp &op : services.recording->page(1))
        if (op.kind == printing::RecordedOp::Text)
            printed << op.text;
    // Without a copy the preview and status panel stay empty, nothing prints and one message is
    // shown.
    if (!copyLeft) {
        QCOMPARE(shown, QString());
        QCOMPARE(fresh->statusPanel(1), QString());
        QVERIFY(printed.isEmpty());
        QCOMPARE(services.scriptedMessages.shown.size(), 1);
        QVERIFY(services.scriptedMessages.shown.first().text.contains("読み込まれたワードリストがありません"));
        return;
    }
    QCOMPARE(shown, shownBefore);
    // The status bar names the copy, not a list it cannot know.
    QVERIFY2(fresh->statusPanel(1).startsWith("前回の写し"), qPrintable(fresh->statusPanel(1)));
    // The status panel must end with the working copy's path in the folder.
    QVERIFY2(fresh->statusPanel(1).endsWith(dir.filePath("vela.da1")), qPrintable(fresh->statusPanel(1)));
    QVERIFY2(services.scriptedMessages.shown.isEmpty(), qPrintable(fresh->printCommand().lastFailure()));
    // What is shown is what prints: the questions in the copy's order.
    const QStringList lines = shown.split('\n');
    for (int question = 3; question < 13; ++question)
        QVERIFY2(printed.contains(lines.at(question)), qPrintable(lines.at(question) + " not in " + printed.join(' ')));
    // Showing the copy loads no list, so the loaded list has no file name.
    QVERIFY(fresh->loadedList().fileName.isEmpty());
}

// QTEST_MAIN supplies main with a QApplication, and the moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(TestAppFlow)
#include "tst_app_flow.moc"
