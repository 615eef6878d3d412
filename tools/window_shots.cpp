// Writes a PNG of each window and dialog into the given folder, for the
// manual and for a look by eye, in the interface language the environment
// asks for (LANGUAGE=en for the English pictures).
//
//   window_shots OUT [FOLDER]
//
// FOLDER (default: the current folder) holds animals.dat, fruits.txt and
// wordbank.csv; the windows open on it, so its path is what the pictures show.
#include "shot_services.h"

#include "editor/editor_window.h"
#include "editor/word_list_file.h"
#include "platform/interface_language.h"
#include "platform/qt_message_port.h"
#include "printing/fonts.h"
#include "shell/about_window.h"
#include "shell/main_window.h"
#include "shell/small_windows.h"
#include "window_parts/qt_japanese.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QDir>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <QTranslator>

namespace {

// A list a teacher might well type: the last answer has an accent that
// Shift_JIS lacks, so the editor refuses to save it as Shift_JIS.
const QString kTownList = QStringLiteral(
    "英語のことば\nまち（Town）\nつぎの日本語を英語で書きましょう。\n"
    "学校\n公園\n駅\n病院\n図書館\n花屋\nパン屋\n郵便局\n本屋\nカフェ\n"
    "school\npark\nstation\nhospital\nlibrary\nflower shop\nbakery\npost office\nbookstore\ncafé");

void triggerAction(QWidget &window, const char *name)
{
    if (auto *action = window.findChild<QAction *>(QLatin1String(name)))
        action->trigger();
    else
        qWarning("window_shots: no action %s", name);
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // As the program starts, but from the environment alone: a language
    // remembered from the window's menu does not change the pictures.
    const platform::InterfaceLanguage language = platform::languageFromEnvironment();
    platform::installInterfaceLanguage(language);
    QTranslator qtJapanese;
    if (language == platform::InterfaceLanguage::Japanese)
        window_parts::installQtJapanese(qtJapanese);
    printing::registerFontSubstitutions();
    const QDir out(argc > 1 ? argv[1] : ".");
    const QString folder = argc > 2 ? argv[2] : QDir::currentPath();

    ShotServices services(out);
    shell::MainWindow main(services);
    main.setFolder(folder);
    shoot(&main, out, "main-window");
    main.loadFile("animals.dat");
    shoot(&main, out, "main-window-loaded");
    // Sheet 4 with its longest task: the list beside the option shows it whole.
    auto *sentences = main.findChild<QRadioButton *>(QStringLiteral("sentenceSheetOption"));
    auto *tasks = main.findChild<QComboBox *>(QStringLiteral("sentenceModeList"));
    if (sentences && tasks) {
        sentences->click();
        const int task = tasks->currentIndex();
        tasks->setCurrentIndex(tasks->count() - 1);
        shoot(&main, out, "main-window-sheet4");
        tasks->setCurrentIndex(task);
        main.findChild<QRadioButton *>(QStringLiteral("staffSheetOption"))->click();
    }
    // The dialogs the main window opens, each photographed and cancelled.
    triggerAction(main, "printAction");
    triggerAction(main, "printPreviewAction");
    triggerAction(main, "printFormsAction");
    triggerAction(main, "staffStyleAction");
    // A word bank asks for its unit; cancelled, the file list goes back.
    main.loadFile("wordbank.csv");
    // The file menu with the model fonts open beside it.
    auto *fileMenu = main.findChild<QMenu *>(QStringLiteral("fileMenu"));
    auto *modelFonts = main.findChild<QMenu *>(QStringLiteral("modelFontMenu"));
    if (fileMenu && modelFonts) {
        const QPoint under = main.menuBar()->mapToGlobal(main.menuBar()->actionGeometry(fileMenu->menuAction()).bottomLeft());
        fileMenu->popup(under);
        const QRect item = fileMenu->actionGeometry(modelFonts->menuAction());
        modelFonts->popup(fileMenu->mapToGlobal(QPoint(fileMenu->width() - 4, item.top())));
        shootScreenArea({fileMenu, modelFonts}, out, "model-font-menu");
        modelFonts->close();
        fileMenu->close();
    } else {
        qWarning("window_shots: no file menu or model font menu");
    }

    shell::SplashWindow splash;
    shoot(&splash, out, "splash-window");
    shell::AboutWindow about;
    shoot(&about, out, "about-window");
    shell::WaitWindow wait;
    shoot(&wait, out, "wait-window");
    editor::EditorWindow editor(services);
    editor.setFolder(folder);
    editor.loadFile("fruits.txt");
    shoot(&editor, out, "editor-window");
    // Two columns copied from a spreadsheet, pasted into the ten pairs.
    QApplication::clipboard()->setText(QStringLiteral(
        "日本語\t英語\nあか\tred\nあお\tblue\nきいろ\tyellow\nみどり\tgreen\nしろ\twhite\n"
        "くろ\tblack\nピンク\tpink\nむらさき\tpurple\nオレンジ\torange\nちゃいろ\tbrown\n"));
    triggerAction(editor, "pasteTableAction");
    shoot(&editor, out, "editor-paste");

    // The message box of a save the editor refuses, as the desktop shows it.
    QString refusal;
    editor::wordListBytes(kTownList, &refusal);
    if (refusal.isEmpty())
        qFatal("window_shots: the town list was not refused");
    QTimer::singleShot(600, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            box->grab().save(out.filePath(QStringLiteral("message-box.png")));
            box->done(0);
        }
    });
    platform::QtMessagePort boxes(&editor);
    boxes.inform(refusal, platform::programTitle(), platform::MessagePort::Icon::Warning);
    return 0;
}
