// The main window's controls, menus, keys and dialogs, driven as a teacher
// drives them, with scripted dialogs and services.
#include "shell/main_window_test.h"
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

#include <QComboBox>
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
using namespace mainwindowtest;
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
};

// Font substitutions are registered once, before any window in this file is built.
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
    // The row's test name doubles as the button's object name. enabled defaults to true, so only a
    // row that starts disabled passes false.
    auto row = [](const char *name, const char *caption, const char *tip, bool checked, bool enabled = true) {
        QTest::newRow(name) << name << QString::fromUtf8(caption) << QString::fromUtf8(tip) << checked << enabled;
    };
    row("staffSheetOption", "用紙１/実線・点線(&1)", "用紙１（実線と点線の４本線）を選択します。", true);
    row("lineSheetOption", "用紙２/実線(&2)", "用紙２（実線１本線）を選択します。", false);
    row("traceSheetOption", "用紙３（なぞり書き）(&3)", "用紙３（４本線に薄い手本をなぞり、横に書き写す）を選択します。", false);
    row("sentenceSheetOption", "用紙４(&J)", "用紙４（文を書く：英文を書き写す・並べかえる・例文を参考に書く）を選択します。", false);
    row("practiceSheetCheck", "練習用紙も印刷(&L)", "「練習用紙」も印刷します。", false);
    row("noAnswersOption", "印刷しない(&N)", "解答は印刷しません。", true);
    row("answersBelowOption", "下部に印刷する(&S)", "用紙下部に解答を印刷します。", false);
    // Placement on the right starts disabled because sheet 1 is selected at start;
    // answerOptionRule follows how this changes with the sheet.
    row("answersRightOption", "右側に印刷する(&M)", "用紙右部に解答を印刷します。", false, false);
    row("answerPageOption", "印刷する(&Y)", "別紙に解答を印刷します。", false);
    row("practicePrintOption", "練習ﾌﾟﾘﾝﾄとして(&B)", "別紙に「練習プリント」として解答を印刷します。", false);
    // Options given an empty tooltip here must have no tooltip at all, since the compare is exact.
    row("nameOption", "Name/英単語用(&W)", "", true);
    row("namaeOption", "Namae/ﾛｰﾏ字用(&R)", "", false);
    row("a4Option", "A4(&4)", "", true);
    row("a5Option", "A5(&5)", "", false);
    row("b5Option", "B5(&6)", "", false);
    row("b6Option", "B6(&7)", "", false);
    row("b4Option", "B4", "", false);
    row("a3Option", "A3", "", false);
    // The command buttons are not checkable, so their checked column is false.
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
    // Object names here are ASCII, so toLatin1 keeps them whole. The button must exist before its
    // text is compared.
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
    // An ideographic space separates the two names in the title.
    QCOMPARE(w.windowTitle(), QString("ミロベラ　Miro-VELA"));
    QCOMPARE(find<QPlainTextEdit>(w, "previewText")->toPlainText(), QString());
    QVERIFY(find<QPlainTextEdit>(w, "previewText")->isReadOnly());
    QCOMPARE(find<QPlainTextEdit>(w, "previewText")->toolTip(), QString("印刷されるデータです。"));
    QCOMPARE(w.statusPanel(1), QString());
    // With no folder chosen yet, the window works in the process's current directory.
    QCOMPARE(w.folder(), QDir::currentPath());
    QCOMPARE(w.helpFileName(), QString("mirovela.chm"));
    QCOMPARE(w.statusPanel(3), QDate::currentDate().toString("yyyy/MM/dd"));
    // Only the shape hh:mm is checked for the clock panel, since the minute can change between
    // reading and comparing.
    QVERIFY(QRegularExpression("^\\d\\d:\\d\\d$").match(w.statusPanel(4)).hasMatch());
    QCOMPARE(w.sheet(), printing::Sheet::Staves);
    QCOMPARE(w.answers(), printing::AnswerPlacement::None);
    QCOMPARE(w.practiceSheet(), false);
    QCOMPARE(w.nameLabel(), printing::NameLabel::Name);
    QCOMPARE(w.paper(), printing::Paper::A4);
    // The menu bar titles must match in exactly this order.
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
    // A scroll bar maximum of 0 means there is nothing to scroll in that direction.
    QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(area->verticalScrollBar()->maximum(), 0);
    const QRect controls = area->widget()->geometry();
    // The controls keep their designed 737 x 441 size at the top-left corner.
    QCOMPARE(controls.size(), QSize(737, 441));
    QVERIFY2(controls.topLeft() == QPoint(0, 0), qPrintable(QString("%1,%2").arg(controls.x()).arg(controls.y())));
    // Maximising is allowed, and the maximum width lies above 1000, so the window can grow while
    // the controls stay where they are.
    QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(w.maximumWidth() > 1000);
}

void TestMainWindow::printerPanel()
{
    ScriptedServices none;
    MainWindow a(none);
    // QTRY_COMPARE retries until a timeout, so the printer panel may be filled in after the window
    // is built.
    QTRY_COMPARE(a.statusPanel(2), QString("通常使うプリンタ ： （なし）"));
    ScriptedServices one;
    one.printerName = "Brother_HL";
    MainWindow b(one);
    QTRY_COMPARE(b.statusPanel(2), QString("通常使うプリンタ ： Brother_HL"));
}

void TestMainWindow::answerOptionRule()
{
    ScriptedServices services;
    MainWindow w(services);
    w.show();
    click(w, "answersBelowOption");
    QCOMPARE(w.answers(), printing::AnswerPlacement::Bottom);
    // Moving to sheet 2 resets the answers to None, disables placement below and enables placement
    // on the right.
    click(w, "lineSheetOption");
    QCOMPARE(w.sheet(), printing::Sheet::SingleLine);
    QCOMPARE(w.answers(), printing::AnswerPlacement::None);
    QVERIFY(!find<QRadioButton>(w, "answersBelowOption")->isEnabled());
    QVERIFY(find<QRadioButton>(w, "answersRightOption")->isEnabled());
    click(w, "answersRightOption");
    QCOMPARE(w.answers(), printing::AnswerPlacement::Right);
    // A click on the sheet that is already selected resets the answers just as a switch does.
    click(w, "lineSheetOption");  // a click on the selected sheet resets the answers too
    QCOMPARE(w.answers(), printing::AnswerPlacement::None);
    // Even the separate answer page is reset when sheet 1 is clicked.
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
    // Sheet 4 has no room for them either; its task is offered with it only.
    auto *modes = find<QComboBox>(w, "sentenceModeList");
    QVERIFY(!modes->isEnabled());
    click(w, "answersBelowOption");
    click(w, "sentenceSheetOption");
    QCOMPARE(w.sheet(), printing::Sheet::Sentences);
    QCOMPARE(w.answers(), printing::AnswerPlacement::None);
    QVERIFY(!find<QRadioButton>(w, "answersBelowOption")->isEnabled());
    QVERIFY(!find<QRadioButton>(w, "answersRightOption")->isEnabled());
    QVERIFY(modes->isEnabled());
    // Index 2 of the mode list is Frame.
    modes->setCurrentIndex(2);
    QCOMPARE(w.sentenceMode(), printing::SentenceMode::Frame);
    click(w, "traceSheetOption");
    QVERIFY(!modes->isEnabled());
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
    // The toolbar has seven entries. Index 4 is a separator, so it is skipped when tooltips are
    // checked.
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
    // Each factory returns a Trigger for one entry point: a menu action found by name, a push
    // button clicked through the test helper, or a toolbar action by index. They capture w and
    // buttons by reference, so they are run only within this test.
    auto action = [&](const char *name) -> Trigger { return [&w, name] { w.findChild<QAction *>(name)->trigger(); }; };
    auto button = [&](const char *name) -> Trigger { return [this, &w, name] { click(w, name); }; };
    auto tool = [&](int i) -> Trigger { return [&buttons, i] { buttons.at(i)->trigger(); }; };

    // The temporary folder holds no list, so each reorder entry point fails with the translated
    // failure message and leaves *.DAT in panel 1.
    for (const auto &reorder : Triggers{button("reorderButton"), action("reorderAction"), tool(0)}) {
        // Messages are cleared each round, so each entry point must add exactly one message.
        services.scriptedMessages.shown.clear();
        reorder();
        QCOMPARE(services.scriptedMessages.shown.size(), 1);
        QCOMPARE(services.scriptedMessages.shown.first().text, platform::translated(wordlist::kReorderFailureMessage));
        QCOMPARE(w.statusPanel(1), QString("*.DAT"));
    }
    for (const auto &print : Triggers{button("printButton"), action("printAction"), tool(1)}) {
        const int before = services.printDialogs;
        services.scriptedMessages.shown.clear();
        print();  // nothing is loaded here: the folder is named, no dialog opens
        QCOMPARE(services.printDialogs, before);
        QVERIFY(services.scriptedMessages.shown.first().text.startsWith(
            QString("フォルダー「%1」には読み込まれたワードリストがありません。").arg(dir.path())));
    }
    // Without a working copy the preview shows the print message, and no preview.
    action("printPreviewAction")();
    QCOMPARE(services.previews, 0);
    QCOMPARE(services.scriptedMessages.shown.last().text, platform::translated(job::kPrintFailureMessage));
    for (const auto &font : Triggers{button("fontButton"), action("fontAction"), tool(2)}) {
        const int before = services.fontDialogs;
        font();
        QCOMPARE(services.fontDialogs, before + 1);
    }
    // Editing only emits editorRequested, so three entry points give three signals.
    for (const auto &edit : Triggers{button("editButton"), action("editAction"), tool(3)})
        edit();
    QCOMPARE(editor.size(), 3);
    for (const auto &quit : Triggers{action("exitAction"), tool(5)}) {
        // nextAnswers is refilled before each quit because each exit question uses one answer;
        // both yes answers emit exitConfirmed.
        services.scriptedMessages.nextAnswers = {true};
        quit();
    }
    QCOMPARE(exit.size(), 2);
    for (const auto &help : Triggers{action("helpAction"), tool(6)})
        help();
    // helpShown collects one path per help request, so two entry points give two paths.
    QCOMPARE(services.helpShown, QStringList({platform::manualPath(), platform::manualPath()}));
}

void TestMainWindow::formsDialog()
{
    // The dialog is built on its own, without a main window.
    window_parts::FormsDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("版を分けて印刷"));
    auto *count = dialog.findChild<QSpinBox *>("formCount");
    QCOMPARE(count->value(), 2);
    QCOMPARE(count->minimum(), 2);
    QCOMPARE(count->maximum(), 26);
    auto *buttons = dialog.findChild<QDialogButtonBox *>("buttons");
    QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QString("OK"));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QString("キャンセル"));
    // Values above the maximum are clamped: 30 becomes 26, one form for each letter A to Z named
    // by the label.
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
    // The empty strings are separators in the File menu.
    QCOMPARE(texts, QStringList({"並べ替え(&K)", "", "ﾌｫﾝﾄ(&F)", "手本の濃さと形(&L)", "手本のﾌｫﾝﾄ(&T)", "", "印刷(&P)...",
                                 "印刷ﾌﾟﾚﾋﾞｭｰ(&V)", "印刷機の試し刷り(&D)...", "版を分けて印刷(&M)...", "ビンゴカード(&B)...",
                                 "画像で保存(&G)...", "", "終了(&X)"}));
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
    // The file is written into the temporary folder that becomes current below, where the window
    // looks for mirovela.chm.
    if (helpFileHere)
        writeBytes(dir.filePath("mirovela.chm"), "ITSF");
    const QString before = QDir::currentPath();
    // The current directory is switched before the window is built. It is restored right after
    // showHelp and before the compares, so a failing check cannot leave the process inside a
    // folder about to be deleted.
    QVERIFY(QDir::setCurrent(dir.path()));
    ScriptedServices services;
    services.helpOpens = viewerStarts;
    MainWindow w(services);
    w.showHelp();
    QDir::setCurrent(before);

    const QString manual = platform::manualPath();
    // Exactly one path is recorded: the local help file if present, otherwise the manual.
    QCOMPARE(services.helpShown, QStringList{helpFileHere ? dir.filePath("mirovela.chm") : manual});
    if (viewerStarts) {
        QVERIFY(services.scriptedMessages.shown.isEmpty());
    } else {
        QCOMPARE(services.scriptedMessages.shown.size(), 1);
        // When the viewer cannot start, the one message tells where the manual is.
        QVERIFY(services.scriptedMessages.shown.first().text.contains(manual));
    }
}

void TestMainWindow::exitPrompt()
{
    ScriptedServices services;
    MainWindow w(services);
    QSignalSpy exit(&w, &MainWindow::exitConfirmed);
    // A "no" answer leaves exitConfirmed unemitted. The question is still recorded for the checks
    // below.
    services.scriptedMessages.nextAnswers = {false};
    w.askExit();
    QCOMPARE(exit.size(), 0);
    const auto asked = services.scriptedMessages.shown.first();
    // The question text ends with a newline, and the compare is exact.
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
    // The trigger blocks in the modal window's own event loop, so a timer inspects that window and
    // closes it with Escape; without the Escape, trigger would never return. A QVERIFY failure
    // inside the lambda ends only the lambda.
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
    // QKeySequence::mnemonic turns the & letter of each menu title into its Alt shortcut, so menu
    // mnemonics are claimed first.
    for (QAction *menu : w.menuBar()->actions())
        claimed.insert(QKeySequence::mnemonic(menu->text()), menu->text());
    for (QAbstractButton *button : w.findChildren<QAbstractButton *>()) {
        if (button->shortcut().isEmpty())
            continue;
        // Any button shortcut already claimed by a menu or another button fails, naming both
        // holders.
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
    // The edit menu popup is caught either by the timer or by polling. Either way it is closed
    // before the compare.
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
    // Tab moves at most ten times from practice print. The compare fails if the name option is not
    // reached in that many steps.
    for (int i = 0; i < 10 && QApplication::focusWidget() != name; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), name);
    // Arrow keys move the check within the radio group: Down selects Namae and Up goes back to
    // Name.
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
    // Key_Enter with KeypadModifier is the Enter key of the keypad, as opposed to Return.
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
    // installQtJapanese loads Qt's own Japanese strings into the translator, so standard buttons
    // read はい and いいえ.
    QVERIFY(window_parts::installQtJapanese(translator));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("はい(&Y)"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&No"), QString("いいえ(&N)"));
    // The translator is local to this test, so it is removed before it is destroyed at the end of
    // scope.
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
