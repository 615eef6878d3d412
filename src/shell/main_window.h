#pragma once

#include "job/bingo_job.h"
#include "job/print_command.h"
#include "platform/translated.h"
#include "printing/print_options.h"
#include "window_parts/bingo_dialog.h"
#include "window_parts/machine_look.h"
#include "wordlist/bank_loading.h"

#include <QMainWindow>

#include <memory>

class QActionGroup;
class QLabel;
class QThread;
class QTimer;

namespace Ui {
class MainWindowForm;
}

namespace window_parts {
class FolderBrowser;
class WindowServices;
}  // namespace window_parts

namespace shell {

using window_parts::FolderBrowser;
using window_parts::WindowServices;

inline const QString kHelpFileName = QStringLiteral("mirovela.chm");
inline constexpr char kExitQuestion[] = QT_TRANSLATE_NOOP("Messages", "終了しますか？\n");
inline constexpr char kExitCaption[] = QT_TRANSLATE_NOOP("Messages", "終了");

// The main window: picks and previews a word list, holds the print
// options in its controls and runs the commands. Every new window starts
// from the defaults.
class MainWindow : public QMainWindow, public printing::PrintOptions
{
    Q_OBJECT
public:
    // The print options start from their defaults in every new window; the
    // font settings are the program's, handed in so that they outlive it.
    explicit MainWindow(WindowServices &services,
                        std::shared_ptr<job::FontSettings> fontSettings = std::make_shared<job::FontSettings>(),
                        QWidget *parent = nullptr);
    ~MainWindow() override;

    // The print options, read from the controls at the moment asked.
    printing::Sheet sheet() const override;
    printing::AnswerPlacement answers() const override;
    bool practiceSheet() const override;
    printing::NameLabel nameLabel() const override;
    printing::Paper paper() const override;
    QString modelFont() const override;
    printing::StaffStyle staffStyle() const override { return m_staffStyle; }
    // ２枚どり, when ticked and the paper has a double.
    printing::TwoUp twoUp() const override;
    // Sheet 4's task, as chosen beside it; its word shuffles are this
    // window's own, the same in the preview and the print.
    printing::SentenceMode sentenceMode() const override;
    quint64 shuffleSeed() const override { return m_shuffleSeed; }
    // The pens and models for the printing machine, as chosen in the menus.
    printing::LineWeight lineWeight() const override { return m_machineLook.lines; }
    printing::ModelStyle modelStyle() const override { return m_machineLook.model; }
    int modelGrey() const override { return m_machineLook.grey; }

    QString folder() const;
    void setFolder(const QString &path);
    QString helpFileName() const { return m_helpFile; }
    QString statusPanel(int panel) const;  // 1 to 4
    // What the strip above the preview says: the chosen folder in full, and
    // what is wrong with the loaded list (its length, lines that do not fit).
    QString listInfo() const;

    // The list whose text is in the preview and in the folder's working
    // copy: its folder and file name (empty when none is), and whether it was
    // drawn from a word bank.
    struct LoadedList
    {
        QString folder;
        QString fileName;
        bool fromBank = false;
    };
    LoadedList loadedList() const;
    // Shows the folder's working copy as the list loaded from fileName, as a
    // window that has just loaded it would, writing nothing. With no file
    // name, the copy is named as what it is: a copy left from earlier.
    void showWorkingCopyOf(const QString &fileName);
    // A window that opens on a folder whose working copy was written earlier
    // (in a run before this one) shows that copy, since 印刷 prints it;
    // nothing when a list is shown already or the folder has no copy.
    void showEarlierWorkingCopy();

    // The commands, as the buttons, menus and toolbar run them.
    void loadFile(const QString &fileName);
    void reorder();
    void print();
    void printPreview();
    // Asks for a number of forms, then prints that many lettered forms of
    // the working copy, each in its own order; nothing is written.
    void printForms();
    // Asks for bingo cards from the loaded list's words (or its bank unit's),
    // then previews or prints them with the caller's sheet.
    void printBingo();
    void chooseFont();
    void askExit();
    void showHelp();
    void showAbout();
    // Opens the 罫線 dialog; a chosen style is kept, remembered and shown.
    void chooseStaffStyle();
    // Asks for a folder and saves the loaded list's pages there as images
    // (画像で保存), saying where.
    void savePageImages();
    // Prints the printing machine's test page (印刷機の試し刷り) through the
    // print dialog.
    void printTestPage();

    job::PrintCommand &printCommand() { return m_print; }

Q_SIGNALS:
    void editorRequested();
    void exitConfirmed();
    void closedByUser();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void sheetClicked(printing::Sheet sheet, bool selected);
    void setUpModelFontMenu();
    // 太い罫線 in the 罫線 menu, 手本の濃さと形 beside 手本のﾌｫﾝﾄ and the test
    // page in the File menu, on the remembered choices.
    void setUpMachineMenus(QMenu *staffMenu, QMenu *modelFontMenu);
    void updateClock();
    // Names the default printer in the status bar, asked off the window's thread.
    void askDefaultPrinter();
    // Says which items taller staves move or leave out, before a job.
    void tellStaffFit();
    QString suggestedPdfPath() const;
    // Where bingo cards take their words (the loaded list, or its bank);
    // no value, with the teacher told why, when no list is loaded in the folder.
    std::optional<window_parts::BingoFacts> bingoFacts();
    // Checks made before a print: the folder has a loaded list, and a list
    // of the wrong length is printed only when the teacher says so. False
    // when the print must not go on.
    // The loaded list's working copy in the folder shown; a warning and
    // nothing when there is none to print.
    std::optional<QByteArray> folderWorkingCopy();
    bool mayPrintFolder();
    void updateListInfo();
    // ２枚どり is offered for the papers that have a double; the others say why not.
    void updateTwoUpOffer();
    QStringList notesFor(const QString &listText) const;
    // What the status bar says of a copy left from earlier: its path and when
    // it was written.
    static QString earlierWorkingCopyCaption(const QString &workingCopy);

    std::unique_ptr<Ui::MainWindowForm> ui;
    WindowServices &m_services;
    FolderBrowser *m_browser;
    job::PrintCommand m_print;
    QLabel *m_panels[4];
    QTimer *m_clock;
    std::unique_ptr<QThread> m_askingPrinter;
    QActionGroup *m_modelFonts;
    QString m_helpFile;
    QString m_loadedFile;
    printing::StaffStyle m_staffStyle;
    quint64 m_shuffleSeed = 0;
    window_parts::MachineLook m_machineLook;
    QLabel *m_staffPanel;
    // The word bank the working copy was drawn from, and the draw asked for;
    // 並べ替え draws again from it.
    void loadBank(const QString &fileName);
    // A big bank is read beside the window (main_window_bank_read.cpp); what
    // was read is used when it comes, unless another file was clicked since.
    void useReadBank(const QString &folder, const QString &fileName, std::shared_ptr<wordlist::WordBank> bank,
                     const QString &error);
    void abandonBankRead();
    int m_bankReadTicket = 0;
    QWidget *m_bankReadNote = nullptr;
    void drawFromBank(const QString &fileName, std::shared_ptr<const wordlist::WordBank> bank,
                      const wordlist::BankUnitChoice &choice);
    // A list loaded (or drawn) and written as the working copy becomes what
    // the window shows, names and prints.
    void showLoadedList(const wordlist::LoadResult &result);
    // After a load or draw that failed: says why, and keeps to the list
    // loaded before.
    void keepLoadedListAfter(const wordlist::LoadResult &failed);
    std::shared_ptr<const wordlist::WordBank> m_bank;
    wordlist::BankUnitChoice m_bankChoice;
    // Whether the shown draw took the bank's sentences (sheet 4) or its words.
    bool m_bankDrawnAsSentences = false;
    // Moving between sheets 1-3 and sheet 4 with a bank drawn
    // (main_window_bank_sheets.cpp): the draw shown is kept (the words' and
    // the sentences' each, shuffled or printed as they are) and the other
    // comes back, or is drawn when there is none yet.
    void switchBankDraw(printing::Sheet sheet);
    std::optional<QByteArray> m_keptBankDraws[2]; // the words' list, the sentences'
    printing::Sheet m_wordsSheet = printing::Sheet::Staves; // the words' sheet last chosen
    QString m_loadedText;              // the loaded list as shown in the preview
    QString m_loadedFolder;            // and the folder it was loaded in
    QString m_acceptedNotes;           // the folder and notes the teacher chose to print anyway
    QLabel *m_listInfo;
    QList<QPair<QWidget *, QRect>> m_belowListInfo;  // the preview, where the form puts it
};

}  // namespace shell
