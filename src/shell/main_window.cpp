#include "shell/main_window.h"

#include "platform/text_encoding.h"
#include "shell/about_window.h"
#include "shell/answer_option_rule.h"
#include "shell/folder_browser.h"
#include "shell/icons.h"
#include "shell/shell_services.h"
#include "ui_main_window.h"
#include "wordlist/loading.h"
#include "wordlist/paths.h"
#include "wordlist/reordering.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

namespace shell {

using namespace printing;

MainWindow::MainWindow(ShellServices &services, QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::MainWindowForm>()), m_services(services)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(icon(Picture::App));
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowMaximizeButtonHint);

    ui->Command2->setIcon(icon(Picture::Shuffle));
    ui->insatsu1->setIcon(icon(Picture::Print));
    ui->Command4->setIcon(icon(Picture::Font));
    ui->Command3->setIcon(icon(Picture::Edit));
    ui->Button1->setIcon(icon(Picture::Shuffle));
    ui->Button2->setIcon(icon(Picture::Print));
    ui->Button3->setIcon(icon(Picture::Font));
    ui->Button4->setIcon(icon(Picture::Edit));
    ui->Button6->setIcon(icon(Picture::Exit));
    ui->Button7->setIcon(icon(Picture::Help));

    for (int i = 0; i < 4; ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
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

    QFont previewFont = ui->Text2->font();
    previewFont.setPointSizeF(9.75);
    ui->Text2->setFont(previewFont);

    m_browser = new FolderBrowser(ui->Drive1, ui->Dir1, ui->File1, this);
    connect(m_browser, &FolderBrowser::fileChosen, this, &MainWindow::loadFile);

    connect(ui->Option5, &QRadioButton::clicked, this, [this](bool on) { sheetClicked(Sheet::Staves, on); });
    connect(ui->Option6, &QRadioButton::clicked, this, [this](bool on) { sheetClicked(Sheet::SingleLine, on); });

    connect(ui->Command2, &QToolButton::clicked, this, &MainWindow::reorder);
    connect(ui->narabeme, &QAction::triggered, this, &MainWindow::reorder);
    connect(ui->Button1, &QAction::triggered, this, &MainWindow::reorder);
    connect(ui->insatsu1, &QToolButton::clicked, this, &MainWindow::print);
    connect(ui->Button2, &QAction::triggered, this, &MainWindow::print);
    connect(ui->Command4, &QToolButton::clicked, this, &MainWindow::chooseFont);
    connect(ui->fontme, &QAction::triggered, this, &MainWindow::chooseFont);
    connect(ui->Button3, &QAction::triggered, this, &MainWindow::chooseFont);
    connect(ui->Command3, &QToolButton::clicked, this, &MainWindow::editorRequested);
    connect(ui->hensyuume, &QAction::triggered, this, &MainWindow::editorRequested);
    connect(ui->Button4, &QAction::triggered, this, &MainWindow::editorRequested);
    connect(ui->endme, &QAction::triggered, this, &MainWindow::askExit);
    connect(ui->Button6, &QAction::triggered, this, &MainWindow::askExit);
    connect(ui->helpme, &QAction::triggered, this, &MainWindow::showHelp);
    connect(ui->Button7, &QAction::triggered, this, &MainWindow::showHelp);
    connect(ui->verme, &QAction::triggered, this, &MainWindow::showAbout);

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
    return ui->Option6->isChecked() ? Sheet::SingleLine : Sheet::Staves;
}

AnswerPlacement MainWindow::answers() const
{
    if (ui->Option4->isChecked())
        return AnswerPlacement::Bottom;
    if (ui->Option7->isChecked())
        return AnswerPlacement::Right;
    if (ui->Option2->isChecked())
        return AnswerPlacement::AnswerPage;
    if (ui->Option3->isChecked())
        return AnswerPlacement::PracticePrint;
    return AnswerPlacement::None;
}

bool MainWindow::practiceSheet() const
{
    return ui->Check1->isChecked();
}

NameLabel MainWindow::nameLabel() const
{
    if (ui->Option8->isChecked())
        return NameLabel::Name;
    if (ui->Option9->isChecked())
        return NameLabel::Namae;
    return NameLabel::Unset;
}

Paper MainWindow::paper() const
{
    if (ui->Option10->isChecked())
        return Paper::A4;
    if (ui->Option11->isChecked())
        return Paper::A5;
    if (ui->Option12->isChecked())
        return Paper::B5;
    if (ui->Option13->isChecked())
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
    ui->Option4->setEnabled(offer.bottom);
    ui->Option7->setEnabled(offer.right);
    ui->Option1->setChecked(true);
}

void MainWindow::loadFile(const QString &fileName)
{
    const wordlist::LoadResult result = wordlist::loadWordList(folder(), fileName, wordlist::WorkingCopy::Main);
    m_panels[0]->setText(result.sourcePath);
    if (result.read) {
        ui->Text2->setPlainText(platform::decodeForTextBox(result.text));
        m_loadedFile = fileName;
    }
    if (!result.ok) {
        // Otherwise the next print would quietly use an older list.
        m_services.messages().inform(QStringLiteral("ワードリストを読み込めませんでした。\n%1").arg(result.error),
                                     platform::kProgramTitle, platform::MessagePort::Icon::Warning);
    }
}

void MainWindow::reorder()
{
    const wordlist::ReorderResult result = wordlist::reorderWordList(folder(), m_browser->selectedFileName(),
                                                                     wordlist::WorkingCopy::Main, m_services.random());
    if (result.ok) {
        ui->Text2->setPlainText(platform::decodeForTextBox(result.text));
        return;
    }
    m_panels[0]->setText(QStringLiteral("*.DAT"));
    m_services.messages().inform(wordlist::kReorderFailureMessage);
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
    m_services.help().show(this, m_helpFile);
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
