// Prints how quickly the main window appears, lists a big folder, loads a
// list and opens the print preview of a three-page job.
#include "printing/fonts.h"
#include "shell/main_window.h"
#include "window_parts/dialog_ports.h"
#include "window_parts/window_services.h"

#include <QAbstractButton>
#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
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

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    printing::registerFontSubstitutions();
    PreviewTimingServices services;
    QElapsedTimer timer;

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

    // A folder of 20,000 word lists: how long until listed, and the longest
    // the window goes without handling events meanwhile.
    QTemporaryDir dir;
    for (int i = 0; i < 20000; ++i) {
        QFile file(dir.filePath(QStringLiteral("list%1.dat").arg(i, 5, 10, QLatin1Char('0'))));
        file.open(QIODevice::WriteOnly);
    }
    QByteArray list;
    for (int n = 1; n <= 23; ++n)
        list += "line " + QByteArray::number(n) + "\r\n";
    QFile small(dir.filePath("a.dat"));
    small.open(QIODevice::WriteOnly);
    small.write(list);
    small.close();

    shell::MainWindow window(services);
    window.show();
    auto *files = window.findChild<QListView *>(QStringLiteral("fileList"));
    QElapsedTimer gap;
    double worstGap = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        worstGap = std::max(worstGap, gap.nsecsElapsed() / 1e6);
        gap.start();
    });
    ticker.start(5);
    timer.start();
    gap.start();
    window.setFolder(dir.path());
    while (files->model()->rowCount(files->rootIndex()) < 20001 && timer.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    const double listed = timer.nsecsElapsed() / 1e6;
    ticker.stop();
    // The list is read in one step, so its time is also the window's pause.
    std::printf("20,001 files listed:          %6.0f ms; longest pause of the window afterwards %6.1f ms\n", listed,
                worstGap);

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
