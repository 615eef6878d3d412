// Prints how long mirovela-print takes for a three-page job, how long each
// page kind takes in process, to a PDF and to the recording surface, and
// what recording a job and replaying it onto a PDF cost.
//   bench_printing [MIROVELA_PRINT [OTHER_MIROVELA_PRINT]]
// With a second program, both are timed in turns on the same job.
#include "job/print_command.h"
#include "layouts/four_line_sheet.h"
#include "layouts/one_line_sheet.h"
#include "layouts/practice_pages.h"
#include "printing/fonts.h"
#include "printing/painter_surface.h"
#include "printing/recording_surface.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace printing;

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QByteArray wordList()
{
    QByteArray list;
    for (int n = 1; n <= 23; ++n)
        list += (n <= 3 ? "\x89\x70\x8c\xea heading " : n <= 13 ? "\x82\xa0question " : "answer ") + QByteArray::number(n) + "\r\n";
    return list;
}

}  // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    registerFontSubstitutions();
    QTemporaryDir dir;
    const QString list = dir.filePath("list.dat");
    {
        QFile file(list);
        file.open(QIODevice::WriteOnly);
        file.write(wordList());
    }

    const QString tool = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QCoreApplication::applicationDirPath() + "/../bin/mirovela-print";
    const QString other = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    auto runOnce = [&](const QString &program) -> double {
        QElapsedTimer timer;
        timer.start();
        QProcess process;
        process.start(program, {"--practice-sheet", "--answers", "page", "-o", dir.filePath("job.pdf"), list});
        process.waitForFinished();
        if (process.exitCode() != 0) {
            std::printf("%s failed: %s\n", qPrintable(program), process.readAllStandardError().constData());
            std::exit(1);
        }
        return timer.nsecsElapsed() / 1e6;
    };
    std::vector<double> whole, otherWhole;
    for (int i = 0; i < 20; ++i) {
        whole.push_back(runOnce(tool));
        if (!other.isEmpty())
            otherWhole.push_back(runOnce(other));
    }
    std::printf("mirovela-print, 3 pages (sheet 1, practice page, answer page): median %6.1f ms over 20 runs "
                "(target < 150 ms)\n",
                median(whole));
    if (!other.isEmpty())
        std::printf("%s, the same job in turns with it: median %6.1f ms (%+.1f %%)\n", qPrintable(other),
                    median(otherWhole), (median(whole) / median(otherWhole) - 1) * 100);

    using Routines = std::vector<void (*)(PrintJob &)>;
    const std::vector<std::pair<const char *, Routines>> kinds{
        {"sheet 1", {layouts::four_line_sheet::text, layouts::four_line_sheet::ruling}},
        {"sheet 1, answers at the bottom", {layouts::four_line_sheet::textWithAnswersBelow, layouts::four_line_sheet::rulingWithAnswersBelow}},
        {"sheet 2", {layouts::one_line_sheet::text, layouts::one_line_sheet::ruling}},
        {"sheet 2, answers at the right", {layouts::one_line_sheet::textWithAnswersRight, layouts::one_line_sheet::rulingWithAnswersRight}},
        {"practice sheet", {layouts::practice_pages::blankStaves}},
        {"practice print", {layouts::practice_pages::modelAnswers}},
    };
    FixedPrintOptions options;
    // "to PDF" includes the checked write, whose sync waits for the disk.
    std::printf("%-32s %12s %12s   (target <= 10 ms a page)\n", "page kind, in process", "to PDF", "recorded");
    for (const auto &[name, routines] : kinds) {
        auto draw = [&, routines = routines](PageSurface &surface) {
            JobInput input(wordList(), "list.dat");
            if (routines.front() == layouts::practice_pages::modelAnswers)
                for (int i = 0; i < 13; ++i)
                    input.next();
            PrintJob job{surface, options, input};
            surface.setScaleMode(ScaleMode::Millimetres);
            surface.setFontName(kPrintFontName);
            for (auto routine : routines)
                routine(job);
        };
        std::vector<double> pdf, recorded;
        for (int i = 0; i < 30; ++i) {
            QElapsedTimer timer;
            timer.start();
            PainterSurface surface(makePdfPrinter(dir.filePath("page.pdf"), Paper::A4));
            draw(surface);
            surface.endDocument();
            pdf.push_back(timer.nsecsElapsed() / 1e6);
            timer.start();
            RecordingSurface recording;
            draw(recording);
            recorded.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::printf("%-32s %9.2f ms %9.3f ms\n", name, median(pdf), median(recorded));
    }

    // The job as the print command makes it: recorded whole, measured like
    // the PDF it goes to, then replayed onto it and written.
    FixedPrintOptions three;
    three.practiceSheetValue = true;
    three.answersValue = AnswerPlacement::AnswerPage;
    job::PrintCommand command;
    const auto openInput = [] { return JobInput(wordList(), "list.dat"); };
    std::vector<double> recordedJob, replayedJob, drawnJob;
    for (int i = 0; i < 30; ++i) {
        PainterSurface device(makePdfPrinter(dir.filePath("replayed.pdf"), Paper::A4));
        QElapsedTimer timer;
        timer.start();
        const std::unique_ptr<RecordingSurface> recording = command.record(openInput, three, device);
        recordedJob.push_back(timer.nsecsElapsed() / 1e6);
        timer.start();
        replay(*recording, device);
        replayedJob.push_back(timer.nsecsElapsed() / 1e6);

        // The same pages drawn straight onto a PDF, as before jobs were recorded.
        PainterSurface direct(makePdfPrinter(dir.filePath("direct.pdf"), Paper::A4));
        timer.start();
        replay(*command.record(openInput, three, direct), direct);
        drawnJob.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("3-page job recorded like its PDF:  %7.3f ms (%.3f ms a page; target < 0.05 ms a page)\n",
                median(recordedJob), median(recordedJob) / 3);
    std::printf("3-page job replayed and written:   %7.2f ms\n", median(replayedJob));
    std::printf("3-page job, recorded and replayed: %7.2f ms in all\n", median(drawnJob));
    return 0;
}
