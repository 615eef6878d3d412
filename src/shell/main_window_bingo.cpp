// The main window's bingo cards (ﾌｧｲﾙ > ビンゴカード...): the words of the
// loaded list, or of the word bank's unit it was drawn from.
#include "job/bingo_job.h"
#include "platform/message_port.h"
#include "platform/translated.h"
#include "shell/main_window.h"
#include "window_parts/read_only_folder.h"
#include "window_parts/window_services.h"
#include "wordlist/paths.h"

#include <QFileInfo>

namespace shell {

std::optional<window_parts::BingoFacts> MainWindow::bingoFacts()
{
    window_parts::BingoFacts facts;
    facts.paper = paper();
    // A list drawn from a bank plays with the whole unit, not only the ten
    // pairs of the draw, and the teacher may add the bank's other units.
    if (m_bank && folder() == m_loadedFolder) {
        facts.bank = m_bank;
        facts.bankTitle = QFileInfo(m_loadedFile).completeBaseName();
        if (!m_bankChoice.unit.isEmpty() && m_bank->units().contains(m_bankChoice.unit))
            facts.units = QStringList { m_bankChoice.unit };
        else
            facts.units = m_bank->units();
        return facts;
    }
    const std::optional<QByteArray> data = folderWorkingCopy();
    if (!data)
        return std::nullopt;
    facts.listPool = job::bingo::poolFromLists({ *data });
    return facts;
}

void MainWindow::printBingo()
{
    const std::optional<window_parts::BingoFacts> facts = bingoFacts();
    if (!facts)
        return;
    const std::optional<window_parts::BingoRequest> request = m_services.askBingo(this, *facts);
    if (!request)
        return;
    const job::bingo::Pool pool = facts->poolOf(request->units);
    job::bingo::BingoChoice choice = request->choice;
    choice.deck.seed = m_services.random()();
    const auto warn = [this](const QString &text) {
        m_services.messages().inform(text, platform::programTitle(), platform::MessagePort::Icon::Warning);
    };
    if (const QString tooFew = job::bingo::tooFewWords(pool, choice); !tooFew.isEmpty()) {
        warn(tooFew);
        return;
    }
    const job::bingo::BingoPrintOptions options(*this);
    const job::bingo::Game game = job::bingo::makeGame(pool, choice);
    if (const QString unreadable = job::bingo::unreadableWordBox(game, options); !unreadable.isEmpty()) {
        warn(unreadable);
        return;
    }
    // Said before the print dialog, as a list's notes are.
    if (const QStringList notes = job::bingo::readabilityNotes(game, options, m_print.printFontFamily());
        !notes.isEmpty())
        m_services.messages().inform(
            notes.join(QLatin1Char('\n')), platform::programTitle(), platform::MessagePort::Icon::Information);
    const job::PageProgram pages = job::bingo::bingoPages(game, options);
    const QString base
        = m_loadedFile.isEmpty() ? QStringLiteral("mirovela") : QFileInfo(m_loadedFile).completeBaseName();
    const QString pdf = wordlist::JoinDir(window_parts::pdfFolderFor(folder()), base + QStringLiteral("-bingo.pdf"));
    if (request->preview) {
        const std::unique_ptr<job::PreviewPort> preview = m_services.printPreview(this, pdf);
        m_print.preview(pages, options, *preview, m_services.messages());
        return;
    }
    const std::unique_ptr<job::PrintTarget> target = m_services.printTarget(this, pdf);
    m_print.print(pages, options, *target, m_services.messages());
}

} // namespace shell
