// A bank's draw across the sheets: sheets 1 to 3 print its words, sheet 4 its
// example sentences. Each kind is drawn once and kept while the teacher moves
// between them, so that a set shuffled or already printed comes back as it
// was; the status bar says which draw is shown.
#include "shell/main_window.h"

#include "ui_main_window.h"
#include "window_parts/status_panel.h"
#include "wordlist/file_io.h"
#include "wordlist/loading.h"
#include "wordlist/paths.h"

#include <QRadioButton>

namespace shell {

using printing::Sheet;

namespace {

QRadioButton *sheetOption(Ui::MainWindowForm &ui, Sheet sheet)
{
    switch (sheet) {
    case Sheet::SingleLine:
        return ui.lineSheetOption;
    case Sheet::Trace:
        return ui.traceSheetOption;
    case Sheet::Sentences:
        return ui.sentenceSheetOption;
    case Sheet::Staves:
        break;
    }
    return ui.staffSheetOption;
}

} // namespace

void MainWindow::switchBankDraw(Sheet sheet)
{
    const bool toSentences = sheet == Sheet::Sentences;
    // The draw shown now, as its working copy holds it.
    const QString workingCopy = wordlist::JoinDir(wordlist::workingFolderFor(folder()), wordlist::kMainWorkingCopy);
    QByteArray shown;
    QString error;
    if (wordlist::FileExists(workingCopy) && wordlist::readWholeFile(workingCopy, &shown, &error))
        m_keptBankDraws[m_bankDrawnAsSentences ? 1 : 0] = wordlist::listOfWorkingCopy(shown);

    const std::optional<QByteArray> kept = m_keptBankDraws[toSentences ? 1 : 0];
    QString said;
    if (kept) {
        wordlist::LoadResult back;
        back.fileName = m_loadedFile;
        back.sourcePath = wordlist::JoinDir(folder(), m_loadedFile);
        back.text = *kept;
        back.ok = back.read = wordlist::writeWorkingCopy(folder(), wordlist::WorkingCopy::Main, *kept, &back.error);
        if (!back.ok)
            return keepLoadedListAfter(back);
        showLoadedList(back);
        m_acceptedNotes.clear();
        m_bankDrawnAsSentences = toSentences;
        said = toSentences ? tr("%1　前に引いた例文の組に戻しました（語の組も残してあります）")
                           : tr("%1　前に引いた語の組に戻しました（例文の組も残してあります）");
    } else {
        drawFromBank(m_loadedFile, m_bank, m_bankChoice);
        if (m_bankDrawnAsSentences != toSentences) {
            // Nothing to print as sentences (the reason was shown): the
            // words' sheet and its draw come back, rather than a sheet 4 of
            // single words.
            QRadioButton *words = sheetOption(*ui, m_wordsSheet);
            words->setChecked(true);
            sheetClicked(m_wordsSheet, true);
            return;
        }
        said = toSentences ? tr("%1　用紙４の例文を単元から別に引きました（用紙１〜３の語の組は残してあります）")
                           : tr("%1　用紙１〜３の語を単元から別に引きました（用紙４の例文の組は残してあります）");
    }
    // After the path (and the bank's unused rows, when there are any).
    m_panels[0]->setText(said.arg(m_panels[0]->text()));
}

} // namespace shell
