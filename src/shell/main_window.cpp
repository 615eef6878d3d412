#include "shell/main_window.h"

#include "platform/file_identity.h"
#include "job/overflow_check.h"
#include "platform/help_viewer.h"
#include "platform/sentence_list.h"
#include "layouts/staff_fit.h"
#include "platform/text_encoding.h"
#include "shell/about_window.h"
#include "shell/answer_option_rule.h"
#include "window_parts/after_first_paint.h"
#include "window_parts/folder_browser.h"
#include "window_parts/icons.h"
#include "window_parts/status_panel.h"
#include "window_parts/read_only_folder.h"
#include "window_parts/window_fit.h"
#include "window_parts/language_menu.h"
#include "window_parts/line_bands.h"
#include "window_parts/window_services.h"
#include "ui_main_window.h"
#include "wordlist/bank_sentences.h"
#include "wordlist/line_count.h"
#include "wordlist/loading.h"
#include "wordlist/paths.h"
#include "wordlist/reordering.h"
#include "wordlist/file_io.h"

#include <QRandomGenerator>
#include <QActionGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QGroupBox>
#include <QRadioButton>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QThread>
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
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(icon(Picture::App));
    // The coloured boxes' titles break the frame just where their words are,
    // which are longer in English.
    for (QLabel *title : {ui->sameSheetLabel, ui->separatePageLabel})
        title->resize(title->sizeHint().width(), title->height());
    // Sheet 4's task list stands beside its caption, wide enough for its
    // longest task, in either language.
    placeBeside(ui->sentenceSheetOption, ui->sentenceModeList);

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
        m_panels[i] = new StatusPanel(this);
        m_panels[i]->setObjectName(QLatin1String(panelNames[i]));
    }
    // The printer, the date and the time keep their width; the path takes
    // what is left (cut in the middle, whole in its tooltip) rather than run
    // off the fixed window.
    m_panels[1]->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    for (int i : {2, 3})
        m_panels[i]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    static_cast<StatusPanel *>(m_panels[0])->setElideMode(Qt::ElideLeft);
    // The window keeps its designed size (a small screen scrolls it): the
    // corner grip would only take the panels' room.
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(m_panels[0], 3);
    statusBar()->addWidget(m_panels[1]);
    statusBar()->addPermanentWidget(m_panels[2]);
    statusBar()->addPermanentWidget(m_panels[3]);
    m_panels[0]->setTextFormat(Qt::PlainText);

    QFont previewFont = ui->previewText->font();
    previewFont.setPointSizeF(9.75);
    ui->previewText->setFont(previewFont);

    // A strip above the preview, as wide as the loading frame: the folder's
    // path and the list's notes wrap there instead of being cut off.
    m_listInfo = new QLabel(ui->centralwidget);
    m_listInfo->setObjectName(QStringLiteral("listInfo"));
    m_listInfo->setTextFormat(Qt::PlainText);
    m_listInfo->setWordWrap(true);
    m_listInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont infoFont = m_listInfo->font();
    infoFont.setPointSizeF(8);
    m_listInfo->setFont(infoFont);
    m_belowListInfo.append({ui->previewText, ui->previewText->geometry()});
    // The bars beside the preview stand on its lines, wherever it moves.
    window_parts::LineBands::forWordList(ui->previewText, ui->YellowBar, ui->GreenBar, ui->PinkBar);

    m_browser = new FolderBrowser(ui->driveList, ui->folderTree, ui->fileList, this);
    m_browser->showWordBanks();
    connect(m_browser, &FolderBrowser::fileChosen, this, &MainWindow::loadFile);
    connect(m_browser, &FolderBrowser::folderChanged, this, &MainWindow::updateListInfo);

    connect(ui->staffSheetOption, &QRadioButton::clicked, this, [this](bool on) { sheetClicked(Sheet::Staves, on); });
    connect(ui->lineSheetOption, &QRadioButton::clicked, this, [this](bool on) { sheetClicked(Sheet::SingleLine, on); });
    connect(ui->traceSheetOption, &QRadioButton::clicked, this, [this](bool on) { sheetClicked(Sheet::Trace, on); });
    connect(ui->sentenceSheetOption, &QRadioButton::clicked, this,
            [this](bool on) { sheetClicked(Sheet::Sentences, on); });
    // The task is offered with its sheet, and kept from run to run.
    ui->sentenceModeList->setCurrentIndex(int(m_services.rememberedSentenceMode()));
    connect(ui->sentenceSheetOption, &QRadioButton::toggled, ui->sentenceModeList, &QWidget::setEnabled);
    connect(ui->sentenceModeList, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_services.rememberSentenceMode(printing::SentenceMode(index));
        updateListInfo();
    });
    m_shuffleSeed = QRandomGenerator::global()->generate64();
    setUpModelFontMenu();

    // What fits depends on the sheet, the answers and the paper.
    for (QGroupBox *group : {ui->sheetGroup, ui->answersGroup, ui->paperGroup})
        for (QRadioButton *option : group->findChildren<QRadioButton *>())
            connect(option, &QRadioButton::toggled, this, &MainWindow::updateListInfo);

    connect(ui->reorderButton, &QToolButton::clicked, this, &MainWindow::reorder);
    connect(ui->reorderAction, &QAction::triggered, this, &MainWindow::reorder);
    connect(ui->reorderTool, &QAction::triggered, this, &MainWindow::reorder);
    connect(ui->printButton, &QToolButton::clicked, this, &MainWindow::print);
    connect(ui->printTool, &QAction::triggered, this, &MainWindow::print);
    connect(ui->printAction, &QAction::triggered, this, &MainWindow::print);
    connect(ui->printPreviewAction, &QAction::triggered, this, &MainWindow::printPreview);
    connect(ui->printFormsAction, &QAction::triggered, this, &MainWindow::printForms);
    connect(ui->bingoAction, &QAction::triggered, this, &MainWindow::printBingo);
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
    connect(ui->saveImagesAction, &QAction::triggered, this, &MainWindow::savePageImages);
    ui->twoUpCheck->setChecked(m_services.rememberedTwoUp());
    connect(ui->twoUpCheck, &QCheckBox::toggled, this, [this](bool on) { m_services.rememberTwoUp(on); });
    for (QRadioButton *option : ui->paperGroup->findChildren<QRadioButton *>())
        connect(option, &QRadioButton::toggled, this, &MainWindow::updateTwoUpOffer);
    updateTwoUpOffer();

    // The staff style: a menu beside the paper choices' File menu, its
    // choice kept from run to run and shown in the status bar.
    QMenu *staffMenu = new QMenu(tr("罫線(&T)"), this);
    staffMenu->setObjectName(QStringLiteral("staffMenu"));
    QAction *staffAction = staffMenu->addAction(tr("罫線の種類(&T)..."));
    staffAction->setObjectName(QStringLiteral("staffStyleAction"));
    connect(staffAction, &QAction::triggered, this, &MainWindow::chooseStaffStyle);
    menuBar()->insertMenu(ui->editMenu->menuAction(), staffMenu);
    setUpMachineMenus(staffMenu, findChild<QMenu *>(QStringLiteral("modelFontMenu")));
    m_staffStyle = m_services.rememberedStaffStyle();
    m_staffPanel = new StatusPanel(this);
    m_staffPanel->setText(printing::staffStyleSummary(m_staffStyle));
    m_staffPanel->setObjectName(QStringLiteral("staffPanel"));
    // The lines' style keeps its whole text, as the printer's name does; the
    // path gives way, down to a file name's room, whole in its tooltip.
    m_staffPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_panels[0]->setMinimumWidth(m_panels[0]->fontMetrics().horizontalAdvance(QStringLiteral("…/unit1.dat")));
    statusBar()->insertWidget(2, m_staffPanel);

    m_clock = new QTimer(this);
    connect(m_clock, &QTimer::timeout, this, &MainWindow::updateClock);
    m_clock->start(1000);
    updateClock();

    // What the window does when it loads. The print system may take a
    // while to name the default printer (a scheduler that is slow to
    // answer): the window shows meanwhile, and the panel fills in when the
    // answer comes. It is asked once the window has been painted: loading
    // the print system's module competes with the window's start.
    m_panels[1]->setText(QCoreApplication::translate("MainWindow", "通常使うプリンタ ： "));
    afterFirstPaint(this, [this] { askDefaultPrinter(); });
    m_helpFile = kHelpFileName;

    updateListInfo();
    // The controls stand where they were designed: a larger window shows
    // them centred, a smaller one lets them scroll.
    scrollWhenCramped(this);
    pressButtonsOnEnter(this);
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    keepOnScreen(this);
}

MainWindow::~MainWindow()
{
    // The question reads the services, which the window's owner may end
    // next: it is answered before the window goes.
    if (m_askingPrinter)
        m_askingPrinter->wait();
}

void MainWindow::askDefaultPrinter()
{
    auto answer = std::make_shared<QString>();
    WindowServices *services = &m_services;
    m_askingPrinter.reset(QThread::create([services, answer] { *answer = services->defaultPrinterName(); }));
    connect(m_askingPrinter.get(), &QThread::finished, this, [this, answer] {
        m_panels[1]->setText(QCoreApplication::translate("MainWindow", "通常使うプリンタ ： ")
                             + (answer->isEmpty() ? QCoreApplication::translate("MainWindow", "（なし）") : *answer));
    });
    m_askingPrinter->start();
}

printing::SentenceMode MainWindow::sentenceMode() const
{
    return printing::SentenceMode(qBound(0, ui->sentenceModeList->currentIndex(), 2));
}

Sheet MainWindow::sheet() const
{
    if (ui->sentenceSheetOption->isChecked())
        return Sheet::Sentences;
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
    auto *menu = new QMenu(tr("手本のﾌｫﾝﾄ(&T)"), this);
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
    if (ui->b4Option->isChecked())
        return Paper::B4;
    if (ui->a3Option->isChecked())
        return Paper::A3;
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
    // A bank's draw holds words for sheets 1-3 and sentences for sheet 4,
    // so the sheet never prints the other.
    if (m_bank && folder() == m_loadedFolder && m_bankDrawnAsSentences != (sheet == Sheet::Sentences))
        switchBankDraw(sheet);
    if (this->sheet() != Sheet::Sentences)
        m_wordsSheet = this->sheet();
}

void MainWindow::loadFile(const QString &fileName)
{
    abandonBankRead();  // the last click is the one that counts
    if (wordlist::isWordBankFile(fileName) || wordlist::startsWithUtf16Mark(wordlist::JoinDir(folder(), fileName)))
        return loadBank(fileName);
    const wordlist::LoadResult result = wordlist::loadWordList(folder(), fileName, wordlist::WorkingCopy::Main);
    if (!result.ok)
        return keepLoadedListAfter(result);
    m_bank.reset();
    showLoadedList(result);
    m_acceptedNotes.clear();  // a list loaded again is asked about again
    if (const QString notice = readOnlyFolderNotice(folder()); !notice.isEmpty())
        m_services.messages().inform(notice, platform::programTitle(), platform::MessagePort::Icon::Information);
}

void MainWindow::showLoadedList(const wordlist::LoadResult &result)
{
    m_panels[0]->setText(result.sourcePath);
    m_loadedText = platform::decodeWordListForTextBox(result.text);
    ui->previewText->setPlainText(m_loadedText);
    m_loadedFile = result.fileName;
    m_loadedFolder = folder();
    m_browser->showChosen(m_loadedFile);
    updateListInfo();
}

void MainWindow::keepLoadedListAfter(const wordlist::LoadResult &failed)
{
    // The working copy is still the list loaded before (or none): the window
    // goes on showing, naming and printing that one, and the file list points
    // at it again.
    m_browser->showChosen(m_loadedFolder == folder() ? m_loadedFile : QString());
    m_services.messages().inform(failed.message(), platform::programTitle(), platform::MessagePort::Icon::Warning);
}

MainWindow::LoadedList MainWindow::loadedList() const
{
    return {m_loadedFolder, m_loadedFile, m_bank != nullptr};
}

void MainWindow::showWorkingCopyOf(const QString &fileName)
{
    const QString workingCopy = wordlist::JoinDir(wordlist::workingFolderFor(folder()), wordlist::kMainWorkingCopy);
    QByteArray copy;
    QString error;
    if (!wordlist::FileExists(workingCopy) || !wordlist::readWholeFile(workingCopy, &copy, &error))
        return;
    wordlist::LoadResult shown;
    shown.ok = shown.read = true;
    shown.fileName = fileName;
    shown.sourcePath = fileName.isEmpty() ? earlierWorkingCopyCaption(workingCopy) : wordlist::JoinDir(folder(), fileName);
    shown.text = wordlist::listOfWorkingCopy(copy);
    showLoadedList(shown);
}

void MainWindow::showEarlierWorkingCopy()
{
    if (m_loadedText.isNull())
        showWorkingCopyOf(QString());
}

QString MainWindow::earlierWorkingCopyCaption(const QString &workingCopy)
{
    // The copy does not say which list it was made from: the status bar
    // says it is the copy, and from when, so that the teacher knows what
    // 印刷 prints before choosing another list.
    const QDateTime written = QFileInfo(workingCopy).lastModified();
    return tr("前回の写し（%1）：%2")
        .arg(written.toString(QStringLiteral("yyyy/MM/dd HH:mm")), QDir::toNativeSeparators(workingCopy));
}

void MainWindow::reorder()
{
    if (m_bank && m_browser->selectedFileName() == m_loadedFile)
        return drawFromBank(m_loadedFile, m_bank, m_bankChoice);
    const wordlist::ReorderResult result = wordlist::reorderWordList(folder(), m_browser->selectedFileName(),
                                                                     wordlist::WorkingCopy::Main, m_services.random());
    if (result.ok) {
        m_loadedText = platform::decodeWordListForTextBox(result.text);
        ui->previewText->setPlainText(m_loadedText);
        m_loadedFolder = folder();
        updateListInfo();
        return;
    }
    m_panels[0]->setText(QStringLiteral("*.DAT"));
    m_services.messages().inform(result.message());
}

void MainWindow::drawFromBank(const QString &fileName, std::shared_ptr<const wordlist::WordBank> bank,
                              const wordlist::BankUnitChoice &choice)
{
    // Sheet 4 draws the rows' example sentences (their 例文 column).
    const wordlist::LoadResult result = wordlist::drawBankIntoWorkingCopy(
        folder(), fileName, *bank, choice, m_services.random()(), wordlist::WorkingCopy::Main,
        sheet() == Sheet::Sentences ? wordlist::BankAnswers::Sentences : wordlist::BankAnswers::Words);
    if (!result.ok)
        return keepLoadedListAfter(result);
    if (bank != m_bank)
        m_keptBankDraws[0] = m_keptBankDraws[1] = std::nullopt;
    // The draw is the loaded list: its notes are the draw's, not the bank's.
    showLoadedList(result);
    m_acceptedNotes.clear();
    m_bank = std::move(bank);
    m_bankChoice = choice;
    m_bankDrawnAsSentences = sheet() == Sheet::Sentences;
    if (!result.note.isEmpty())
        m_services.messages().inform(result.note, platform::programTitle(), platform::MessagePort::Icon::Information);
    if (const QString note = wordlist::bankProblemsNote(*m_bank); !note.isEmpty())
        m_panels[0]->setText(tr("%1　使わない行: %2").arg(result.sourcePath, platform::listInSentence(note.split(QLatin1Char('\n')))));
}

QString MainWindow::suggestedPdfPath() const
{
    const QString base = m_loadedFile.isEmpty() ? QStringLiteral("mirovela") : QFileInfo(m_loadedFile).completeBaseName();
    QString pdf = wordlist::JoinDir(pdfFolderFor(folder()), base + QStringLiteral(".pdf"));
    // Never the list itself by another name (a list called .pdf, a hard
    // link): a PDF saved there would replace it.
    const QString list = m_loadedFile.isEmpty() ? QString() : wordlist::JoinDir(folder(), m_loadedFile);
    for (int n = 2; !list.isEmpty() && platform::sameFile(pdf, list); ++n)
        pdf = wordlist::JoinDir(pdfFolderFor(folder()), QStringLiteral("%1-%2.pdf").arg(base).arg(n));
    return pdf;
}

void MainWindow::print()
{
    if (!mayPrintFolder())
        return;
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
    if (!mayPrintFolder())
        return;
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
    if (m_print.chooseFont(*dialog))
        updateListInfo();
}

void MainWindow::askExit()
{
    // Ending the main window loses nothing: it holds no edits.
    if (m_services.messages().askYesNo(platform::translated(kExitQuestion), platform::translated(kExitCaption), platform::MessagePort::Icon::Question,
                                       platform::MessagePort::Answer::Yes))
        Q_EMIT exitConfirmed();
}

void MainWindow::showHelp()
{
    const QString path = platform::helpPath(m_helpFile);
    if (!m_services.help().show(this, path))
        m_services.messages().inform(platform::helpNotShownMessage(path), platform::programTitle(),
                                     platform::MessagePort::Icon::Warning);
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
