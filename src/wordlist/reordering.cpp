/*
 * Builds a shuffled working copy from the selected word list. The file is read and its first 23
 * lines are taken. A random order is drawn for the ten questions, and the headings are written,
 * then the questions in that order, then their answers in the same order. The result replaces the
 * working copy through the scratch file. uniform01 feeds drawQuestionOrder, reorderedText applies
 * the order, and reorderWordList ties them to the folder's paths; clockSeededEngine supplies the
 * engine the windows pass in.
 */
#include "wordlist/reordering.h"

#include "platform/translated.h"
#include "wordlist/file_io.h"
#include "wordlist/line_count.h"
#include "wordlist/line_reader.h"
#include "wordlist/reading.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <unistd.h>

namespace wordlist {

double uniform01(RandomEngine &engine)
{
    // The top 53 bits of the 64-bit output, times 2^-53, give k/2^53 for k in [0, 2^53), so the
    // result is never 1.
    return double(engine() >> 11) * 0x1.0p-53;
}

std::array<int, kPairs> drawQuestionOrder(RandomEngine &engine)
{
    std::array<int, kPairs> order{};
    // Indexed by the drawn value; 100 * uniform01 is below 100, so r stays in 0..99.
    bool taken[100] = {};
    for (int k = 0; k < kPairs; ++k) {
        for (;;) {
            // Only the values still free in 4..13 are accepted, so the k-th position succeeds with
            // chance (10 - k)/100; the last needs about 100 draws on average.
            const int r = int(100 * uniform01(engine));
            if (r >= kHeadingLines + 1 && r <= kHeadingLines + kPairs && !taken[r]) {
                taken[r] = true;
                order[k] = r;
                break;
            }
        }
    }
    return order;
}

QByteArray reorderedText(const QList<QByteArray> &lines, const std::array<int, kPairs> &order)
{
    Q_ASSERT(lines.size() >= kWordListLines);
    QByteArray text;
    for (int i = 0; i < kHeadingLines; ++i)
        text.append(lines.at(i)).append(kCrLf);
    for (int r : order)
        text.append(lines.at(r - 1)).append(kCrLf);
    for (int r : order)
        text.append(lines.at(r + kPairs - 1)).append(kCrLf);
    return text;
}

ReorderResult reorderWordList(const QString &folder, const QString &fileName, WorkingCopy which,
                              RandomEngine &engine)
{
    ReorderResult result;
    result.fileName = fileName;
    const QString workFolder = workingFolderFor(folder);
    const QString scratch = JoinDir(workFolder, kScratchFile);
    const QString workingCopy = JoinDir(workFolder, workingCopyName(which));

    // The scratch file goes before any check, so even a failed call leaves none behind.
    if (FileExists(scratch))
        QFile::remove(scratch);  // a leftover of an earlier run never joins the result
    // The working copy is checked before the selection, so with neither present the missing load
    // is what gets reported.
    if (!FileExists(workingCopy)) {
        result.error = QStringLiteral("no word list has been loaded in %1").arg(folder);
        return result;
    }
    if (fileName.isEmpty()) {
        result.error = QStringLiteral("no file is selected");
        return result;
    }
    const QString source = JoinDir(folder, fileName);
    QByteArray data;
    if (!readWordListFile(source, &data, &result.error)) {
        result.detail = result.error;
        return result;
    }
    // Only a list's first lines are re-ordered: the rest is not split up.
    QList<QByteArray> lines;
    LineReader reader(data);
    // Reading stops at 23 lines; the lines after them are never split out.
    for (QByteArray line; lines.size() < kWordListLines && reader.next(&line);)
        lines.append(line);
    if (lines.size() < kWordListLines) {
        result.error = QStringLiteral("%1 has %2 lines, %3 are needed")
                           .arg(fileName)
                           .arg(lines.size())
                           .arg(kWordListLines);
        // The detail carries the path and the line count, because the fixed message alone would
        // claim no data is loaded.
        result.detail = QStringLiteral("%1: %2").arg(source, lineCountNote(int(lines.size())));
        return result;
    }

    QByteArray text = reorderedText(lines, drawQuestionOrder(engine));
    // One rename replaces the working copy, so it is either old or new.
    if (!replaceThroughScratch(scratch, workingCopy, text + kCrLf, &result.error)) {
        result.detail = result.error;
        return result;
    }
    result.text = std::move(text);
    result.ok = true;
    return result;
}

QString ReorderResult::message() const
{
    // An empty detail means no list was loaded or none is selected, where the fixed text alone is
    // accurate.
    if (detail.isEmpty())
        return platform::translated(kReorderFailureMessage);
    return platform::translated(kReorderFailureMessage) + QLatin1Char('\n') + detail;
}

RandomEngine clockSeededEngine()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // seed_seq keeps 32 bits of each value, so the clock count goes in as its low and its high
    // half, mixed with one random_device value.
    std::seed_seq seed{std::uint64_t(now), std::uint64_t(now) >> 32, std::uint64_t(std::random_device{}())};
    return RandomEngine(seed);
}

}  // namespace wordlist
