// Prints how long mirovela-print takes for a three-page job, for many lists
// in one run against one run each, and for 26 forms against one; how long
// each page kind takes in process, to a PDF and to the recording surface;
// and what recording a job and replaying it onto a PDF cost.
//   bench_printing [MIROVELA_PRINT [OTHER_MIROVELA_PRINT]]
// With a second program, both are timed in turns on the same job.
#include "job/print_command.h"
#include "layouts/four_line_sheet.h"
#include "layouts/one_line_sheet.h"
#include "layouts/practice_pages.h"
#include "printing/fonts.h"
#include "printing/painter_surface.h"
#include "printing/pdf_surface.h"
#include "printing/recording_surface.h"

#include <QDir>
#include <QColor>
#include <QFontInfo>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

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

// The processor time of every child process that has ended, in milliseconds.
double childrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// Runs the tool once; the time in milliseconds, or a negative value when it failed.
double timedRun(const QString &tool, const QStringList &args)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(tool, args);
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::printf("mirovela-print failed: %s\n", process.readAllStandardError().constData());
        return -1;
    }
    return timer.nsecsElapsed() / 1e6;
}

// One run of a program, timed by the kernel: its processor time (user and
// system) in milliseconds and its peak memory in MB; negative when it failed.
struct Measured
{
    double cpuMs = -1;
    double peakMb = -1;
};

Measured measuredRun(const QString &program, const QStringList &args)
{
    QList<QByteArray> owned{QFile::encodeName(program)};
    for (const QString &arg : args)
        owned.append(QFile::encodeName(arg));
    std::vector<char *> argv;
    for (QByteArray &arg : owned)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Measured measured;
    if (started != 0)
        return measured;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return measured;
    measured.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
                   + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    measured.peakMb = usage.ru_maxrss / 1024.0;
    return measured;
}

// Programs run in turns, rounds times: the median processor time of each,
// and the median of the ratios of each to the first within a round (the
// pairs share whatever load the machine had then). Empty when a run failed.
struct Interleaved
{
    std::vector<double> medianCpu;
    std::vector<double> medianRatio;
};

Interleaved interleaved(const std::vector<std::pair<QString, QStringList>> &runs, int rounds)
{
    std::vector<std::vector<double>> cpu(runs.size()), ratios(runs.size());
    for (int round = 0; round < rounds; ++round)
        for (size_t i = 0; i < runs.size(); ++i) {
            const Measured m = measuredRun(runs[i].first, runs[i].second);
            if (m.cpuMs < 0) {
                std::printf("%s %s failed\n", qPrintable(runs[i].first), qPrintable(runs[i].second.join(' ')));
                return {};
            }
            cpu[i].push_back(m.cpuMs);
            ratios[i].push_back(m.cpuMs / cpu[0].back());
        }
    Interleaved result;
    for (size_t i = 0; i < runs.size(); ++i) {
        result.medianCpu.push_back(median(cpu[i]));
        result.medianRatio.push_back(median(ratios[i]));
    }
    return result;
}

// The job's recording as the floor program reads it (floor_pdf.cpp), with
// each font named as the family in effect.
QByteArray floorOperations(const RecordingSurface &recording)
{
    QByteArray out;
    const auto number = [](double value) { return QByteArray::number(value, 'f', 3); };
    for (const RecordedOp &op : recording.ops) {
        if (op.kind == RecordedOp::NewPage) {
            out += "P\n";
        } else if (op.kind == RecordedOp::Line || op.kind == RecordedOp::Box) {
            out += QByteArray(op.kind == RecordedOp::Box ? "B" : "L") + '\t' + number(op.x1) + '\t' + number(op.y1)
                 + '\t' + number(op.x2) + '\t' + number(op.y2) + '\t' + QByteArray::number(op.width) + '\t'
                 + QByteArray::number(op.style) + '\t' + QColor(op.color).name().toLatin1() + '\n';
        } else if (op.kind == RecordedOp::Text) {
            const QString family = QFontInfo(QFont(op.font.name)).family();
            out += "T\t" + number(op.x1) + '\t' + number(op.y1) + '\t' + number(op.font.size) + '\t'
                 + QByteArray(op.font.bold ? "1" : "0") + '\t' + QByteArray(op.font.italic ? "1" : "0") + '\t'
                 + QColor(op.font.color).name().toLatin1() + '\t' + family.toUtf8() + '\t' + op.text.toUtf8() + '\n';
        }
    }
    return out;
}

// A word bank of so many rows, in units of a hundred pairs.
QByteArray wordBank(int rows)
{
    QByteArray csv = "単元,日本語,英語\n";
    for (int i = 0; i < rows; ++i)
        csv += "Unit " + QByteArray::number(i / 100 + 1) + ",ことば" + QByteArray::number(i) + ",word"
             + QByteArray::number(i) + "\n";
    return csv;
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
    // Wall time and the processor time the run took (user and system): on a
    // loaded machine the second is the steadier figure.
    std::vector<double> cpuTimes;
    auto runJob = [&](const QString &program, const QStringList &args) -> double {
        const double cpuBefore = childrenCpuMs();
        QElapsedTimer timer;
        timer.start();
        QProcess process;
        process.start(program, args);
        process.waitForFinished();
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            std::printf("%s failed: %s\n", qPrintable(program), process.readAllStandardError().constData());
            return -1;
        }
        const double wall = timer.nsecsElapsed() / 1e6;
        cpuTimes.push_back(childrenCpuMs() - cpuBefore);
        return wall;
    };
    const QStringList threePages{"--practice-sheet", "--answers", "page", "-o", dir.filePath("job.pdf"), list};
    // The yardstick: ReportLab drawing the same three pages with IPAGothic embedded.
    const QStringList peer{QStringLiteral(MIROVELA_PEER_SCRIPT), list, dir.filePath("peer.pdf")};
    const bool withPeer = QProcess::execute(QStringLiteral("/usr/bin/python3"), {"-c", "import reportlab"}) == 0;
    std::vector<double> whole, wholeCpu, otherWhole, otherCpu, peerWhole, peerCpu;
    for (int i = 0; i < 20; ++i) {
        whole.push_back(runJob(tool, threePages));
        wholeCpu.push_back(cpuTimes.back());
        if (!other.isEmpty()) {
            otherWhole.push_back(runJob(other, threePages));
            otherCpu.push_back(cpuTimes.back());
        }
        if (withPeer) {
            peerWhole.push_back(runJob(QStringLiteral("/usr/bin/python3"), peer));
            peerCpu.push_back(cpuTimes.back());
        }
        if (whole.back() < 0 || (!otherWhole.empty() && otherWhole.back() < 0) || (!peerWhole.empty() && peerWhole.back() < 0))
            return 1;
    }
    std::printf("mirovela-print, 3 pages (sheet 1, practice page, answer page): median %6.1f ms, %6.1f ms of "
                "processor, over 20 runs (target < 150 ms)\n",
                median(whole), median(wholeCpu));
    if (!other.isEmpty())
        std::printf("%s, the same job in turns with it: median %6.1f ms (%+.1f %%), %6.1f ms of processor (%+.1f %%)\n",
                    qPrintable(other), median(otherWhole), (median(whole) / median(otherWhole) - 1) * 100,
                    median(otherCpu), (median(wholeCpu) / median(otherCpu) - 1) * 100);
    if (withPeer)
        std::printf("ReportLab peer, the same pages in turns: median %6.1f ms, %6.1f ms of processor: mirovela-print "
                    "takes %.2f of its time, %.2f of its processor (target <= 0.25)\n",
                    median(peerWhole), median(peerCpu), median(whole) / median(peerWhole),
                    median(wholeCpu) / median(peerCpu));
    else
        std::printf("ReportLab peer not run: apt install python3-reportlab\n");

    // The floor: the same strokes and text as the job, drawn by a program of
    // QtCore and QtGui alone (floor_pdf.cpp); our job's processor time as a
    // ratio to it, and to the peer, in the same rounds.
    constexpr int kPairs = 21;
    {
        FixedPrintOptions three;
        three.practiceSheetValue = true;
        three.answersValue = AnswerPlacement::AnswerPage;
        job::PrintCommand command;
        const PdfSurface measure(QString(), Paper::A4);
        const job::Recording recorded = command.record([] { return JobInput(wordList(), "list.dat"); }, three, measure);
        QFile operations(dir.filePath("floor.ops"));
        operations.open(QIODevice::WriteOnly);
        operations.write(floorOperations(*recorded.pages));
        operations.close();
        std::vector<std::pair<QString, QStringList>> runs{
            {tool, threePages}, {QStringLiteral(MIROVELA_FLOOR_PDF), {operations.fileName(), dir.filePath("floor.pdf")}}};
        if (withPeer)
            runs.push_back({QStringLiteral("/usr/bin/python3"), peer});
        const Interleaved r = interleaved(runs, kPairs);
        if (r.medianCpu.empty())
            return 1;
        std::printf("3-page job against the floor (QPdfWriter, QtCore and QtGui alone, the same %d operations), %d "
                    "pairs in turns: %.1f ms against %.1f ms of processor: %.2f of the floor (median of the pairs' "
                    "ratios %.2f; target <= 1.1)\n",
                    int(recorded.pages->ops.size()), kPairs, r.medianCpu[0], r.medianCpu[1],
                    r.medianCpu[0] / r.medianCpu[1], 1 / r.medianRatio[1]);
        if (withPeer)
            std::printf("  in the same rounds the ReportLab peer: %.1f ms: mirovela-print %.2f of it, the floor %.2f of "
                        "it\n",
                        r.medianCpu[2], r.medianCpu[0] / r.medianCpu[2], r.medianCpu[1] / r.medianCpu[2]);
    }

    // Sheet 3 (the trace sheet) against sheet 1 of the same list.
    {
        const Interleaved r = interleaved({{tool, {"-o", dir.filePath("sheet1.pdf"), list}},
                                           {tool, {"--sheet", "3", "-o", dir.filePath("sheet3.pdf"), list}}},
                                          kPairs);
        if (r.medianCpu.empty())
            return 1;
        std::printf("trace sheet against sheet 1, %d pairs: %.1f ms against %.1f ms of processor: ratio %.2f (median "
                    "of the pairs' %.2f; target <= 1.1)\n",
                    kPairs, r.medianCpu[1], r.medianCpu[0], r.medianCpu[1] / r.medianCpu[0], r.medianRatio[1]);
    }

    // A draw from a 10,000-row word bank against a list's job; and a bank
    // at the 8 MiB limit, its time and memory.
    {
        const QString bank = dir.filePath("bank.csv");
        QFile file(bank);
        file.open(QIODevice::WriteOnly);
        file.write(wordBank(10000));
        file.close();
        const Interleaved r = interleaved(
            {{tool, {"-o", dir.filePath("list.pdf"), list}},
             {tool, {"--bank", bank, "--unit", "Unit 7", "-o", dir.filePath("bank.pdf")}}},
            kPairs);
        if (r.medianCpu.empty())
            return 1;
        std::printf("10,000-row bank drawn and printed against a list, %d pairs: %.1f ms against %.1f ms of "
                    "processor: ratio %.2f (median of the pairs' %.2f; target <= 1.1)\n",
                    kPairs, r.medianCpu[1], r.medianCpu[0], r.medianCpu[1] / r.medianCpu[0], r.medianRatio[1]);

        QByteArray big = wordBank(300000);
        big.truncate(big.lastIndexOf('\n', 8 * 1024 * 1024 - 1) + 1);
        const QString limit = dir.filePath("limit.csv");
        QFile bigFile(limit);
        bigFile.open(QIODevice::WriteOnly);
        bigFile.write(big);
        bigFile.close();
        std::vector<double> cpu, peak, listPeak;
        for (int i = 0; i < 5; ++i) {
            const Measured m = measuredRun(tool, {"--bank", limit, "--unit", "Unit 7", "-o", dir.filePath("limit.pdf")});
            const Measured l = measuredRun(tool, {"-o", dir.filePath("list.pdf"), list});
            if (m.cpuMs < 0 || l.cpuMs < 0)
                return 1;
            cpu.push_back(m.cpuMs);
            peak.push_back(m.peakMb);
            listPeak.push_back(l.peakMb);
        }
        std::printf("a bank at the limit (%.2f MiB, %d rows): %.0f ms of processor, at most %.0f MB (a list's job "
                    "%.0f MB; target < 60 MB)\n",
                    big.size() / 1048576.0, int(big.count('\n')) - 1, median(cpu),
                    *std::max_element(peak.begin(), peak.end()), median(listPeak));
    }

    // A term's lists: 100 one-page lists in one run, against a run for each.
    QStringList lists;
    for (int i = 0; i < 100; ++i) {
        lists << dir.filePath(QString("unit%1.dat").arg(i));
        QFile file(lists.last());
        file.open(QIODevice::WriteOnly);
        file.write(wordList());
    }
    std::vector<double> together, separately;
    for (int round = 0; round < 3; ++round) {
        const double one = timedRun(tool, QStringList{"-o", dir.filePath("term.pdf")} + lists);
        double each = 0;
        for (const QString &unit : lists) {
            const double t = timedRun(tool, {"-o", dir.filePath("unit.pdf"), unit});
            if (t < 0)
                return 1;
            each += t;
        }
        if (one < 0)
            return 1;
        together.push_back(one);
        separately.push_back(each);
    }
    const double term = median(together), runs = median(separately);
    std::printf("100 one-page lists: one run %7.1f ms, 100 runs %7.1f ms: ratio %.3f (target <= 0.15)\n", term, runs,
                term / runs);

    // A class set: 26 forms with their answer pages, against one form, in
    // turns.
    {
        const Interleaved r = interleaved(
            {{tool, {"--answers", "page", "-o", dir.filePath("one.pdf"), list}},
             {tool, {"--forms", "26", "--answers", "page", "-o", dir.filePath("forms.pdf"), list}}},
            kPairs);
        if (r.medianCpu.empty())
            return 1;
        std::printf("answer pages, %d pairs: 26 forms (52 pages) %.1f ms against one form (2 pages) %.1f ms of "
                    "processor: ratio %.2f (median of the pairs' %.2f; target <= 1.4)\n",
                    kPairs, r.medianCpu[1], r.medianCpu[0], r.medianCpu[1] / r.medianCpu[0], r.medianRatio[1]);
    }

    // Page images for tablets against the PDF of the same two pages, and
    // what the images weigh.
    std::vector<double> pdfRuns, pngRuns;
    const QString images = dir.filePath("images");
    QDir().mkpath(images);
    for (int i = 0; i < 7; ++i) {
        pdfRuns.push_back(timedRun(tool, {"--answers", "page", "-o", dir.filePath("one.pdf"), list}));
        pngRuns.push_back(timedRun(tool, {"--answers", "page", "--png", images, list}));
        if (pdfRuns.back() < 0 || pngRuns.back() < 0)
            return 1;
    }
    qint64 bytes = 0;
    for (const QFileInfo &image : QDir(images).entryInfoList({"*.png"}, QDir::Files))
        bytes += image.size();
    std::printf("2 pages (sheet 1, answer page) as A4 PNGs at 200 dpi: median %6.1f ms against %6.1f ms for the PDF; "
                "%.0f KB a page (target < 300 KB)\n",
                median(pngRuns), median(pdfRuns), bytes / 1024.0 / 2);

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
        const std::unique_ptr<RecordingSurface> recording = command.record(openInput, three, device).pages;
        recordedJob.push_back(timer.nsecsElapsed() / 1e6);
        timer.start();
        replay(*recording, device);
        replayedJob.push_back(timer.nsecsElapsed() / 1e6);

        // The same pages drawn straight onto a PDF, as before jobs were recorded.
        PainterSurface direct(makePdfPrinter(dir.filePath("direct.pdf"), Paper::A4));
        timer.start();
        replay(*command.record(openInput, three, direct).pages, direct);
        drawnJob.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("3-page job recorded like its PDF:  %7.3f ms (%.3f ms a page; target < 0.05 ms a page)\n",
                median(recordedJob), median(recordedJob) / 3);
    std::printf("3-page job replayed and written:   %7.2f ms\n", median(replayedJob));
    std::printf("3-page job, recorded and replayed: %7.2f ms in all\n", median(drawnJob));
    return 0;
}
