#include "shell/main_window.h"

#include "platform/help_viewer.h"
#include "layouts/staff_fit.h"
#include "platform/text_encoding.h"
#include "shell/about_window.h"
#include "shell/answer_option_rule.h"
#include "window_parts/folder_browser.h"
#include "window_parts/icons.h"
#include "window_parts/window_services.h"
#include "ui_main_window.h"
#include "wordlist/line_count.h"
#include "wordlist/loading.h"
#include "wordlist/paths.h"
#include "wordlist/reordering.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

namespace shell {

using namespace window_parts;

using namespace printing;
using namespace job;

MainWindow::MainWindow(WindowServices &services, std::shared_ptr<FontSettings> fontSettings, QWidget *parent)
    : QMainWindow(parent),
      ui(std::make_unique<Ui::MainWindowForm>()),
      m_services(services),
      m_print(std::move(fontSettings))
{
    ui->setupUi(this);
    // Alt+E belongs to the edit menu. The name option keeps the "(&E)" of its
    // caption, as designed, but not the key: it is reached by Tab and arrows.
    ui->nameOption->setShortcut(QKeySequence());
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(icon(Picture::App));
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowMaximizeButtonHint);

    ui->reorderButton->setIcon(icon(Picture::Shuffle));
    ui->printButton->setIcon(icon(Picture::Print));
    ui->fontButton->setIcon(icon(Picture::Font));
    ui->editButton->setIcon(icon(Picture::Edit));
    ui->reorderTool->setIcon(icon(Picture::Shuffle));
    ui->printTool->setIcon(icon(Picture::Print));
    ui->fontTool->setIcon(icon(Picture::Font));
    ui->editTool->setIcon(icon(Picture::Edit));
    ui->exitTool->setIcon(icon(Picture::Exit));
    ui->helpTool->setIcon(icon(Picture::Help));

    const char *panelNames[4] = {"pathPanel", "printerPanel", "datePanel", "timePanel"};
    for (int i = 0; i < 4; ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setObjectName(QLatin1String(panelNames[i]));
        m_panels[i]->setFrameShape(QFrame::Panel);
        m_panels[i]->setFrameShadow(QFrame::Sunken);
        m_panels[i]->setContentsMargins(4, 0, 4, 0);
    }
    m_panels[0]->setMinimumWidth(240);
    statusBar()->addWidget(m_panels[0], 3);
    statusBar()->addWidget(m_panels[1], 2);
    statusBar()->addPermanentWidget(m_panels[2]);
    statusBar()->addPermanentWidget(m_panels[3]);
    m_panels[0]->setTextFormat(Qt::PlainText);

    QFont previewFont = ui->previewText->font();
    previewFont.setPointSizeF(9.75);
    ui->previewText->setFont(previewFont);

    m_browser = new FolderBrowser(ui->driveList, ui->folderTree, ui->fileList, this);
    connect(m_browser, &FolderBrowser::fileChosen, this, &MainWindow::loadFile);

    connect(ui->staffSheetOption, &QRadioButton::clicked, this, [this](bool on) { sheetClicked(Sheet::Staves, on); });
    connect(ui->lineSheetOption, &QRadioButton::clicked, this, [this](bool on) { sheetClicked(Sheet::SingleLine, on); });
    connect(ui->traceSheetOption, &QRadioButton::clicked, this, [this](bool on) { sheetClicked(Sheet::Trace, on); });
    setUpModelFontMenu();

    connect(ui->reorderButton, &QToolButton::clicked, this, &MainWindow::reorder);
    connect(ui->reorderAction, &QAction::triggered, this, &MainWindow::reorder);
    connect(ui->reorderTool, &QAction::triggered, this, &MainWindow::reorder);
    connect(ui->printButton, &QToolButton::clicked, this, &MainWindow::print);
    connect(ui->printTool, &QAction::triggered, this, &MainWindow::print);
    connect(ui->printAction, &QAction::triggered, this, &MainWindow::print);
    connect(ui->printPreviewAction, &QAction::triggered, this, &MainWindow::printPreview);
    connect(ui->printFormsAction, &QAction::triggered, this, &MainWindow::printForms);
    connect(ui->fontButton, &QToolButton::clicked, this, &MainWindow::chooseFont);
    connect(ui->fontAction, &QAction::triggered, this, &MainWindow::chooseFont);
    connect(ui->fontTool, &QAction::triggered, this, &MainWindow::chooseFont);
    connect(ui->editButton, &QToolButton::clicked, this, &MainWindow::editorRequested);
    connect(ui->editAction, &QAction::triggered, this, &MainWindow::editorRequested);
    connect(ui->editTool, &QAction::triggered, this, &MainWindow::editorRequested);
    connect(ui->exitAction, &QAction::triggered, this, &MainWindow::askExit);
    connect(ui->exitTool, &QAction::triggered, this, &MainWindow::askExit);
    connect(ui->helpAction, &QAction::triggered, this, &MainWindow::showHelp);
    connect(ui->helpTool, &QAction::triggered, this, &MainWindow::showHelp);
    connect(ui->aboutAction, &QAction::triggered, this, &MainWindow::showAbout);

    // The staff style: a menu beside the paper choices' File menu, its
    // choice kept from run to run and shown in the status bar.
    QMenu *staffMenu = new QMenu(tr("罫線(&T)"), this);
    staffMenu->setObjectName(QStringLiteral("staffMenu"));
    QAction *staffAction = staffMenu->addAction(tr("罫線の種類(&T)..."));
    staffAction->setObjectName(QStringLiteral("staffStyleAction"));
    connect(staffAction, &QAction::triggered, this, &MainWindow::chooseStaffStyle);
    menuBar()->insertMenu(ui->editMenu->menuAction(), staffMenu);
    m_staffStyle = m_services.rememberedStaffStyle();
    m_staffPanel = new QLabel(printing::staffStyleSummary(m_staffStyle), this);
    m_staffPanel->setObjectName(QStringLiteral("staffPanel"));
    m_staffPanel->setFrameShape(QFrame::Panel);
    m_staffPanel->setFrameShadow(QFrame::Sunken);
    statusBar()->addPermanentWidget(m_staffPanel);

    m_clock = new QTimer(this);
    connect(m_clock, &QTimer::timeout, this, &MainWindow::updateClock);
    m_clock->start(1000);
    updateClock();

    // What the window does when it loads.
    const QString printer = m_services.defaultPrinterName();
    m_panels[1]->setText(QStringLiteral("通常使うプリンタ ： ") + (printer.isEmpty() ? QStringLiteral("（なし）") : printer));
    m_helpFile = kHelpFileName;

    setFixedSize(sizeHint());
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow() = default;

Sheet MainWindow::sheet() const
{
    if (ui->traceSheetOption->isChecked())
        return Sheet::Trace;
    return ui->lineSheetOption->isChecked() ? Sheet::SingleLine : Sheet::Staves;
}

QString MainWindow::modelFont() const
{
    const QAction *checked = m_modelFonts->checkedAction();
    return checked ? checked->data().toString() : kAndikaFont;
}

// The learner's fonts for sheet 3's models, beside ﾌｫﾝﾄ in the file menu;
// the choice is kept from run to run.
void MainWindow::setUpModelFontMenu()
{
    auto *menu = new QMenu(tr("手本のフォント(&T)"), this);
    menu->setObjectName(QStringLiteral("modelFontMenu"));
    m_modelFonts = new QActionGroup(menu);
    const QString remembered = m_services.rememberedModelFont();
    for (const QString &family : {kAndikaFont, kKleeOneFont}) {
        QAction *action = menu->addAction(family);
        action->setObjectName(family == kAndikaFont ? QStringLiteral("andikaFontAction") : QStringLiteral("kleeOneFontAction"));
        action->setData(family);
        action->setCheckable(true);
        action->setChecked(family == remembered || (family == kAndikaFont && remembered != kKleeOneFont));
        m_modelFonts->addAction(action);
    }
    connect(m_modelFonts, &QActionGroup::triggered, this,
            [this](QAction *action) { m_services.rememberModelFont(action->data().toString()); });
    const QList<QAction *> fileActions = ui->fileMenu->actions();
    const qsizetype fontAt = fileActions.indexOf(ui->fontAction);
    ui->fileMenu->insertMenu(fileActions.value(fontAt + 1), menu);
}

AnswerPlacement MainWindow::answers() const
{
    if (ui->answersBelowOption->isChecked())
        return AnswerPlacement::Bottom;
    if (ui->answersRightOption->isChecked())
        return AnswerPlacement::Right;
    if (ui->answerPageOption->isChecked())
        return AnswerPlacement::AnswerPage;
    if (ui->practicePrintOption->isChecked())
        return AnswerPlacement::PracticePrint;
    return AnswerPlacement::None;
}

bool MainWindow::practiceSheet() const
{
    return ui->practiceSheetCheck->isChecked();
}

NameLabel MainWindow::nameLabel() const
{
    if (ui->nameOption->isChecked())
        return NameLabel::Name;
    if (ui->namaeOption->isChecked())
        return NameLabel::Namae;
    return NameLabel::Unset;
}

void MainWindow::chooseStaffStyle()
{
    const std::optional<StaffStyle> chosen = m_services.askStaffStyle(this, m_staffStyle);
    if (!chosen)
        return;
    m_staffStyle = *chosen;
    m_services.rememberStaffStyle(m_staffStyle);
    m_staffPanel->setText(printing::staffStyleSummary(m_staffStyle));
}

void MainWindow::tellStaffFit()
{
    const QStringList notes = layouts::staffFitMessages(*this);
    if (!notes.isEmpty())
        m_services.messages().inform(notes.join(QLatin1Char('\n')), tr("罫線"), platform::MessagePort::Icon::Information);
}

Paper MainWindow::paper() const
{
    if (ui->a4Option->isChecked())
        return Paper::A4;
    if (ui->a5Option->isChecked())
        return Paper::A5;
    if (ui->b5Option->isChecked())
        return Paper::B5;
    if (ui->b6Option->isChecked())
        return Paper::B6;
    return Paper::A4;
}

QString MainWindow::folder() const
{
    return m_browser->folder();
}

void MainWindow::setFolder(const QString &path)
{
    m_browser->setFolder(path);
}

QString MainWindow::statusPanel(int panel) const
{
    return m_panels[panel - 1]->text();
}

void MainWindow::sheetClicked(Sheet sheet, bool selected)
{
    if (!selected)
        return;
    const AnswerOffer offer = answerOfferFor(sheet);
    ui->answersBelowOption->setEnabled(offer.bottom);
    ui->answersRightOption->setEnabled(offer.right);
    ui->noAnswersOption->setChecked(true);
}

void MainWindow::loadFile(const QString &fileName)
{
    const wordlist::LoadResult result = wordlist::loadWordList(folder(), fileName, wordlist::WorkingCopy::Main);
    m_panels[0]->setText(result.sourcePath);
    if (result.read) {
        ui->previewText->setPlainText(platform::decodeWordListForTextBox(result.text));
        // A list of another length prints with empty places or lines left out.
        const QString note = wordlist::lineCountNote(wordlist::countLines(result.text));
        if (!note.isEmpty())
            m_panels[0]->setText(result.sourcePath + QStringLiteral("　") + note);
        m_loadedFile = fileName;
    }
    if (!result.ok) {
        // Otherwise the next print would quietly use an older list.
        m_services.messages().inform(result.message(),
                                     platform::kProgramTitle, platform::MessagePort::Icon::Warning);
    }
}

void MainWindow::reorder()
{
    const wordlist::ReorderResult result = wordlist::reorderWordList(folder(), m_browser->selectedFileName(),
                                                                     wordlist::WorkingCopy::Main, m_services.random());
    if (result.ok) {
        ui->previewText->setPlainText(platform::decodeWordListForTextBox(result.text));
        return;
    }
    m_panels[0]->setText(QStringLiteral("*.DAT"));
    m_services.messages().inform(result.message());
}

QString MainWindow::suggestedPdfPath() const
{
    const QString base = m_loadedFile.isEmpty() ? QStringLiteral("mirovela") : QFileInfo(m_loadedFile).completeBaseName();
    return wordlist::JoinDir(folder(), base + QStringLiteral(".pdf"));
}

void MainWindow::print()
{
    tellStaffFit();
    const std::unique_ptr<PrintTarget> target = m_services.printTarget(this, suggestedPdfPath());
    m_print.print(folder(), *this, *target, m_services.messages());
}

void MainWindow::printPreview()
{
    tellStaffFit();
    const std::unique_ptr<PreviewPort> preview = m_services.printPreview(this, suggestedPdfPath());
    m_print.preview(folder(), *this, *preview, m_services.messages());
}

void MainWindow::printForms()
{
    const std::optional<int> count = m_services.askFormCount(this);
    if (!count)
        return;
    job::FormsChoice forms;
    forms.count = *count;
    forms.seed = m_services.random()();
    tellStaffFit();
    const std::unique_ptr<PrintTarget> target = m_services.printTarget(this, suggestedPdfPath());
    m_print.printForms(folder(), forms, *this, *target, m_services.messages());
}

void MainWindow::chooseFont()
{
    const std::unique_ptr<FontDialogPort> dialog = m_services.fontDialog(this);
    m_print.chooseFont(*dialog);
}

void MainWindow::askExit()
{
    if (m_services.messages().askYesNo(kExitQuestion, kExitCaption, platform::MessagePort::Icon::Question))
        Q_EMIT exitConfirmed();
}

void MainWindow::showHelp()
{
    const QString path = platform::helpPath(m_helpFile);
    if (!m_services.help().show(this, path))
        m_services.messages().inform(QStringLiteral("ヘルプを表示できませんでした。\nマニュアルはここにあります：\n%1").arg(path),
                                     platform::kProgramTitle, platform::MessagePort::Icon::Warning);
}

void MainWindow::showAbout()
{
    AboutWindow about(this);
    about.exec();
}

void MainWindow::updateClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    m_panels[2]->setText(now.toString(QStringLiteral("yyyy/MM/dd")));
    m_panels[3]->setText(now.toString(QStringLiteral("HH:mm")));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    Q_EMIT closedByUser();
    QMainWindow::closeEvent(event);
}

}  // namespace shell
