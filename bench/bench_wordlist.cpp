// Prints how long loading and re-ordering take, what a 50 MB load costs,
// what the editor's model costs on 1 MiB lists of three shapes, and what
// word banks cost: a 10,000-row draw, a unit on every row, the 8 MiB limit.
#include "wordlist/bank_draw.h"
#include "wordlist/editable_word_list.h"
#include "wordlist/loading.h"
#include "wordlist/reordering.h"
#include "wordlist/word_bank.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace wordlist;

static double medianMicros(std::vector<qint64> nanos)
{
    std::sort(nanos.begin(), nanos.end());
    return nanos[nanos.size() / 2] / 1000.0;
}

// The peak resident memory since the last resetPeak(), over what was
// resident then; -1 where the kernel cannot reset the peak.
static long s_residentAtReset = -1;

static long statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    return -1;
}

static void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    const bool reset = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
    s_residentAtReset = reset ? statusKiB("VmRSS:") : -1;
}

static double peakSinceResetMB()
{
    return s_residentAtReset < 0 ? -1 : (statusKiB("VmHWM:") - s_residentAtReset) / 1024.0;
}

static QString writeBank(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return file.fileName();
}

// The rows of a bank of about the given size: units of unitRows rows.
static QByteArray bankBytes(qint64 rows, qint64 bytes, int unitRows)
{
    QByteArray bank = "日本語,英語,単元\r\n";
    for (qint64 i = 0; rows == 0 || i < rows; ++i) {
        const QByteArray row = "ことば" + QByteArray::number(i) + ",word " + QByteArray::number(i) + ",Unit "
            + QByteArray::number(i / unitRows) + "\r\n";
        if (bytes > 0 && bank.size() + row.size() > bytes)
            break;
        bank += row;
    }
    return bank;
}

static void benchBanks(const QTemporaryDir &dir, double listLoadMicros)
{
    std::printf("word banks (targets: linear; a 10,000-row draw near a list's load; 8 MiB under 60 MB)\n");
    QElapsedTimer timer;
    // A school's whole book: 10,000 rows in units of 20, one unit drawn with
    // review, as the window does on a click.
    const QString tenThousand = writeBank(dir, QStringLiteral("ten-thousand.csv"), bankBytes(10000, 0, 20));
    std::vector<qint64> draws;
    int forms = 0;
    for (int run = 0; run < 15; ++run) {
        timer.start();
        WordBank bank;
        QString error;
        if (readWordBank(tenThousand, &bank, &error)) {
            BankDrawChoice choice;
            choice.units = {QStringLiteral("Unit 250")};
            choice.review = 3;
            choice.seed = quint64(run);
            forms += int(drawFromBank(bank, choice).forms.size());
        }
        draws.push_back(timer.nsecsElapsed());
    }
    if (forms == 15)
        std::printf("  10,000-row bank read and one unit drawn: median %8.1f ms over 15 runs (%.1f x a list's load)\n",
            medianMicros(draws) / 1000.0, medianMicros(draws) / listLoadMicros);
    else
        std::printf("  10,000-row bank: REFUSED or not drawn, no figure\n");

    // A unit on every row: the unit list must not be searched for each row.
    const QString unitPerRow = writeBank(dir, QStringLiteral("unit-per-row.csv"), bankBytes(40000, 0, 1));
    {
        WordBank bank;
        QString error;
        timer.start();
        const bool ok = readWordBank(unitPerRow, &bank, &error);
        const double ms = timer.nsecsElapsed() / 1e6;
        if (ok)
            std::printf("  40,000 rows, a unit each:   read %8.1f ms, %lld units\n", ms, qint64(bank.units().size()));
        else
            std::printf("  40,000 rows, a unit each:   REFUSED, no figure (%s)\n", qPrintable(error));
    }

    // The largest bank read at all.
    const QString limit = writeBank(dir, QStringLiteral("limit.csv"), bankBytes(0, kWordBankByteLimit, 20));
    {
        WordBank bank;
        QString error;
        resetPeak();
        timer.start();
        const bool ok = readWordBank(limit, &bank, &error);
        const double ms = timer.nsecsElapsed() / 1e6;
        const double peak = peakSinceResetMB();
        if (ok)
            std::printf("  %.1f MiB bank (%lld rows): read %8.1f ms, peak +%.1f MB%s\n",
                QFileInfo(limit).size() / (1024.0 * 1024.0), qint64(bank.rows), ms, peak,
                peak < 0 ? " (peak not measured: /proc/self/clear_refs)" : "");
        else
            std::printf("  8 MiB bank: REFUSED, no figure (%s)\n", qPrintable(error));
    }
}

static long peakRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int main()
{
    QTemporaryDir dir;
    QByteArray list;
    for (int n = 1; n <= 23; ++n)
        list += "line " + QByteArray::number(n) + " \x89\x70\x8c\xea\r\n";
    {
        QFile file(dir.filePath("list.dat"));
        file.open(QIODevice::WriteOnly);
        file.write(list);
    }

    constexpr int runs = 2000;
    std::vector<qint64> load, reorder;
    RandomEngine engine = clockSeededEngine();
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        loadWordList(dir.path(), "list.dat", WorkingCopy::Main);
        load.push_back(timer.nsecsElapsed());
        timer.start();
        reorderWordList(dir.path(), "list.dat", WorkingCopy::Main, engine);
        reorder.push_back(timer.nsecsElapsed());
    }
    std::printf("load of a 23-line list:        median %8.1f us over %d runs (target <= 1000 us)\n",
                medianMicros(load), runs);
    std::printf("re-ordering of a 23-line list: median %8.1f us over %d runs (target <= 2000 us)\n",
                medianMicros(reorder), runs);

    // Before the big loads below, whose peaks would hide the banks'.
    benchBanks(dir, medianMicros(load));

    // The editor's model alone, without its edit box: decoding a 1 MiB list
    // for the box, and the bytes of a save of the text unchanged and of the
    // text with every line moved one place down.
    std::printf("editor model on 1 MiB (targets: linear; under 0.5 s and 60 MB with the edit box, see bench_editor)\n");
    const qint64 mib = 1024 * 1024;
    QByteArray ends(mib, '\n');
    QByteArray longLine;
    while (longLine.size() < mib)
        longLine += "apple \x82\xe8\x82\xf1\x82\xb2 ";
    QByteArray lines;
    for (int i = 0; lines.size() < mib; ++i)
        lines += "word" + QByteArray::number(1000 + i % 9000) + " \x8c\xea\r\n";
    for (const auto &[name, data] : {std::pair<const char *, QByteArray>{"1 Mi line ends", ends},
                                     {"one long line", longLine},
                                     {"80,000 real lines", lines}}) {
        const long rssBefore = peakRssKiB();
        timer.start();
        const EditableWordList model(data);
        const double loadMs = timer.nsecsElapsed() / 1e6;
        timer.start();
        const SaveBytes same = model.bytesToSave(model.text());
        const double saveMs = timer.nsecsElapsed() / 1e6;
        QString moved = model.text();
        moved.prepend(QLatin1Char('\n'));
        timer.start();
        const SaveBytes shifted = model.bytesToSave(moved);
        const double shiftedMs = timer.nsecsElapsed() / 1e6;
        std::printf("  %-18s load %7.1f ms, save unchanged %7.1f ms, save shifted %7.1f ms%s; peak +%6.1f MB\n", name,
                    loadMs, saveMs, shiftedMs, same.ok && shifted.ok ? "" : " (REFUSED)",
                    (peakRssKiB() - rssBefore) / 1024.0);
    }

    // A 50 MB list, written in pieces so that the bench itself stays small.
    const qint64 size = 50LL * 1024 * 1024;
    {
        QFile file(dir.filePath("big.dat"));
        file.open(QIODevice::WriteOnly);
        const QByteArray chunk = list.repeated(4096);
        for (qint64 written = 0; written < size; written += chunk.size())
            file.write(chunk);
    }
    const long before = peakRssKiB();
    timer.start();
    const LoadResult big = loadWordList(dir.path(), "big.dat", WorkingCopy::Main);
    const double seconds = timer.nsecsElapsed() / 1e9;
    const long after = peakRssKiB();
    // A word list is never near this big: the load refuses it at once, and
    // the figure is the refusal's, not a load's.
    if (big.ok)
        std::printf("load of a %lld MB list:          %8.3f s, peak %.1f MB over the %.1f MB before it\n",
                    size / (1024 * 1024), seconds, (after - before) / 1024.0, before / 1024.0);
    else
        std::printf("a %lld MB list refused in        %8.3f s, peak %.1f MB over the %.1f MB before it (%s)\n",
                    size / (1024 * 1024), seconds, (after - before) / 1024.0, before / 1024.0,
                    qPrintable(big.error.section(QLatin1Char('\n'), 0, 0)));
    return 0;
}
