// The main window's notes on the loaded list and the checks made before a
// print: where the list is, its length, the lines that will not fit.
#include "shell/main_window.h"

#include "job/overflow_check.h"
#include "layouts/sentence_sheet.h"
#include "platform/text_encoding.h"
#include "window_parts/window_services.h"
#include "ui_main_window.h"
#include "wordlist/file_io.h"
#include "wordlist/line_count.h"
#include "wordlist/loading.h"
#include "wordlist/paths.h"

#include <QDir>
#include <QLabel>

namespace shell {
namespace {

// What the list checks say of a list: problems, which print badly (empty
// places, lines past their room) and are asked about before a print, and
// information about lines that print whole all the same.
struct ListNotes
{
    QStringList problems;
    QStringList information;
};

ListNotes listNotes(const QStringList &lines, const printing::PrintOptions &options, const job::MeasuringFont &font)
{
    ListNotes notes;
    // A list of another length prints with empty places or lines left out.
    if (const QString note = wordlist::lineCountNote(lines.size()); !note.isEmpty())
        notes.problems << note;
    // Every page the options print, as their layouts place the lines.
    const QList<job::Overflow> found = job::findOverflows(lines, options, font);
    if (const QString note = job::overflowNote(found); !note.isEmpty())
        notes.problems << note;
    for (const QString &note : {job::copyRoomNote(found), job::longSentenceNote(found)})
        if (!note.isEmpty())
            notes.information << note;
    // Braces that make no blank and words wider than a line print otherwise
    // than typed.
    if (options.sheet() == printing::Sheet::Sentences)
        notes.problems << layouts::sentence_sheet::listNotes(options, lines, font.family);
    return notes;
}

}  // namespace

QString MainWindow::listInfo() const
{
    return m_listInfo->text();
}

QStringList MainWindow::notesFor(const QString &listText) const
{
    const job::MeasuringFont font{m_print.printFontFamily(), m_print.printerFont().bold, m_print.printerFont().italic};
    const ListNotes notes = listNotes(job::linesOf(listText), *this, font);
    return notes.problems + notes.information;
}

void MainWindow::updateListInfo()
{
    QStringList info{tr("フォルダー：%1").arg(QDir::toNativeSeparators(folder()))};
    if (!m_loadedText.isNull())
        info << notesFor(m_loadedText);
    m_listInfo->setText(info.join(QLatin1Char('\n')));
    m_listInfo->setToolTip(m_listInfo->text());
    const QRect preview = m_belowListInfo.first().second;
    const int left = ui->loadingFrame->geometry().left() + 6;
    const int width = preview.right() - left + 1;
    const int height = m_listInfo->heightForWidth(width);
    m_listInfo->setGeometry(left, preview.top(), width, height);
    // The preview and its bars move down under the strip; the preview keeps
    // its bottom edge.
    const int shift = height + 2;
    for (const auto &[widget, place] : std::as_const(m_belowListInfo)) {
        QRect moved = place.translated(0, shift);
        if (widget == ui->previewText)
            moved.setBottom(place.bottom());
        widget->setGeometry(moved);
    }
}

std::optional<QByteArray> MainWindow::folderWorkingCopy()
{
    const QString workingCopy = wordlist::JoinDir(wordlist::workingFolderFor(folder()), wordlist::kMainWorkingCopy);
    QByteArray data;
    QString error;
    if (!wordlist::FileExists(workingCopy) || !wordlist::readWholeFile(workingCopy, &data, &error)) {
        // After a move to another folder the print would find nothing there;
        // the teacher is told which folder, and where the loaded list is.
        QString message = tr("フォルダー「%1」には読み込まれたワードリストがありません。\n"
                             "印刷するワードリストをファイルの一覧から選んでください。")
                              .arg(QDir::toNativeSeparators(folder()));
        if (!error.isEmpty())
            message += QLatin1Char('\n') + error;
        m_services.messages().inform(message, platform::programTitle(), platform::MessagePort::Icon::Warning);
        return std::nullopt;
    }
    return data;
}

bool MainWindow::mayPrintFolder()
{
    const std::optional<QByteArray> copy = folderWorkingCopy();
    if (!copy)
        return false;
    const QByteArray &data = *copy;
    // A list of the wrong length, or with lines that run past their place,
    // prints badly: the teacher is asked once for each list and its notes.
    // Lines that print whole all the same (a model with no room for its
    // copy) are said in the list's notes and asked about no more.
    // A folder loaded in another window (or before a restart) has only its
    // copy, whose own closing line end is no line of the list.
    const QString listText = folder() == m_loadedFolder
                                 ? m_loadedText
                                 : platform::decodeWordListForTextBox(wordlist::listOfWorkingCopy(data));
    const job::MeasuringFont font{m_print.printFontFamily(), m_print.printerFont().bold, m_print.printerFont().italic};
    const QStringList notes = listNotes(job::linesOf(listText), *this, font).problems;
    if (notes.isEmpty())
        return true;
    const QString asked = folder() + QLatin1Char('\n') + notes.join(QLatin1Char('\n'));
    if (m_acceptedNotes == asked)
        return true;
    const QString question = tr("%1\nこのまま印刷すると、問題や答えが空いたり、枠からはみ出したりします。\n印刷しますか？")
                                 .arg(notes.join(QLatin1Char('\n')));
    if (!m_services.messages().askYesNo(question, platform::programTitle(), platform::MessagePort::Icon::Question))
        return false;
    m_acceptedNotes = asked;
    return true;
}

}  // namespace shell
