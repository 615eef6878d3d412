// Prints how quickly the program's first window (its splash) and the main
// window appear (each in a program of its own, beside a hello-world Qt
// Widgets program), lists a big folder, loads a list and opens the print
// preview of a three-page job.
//   bench_windows                        the figures
//   bench_windows --first-window FOLDER  (what the figures start) shows the
//                                        main window on FOLDER and prints the
//                                        milliseconds until it was painted
//   bench_windows --first-splash         the same for the splash
#include "first_paint.h"
#include "printing/fonts.h"
#include "shell/main_window.h"
#include "shell/small_windows.h"
#include "window_parts/dialog_ports.h"
#include "window_parts/font_config_ahead.h"
#include "window_parts/interface_start.h"
#include "window_parts/window_services.h"

#include <QAbstractButton>
#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QListView>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <vector>

namespace {

// The desktop's own preview, closed as soon as it has shown its first page;
// the time from the menu item to then.
class PreviewTimingServices : public window_parts::DesktopServices
{
public:
    QElapsedTimer sinceMenu;
    std::vector<double> opened;
    std::vector<double> zoomedAndPaged;

    // The unit dialog of a clicked bank: noted, and cancelled.
    QElapsedTimer sinceClick;
    double bankAsked = -1;
    std::optional<wordlist::BankUnitChoice> askBankUnit(QWidget *, const wordlist::WordBank &) override
    {
        bankAsked = sinceClick.nsecsElapsed() / 1e6;
        return std::nullopt;
    }

    std::unique_ptr<job::PreviewPort> printPreview(QWidget *owner, const QString &suggestedPdf) override
    {
        auto preview = std::make_unique<window_parts::PrintPreview>(owner, suggestedPdf);
        preview->setBeforeShowing([this](QPrintPreviewDialog &dialog) {
            QTimer::singleShot(0, &dialog, [this, &dialog] {
                opened.push_back(sinceMenu.nsecsElapsed() / 1e6);
                auto *view = dialog.findChild<QPrintPreviewWidget *>();
                QElapsedTimer timer;
                timer.start();
                view->zoomIn();
                view->setCurrentPage(3);
                QApplication::processEvents();
                zoomedAndPaged.push_back(timer.nsecsElapsed() / 1e6);
                dialog.reject();
            });
        });
        return preview;
    }
};

// Notes when the watched widget handles its first key.
class KeyWatch : public QObject
{
public:
    explicit KeyWatch(std::function<void()> seen) : m_seen(std::move(seen)) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && m_seen) {
            m_seen();
            m_seen = nullptr;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_seen;
};

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A window of the program, after the program's own start (fontconfig read
// ahead, the interface's language, Qt's own Japanese, the font
// substitutions), timed to its first
// paint: the splash, or the main window on a folder as it shows once the
// splash has gone.
int showOnce(int argc, char *argv[])
{
    const window_parts::FontConfigAhead fontsAhead;
    QApplication app(argc, argv);
    QTranslator qtJapanese;
    window_parts::startInterface(qtJapanese);
    window_parts::DesktopServices services;
    QWidget *window = nullptr;
    if (argc == 3) {
        auto *main = new shell::MainWindow(services);
        main->setFolder(QString::fromLocal8Bit(argv[2]));
        window = main;
    } else {
        window = new shell::SplashWindow;
    }
    FirstPaint watch(window);
    window->show();
    return app.exec();
}

// Starts a program and returns the milliseconds it reports until its first
// window was painted; -1 when it reported none.
double firstWindowShown(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("BENCH_STARTED_NS"), QString::number(monotonicNs()));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return -1;
    bool ok = false;
    const double ms = process.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? ms : -1;
}

QString minMedianMax(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return QStringLiteral("%1 / %2 / %3")
        .arg(values.front(), 0, 'f', 1)
        .arg(values[values.size() / 2], 0, 'f', 1)
        .arg(values.back(), 0, 'f', 1);
}

}  // namespace

int main(int argc, char *argv[])
{
    if ((argc == 3 && qstrcmp(argv[1], "--first-window") == 0) || (argc == 2 && qstrcmp(argv[1], "--first-splash") == 0))
        return showOnce(argc, argv);
    QApplication app(argc, argv);
    printing::registerFontSubstitutions();
    PreviewTimingServices services;
    QElapsedTimer timer;

    QTemporaryDir dir;
    QByteArray list;
    for (int n = 1; n <= 23; ++n)
        list += "line " + QByteArray::number(n) + "\r\n";
    for (int i = 0; i < 20000; ++i) {
        QFile file(dir.filePath(QStringLiteral("list%1.dat").arg(i, 5, 10, QLatin1Char('0'))));
        file.open(QIODevice::WriteOnly);
        file.write(list);
    }
    QFile small(dir.filePath("a.dat"));
    small.open(QIODevice::WriteOnly);
    small.write(list);
    small.close();

    // The first window of a program of its own, from its start to its first
    // paint: the main window on an empty folder and on the folder of 20,001
    // lists, and the hello-world program, run in turns (each round in
    // another order).
    {
        QTemporaryDir empty;
        const QString self = QCoreApplication::applicationFilePath();
        const QString hello = QStringLiteral(MIROVELA_HELLO_WINDOW);
        constexpr int rounds = 21;
        std::vector<double> helloTimes, emptyTimes, bigTimes, emptyRatios, bigRatios, splashTimes, splashRatios,
            japaneseHelloTimes, splashToJapaneseRatios;
        for (int round = 0; round < rounds; ++round) {
            double times[5];
            for (int turn = 0; turn < 5; ++turn) {
                const int which = (round + turn) % 5;
                times[which] = which == 0   ? firstWindowShown(hello, {})
                               : which == 3 ? firstWindowShown(self, {QStringLiteral("--first-splash")})
                               : which == 4 ? firstWindowShown(hello, {QStringLiteral("ja")})
                                            : firstWindowShown(self, {QStringLiteral("--first-window"),
                                                                      which == 1 ? empty.path() : dir.path()});
            }
            if (*std::min_element(times, times + 5) <= 0) {
                std::printf("first window shown: a run reported no time\n");
                return 1;
            }
            helloTimes.push_back(times[0]);
            emptyTimes.push_back(times[1]);
            bigTimes.push_back(times[2]);
            emptyRatios.push_back(times[1] / times[0]);
            bigRatios.push_back(times[2] / times[0]);
            splashTimes.push_back(times[3]);
            splashRatios.push_back(times[3] / times[0]);
            japaneseHelloTimes.push_back(times[4]);
            splashToJapaneseRatios.push_back(times[3] / times[4]);
        }
        std::printf("first window shown, from the program's start to its first paint (%d rounds in turns, min / "
                    "median / max ms):\n  hello-world Qt Widgets window %s\n  main window, empty folder     %s: "
                    "%.2f of the hello world's median (the rounds' ratios %.2f; goal <= 1.0)\n  main window, 20,001 "
                    "lists    %s: %.2f of it (the rounds' ratios %.2f)\n",
                    rounds, qPrintable(minMedianMax(helloTimes)), qPrintable(minMedianMax(emptyTimes)),
                    medianOf(emptyTimes) / medianOf(helloTimes), medianOf(emptyRatios),
                    qPrintable(minMedianMax(bigTimes)), medianOf(bigTimes) / medianOf(helloTimes),
                    medianOf(bigRatios));
        std::printf("  the program's first window, its splash (the main window follows it after 2 s) %s: %.2f of "
                    "the hello world's median (the rounds' ratios %.2f; goal <= 1.0)\n  the hello world greeting in "
                    "Japanese %s: the splash %.2f of it (the rounds' ratios %.2f)\n",
                    qPrintable(minMedianMax(splashTimes)), medianOf(splashTimes) / medianOf(helloTimes),
                    medianOf(splashRatios), qPrintable(minMedianMax(japaneseHelloTimes)),
                    medianOf(splashTimes) / medianOf(japaneseHelloTimes), medianOf(splashToJapaneseRatios));
        std::fflush(stdout);
    }

    // From the splash's timer to a shown main window.
    std::vector<double> shows;
    for (int i = 0; i < 10; ++i) {
        timer.start();
        auto *window = new shell::MainWindow(services);
        window->show();
        QApplication::processEvents();
        shows.push_back(timer.nsecsElapsed() / 1e6);
        delete window;
    }
    std::sort(shows.begin(), shows.end());
    std::printf("main window shown:            median %6.1f ms, worst %6.1f ms (target <= 100 ms)\n",
                shows[shows.size() / 2], shows.back());

    // A folder of 20,000 real word lists, opened in a new window: how long
    // until the file list shows them, until the window answers a key pressed
    // just after it showed, and the longest the window went without handling
    // events in its first ten seconds (the folder tree is read meanwhile).

    timer.start();
    shell::MainWindow window(services);
    const double made = timer.nsecsElapsed() / 1e6;
    window.setFolder(dir.path());
    const double folderSet = timer.nsecsElapsed() / 1e6;
    window.show();
    const double shown = timer.nsecsElapsed() / 1e6;
    std::printf("window made %.0f ms, folder set %.0f ms, shown %.0f ms\n", made, folderSet, shown);
    auto *files = window.findChild<QListView *>(QStringLiteral("fileList"));
    double listed = -1;
    double keyAnswered = -1;
    KeyWatch watch([&] { keyAnswered = timer.nsecsElapsed() / 1e6; });
    files->installEventFilter(&watch);
    QApplication::postEvent(files, new QKeyEvent(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier));
    QElapsedTimer gap;
    double worstGap = 0;
    QTimer ticker;
    double worstGapEnd = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (gap.nsecsElapsed() / 1e6 > worstGap) {
            worstGap = gap.nsecsElapsed() / 1e6;
            worstGapEnd = timer.nsecsElapsed() / 1e6;
        }
        gap.start();
    });
    ticker.start(5);
    gap.start();
    while (timer.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        if (listed < 0 && files->model()->rowCount(files->rootIndex()) >= 20001)
            listed = timer.nsecsElapsed() / 1e6;
    }
    ticker.stop();
    std::printf("20,001 lists: listed after %6.0f ms; a key pressed as the window showed answered %6.1f ms after "
                "it showed (target <= 100 ms; %.0f ms after the window was made); longest pause in the first 10 s "
                "%6.1f ms (target <= 100 ms), ending %.0f ms after the window was made\n",
                listed, keyAnswered - shown, keyAnswered, worstGap, worstGapEnd);

    // Let the lists settle before timing loads.
    timer.start();
    while (timer.elapsed() < 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    std::vector<double> loads;
    auto *preview = window.findChild<QPlainTextEdit *>(QStringLiteral("previewText"));
    for (int i = 0; i < 200; ++i) {
        preview->clear();
        QApplication::processEvents();
        timer.start();
        window.loadFile(QStringLiteral("a.dat"));
        QApplication::processEvents();
        loads.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(loads.begin(), loads.end());
    std::printf("23-line list loaded into the window: median %5.2f ms, 95th percentile %5.2f ms, worst %5.2f ms "
                "(target <= 5 ms)\n",
                loads[loads.size() / 2], loads[loads.size() * 95 / 100], loads.back());

    // A word bank at the 8 MiB limit clicked: how long the click keeps the
    // window, the longest pause while the bank is read, and when the unit
    // is asked for.
    {
        QByteArray bank = "単元,日本語,英語\n";
        for (int i = 0; bank.size() < 8 * 1024 * 1024 - 64; ++i)
            bank += "Unit " + QByteArray::number(i / 100 + 1) + ",ことば" + QByteArray::number(i) + ",word"
                  + QByteArray::number(i) + "\n";
        QFile file(dir.filePath("limit.csv"));
        file.open(QIODevice::WriteOnly);
        file.write(bank);
        file.close();
        services.sinceClick.start();
        window.loadFile(QStringLiteral("limit.csv"));
        const double clickReturned = services.sinceClick.nsecsElapsed() / 1e6;
        worstGap = 0;
        gap.start();
        ticker.start(5);
        while (services.bankAsked < 0 && services.sinceClick.elapsed() < 30000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        ticker.stop();
        std::printf("a bank at the 8 MiB limit clicked: the click returned after %.1f ms, the window's longest "
                    "pause while it was read %.1f ms (target <= 100 ms), the unit asked for after %.0f ms\n",
                    clickReturned, worstGap, services.bankAsked);
    }

    // The print preview of sheet 1, the practice page and the answer page.
    window.findChild<QAbstractButton *>(QStringLiteral("practiceSheetCheck"))->click();
    window.findChild<QAbstractButton *>(QStringLiteral("answerPageOption"))->click();
    auto *previewAction = window.findChild<QAction *>(QStringLiteral("printPreviewAction"));
    const int recordingsBefore = window.printCommand().recordingsMade();
    constexpr int previews = 10;
    for (int i = 0; i < previews; ++i) {
        services.sinceMenu.start();
        previewAction->trigger();
    }
    std::printf("print preview of 3 pages opened: median %6.1f ms, worst %6.1f ms (target < 150 ms); zoom and "
                "paging %5.1f ms; %d recordings for %d previews\n",
                medianOf(services.opened), *std::max_element(services.opened.begin(), services.opened.end()),
                medianOf(services.zoomedAndPaged), window.printCommand().recordingsMade() - recordingsBefore,
                previews);
    return 0;
}
