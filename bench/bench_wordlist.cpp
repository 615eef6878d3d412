// Prints how long loading and re-ordering take, and what a 50 MB load costs.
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
