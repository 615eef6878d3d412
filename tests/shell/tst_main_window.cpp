#include "common/list_clicks.h"
#include "common/scripted_services.h"
#include "common/test_files.h"
#include "printing/fonts.h"
#include "platform/help_viewer.h"
#include "shell/main_window.h"
#include "window_parts/forms_dialog.h"
#include "window_parts/qt_japanese.h"
#include "window_parts/staff_style_settings.h"
#include "wordlist/loading.h"
#include "wordlist/reordering.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QApplication>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

using namespace testfiles;
using shell::MainWindow;

class TestMainWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void controlsStartAtTheirDefaults_data();
    void controlsStartAtTheirDefaults();
    void windowStartsEmpty();
    void designedSizeShowsEverything();
    void printerPanel();
    void answerOptionRule();
    void toolbarAndMenusRunTheButtonsCommands();
    void loadThroughTheFileList();
    void loadThatCannotWriteTheWorkingCopySaysSo();
    void readOnlyFolderPrintsFromTheCache();
    void reorderWithNothingLoaded();
    void reorderShowsTheNewOrder();
    void printFromTheWindowToPdf();
    void utf8ListShowsAndPrints_data();
    void utf8ListShowsAndPrints();
    void printFormsFromTheWindow();
    void suggestedPdfIsNeverTheList();
    void traceSheetFromTheWindow();
    void formsDialog();
    void fileMenuItems();
    void helpOpensTheHelpFileOrTheManual_data();
    void helpOpensTheHelpFileOrTheManual();
    void exitPrompt();
    void aboutWindow();
    void altEOpensTheEditMenu();
    void nameOptionsByTabAndArrows();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void qtSpeaksJapanese();
    void staffStyleMenu();
    void staffStyleSettings_data();
    void staffStyleSettings();

private:
    template <typename T>
    static T *find(MainWindow &w, const char *name)
    {
        T *child = w.findChild<T *>(QLatin1String(name));
        if (!child)
            qWarning("no %s", name);
        return child;
    }
    void click(MainWindow &w, const char *name) { QTest::mouseClick(find<QAbstractButton>(w, name), Qt::LeftButton); }
    void clickFile(MainWindow &w, const QString &name);
};

void TestMainWindow::initTestCase()
{
    printing::registerFontSubstitutions();
}

void TestMainWindow::controlsStartAtTheirDefaults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    auto row = [](const char *name, const char *caption, const char *tip, bool checked, bool enabled = true) {
        QTest::newRow(name) << name << QString::fromUtf8(caption) << QString::fromUtf8(tip) << checked << enabled;
    };
    row("staffSheetOption", "用紙１/実線・点線(&1)", "用紙１（実線と点線の４本線）を選択します。", true);
    row("lineSheetOption", "用紙２/実線(&2)", "用紙２（実線１本線）を選択します。", false);
    row("traceSheetOption", "用紙３（なぞり書き）(&3)", "用紙３（４本線に薄い手本をなぞり、横に書き写す）を選択します。", false);
    row("practiceSheetCheck", "練習用紙も印刷(&L)", "「練習用紙」も印刷します。", false);
    row("noAnswersOption", "印刷しない(&N)", "解答は印刷しません。", true);
    row("answersBelowOption", "下部に印刷する(&S)", "用紙下部に解答を印刷します。", false);
    row("answersRightOption", "右側に印刷する(&M)", "用紙右部に解答を印刷します。", false, false);
    row("answerPageOption", "印刷する(&Y)", "別紙に解答を印刷します。", false);
    row("practicePrintOption", "練習ﾌﾟﾘﾝﾄとして(&B)", "別紙に「練習プリント」として解答を印刷します。", false);
    row("nameOption", "Name/英単語用(&W)", "", true);
    row("namaeOption", "Namae/ﾛｰﾏ字用(&R)", "", false);
    row("a4Option", "A4(&4)", "", true);
    row("a5Option", "A5(&5)", "", false);
    row("b5Option", "B5(&6)", "", false);
    row("b6Option", "B6(&7)", "", false);
    row("reorderButton", "並べ替え(&K)", "データをランダムに並べ替えます。", false);
    row("printButton", "印刷(&P)", "用紙に印刷します。", false);
    row("fontButton", "ﾌｫﾝﾄ(&A)", "印刷フォントを選択できます。", false);
    row("editButton", "ﾃﾞｰﾀ編集(&D)", "データを編集します。", false);
}

void TestMainWindow::controlsStartAtTheirDefaults()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    ScriptedServices services;
    MainWindow w(services);
    auto *button = find<QAbstractButton>(w, name.toLatin1().constData());
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->toolTip(), tooltip);
    QCOMPARE(button->isChecked(), checked);
    QCOMPARE(button->isEnabled(), enabled);
}

void TestMainWindow::windowStartsEmpty()
{
    ScriptedServices services;
    MainWindow w(services);
    QCOMPARE(w.windowTitle(), QString("ミロベラ　Miro-VELA"));
    QCOMPARE(find<QPlainTextEdit>(w, "previewText")->toPlainText(), QString());
    QVERIFY(find<QPlainTextEdit>(w, "previewText")->isReadOnly());
    QCOMPARE(find<QPlainTextEdit>(w, "previewText")->toolTip(), QString("印刷されるデータです。"));
    QCOMPARE(w.statusPanel(1), QString());
    QCOMPARE(w.folder(), QDir::currentPath());
    QCOMPARE(w.helpFileName(), QString("mirovela.chm"));
    QCOMPARE(w.statusPanel(3), QDate::currentDate().toString("yyyy/MM/dd"));
    QVERIFY(QRegularExpression("^\\d\\d:\\d\\d$").match(w.statusPanel(4)).hasMatch());
    QCOMPARE(w.sheet(), printing::Sheet::Staves);
    QCOMPARE(w.answers(), printing::AnswerPlacement::None);
    QCOMPARE(w.practiceSheet(), false);
    QCOMPARE(w.nameLabel(), printing::NameLabel::Name);
    QCOMPARE(w.paper(), printing::Paper::A4);
    const QStringList menus{"ﾌｧｲﾙ(&F)", "罫線(&T)", "編集(&E)", "言語/Language(&G)", "ﾍﾙﾌﾟ(&H)"};
    QStringList titles;
    for (QAction *menu : w.menuBar()->actions())
        titles << menu->text();
    QCOMPARE(titles, menus);
}

void TestMainWindow::designedSizeShowsEverything()
{
    // On a screen with room the window opens whole: nothing to scroll, and
    // a larger window keeps the controls where they were designed.
    ScriptedServices services;
    MainWindow w(services);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *area = find<QScrollArea>(w, "windowScrollArea");
    QVERIFY(area);
    QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(area->verticalScrollBar()->maximum(), 0);
    const QRect controls = area->widget()->geometry();
    QCOMPARE(controls.size(), QSize(737, 425));
    QVERIFY2(controls.topLeft() == QPoint(0, 0), qPrintable(QString("%1,%2").arg(controls.x()).arg(controls.y())));
    QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(w.maximumWidth() > 1000);
}

void TestMainWindow::printerPanel()
{
    ScriptedServices none;
    MainWindow a(none);
    QCOMPARE(a.statusPanel(2), QString("通常使うプリンタ ： （なし）"));
    ScriptedServices one;
    one.printerName = "Brother_HL";
    MainWindow b(one);
    QCOMPARE(b.statusPanel(2), QString("通常使うプリンタ ： Brother_HL"));
}

void TestMainWindow::answerOptionRule()
{
    ScriptedServices services;
    MainWindow w(services);
    w.show();
    click(w, "answersBelowOption");
    QCOMPARE(w.answers(), printing::AnswerPlacement::Bottom);
    click(w, "lineSheetOption");
    QCOMPARE(w.sheet(), printing::Sheet::SingleLine);
    QCOMPARE(w.answers(), printing::AnswerPlacement::None);
    QVERIFY(!find<QRadioButton>(w, "answersBelowOption")->isEnabled());
    QVERIFY(find<QRadioButton>(w, "answersRightOption")->isEnabled());
    click(w, "answersRightOption");
    QCOMPARE(w.answers(), printing::AnswerPlacement::Right);
    click(w, "lineSheetOption");  // a click on the selected sheet resets the answers too
    QCOMPARE(w.answers(), printing::AnswerPlacement::None);
    click(w, "answerPageOption");
    click(w, "staffSheetOption");
    QCOMPARE(w.answers(), printing::AnswerPlacement::None);
    QVERIFY(find<QRadioButton>(w, "answersBelowOption")->isEnabled());
    QVERIFY(!find<QRadioButton>(w, "answersRightOption")->isEnabled());
    // Sheet 3 shows the answers already: neither same-sheet placement.
    click(w, "practicePrintOption");
    click(w, "traceSheetOption");
    QCOMPARE(w.sheet(), printing::Sheet::Trace);
    QCOMPARE(w.answers(), printing::AnswerPlacement::None);
    QVERIFY(!find<QRadioButton>(w, "answersBelowOption")->isEnabled());
    QVERIFY(!find<QRadioButton>(w, "answersRightOption")->isEnabled());
    // The other options are never disabled.
    for (const char *name : {"noAnswersOption", "answerPageOption", "practicePrintOption", "practiceSheetCheck", "nameOption", "namaeOption", "a4Option", "b6Option"})
        QVERIFY2(find<QAbstractButton>(w, name)->isEnabled(), name);
}

void TestMainWindow::toolbarAndMenusRunTheButtonsCommands()
{
    QTemporaryDir dir;
    ScriptedServices services;
    MainWindow w(services);
    w.setFolder(dir.path());
    QSignalSpy editor(&w, &MainWindow::editorRequested);
    QSignalSpy exit(&w, &MainWindow::exitConfirmed);
    auto *toolbar = find<QToolBar>(w, "toolBar");
    const QList<QAction *> buttons = toolbar->actions();
    QCOMPARE(buttons.size(), 7);
    const QStringList tips{"[ﾌｧｲﾙ]-[並べ替え]", "[ﾌｧｲﾙ]-[印刷]", "[ﾌｧｲﾙ]-[ﾌｫﾝﾄ]", "[編集]-[ﾃﾞｰﾀ編集]", "",
                           "[ﾌｧｲﾙ]-[終了]", "[ﾍﾙﾌﾟ]-[ﾍﾙﾌﾟ]"};
    for (int i = 0; i < 7; ++i)
        if (i != 4)
            QCOMPARE(buttons.at(i)->toolTip(), tips.at(i));
    QVERIFY(buttons.at(4)->isSeparator());

    // Each entry point of a command, with what that command leaves behind.
    using Trigger = std::function<void()>;
    using Triggers = std::initializer_list<Trigger>;
    auto action = [&](const char *name) -> Trigger { return [&w, name] { w.findChild<QAction *>(name)->trigger(); }; };
    auto button = [&](const char *name) -> Trigger { return [this, &w, name] { click(w, name); }; };
    auto tool = [&](int i) -> Trigger { return [&buttons, i] { buttons.at(i)->trigger(); }; };

    for (const auto &reorder : Triggers{button("reorderButton"), action("reorderAction"), tool(0)}) {
        services.scriptedMessages.shown.clear();
        reorder();
        QCOMPARE(services.scriptedMessages.shown.size(), 1);
        QCOMPARE(services.scriptedMessages.shown.first().text, wordlist::kReorderFailureMessage);
        QCOMPARE(w.statusPanel(1), QString("*.DAT"));
    }
    for (const auto &print : Triggers{button("printButton"), action("printAction"), tool(1)}) {
        const int before = services.printDialogs;
        services.scriptedMessages.shown.clear();
        print();  // nothing is loaded here: the folder is named, no dialog opens
        QCOMPARE(services.printDialogs, before);
        QVERIFY(services.scriptedMessages.shown.first().text.startsWith(
            QString("フォルダ「%1」には読み込まれたデータがありません。").arg(dir.path())));
    }
    // Without a working copy the preview shows the print message, and no preview.
    action("printPreviewAction")();
    QCOMPARE(services.previews, 0);
    QCOMPARE(services.scriptedMessages.shown.last().text, job::kPrintFailureMessage);
    for (const auto &font : Triggers{button("fontButton"), action("fontAction"), tool(2)}) {
        const int before = services.fontDialogs;
        font();
        QCOMPARE(services.fontDialogs, before + 1);
    }
    for (const auto &edit : Triggers{button("editButton"), action("editAction"), tool(3)})
        edit();
    QCOMPARE(editor.size(), 3);
    for (const auto &quit : Triggers{action("exitAction"), tool(5)}) {
        services.scriptedMessages.nextAnswers = {true};
        quit();
    }
    QCOMPARE(exit.size(), 2);
    for (const auto &help : Triggers{action("helpAction"), tool(6)})
        help();
    QCOMPARE(services.helpShown, QStringList({platform::manualPath(), platform::manualPath()}));
}

void TestMainWindow::helpOpensTheHelpFileOrTheManual_data()
{
    QTest::addColumn<bool>("helpFileHere");
    QTest::addColumn<bool>("viewerStarts");
    QTest::newRow("help file in the current folder") << true << true;
    QTest::newRow("no help file: the manual") << false << true;
    QTest::newRow("no viewer: where the manual is") << false << false;
}

void TestMainWindow::helpOpensTheHelpFileOrTheManual()
{
    QFETCH(bool, helpFileHere);
    QFETCH(bool, viewerStarts);
    QTemporaryDir dir;
    if (helpFileHere)
        writeBytes(dir.filePath("mirovela.chm"), "ITSF");
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    ScriptedServices services;
    services.helpOpens = viewerStarts;
    MainWindow w(services);
    w.showHelp();
    QDir::setCurrent(before);

    const QString manual = platform::manualPath();
    QCOMPARE(services.helpShown, QStringList{helpFileHere ? dir.filePath("mirovela.chm") : manual});
    if (viewerStarts) {
        QVERIFY(services.scriptedMessages.shown.isEmpty());
    } else {
        QCOMPARE(services.scriptedMessages.shown.size(), 1);
        QVERIFY(services.scriptedMessages.shown.first().text.contains(manual));
    }
}

void TestMainWindow::clickFile(MainWindow &w, const QString &name)
{
    clickListEntry(find<QListView>(w, "fileList"), name);
}

void TestMainWindow::loadThroughTheFileList()
{
    QTemporaryDir dir;
    const QByteArray list = joinLines(taggedLines(23), "\r\n");
    writeBytes(dir.filePath("unit1.DAT"), list);
    writeBytes(dir.filePath("notes.md"), "not a word list");
    writeBytes(dir.filePath("unit2.txt"), "second\r\n");
    writeBytes(dir.filePath("mirovela.da0"), "left over");
    ScriptedServices services;
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickFile(w, "unit1.DAT");  // the pattern ignores letter case
    QCOMPARE(w.statusPanel(1), dir.filePath("unit1.DAT"));
    QCOMPARE(find<QPlainTextEdit>(w, "previewText")->toPlainText(), QString::fromLatin1(joinLines(taggedLines(23), "\n")));
    QCOMPARE(readBytes(dir.filePath("vela.da1")), list + "\r\n");
    QVERIFY(!QFile::exists(dir.filePath("mirovela.da0")));
    // Only word lists are listed.
    auto *files = find<QListView>(w, "fileList");
    QCOMPARE(files->model()->rowCount(files->rootIndex()), 2);
    // A keyboard selection loads as a click does.
    QTest::keyClick(files, Qt::Key_Down);
    // A list of another length gets a note above the preview.
    QCOMPARE(w.statusPanel(1), dir.filePath("unit2.txt"));
    QVERIFY2(w.listInfo().endsWith("\n23行ではありません（1行）"), qPrintable(w.listInfo()));
    QCOMPARE(find<QPlainTextEdit>(w, "previewText")->toPlainText(), QString("second\n"));
    QCOMPARE(readBytes(dir.filePath("vela.da1")), QByteArray("second\r\n\r\n"));
}

void TestMainWindow::utf8ListShowsAndPrints_data()
{
    QTest::addColumn<QByteArray>("mark");
    QTest::newRow("UTF-8") << QByteArray();
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF");
}

void TestMainWindow::utf8ListShowsAndPrints()
{
    QFETCH(QByteArray, mark);
    QTemporaryDir dir;
    QList<QByteArray> lines = taggedLines(23);
    lines[0] = QString("５年　英語").toUtf8();
    lines[3] = QString("ねこ").toUtf8();
    writeBytes(dir.filePath("utf8.txt"), mark + joinLines(lines, "\n"));
    ScriptedServices services;
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickFile(w, "utf8.txt");
    QCOMPARE(w.statusPanel(1), dir.filePath("utf8.txt"));
    const QStringList shown = find<QPlainTextEdit>(w, "previewText")->toPlainText().split('\n');
    QCOMPARE(shown.value(0), QString("５年　英語"));
    QCOMPARE(shown.value(3), QString("ねこ"));

    services.recording = std::make_shared<printing::RecordingSurface>();
    w.print();
    QVERIFY2(services.scriptedMessages.shown.isEmpty(), qPrintable(w.printCommand().lastFailure()));
    QStringList printed;
    for (const printing::RecordedOp &op : services.recording->page(1))
        printed << op.text;
    QVERIFY2(printed.contains("５年　英語") && printed.contains("ねこ"), qPrintable(printed.join('|')));
}

void TestMainWindow::loadThatCannotWriteTheWorkingCopySaysSo()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("unit1.dat"), joinLines(taggedLines(23), "\r\n"));
    QVERIFY(QDir(dir.path()).mkdir("vela.da1"));  // not a file that can be replaced
    ScriptedServices services;
    MainWindow w(services);
    w.setFolder(dir.path());
    w.loadFile("unit1.dat");
    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    const QString message = services.scriptedMessages.shown.first().text;
    QVERIFY2(message.contains(dir.filePath("vela.da1")) && message.startsWith(wordlist::kWorkingCopyFailure), qPrintable(message));
    QCOMPARE(services.scriptedMessages.shown.first().caption, QString("mirovela"));
}

void TestMainWindow::readOnlyFolderPrintsFromTheCache()
{
    if (runningAsRoot())
        QSKIP("root writes into any folder whatever its mode");
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkdir("Documents"));
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(".cache")));
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(MIROVELA_EXAMPLES "/animals.dat"), dir.filePath("animals.dat")));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    ScriptedServices services;
    services.recording = std::make_shared<printing::RecordingSurface>();
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickFile(w, "animals.dat");
    w.loadFile("animals.dat");  // told once only
    w.reorder();
    w.print();
    const QStringList inFolder = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    const QString copies = wordlist::cacheFolderFor(dir.path());
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", oldHome);
    qunsetenv("XDG_CACHE_HOME");

    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    const auto notice = services.scriptedMessages.shown.first();
    QVERIFY2(notice.text.contains(dir.path()) && notice.text.contains(copies)
                 && notice.text.contains("印刷はいつもどおりできます") && notice.text.contains(home.filePath("Documents")),
             qPrintable(notice.text));
    QVERIFY(!notice.question);
    QCOMPARE(services.suggestedPdf, home.filePath("Documents/animals.pdf"));
    QStringList printed;
    for (const printing::RecordedOp &op : services.recording->page(1))
        printed << op.text;
    QVERIFY2(printed.contains("どうぶつ（Animals）"), qPrintable(w.printCommand().lastFailure()));
    QCOMPARE(inFolder, QStringList{"animals.dat"});
}

void TestMainWindow::reorderWithNothingLoaded()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("unit1.dat"), joinLines(taggedLines(23), "\r\n"));
    ScriptedServices services;
    MainWindow w(services);
    w.setFolder(dir.path());
    w.reorder();
    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    QCOMPARE(services.scriptedMessages.shown.first().caption, QString("mirovela"));
    QCOMPARE(w.statusPanel(1), QString("*.DAT"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"unit1.dat"});
}

void TestMainWindow::reorderShowsTheNewOrder()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("unit1.dat"), joinLines(taggedLines(23), "\r\n"));
    ScriptedServices services;
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickFile(w, "unit1.dat");
    w.reorder();
    QVERIFY(services.scriptedMessages.shown.isEmpty());
    const QString shown = find<QPlainTextEdit>(w, "previewText")->toPlainText();
    QCOMPARE(shown + "\n", QString::fromLatin1(readBytes(dir.filePath("vela.da1"))).replace("\r\n", "\n"));
    QCOMPARE(w.statusPanel(1), dir.filePath("unit1.dat"));
}

void TestMainWindow::printFromTheWindowToPdf()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(MIROVELA_EXAMPLES "/animals.dat"), dir.filePath("animals.dat")));
    ScriptedServices services;
    services.pdfPath = dir.filePath("sheet.pdf");
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickFile(w, "animals.dat");
    click(w, "lineSheetOption");
    click(w, "answersRightOption");
    click(w, "practiceSheetCheck");
    click(w, "namaeOption");
    click(w, "b5Option");
    w.print();
    QVERIFY2(services.scriptedMessages.shown.isEmpty(), qPrintable(w.printCommand().lastFailure()));
    QCOMPARE(services.suggestedPdf, dir.filePath("animals.pdf"));

    QProcess info;
    info.start("pdfinfo", {services.pdfPath});
    QVERIFY(info.waitForFinished());
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(text.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(text));
    QVERIFY2(text.contains("516 x 729 pts"), qPrintable(text));  // JIS B5
    QProcess bbox;
    bbox.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", services.pdfPath, "-"});
    QVERIFY(bbox.waitForFinished());
    const QString words = QString::fromUtf8(bbox.readAllStandardOutput());
    // "Namae" at (82, 18) mm and the first answer at (130, 48) mm, in points.
    const auto at = [&](const QString &word) {
        const auto m = QRegularExpression(QString("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>%1<").arg(word)).match(words);
        return m.hasMatch() ? QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QPointF(-1, -1);
    };
    const QPointF namae = at("Namae"), dog = at("dog");
    QVERIFY2(qAbs(namae.x() - 82 / 25.4 * 72) < 1 && qAbs(namae.y() - 18 / 25.4 * 72) < 1, qPrintable(words.left(400)));
    QVERIFY(qAbs(dog.x() - 130 / 25.4 * 72) < 1 && qAbs(dog.y() - 48 / 25.4 * 72) < 1);

    // The preview draws the same pages from the same options.
    w.findChild<QAction *>("printPreviewAction")->trigger();
    QCOMPARE(services.previews, 1);
    QVERIFY(services.scriptedMessages.shown.isEmpty());
    QCOMPARE(services.previewed->pageCount(), 2);
    QCOMPARE(services.previewed->ops.last().kind, printing::RecordedOp::EndDoc);
    QStringList previewTexts;
    for (const printing::RecordedOp &op : services.previewed->page(1))
        if (op.kind == printing::RecordedOp::Text)
            previewTexts << op.text;
    QVERIFY(previewTexts.contains("Namae") && previewTexts.contains("dog"));
}

void TestMainWindow::suggestedPdfIsNeverTheList()
{
    // unit1.pdf is a hard link of the list: the same file by another name.
    QTemporaryDir dir;
    writeBytes(dir.filePath("unit1.dat"), joinLines(taggedLines(23), "\r\n"));
    QCOMPARE(::link(QFile::encodeName(dir.filePath("unit1.dat")).constData(),
                    QFile::encodeName(dir.filePath("unit1.pdf")).constData()),
             0);
    ScriptedServices services;
    services.recording = std::make_shared<printing::RecordingSurface>();
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickFile(w, "unit1.dat");
    w.print();
    QVERIFY2(services.suggestedPdf == dir.filePath("unit1-2.pdf"),
             qPrintable("the PDF offered must not be the list itself under another name: " + services.suggestedPdf));
}

// Sheet 3 in the learner's font chosen in the file menu (kept for the next
// window); a model with no room for a copy is named in a message box, for
// the print and for the preview.
void TestMainWindow::traceSheetFromTheWindow()
{
    QTemporaryDir dir;
    QList<QByteArray> lines = taggedLines(23);
    lines[18] = "internationalization";
    writeBytes(dir.filePath("unit1.dat"), joinLines(lines, "\r\n"));
    ScriptedServices services;
    services.recording = std::make_shared<printing::RecordingSurface>();
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickFile(w, "unit1.dat");
    QCOMPARE(w.modelFont(), QString("Andika"));
    QVERIFY(find<QAction>(w, "andikaFontAction")->isChecked());
    find<QAction>(w, "kleeOneFontAction")->trigger();
    QCOMPARE(w.modelFont(), QString("Klee One"));
    QCOMPARE(services.modelFont, QString("Klee One"));
    click(w, "traceSheetOption");
    w.print();

    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    const auto warning = services.scriptedMessages.shown.first();
    QVERIFY2(warning.text.contains("19行目「internationalization」"), qPrintable(warning.text));
    QVERIFY(!warning.text.contains("A18"));
    QCOMPARE(warning.icon, platform::MessagePort::Icon::Warning);
    int models = 0;
    for (const printing::RecordedOp &op : services.recording->page(1))
        if (op.kind == printing::RecordedOp::Text && op.font.color == qRgb(0xb0, 0xb0, 0xb0)) {
            ++models;
            QCOMPARE(op.fontName, QString("Klee One"));
        }
    QCOMPARE(models, 10);

    w.findChild<QAction *>("printPreviewAction")->trigger();
    QCOMPARE(services.previews, 1);
    QCOMPARE(services.scriptedMessages.shown.size(), 2);
    QVERIFY(services.scriptedMessages.shown.last().text.contains("internationalization"));

    MainWindow next(services);
    QCOMPARE(next.modelFont(), QString("Klee One"));
    QVERIFY(find<QAction>(next, "kleeOneFontAction")->isChecked());
}

void TestMainWindow::printFormsFromTheWindow()
{
    QTemporaryDir dir;
    const QByteArray list = joinLines(taggedLines(23), "\r\n");
    writeBytes(dir.filePath("unit1.dat"), list);
    ScriptedServices services;
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickFile(w, "unit1.dat");
    const QByteArray workingCopy = readBytes(dir.filePath("vela.da1"));
    click(w, "answerPageOption");
    QAction *printForms = w.findChild<QAction *>("printFormsAction");

    // Cancelled in the forms dialog: no print dialog, no message.
    printForms->trigger();
    QCOMPARE(services.formDialogs, 1);
    QCOMPARE(services.printDialogs, 0);
    QVERIFY(services.scriptedMessages.shown.isEmpty());

    services.formCountAnswer = 3;
    services.recording = std::make_shared<printing::RecordingSurface>();
    printForms->trigger();
    QCOMPARE(services.formDialogs, 2);
    QCOMPARE(services.printDialogs, 1);
    QVERIFY2(services.scriptedMessages.shown.isEmpty(), qPrintable(w.printCommand().lastFailure()));
    QCOMPARE(services.suggestedPdf, dir.filePath("unit1.pdf"));
    // Three sheets, then the three answer pages; every page lettered.
    const printing::RecordingSurface &job = *services.recording;
    QCOMPARE(job.pageCount(), 6);
    const QString letters = "ABCABC";
    QStringList orders;  // each sheet's questions, in order
    for (int page = 1; page <= 6; ++page) {
        QString questions;
        for (const printing::RecordedOp &op : job.page(page))
            if (op.text.startsWith('Q'))
                questions += op.text + ' ';
        if (page <= 3)
            orders << questions;
        QCOMPARE(job.page(page).last().text, QString(letters.at(page - 1)));
    }
    QCOMPARE(orders.first(), QString("Q4 Q5 Q6 Q7 Q8 Q9 Q10 Q11 Q12 Q13 "));  // form A: the working copy's order
    QCOMPARE(orders.removeDuplicates(), 0);
    // Nothing was written: the working copy and the list are as they were.
    QCOMPARE(readBytes(dir.filePath("vela.da1")), workingCopy);
    QCOMPARE(readBytes(dir.filePath("unit1.dat")), list);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"unit1.dat", "vela.da1"}));

    // A working copy too short to re-order: the print message, nothing printed.
    writeBytes(dir.filePath("vela.da1"), joinLines(taggedLines(20), "\r\n"));
    services.recording = std::make_shared<printing::RecordingSurface>();
    printForms->trigger();
    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    QCOMPARE(services.scriptedMessages.shown.first().text, job::kPrintFailureMessage);
    QCOMPARE(services.recording->ops.last().kind, printing::RecordedOp::Abort);
}

void TestMainWindow::formsDialog()
{
    window_parts::FormsDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("版を分けて印刷"));
    auto *count = dialog.findChild<QSpinBox *>("formCount");
    QCOMPARE(count->value(), 2);
    QCOMPARE(count->minimum(), 2);
    QCOMPARE(count->maximum(), 26);
    auto *buttons = dialog.findChild<QDialogButtonBox *>("buttons");
    QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QString("OK"));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QString("キャンセル"));
    dialog.setFormCount(30);
    QCOMPARE(dialog.formCount(), 26);
    QCOMPARE(dialog.findChild<QLabel *>("formLettersLabel")->text(), QString("（A 版〜Z 版）"));

    // Typed in and confirmed with Enter, as a teacher would.
    QTimer::singleShot(0, &dialog, [&] {
        count->selectAll();
        QTest::keyClicks(count, "5");
        QTest::keyClick(count, Qt::Key_Return);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.formCount(), 5);
}

void TestMainWindow::fileMenuItems()
{
    ScriptedServices services;
    MainWindow w(services);
    QStringList texts;
    for (const QAction *action : w.findChild<QMenu *>("fileMenu")->actions())
        texts << action->text();
    QCOMPARE(texts, QStringList({"並べ替え(&K)", "", "ﾌｫﾝﾄ(&F)", "手本のﾌｫﾝﾄ(&T)", "", "印刷(&P)...", "印刷ﾌﾟﾚﾋﾞｭｰ(&V)",
                                 "版を分けて印刷(&M)...", "画像で保存(&G)...", "", "終了(&X)"}));
}

void TestMainWindow::exitPrompt()
{
    ScriptedServices services;
    MainWindow w(services);
    QSignalSpy exit(&w, &MainWindow::exitConfirmed);
    services.scriptedMessages.nextAnswers = {false};
    w.askExit();
    QCOMPARE(exit.size(), 0);
    const auto asked = services.scriptedMessages.shown.first();
    QCOMPARE(asked.text, QString("終了しますか？\n"));
    QCOMPARE(asked.caption, QString("終了"));
    QCOMPARE(asked.icon, platform::MessagePort::Icon::Question);
    QVERIFY(asked.question);
    services.scriptedMessages.nextAnswers = {true};
    w.askExit();
    QCOMPARE(exit.size(), 1);
}


void TestMainWindow::aboutWindow()
{
    ScriptedServices services;
    MainWindow w(services);
    w.show();
    QString title;
    bool modal = false;
    QTimer::singleShot(50, [&] {
        QWidget *about = QApplication::activeModalWidget();
        QVERIFY(about);
        title = about->windowTitle();
        modal = about->isModal();
        QTest::keyClick(about, Qt::Key_Escape);
    });
    w.findChild<QAction *>("aboutAction")->trigger();  // returns when the window is closed
    QCOMPARE(title, QString("ﾊﾞｰｼﾞｮﾝ情報"));
    QVERIFY(modal);
}

void TestMainWindow::altEOpensTheEditMenu()
{
    ScriptedServices services;
    MainWindow w(services);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Each Alt key of the window leads to one place only.
    QMap<QKeySequence, QString> claimed;
    for (QAction *menu : w.menuBar()->actions())
        claimed.insert(QKeySequence::mnemonic(menu->text()), menu->text());
    for (QAbstractButton *button : w.findChildren<QAbstractButton *>()) {
        if (button->shortcut().isEmpty())
            continue;
        QVERIFY2(!claimed.contains(button->shortcut()),
                 qPrintable(button->text() + " and " + claimed.value(button->shortcut())));
        claimed.insert(button->shortcut(), button->text());
    }
    auto *start = find<QRadioButton>(w, "a4Option");
    start->setFocus();
    auto *editMenu = find<QMenu>(w, "editMenu");
    QWidget *popup = nullptr;
    // Tied to the window, so that a timer still pending at the end cannot
    // write into this test's stack during the next one.
    QTimer::singleShot(0, &w, [&] {
        popup = QApplication::activePopupWidget();
        if (popup)
            popup->close();
    });
    QTest::keyClick(&w, Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(popup || QApplication::activePopupWidget() == editMenu);
    if (!popup) {
        popup = QApplication::activePopupWidget();
        popup->close();
    }
    QCOMPARE(popup, editMenu);
    // The name option's own letter reaches it.
    QVERIFY(QApplication::focusWidget() != find<QRadioButton>(w, "nameOption"));
    find<QRadioButton>(w, "namaeOption")->setChecked(true);
    QTest::keyClick(&w, Qt::Key_W, Qt::AltModifier);
    QTRY_COMPARE(w.nameLabel(), printing::NameLabel::Name);
}

void TestMainWindow::nameOptionsByTabAndArrows()
{
    ScriptedServices services;
    MainWindow w(services);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *name = find<QRadioButton>(w, "nameOption");
    find<QWidget>(w, "practicePrintOption")->setFocus();
    for (int i = 0; i < 10 && QApplication::focusWidget() != name; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), name);
    QTest::keyClick(name, Qt::Key_Down);
    QCOMPARE(w.nameLabel(), printing::NameLabel::Namae);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(w.nameLabel(), printing::NameLabel::Name);
}

void TestMainWindow::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::newRow("並べ替え, Return") << "reorderButton" << int(Qt::Key_Return);
    QTest::newRow("印刷, Enter of the keypad") << "printButton" << int(Qt::Key_Enter);
    QTest::newRow("ﾌｫﾝﾄ, Return") << "fontButton" << int(Qt::Key_Return);
    QTest::newRow("ﾃﾞｰﾀ編集, Return") << "editButton" << int(Qt::Key_Return);
}

void TestMainWindow::enterPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    ScriptedServices services;
    MainWindow w(services);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QSignalSpy editor(&w, &MainWindow::editorRequested);
    auto *target = find<QAbstractButton>(w, button.toLatin1().constData());
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    QSignalSpy clicked(target, &QAbstractButton::clicked);
    QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QTRY_COMPARE(clicked.size(), 1);
    // And the command ran: each leaves its own trace.
    const QMap<QString, int> traces{{"reorderButton", int(services.scriptedMessages.shown.size())},
                                    // no list is loaded: the print says so
                                    {"printButton", int(services.scriptedMessages.shown.size())},
                                    {"fontButton", services.fontDialogs},
                                    {"editButton", int(editor.size())}};
    QCOMPARE(traces.value(button), 1);
}

void TestMainWindow::qtSpeaksJapanese()
{
    QTranslator translator;
    QVERIFY(window_parts::installQtJapanese(translator));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("はい(&Y)"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&No"), QString("いいえ(&N)"));
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"

void TestMainWindow::staffStyleMenu()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(MIROVELA_EXAMPLES "/animals.dat"), dir.filePath("animals.dat")));
    ScriptedServices services;
    services.rememberedStaff = *printing::staffStyleFromOptions("5:9:5", nullptr, "red", nullptr);
    MainWindow w(services);
    w.show();
    // The remembered style is the window's from the start, and shown.
    QCOMPARE(w.staffStyle(), services.rememberedStaff);
    QLabel *panel = w.findChild<QLabel *>("staffPanel");
    QVERIFY2(panel->text().contains("小学校（5:9:5）") && panel->text().contains("赤"), qPrintable(panel->text()));

    QAction *menuItem = w.findChild<QAction *>("staffStyleAction");
    QVERIFY(menuItem);
    menuItem->trigger();  // cancelled: nothing changes
    QCOMPARE(services.staffStyleDialogs, 1);
    QCOMPARE(w.staffStyle(), services.rememberedStaff);

    const QString seven = "7";
    const printing::StaffStyle beginners = *printing::staffStyleFromOptions("1:1:1", &seven, "blue", nullptr);
    services.staffStyleAnswer = beginners;
    menuItem->trigger();
    QCOMPARE(w.staffStyle(), beginners);
    QCOMPARE(services.rememberedStaff, beginners);
    QVERIFY2(panel->text().contains("等間隔（中学校）") && panel->text().contains("7 mm") && panel->text().contains("青"),
             qPrintable(panel->text()));

    // A job takes the style: 7 mm bands and a blue baseline, with the items
    // that had to move said first.
    w.setFolder(dir.path());
    clickFile(w, "animals.dat");
    w.findChild<QAction *>("printPreviewAction")->trigger();
    QCOMPARE(services.previews, 1);
    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    QVERIFY2(services.scriptedMessages.shown.first().text.contains("を下へずらしました"),
             qPrintable(services.scriptedMessages.shown.first().text));
    QList<printing::RecordedOp> baselines;
    for (const printing::RecordedOp &op : services.previewed->page(1))
        if (op.kind == printing::RecordedOp::Line && op.width == 3 && op.color != qRgb(0, 0, 0))
            baselines << op;
    QCOMPARE(baselines.size(), 12);  // ten items and two practice staves
    QCOMPARE(baselines.first().color, printing::baselineColor(printing::BaselineLook::Blue));
}

void TestMainWindow::staffStyleSettings_data()
{
    QTest::addColumn<QString>("bands");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("baseline");
    QTest::addColumn<QString>("readBack");  // the summary of what is read back
    QTest::newRow("nothing stored") << "" << "" << "" << printing::staffStyleSummary({});
    QTest::newRow("damaged bands") << "5:9" << "7" << "red" << printing::staffStyleSummary({});
    QTest::newRow("band out of range") << "1:1:1" << "40" << "black" << printing::staffStyleSummary({});
    QTest::newRow("unknown baseline") << "1:1:1" << "7" << "green" << printing::staffStyleSummary({});
}

void TestMainWindow::staffStyleSettings()
{
    QFETCH(QString, bands);
    QFETCH(QString, middle);
    QFETCH(QString, baseline);
    QFETCH(QString, readBack);
    QTemporaryDir dir;
    QSettings settings(dir.filePath("mirovela.conf"), QSettings::IniFormat);
    if (!bands.isEmpty()) {
        settings.setValue("staff/bands", bands);
        settings.setValue("staff/middleMm", middle);
        settings.setValue("staff/baseline", baseline);
    }
    QCOMPARE(printing::staffStyleSummary(window_parts::staffStyleFromSettings(settings)), readBack);

    // Whatever was there, every style the dialog can choose reads back as saved.
    for (const char *text : {"1:1:1", "5:9:5", "3:6.5:2", "6:6:6"})
        for (const char *look : {"black", "red", "blue"}) {
            const QString band = "8.5";
            const bool preset = QByteArray(text) == "1:1:1" || QByteArray(text) == "5:9:5";
            const printing::StaffStyle style = *printing::staffStyleFromOptions(text, preset ? &band : nullptr, look, nullptr);
            window_parts::saveStaffStyle(settings, style);
            QCOMPARE(window_parts::staffStyleFromSettings(settings), style);
        }
}
