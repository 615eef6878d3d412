// Prints how long loading and re-ordering take, what a 50 MB load costs, and
// what the editor's model costs on 1 MiB lists of three shapes.
#include "wordlist/editable_word_list.h"
#include "wordlist/loading.h"
#include "wordlist/reordering.h"

#include <QElapsedTimer>
#include <QFile>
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
    std::printf("load of a %lld MB list:          %8.3f s (target <= 1 s), ok=%d\n", size / (1024 * 1024), seconds,
                int(big.ok));
    std::printf("peak memory of that load:      %8.1f MB over the %.1f MB before it, %.2f x the file (target < 4)\n",
                (after - before) / 1024.0, before / 1024.0, (after - before) * 1024.0 / double(size));

    return big.ok ? 0 : 1;
}
