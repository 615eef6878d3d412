// A clicked word bank, read without freezing the window: a bank of up to
// 8 MiB takes a good part of a second to read, so any but a small one is
// read on a thread of its own while the window goes on answering, with a
// note that it is being read once that takes longer than a moment.
#include "shell/main_window.h"
#include "window_parts/folder_browser.h"
#include "window_parts/read_only_folder.h"
#include "window_parts/window_services.h"
#include "wordlist/paths.h"

#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>

namespace shell {

namespace {

// Read on the window's thread below this size: a few milliseconds, less
// than starting a thread and coming back to the window would cost.
constexpr qint64 kReadBesideFrom = 256 * 1024;
// No note for a read that is over sooner.
constexpr int kNoteAfterMs = 200;

struct BankRead
{
    std::shared_ptr<wordlist::WordBank> bank = std::make_shared<wordlist::WordBank>();
    QString error; // empty when read
};

BankRead readBank(const QString &path)
{
    BankRead read;
    if (!wordlist::readWordBank(path, read.bank.get(), &read.error) && read.error.isEmpty())
        read.error = path;
    return read;
}

} // namespace

void MainWindow::loadBank(const QString &fileName)
{
    const QString path = wordlist::JoinDir(folder(), fileName);
    const QFileInfo info(path);
    if (!info.isFile() || info.size() < kReadBesideFrom) {
        BankRead read = readBank(path);
        return useReadBank(folder(), fileName, std::move(read.bank), read.error);
    }
    abandonBankRead();
    const int ticket = ++m_bankReadTicket;
    const QString readIn = folder();
    auto *note = new QProgressDialog(tr("単語表 %1 を読んでいます...").arg(fileName), tr("中止"), 0, 0, this);
    // Untitled, the note would be named after the command, "mirovela", in
    // English too.
    note->setWindowTitle(platform::programTitle());
    note->setWindowModality(Qt::NonModal);
    note->setMinimumDuration(kNoteAfterMs);
    note->setAutoClose(false);
    note->setAutoReset(false);
    m_bankReadNote = note;
    connect(note, &QProgressDialog::canceled, this, [this, ticket, readIn] {
        if (ticket != m_bankReadTicket)
            return;
        abandonBankRead();
        // Back to the list loaded before, as when the unit is not chosen.
        m_browser->showChosen(m_loadedFolder == readIn ? m_loadedFile : QString());
    });

    auto read = std::make_shared<BankRead>();
    QThread *reader = QThread::create([read, path] { *read = readBank(path); });
    // The thread outlives a window closed meanwhile; it goes when it is done.
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    connect(reader, &QThread::finished, this, [this, ticket, readIn, fileName, read] {
        if (ticket != m_bankReadTicket || readIn != folder())
            return;
        abandonBankRead(); // closes the note
        useReadBank(readIn, fileName, std::move(read->bank), read->error);
    });
    reader->start();
}

void MainWindow::abandonBankRead()
{
    ++m_bankReadTicket;
    if (m_bankReadNote) {
        m_bankReadNote->close();
        m_bankReadNote->deleteLater();
        m_bankReadNote = nullptr;
    }
}

void MainWindow::useReadBank(
    const QString &readIn, const QString &fileName, std::shared_ptr<wordlist::WordBank> bank, const QString &error)
{
    if (!error.isEmpty()) {
        wordlist::LoadResult failed;
        failed.sourcePath = wordlist::JoinDir(readIn, fileName);
        failed.error = error;
        return keepLoadedListAfter(failed);
    }
    const std::optional<wordlist::BankUnitChoice> choice = m_services.askBankUnit(this, *bank);
    if (!choice) {
        m_browser->showChosen(m_loadedFolder == folder() ? m_loadedFile : QString());
        return;
    }
    const wordlist::WordBank *drawing = bank.get();
    drawFromBank(fileName, std::move(bank), *choice);
    // A draw's working copy goes where a list's goes: from a folder that
    // cannot be written, the teacher is told so, as for a list.
    if (m_bank.get() != drawing)
        return;
    if (const QString notice = window_parts::readOnlyFolderNotice(readIn); !notice.isEmpty())
        m_services.messages().inform(notice, platform::programTitle(), platform::MessagePort::Icon::Information);
}

} // namespace shell
