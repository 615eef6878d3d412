// Replaces a file over and over with writeFileAtomically, alternating two
// contents, until it is killed; with "once" it writes one time and exits, as
// the next run of the program would. "scratch" writes through
// replaceThroughScratch with FILE.scratch beside it instead.
//   atomic_write_loop FILE unnamed|named|scratch [once]
#include "platform/atomic_write.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    if (argc < 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    platform::AtomicWriteOptions options;
    options.unnamedTemporary = std::strcmp(argv[2], "named") != 0;
    const bool once = argc > 3 && std::strcmp(argv[3], "once") == 0;
    // The same two contents as the test expects.
    const QByteArray contents[2] = {QByteArray(300 * 1024, 'a'), QByteArray(700 * 1024, 'b')};
    for (int round = 0;; ++round) {
        QString error;
        const bool written = std::strcmp(argv[2], "scratch") == 0
                                 ? platform::replaceThroughScratch(path + ".scratch", path, contents[round % 2], &error)
                                 : platform::writeFileAtomically(path, contents[round % 2], &error, options);
        if (!written) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        if (once)
            return 0;
        if (round == 0) {
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}
