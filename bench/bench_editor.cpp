// Prints what the data editor costs on the largest file it opens, 64 KiB,
// in three shapes (64 Ki line ends, one long line, 5,000-odd real lines):
// the time to load it, to re-order it and to save it, the time a typed
// character takes in it, and the peak memory over an empty editor; and what
// refusing a 1 MiB file costs (the time until the teacher is told, and the
// memory).
// Each shape runs in a process of its own, so that its peak is its own.
//   bench_editor            all shapes
//   bench_editor SHAPE      one run of one shape (ends, long, lines or refused),
//                           its figures as one tab-separated line
#include "editor/editor_window.h"
#include "editor/word_list_file.h"
#include "window_parts/window_services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <cstring>

namespace {

constexpr qsizetype kSize = editor::kEditorByteLimit;
constexpr qsizetype kRefusedSize = 1024 * 1024;

QByteArray listOfShape(const QByteArray &shape)
{
    QByteArray data;
    if (shape == "refused") {
        data.fill('\n', kRefusedSize);
    } else if (shape == "ends") {
        data.fill('\n', kSize);
    } else if (shape == "long") {
        const QByteArray word("apple \x82\xe8\x82\xf1\x82\xb2 ");  // "りんご" in Shift_JIS
        while (data.size() < kSize)
            data += word;
        data.truncate(kSize - 1);
        data += ' ';
    } else {
        // 5,000-odd lines, no more than the editor opens.
        for (int i = 0;; ++i) {
            const QByteArray line = "word" + QByteArray::number(1000 + i % 9000) + " \x8c\xea\r\n";
            if (data.size() + line.size() > kSize)
                break;
            data += line;
        }
    }
    return data;
}

long peakKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

long currentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    statm.open(QIODevice::ReadOnly);
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

// Says yes to every question and keeps quiet otherwise.
class YesMessages : public platform::MessagePort
{
public:
    int informed = 0;
    void inform(const QString &text, const QString &, Icon) override
    {
        ++informed;
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    bool askYesNo(const QString &, const QString &, Icon, Answer) override { return true; }
};

class BenchServices : public window_parts::DesktopServices
{
public:
    platform::MessagePort &messages() override { return m_messages; }
    YesMessages m_messages;
};

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

int runShape(const QByteArray &shape)
{
    QTemporaryDir dir;
    const QByteArray data = listOfShape(shape);
    {
        QFile file(dir.filePath(QStringLiteral("big.dat")));
        file.open(QIODevice::WriteOnly);
        file.write(data);
    }
    int lines = 0;
    for (char c : data)
        lines += c == '\n';

    BenchServices services;
    editor::EditorWindow window(services);
    window.show();
    window.setFolder(dir.path());
    settle();
    const long empty = currentKiB();

    QElapsedTimer timer;
    timer.start();
    window.loadFile(QStringLiteral("big.dat"));
    settle();
    const double load = timer.nsecsElapsed() / 1e9;
    const long afterLoad = peakKiB();

    if (shape == "refused") {
        const bool refused = services.m_messages.informed == 1 && window.editText().isEmpty();
        // load, typed, re-order, save, peak after load, peak in all, empty (-1: not measured)
        std::printf("%d\t%.4f\t-1\t-1\t-1\t%.1f\t%.1f\t%.1f\n", lines, load, qMax(0L, afterLoad - empty) / 1024.0,
                    qMax(0L, afterLoad - empty) / 1024.0, empty / 1024.0);
        return refused ? 0 : 1;
    }

    // A character typed at the end of the list, drawn.
    QWidget *box = window.findChild<QWidget *>(QStringLiteral("listTextBox"));
    box->setFocus();
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(box, &end);
    settle();
    timer.start();
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(box, &typed);
    settle();
    const double type = timer.nsecsElapsed() / 1e6;

    // The re-ordering takes the file selected in the list.
    auto *files = window.findChild<QListView *>(QStringLiteral("fileList"));
    const QModelIndexList found =
        files->model()->match(files->model()->index(0, 0, files->rootIndex()), Qt::DisplayRole, QStringLiteral("big.dat"));
    if (!found.isEmpty())
        files->setCurrentIndex(found.first());
    timer.start();
    window.reorder();
    settle();
    const double reorder = found.isEmpty() ? -1 : timer.nsecsElapsed() / 1e9;

    // The save of the whole list as loaded, after loading it again.
    window.loadFile(QStringLiteral("big.dat"));
    settle();
    timer.start();
    window.save();
    const double save = timer.nsecsElapsed() / 1e9;
    QFile saved(dir.filePath(QStringLiteral("big.dat")));
    saved.open(QIODevice::ReadOnly);
    const bool savedWhole = window.result() == editor::EditorWindow::Restart && saved.size() >= data.size();
    const long peak = peakKiB();

    std::printf("%d\t%.4f\t%.2f\t%.4f\t%.4f\t%.1f\t%.1f\t%.1f\n", lines, load, type, reorder, save,
                (afterLoad - empty) / 1024.0, (peak - empty) / 1024.0, empty / 1024.0);
    return savedWhole ? 0 : 1;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc > 1) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return runShape(argv[1]);
    }
    QCoreApplication app(argc, argv);
    // Each shape in a process of its own, several times: the minimum, median
    // and maximum over the runs, since one run on a busy machine says little.
    constexpr int kRuns = 7;
    std::printf("data editor, 64 KiB lists and a 1 MiB file refused, %d runs each, min / median / max (targets: "
                "under 0.5 s each, under 60 MB over the empty editor)\n",
                kRuns);
    // The machine's load beside the figures: on a shared machine they say
    // little without it.
    const auto loadAverage = [] {
        QFile file(QStringLiteral("/proc/loadavg"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').mid(0, 3).join(' ') : QByteArray("unknown");
    };
    std::printf("load average before: %s\n", loadAverage().constData());
    int failures = 0;
    for (const char *shape : {"ends", "long", "lines", "refused"}) {
        std::vector<std::vector<double>> figures(8);
        for (int run = 0; run < kRuns; ++run) {
            QProcess child;
            child.setProcessChannelMode(QProcess::SeparateChannels);
            child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(shape)});
            child.waitForFinished(-1);
            failures += child.exitCode() != 0;
            const QList<QByteArray> values = child.readAllStandardOutput().trimmed().split('\t');
            if (child.exitCode() != 0 || values.size() != 8) {
                std::printf("%s: run %d failed (%s)\n", shape, run + 1, child.exitCode() ? "not saved or not refused" : "no figures");
                break;
            }
            for (int i = 0; i < 8; ++i)
                figures[size_t(i)].push_back(values.at(i).toDouble());
        }
        if (figures[1].size() != size_t(kRuns))
            continue;
        for (auto &values : figures)
            std::sort(values.begin(), values.end());
        const auto spread = [](const std::vector<double> &v, const char *format) {
            return QString::asprintf(format, v.front()) + " / " + QString::asprintf(format, v[v.size() / 2]) + " / "
                 + QString::asprintf(format, v.back());
        };
        const QString name = QStringLiteral("%1 (%2 line ends)")
                                 .arg(QLatin1String(std::strcmp(shape, "refused") ? shape : "1 MiB"))
                                 .arg(qint64(figures[0].front()));
        if (!std::strcmp(shape, "refused")) {
            std::printf("%-28s refused in %s s; peak %s MB over the empty editor\n", qPrintable(name),
                        qPrintable(spread(figures[1], "%.3f")), qPrintable(spread(figures[5], "%.1f")));
            continue;
        }
        std::printf("%-28s load %s s; a typed character %s ms; re-order %s s; save %s s; peak %s MB in all over the "
                    "empty editor's %.1f MB\n",
                    qPrintable(name), qPrintable(spread(figures[1], "%.3f")), qPrintable(spread(figures[2], "%.1f")),
                    qPrintable(spread(figures[3], "%.3f")), qPrintable(spread(figures[4], "%.3f")),
                    qPrintable(spread(figures[6], "%.1f")), figures[7][figures[7].size() / 2]);
    }
    std::printf("load average after: %s\n", loadAverage().constData());
    return failures;
}
