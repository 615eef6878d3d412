#include "shell/main_window.h"

#include "platform/help_viewer.h"
#include "platform/text_encoding.h"
#include "shell/about_window.h"
#include "shell/answer_option_rule.h"
#include "window_parts/folder_browser.h"
#include "window_parts/icons.h"
#include "window_parts/language_menu.h"
#include "window_parts/window_services.h"
#include "ui_main_window.h"
#include "wordlist/line_count.h"
#include "wordlist/loading.h"
#include "wordlist/paths.h"
#include "wordlist/reordering.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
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
    // The keys every desktop program answers to.
    ui->helpAction->setShortcut(QKeySequence(Qt::Key_F1));
    ui->printAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    ui->exitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    ui->menubar->insertAction(ui->helpMenu->menuAction(), addLanguageMenu(ui->menubar, m_services)->menuAction());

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

    m_clock = new QTimer(this);
    connect(m_clock, &QTimer::timeout, this, &MainWindow::updateClock);
    m_clock->start(1000);
    updateClock();

    // What the window does when it loads.
    const QString printer = m_services.defaultPrinterName();
    m_panels[1]->setText(QCoreApplication::translate("MainWindow", "通常使うプリンタ ： ") + (printer.isEmpty() ? QCoreApplication::translate("MainWindow", "（なし）") : printer));
    m_helpFile = kHelpFileName;

    setFixedSize(sizeHint());
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow() = default;

Sheet MainWindow::sheet() const
{
    return ui->lineSheetOption->isChecked() ? Sheet::SingleLine : Sheet::Staves;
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
    const std::unique_ptr<PrintTarget> target = m_services.printTarget(this, suggestedPdfPath());
    m_print.print(folder(), *this, *target, m_services.messages());
}

void MainWindow::printPreview()
{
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
        m_services.messages().inform(QCoreApplication::translate("MainWindow", "ヘルプを表示できませんでした。\nマニュアルはここにあります：\n%1").arg(path),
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
