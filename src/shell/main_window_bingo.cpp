// The main window's bingo cards (ﾌｧｲﾙ > ビンゴカード...): the words of the
// loaded list, or of the word bank's unit it was drawn from.
#include "job/bingo_job.h"
#include "platform/message_port.h"
#include "shell/main_window.h"
#include "window_parts/read_only_folder.h"
#include "window_parts/window_services.h"
#include "wordlist/paths.h"

#include <QFileInfo>

namespace shell {

std::optional<job::bingo::Pool> MainWindow::bingoPool()
{
    job::bingo::Pool pool;
    // A list drawn from a bank plays with the whole unit, not only the ten
    // pairs of the draw.
    if (m_bank && folder() == m_loadedFolder) {
        QString error;
        const QStringList units = m_bankChoice.unit.isEmpty() ? QStringList() : QStringList { m_bankChoice.unit };
        if (job::bingo::poolFromBank(*m_bank, units, QFileInfo(m_loadedFile).completeBaseName(), &pool, &error))
            return pool;
    }
    const std::optional<QByteArray> data = folderWorkingCopy();
    if (!data)
        return std::nullopt;
    return job::bingo::poolFromLists({ *data });
}

void MainWindow::printBingo()
{
    const std::optional<job::bingo::Pool> pool = bingoPool();
    if (!pool)
        return;
    const std::optional<window_parts::BingoRequest> request
        = m_services.askBingo(this, window_parts::BingoFacts { int(pool->words.size()), paper() });
    if (!request)
        return;
    job::bingo::BingoChoice choice = request->choice;
    choice.deck.seed = m_services.random()();
    if (const QString tooFew = job::bingo::tooFewWords(*pool, choice.deck); !tooFew.isEmpty()) {
        m_services.messages().inform(tooFew, platform::programTitle(), platform::MessagePort::Icon::Warning);
        return;
    }
    const job::bingo::BingoPrintOptions options(*this);
    const job::PageProgram pages = job::bingo::bingoPages(job::bingo::makeGame(*pool, choice), options);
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
