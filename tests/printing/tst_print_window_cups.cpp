// The window's printing on a real CUPS scheduler, the tests' own: Qt's print
// dialog driven as a user would (paper, PDF output, copies), and the main
// window's print command sending its job to a queue.
#include "printing/window_cups_test.h"
#include "common/private_cups.h"
#include "common/run_program.h"
#include "common/scripted_services.h"
#include "common/test_files.h"
#include "printing/fonts.h"
#include "shell/main_window.h"
#include "window_parts/dialog_ports.h"
#include "window_parts/window_services.h"
#include "wordlist/paths.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

using namespace printing;
using namespace testfiles;
using namespace windowcups;

// Needed so that Paper can be a column type for QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(printing::Paper)

namespace {

using testfiles::Run;
using testfiles::run;

// x and y are the word's xMin and yMin in points. page is counted from 1, being the page count
// when the word was read.
struct Word
{
    QString text;
    double x, y;
    int page;
};

// Page sizes (points) and words of a PDF, as pdftotext -bbox reads them.
void readPdf(const QString &pdf, QList<QSizeF> *pages, QList<Word> *words)
{
    // With "-" as output, pdftotext writes its bounding-box XHTML to standard output.
    const Run r = run("pdftotext", { "-bbox", pdf, "-" });
    QVERIFY2(r.exitCode == 0, qPrintable(pdf));
    // The first branch matches a page tag (captures 1–2); the second matches a word with its
    // top-left corner (captures 3–4) and its text (capture 5).
    static const QRegularExpression tag(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re");
    auto it = tag.globalMatch(r.out);
    while (it.hasNext()) {
        const auto m = it.next();
        // Only a page tag fills capture 1. Words are appended after their page, so they carry its
        // number.
        if (!m.captured(1).isEmpty())
            pages->append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
        else
            words->append({ m.captured(5), m.captured(3).toDouble(), m.captured(4).toDouble(), int(pages->size()) });
    }
}

// Millimetres to points at 25.4 mm and 72 pt per inch: pt(25.4) = 72, and pt(82 * 0.7) = pt(57.4)
// ≈ 162.71.
double pt(double mm)
{
    return mm / 25.4 * 72;
}

} // namespace

// Drives the window's printing against the private CUPS scheduler in m_cups: the print dialog
// target, the main window's print and preview commands, and a queue that is stopped or refusing.
class TestPrintWindowCups : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void dialogOpensOnThePaperOption_data();
    void dialogOpensOnThePaperOption();
    void dialogCopies_data();
    void dialogCopies();
    void windowPrintsOnTheQueue_data();
    void windowPrintsOnTheQueue();
    void windowCopiesReachTheQueue();
    void failedJobSendsNothing_data();
    void failedJobSendsNothing();
    void queueThatCannotPrint_data();
    void queueThatCannotPrint();
    void printerPanelNamesTheDefaultQueue();
    void printFromThePreviewKeepsThePaper_data();
    void printFromThePreviewKeepsThePaper();

private:
    // The tests change the default queue, so each test that depends on it sets it itself with
    // lpadmin -d.
    void setDefault(const QString &queue) { QCOMPARE(m_cups.client("lpadmin", { "-d", queue }), 0); }
    // Shared by all tests and started before anything asks CUPS. Tests count documents first, so
    // earlier jobs do not count.
    PrivateCups m_cups;
    // Holds animals.dat and the suggested animals.pdf. Tests that check that file remove it first.
    QTemporaryDir m_dir;
};

void TestPrintWindowCups::initTestCase()
{
    // Before anything asks CUPS: the scheduler a process talks to is fixed
    // at its first question.
    START_PRIVATE_CUPS_OR_SKIP(m_cups, { "capture" }, { "margins" }, "capture");
    registerFontSubstitutions();
    // Later tests load animals.dat by name from this folder.
    QVERIFY(QFile::copy(QStringLiteral(MIROVELA_EXAMPLES "/animals.dat"), m_dir.filePath("animals.dat")));
}

void TestPrintWindowCups::cleanupTestCase()
{
    m_cups.stop();
}

void TestPrintWindowCups::dialogOpensOnThePaperOption_data()
{
    QTest::addColumn<QString>("defaultQueue");
    QTest::addColumn<Paper>("paper");
    QTest::addColumn<bool>("toPdf");
    QTest::addColumn<bool>("openPageSettings");
    // The queue with a PPD is the one whose own default paper (A4) Qt's
    // dialog would otherwise take, or US Letter for a PDF after it.
    for (const char *queue : { "capture", "margins" }) {
        // Both queues: B5 and B6 to the printer, A5 and B5 as a PDF.
        QTest::addRow("%s: JIS B5 on the printer", queue) << queue << Paper::B5 << false << false;
        QTest::addRow("%s: JIS B6 on the printer", queue) << queue << Paper::B6 << false << false;
        QTest::addRow("%s: A5 as a PDF", queue) << queue << Paper::A5 << true << false;
        QTest::addRow("%s: JIS B5 as a PDF", queue) << queue << Paper::B5 << true << false;
    }
    // Only the PPD queue gets the rows that open page settings.
    QTest::newRow("margins: page settings opened, JIS B6") << "margins" << Paper::B6 << false << true;
    QTest::newRow("margins: page settings opened, A5 as a PDF") << "margins" << Paper::A5 << true << true;
}

// Makes "defaultQueue" the default, works Qt's print dialog through the row's steps, then asks the
// target for the paper. The chosen QPrinter must carry that paper and the row's output.
void TestPrintWindowCups::dialogOpensOnThePaperOption()
{
    QFETCH(QString, defaultQueue);
    QFETCH(Paper, paper);
    QFETCH(bool, toPdf);
    QFETCH(bool, openPageSettings);
    setDefault(defaultQueue);
    const QString suggested = m_dir.filePath("animals.pdf");
    // No parent window; suggested is the PDF path the dialog is to offer.
    window_parts::PrintDialogTarget target(nullptr, suggested);
    DialogSteps steps;
    steps.toPdf = toPdf;
    steps.openPageSettings = openPageSettings;
    drive(target, steps);

    const job::PrintTarget::Choice choice = target.choose(paper);
    QVERIFY(choice.surface);
    // The chosen surface is taken as a PainterSurface, so its QPrinter can be inspected.
    QPrinter &printer = static_cast<PainterSurface &>(*choice.surface).printer();
    const QPageSize wanted = pageSizeFor(paper);
    // isEquivalentTo compares sizes rather than names or ids. So a PPD's own name for JIS B5 still
    // matches.
    QVERIFY2(
        printer.pageLayout().pageSize().isEquivalentTo(wanted), qPrintable(printer.pageLayout().pageSize().name()));
    // Opened page settings must already show the wanted paper.
    if (openPageSettings)
        QVERIFY2(steps.shownInSettings.isEquivalentTo(wanted), qPrintable(steps.shownInSettings.name()));
    if (toPdf) {
        // PDF output goes to the suggested path at 600 dpi.
        QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
        QCOMPARE(printer.outputFileName(), suggested);
        QCOMPARE(printer.resolution(), 600);
    } else {
        // Printer output goes to the default queue with no output file.
        QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);
        QCOMPARE(printer.printerName(), defaultQueue);
        QCOMPARE(printer.outputFileName(), QString());
    }
}

void TestPrintWindowCups::dialogCopies_data()
{
    QTest::addColumn<bool>("toPdf");
    QTest::newRow("a printer counts the copies") << false;
    QTest::newRow("a PDF holds them") << true;
}

// Three copies of a sheet with its answer page. A printer gets one two-page document with
// copies=3, while a PDF holds all 3 × 2 = 6 pages.
void TestPrintWindowCups::dialogCopies()
{
    QFETCH(bool, toPdf);
    setDefault("capture");
    const QString pdf = m_dir.filePath("animals.pdf");
    // Removed so that the check below only sees a file from this run.
    QFile::remove(pdf);
    const int before = m_cups.documents("capture").size();
    ScriptedServices services;
    shell::MainWindow w(services);
    w.setFolder(m_dir.path());
    w.loadFile("animals.dat");
    // The answer page makes two pages per copy.
    w.findChild<QAbstractButton *>("answerPageOption")->click();

    window_parts::PrintDialogTarget target(&w, pdf);
    DialogSteps steps;
    steps.toPdf = toPdf;
    steps.copies = 3;
    drive(target, steps);
    // print returns false on failure; lastFailure then says why.
    QVERIFY2(
        w.printCommand().print(w.folder(), w, target, services.messages()), qPrintable(w.printCommand().lastFailure()));

    QString document = pdf;
    if (!toPdf) {
        const QStringList documents = m_cups.waitForDocuments("capture", before + 1);
        QCOMPARE(documents.size(), before + 1);
        document = documents.last();
        QCOMPARE(PrivateCups::jobArguments(document).value("copies"), QString("3"));
        // Printing to the queue must not also write the suggested PDF.
        QVERIFY(!QFile::exists(pdf));
    }
    QList<QSizeF> pages;
    QList<Word> words;
    readPdf(document, &pages, &words);
    QCOMPARE(pages.size(), toPdf ? 6 : 2);
    QCOMPARE(m_cups.jobsLeft(), QStringList {});
}

void TestPrintWindowCups::windowPrintsOnTheQueue_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<Paper>("paper");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QSizeF>("size"); // points
    QTest::addColumn<QString>("asked"); // the paper as the queue was asked for it
    // factor is the design's scale on that paper, with A4 at 1.17 and JIS B5 at 1.0. size is the
    // sheet in points: A4 595.28 × 841.89 is pt(210) × pt(297).
    const struct
    {
        Paper paper;
        const char *name;
        double factor;
        QSizeF size;
        const char *raw;
        const char *ppd;
    } papers[] = { { Paper::A4, "A4", 1.17, { 595.28, 841.89 }, "media=A4", "PageSize=A4" },
        { Paper::A5, "A5", 0.82, { 419.53, 595.28 }, "media=A5", "PageSize=A5" },
        // Without a PPD, Qt asks by the PPD standard's names, where
        // B5 and B6 are the JIS sizes (ISO's are ISOB5, ISOB6).
        { Paper::B5, "JIS B5", 1.0, { 515.91, 728.50 }, "media=B5", "PageSize=JISB5" },
        { Paper::B6, "JIS B6", 0.7, { 362.83, 515.91 }, "media=B6", "PageSize=JISB6" },
        { Paper::B4, "JIS B4", M_SQRT2, { 728.50, 1031.81 }, "media=B4", "PageSize=JISB4" },
        { Paper::A3, "A3", 1.17 * M_SQRT2, { 841.89, 1190.55 }, "media=A3", "PageSize=A3" } };
    for (const auto &p : papers) {
        // Each paper is tried on both queues. A raw queue is asked with media=, the PPD queue with
        // PageSize=.
        QTest::addRow("raw queue, %s", p.name) << "capture" << p.paper << p.factor << p.size << p.raw;
        QTest::addRow("queue with margins, %s", p.name) << "margins" << p.paper << p.factor << p.size << p.ppd;
    }
}

// Prints one sheet from the main window on the row's queue. It checks what the queue was asked
// for, the page size received and where the "Name" label lands.
void TestPrintWindowCups::windowPrintsOnTheQueue()
{
    QFETCH(QString, queue);
    QFETCH(Paper, paper);
    QFETCH(double, factor);
    QFETCH(QSizeF, size);
    QFETCH(QString, asked);
    const int before = m_cups.documents(queue).size();
    // services.queue names the queue the window's job goes to.
    QueueServices services;
    services.queue = queue;
    shell::MainWindow w(services);
    w.setFolder(m_dir.path());
    w.loadFile("animals.dat");
    // paperOption gives the object name of the paper's button in the window.
    w.findChild<QAbstractButton *>(paperOption(paper))->click();
    w.print();
    // No message shown means the print succeeded; otherwise lastFailure says why.
    QVERIFY2(services.scriptedMessages.shown.isEmpty(), qPrintable(w.printCommand().lastFailure()));

    const QStringList documents = m_cups.waitForDocuments(queue, before + 1);
    QVERIFY2(documents.size() == before + 1, qPrintable("no document reached the queue\n" + m_cups.errorLog()));
    const QString document = documents.last();
    const QString options = PrivateCups::jobArguments(document).value("options");
    QVERIFY2(options.split(' ').contains(asked), qPrintable(options));
    QList<QSizeF> pages;
    QList<Word> words;
    readPdf(document, &pages, &words);
    QCOMPARE(pages.size(), 1);
    // Qt gives a page size in whole points to a queue with a PPD.
    QVERIFY2(qAbs(pages[0].width() - size.width()) < 1 && qAbs(pages[0].height() - size.height()) < 1,
        qPrintable(QString("%1 x %2").arg(pages[0].width()).arg(pages[0].height())));

    // The design is measured from the printable area's corner: the queue
    // with a PPD has it 20 pt in from the left and 40 pt down; a raw queue
    // where Qt puts it for a printer that names no margins.
    QPointF corner(20, 40);
    if (queue == "capture") {
        // Asks Qt, for a printer on the raw queue with the same paper, where its printable area
        // starts, in points.
        QPrinter printer(QPrinterInfo::printerInfo(queue), QPrinter::HighResolution);
        printer.setPageSize(pageSizeFor(paper));
        corner = printer.pageLayout().paintRectPoints().topLeft();
        QVERIFY2(corner.x() > 5 && corner.y() > 5, "a raw queue is expected to have a margin");
    }
    // Takes the last word reading exactly "Name".
    const Word *name = nullptr;
    for (const Word &word : words)
        if (word.text == "Name")
            name = &word;
    QVERIFY(name);
    // For A4 on the PPD queue: x = 20 + pt(95.94) ≈ 291.96 and y = 40 + pt(21.06) ≈ 99.70, each
    // within 1 pt.
    QVERIFY2(qAbs(name->x - (corner.x() + pt(82 * factor))) < 1.0, qPrintable(QString::number(name->x)));
    QVERIFY2(qAbs(name->y - (corner.y() + pt(18 * factor))) < 1.0, qPrintable(QString::number(name->y)));
    QCOMPARE(m_cups.jobsLeft(), QStringList {});
}

// The copy count comes from services, not a dialog. The practice sheet makes a two-page job that
// must reach the queue once with copies=4.
void TestPrintWindowCups::windowCopiesReachTheQueue()
{
    const int before = m_cups.documents("capture").size();
    QueueServices services;
    services.queue = "capture";
    services.copies = 4;
    shell::MainWindow w(services);
    w.setFolder(m_dir.path());
    w.loadFile("animals.dat");
    w.findChild<QAbstractButton *>("practiceSheetCheck")->click();
    w.print();
    QVERIFY2(services.scriptedMessages.shown.isEmpty(), qPrintable(w.printCommand().lastFailure()));
    const QStringList documents = m_cups.waitForDocuments("capture", before + 1);
    QCOMPARE(documents.size(), before + 1);
    // One document of the job's two pages; the queue makes the copies.
    QCOMPARE(PrivateCups::jobArguments(documents.last()).value("copies"), QString("4"));
    QList<QSizeF> pages;
    QList<Word> words;
    readPdf(documents.last(), &pages, &words);
    QCOMPARE(pages.size(), 2);
}

void TestPrintWindowCups::failedJobSendsNothing_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<int>("lines"); // in the working copy
    QTest::addColumn<QString>("failure");
    // Answers on a page of their own: 12 lines fail on the sheet after its
    // heading and questions, 13 on the answer page after a whole sheet.
    for (const char *queue : { "capture", "margins" }) {
        // Answers on a page of their own, over a working copy of 12 or 13 lines.
        QTest::addRow("%s, 12 lines", queue) << queue << 12 << QString::fromUtf8("13行目がありません");
        QTest::addRow("%s, 13 lines", queue) << queue << 13 << QString::fromUtf8("14行目がありません");
    }
}

// The working copy is replaced after loading, so the print reads too few lines. It must fail after
// the dialog, with one message, and send nothing.
void TestPrintWindowCups::failedJobSendsNothing()
{
    QFETCH(QString, queue);
    QFETCH(int, lines);
    QFETCH(QString, failure);
    // A folder of its own, so the shortened working copy never touches m_dir.
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(MIROVELA_EXAMPLES "/animals.dat"), dir.filePath("animals.dat")));
    const int before = m_cups.documents(queue).size();
    QueueServices services;
    services.queue = queue;
    shell::MainWindow w(services);
    w.setFolder(dir.path());
    w.loadFile("animals.dat");
    // Overwrites the working copy the window prints from with the row's count of lines.
    writeBytes(dir.filePath(wordlist::kMainWorkingCopy), joinLines(taggedLines(lines), "\r\n"));
    w.findChild<QAbstractButton *>("answerPageOption")->click();
    w.print();
    // The dialog was shown once, so the failure comes after the queue was chosen.
    QCOMPARE(services.printDialogs, 1);
    // One message, the translated print failure text; the detail goes to lastFailure.
    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    QCOMPARE(services.scriptedMessages.shown[0].text, platform::translated(job::kPrintFailureMessage));
    QVERIFY2(w.printCommand().lastFailure().contains(failure), qPrintable(w.printCommand().lastFailure()));
    // No job is held in the queue, and 500 ms later no document has arrived either.
    QCOMPARE(m_cups.jobsLeft(queue, 0), QStringList {});
    QTest::qWait(500); // a job sent would have landed by now
    QCOMPARE(m_cups.documents(queue).size(), before);
}

void TestPrintWindowCups::queueThatCannotPrint_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("failure");
    QTest::newRow("stopped") << "cupsdisable"
                             << "the printer margins is stopped";
    QTest::newRow("refusing jobs") << "cupsreject"
                                   << "the printer margins does not accept jobs";
}

// Stops or refuses the "margins" queue, then prints to it from the window. It expects one failure
// message and nothing sent.
void TestPrintWindowCups::queueThatCannotPrint()
{
    QFETCH(QString, command);
    QFETCH(QString, failure);
    QCOMPARE(m_cups.client(command, { "margins" }), 0);
    // Runs on every exit, failed checks included, so later tests find "margins" enabled and
    // accepting.
    auto restore = qScopeGuard([&] {
        m_cups.client("cancel", { "-a", "margins" });
        m_cups.client("cupsaccept", { "margins" });
        m_cups.client("cupsenable", { "margins" });
    });
    const int before = m_cups.documents("margins").size();
    QueueServices services;
    services.queue = "margins";
    shell::MainWindow w(services);
    w.setFolder(m_dir.path());
    w.loadFile("animals.dat");
    w.print();
    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    QCOMPARE(services.scriptedMessages.shown[0].text, platform::translated(job::kPrintFailureMessage));
    QVERIFY2(w.printCommand().lastFailure().contains(failure), qPrintable(w.printCommand().lastFailure()));
    QCOMPARE(m_cups.jobsLeft("margins", 0), QStringList {});
    QCOMPARE(m_cups.documents("margins").size(), before);
}

// Status panel 2 must name whichever queue is the default when the window is built. QTRY_COMPARE
// keeps polling until it matches or times out.
void TestPrintWindowCups::printerPanelNamesTheDefaultQueue()
{
    // capture comes last, so it is the default again afterwards.
    for (const QString &queue : { QString("margins"), QString("capture") }) {
        setDefault(queue);
        QueueServices services;
        shell::MainWindow w(services);
        QTRY_COMPARE(w.statusPanel(2), QStringLiteral("通常使うプリンタ ： ") + queue);
    }
}

void TestPrintWindowCups::printFromThePreviewKeepsThePaper_data()
{
    QTest::addColumn<bool>("toPdf");
    QTest::newRow("to the queue with a PPD") << false;
    QTest::newRow("to a PDF") << true;
}

// Prints JIS B6 through the preview's print button, to the PPD queue or to a PDF. The page must
// still be JIS B6, with the design placed from the printable corner.
void TestPrintWindowCups::printFromThePreviewKeepsThePaper()
{
    QFETCH(bool, toPdf);
    setDefault("margins");
    const QString pdf = m_dir.filePath("animals.pdf");
    QFile::remove(pdf);
    const int before = m_cups.documents("margins").size();
    ScriptedServices services;
    shell::MainWindow w(services);
    w.setFolder(m_dir.path());
    w.loadFile("animals.dat");
    // b6Option picks JIS B6: 362.83 × 515.91 pt, and design factor 0.7.
    w.findChild<QAbstractButton *>("b6Option")->click();

    // The preview's print button opens Qt's print dialog; take it as it
    // opens, or switched to a PDF file.
    window_parts::PrintPreview preview(&w, pdf);
    bool printed = false;
    // The outer timer runs once the preview's event loop starts and triggers Print, which opens
    // Qt's modal print dialog. The inner timer is queued before that, so it fires inside the
    // dialog's loop and accepts it.
    preview.setBeforeShowing([&](QPrintPreviewDialog &dialog) {
        QTimer::singleShot(0, &dialog, [&] {
            QTimer::singleShot(0, &dialog, [&] {
                auto *printDialog = dialog.findChild<QPrintDialog *>();
                QVERIFY(printDialog);
                auto *printers = printDialog->findChild<QComboBox *>("printers");
                if (toPdf)
                    printers->setCurrentIndex(printers->count() - 1);
                printed = true;
                printDialog->accept();
            });
            QAction *print = nullptr;
            // Finds the action by its text with mnemonic ampersands removed.
            for (QAction *action : dialog.findChildren<QAction *>())
                if (action->text().remove('&') == "Print")
                    print = action;
            QVERIFY(print);
            print->trigger();
            // If the preview stays open after printing, it is closed, so that preview() returns.
            if (dialog.isVisible())
                dialog.reject();
        });
    });
    // preview must return true, and the print dialog must have been accepted.
    QVERIFY(w.printCommand().preview(w.folder(), w, preview, services.messages()));
    QVERIFY(printed);
    QVERIFY2(services.scriptedMessages.shown.isEmpty(), qPrintable(w.printCommand().lastFailure()));

    QString document = pdf;
    // A PDF has no printer margin, so the corner is the page's own. The PPD queue's corner is 20
    // pt, 40 pt.
    QPointF corner(0, 0);
    if (!toPdf) {
        const QStringList documents = m_cups.waitForDocuments("margins", before + 1);
        QCOMPARE(documents.size(), before + 1);
        document = documents.last();
        corner = QPointF(20, 40);
    }
    QList<QSizeF> pages;
    QList<Word> words;
    readPdf(document, &pages, &words);
    QCOMPARE(pages.size(), 1);
    QVERIFY2(qAbs(pages[0].width() - 362.83) < 1 && qAbs(pages[0].height() - 515.91) < 1,
        qPrintable(QString("%1 x %2").arg(pages[0].width()).arg(pages[0].height())));
    const Word *name = nullptr;
    for (const Word &word : words)
        if (word.text == "Name")
            name = &word;
    QVERIFY(name);
    // x = corner.x + pt(57.4) ≈ corner.x + 162.71, and y = corner.y + pt(12.6) ≈ corner.y + 35.72.
    QVERIFY2(qAbs(name->x - (corner.x() + pt(82 * 0.7))) < 1.0, qPrintable(QString::number(name->x)));
    QVERIFY2(qAbs(name->y - (corner.y() + pt(18 * 0.7))) < 1.0, qPrintable(QString::number(name->y)));
}

QTEST_MAIN(TestPrintWindowCups)
#include "tst_print_window_cups.moc"
