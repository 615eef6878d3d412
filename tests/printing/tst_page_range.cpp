// The print dialog's page range, on the real dialog (opened by 印刷 or by the
// print preview's print button): only the chosen pages of the recorded job
// reach a printer of the tests' own CUPS scheduler or a PDF, copies included,
// and 末尾 before 先頭 is refused.
#include "common/private_cups.h"
#include "common/run_program.h"
#include "common/scripted_services.h"
#include "printing/fonts.h"
#include "printing/painter_surface.h"
#include "shell/main_window.h"
#include "window_parts/dialog_ports.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace printing;
using testfiles::Run;
using testfiles::run;

namespace {

// The text of each page of a PDF.
QStringList pageTexts(const QString &pdf)
{
    const Run info = run("pdfinfo", {pdf});
    const QRegularExpression pagesLine(R"(Pages:\s+(\d+))");
    const int pages = pagesLine.match(info.out).captured(1).toInt();
    QStringList texts;
    for (int page = 1; page <= pages; ++page)
        texts << run("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"}).out;
    return texts;
}

// What a page of the job shows: the sheet has the score mark, the practice
// page no text, the answer page its heading.
QString pageKind(const QString &text)
{
    if (text.contains("答え合わせ"))
        return "answers";
    if (text.contains("点"))
        return "sheet";
    return text.trimmed().isEmpty() ? "practice" : "other";
}

}  // namespace

class TestPageRange : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { m_cups.stop(); }
    void onlyTheChosenPages_data();
    void onlyTheChosenPages();
    void lastBeforeFirstIsRefused();

private:
    PrivateCups m_cups;
    QTemporaryDir m_dir;
};

void TestPageRange::initTestCase()
{
    // Every printer row reads the documents that this scheduler's printer named capture receives,
    // so the scheduler is started once here, before any row runs.
    START_PRIVATE_CUPS_OR_SKIP(m_cups, {"capture"}, {}, "capture");
    registerFontSubstitutions();
    // The job's data file is copied into the temporary folder so each row can load it by name
    // after setFolder; QFile::copy does not overwrite, and the folder is new, so the copy only
    // fails if the source is missing.
    QVERIFY(QFile::copy(QStringLiteral(MIROVELA_EXAMPLES "/animals.dat"), m_dir.filePath("animals.dat")));
}

void TestPageRange::onlyTheChosenPages_data()
{
    QTest::addColumn<bool>("fromPreview");
    QTest::addColumn<bool>("toPdf");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("pages");  // what the document holds, page by page
    // The job: the sheet, the practice page, the answer page.
    QTest::newRow("printer, pages 2 to 3, 3 copies") << false << false << 3 << 2 << 3 << QStringList{"practice", "answers"};
    QTest::newRow("printer, page 1") << false << false << 1 << 1 << 1 << QStringList{"sheet"};
    // Copies written to a PDF follow one another in the file, so page 3 twice gives two answer
    // pages.
    QTest::newRow("PDF, page 3, 2 copies") << false << true << 2 << 3 << 3 << QStringList{"answers", "answers"};
    QTest::newRow("PDF, pages 1 to 2") << false << true << 1 << 1 << 2 << QStringList{"sheet", "practice"};
    // A last page beyond the job's end yields only the pages that exist: 2 to 9 on the three-page
    // job gives pages 2 and 3.
    QTest::newRow("PDF, pages 2 to 9: what there is") << false << true << 1 << 2 << 9 << QStringList{"practice", "answers"};
    // A from of 0 leaves the range untouched in fillIn, so the dialog keeps its default of every
    // page.
    QTest::newRow("PDF, every page") << false << true << 1 << 0 << 0 << QStringList{"sheet", "practice", "answers"};
    QTest::newRow("preview, printer, pages 2 to 3, 3 copies") << true << false << 3 << 2 << 3 << QStringList{"practice", "answers"};
    QTest::newRow("preview, PDF, page 3, 2 copies") << true << true << 2 << 3 << 3 << QStringList{"answers", "answers"};
    QTest::newRow("preview, PDF, every page") << true << true << 1 << 0 << 0 << QStringList{"sheet", "practice", "answers"};
}

void TestPageRange::onlyTheChosenPages()
{
    QFETCH(bool, fromPreview);
    QFETCH(bool, toPdf);
    QFETCH(int, copies);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, pages);
    const QString pdf = m_dir.filePath("animals.pdf");
    // All rows share this path, so it is removed first; a printer row later checks that it was
    // never created.
    QFile::remove(pdf);
    // Counting the capture printer's documents beforehand lets the row wait for exactly one more
    // and read only its own job.
    const int before = m_cups.documents("capture").size();
    ScriptedServices services;
    shell::MainWindow w(services);
    w.setFolder(m_dir.path());
    w.loadFile("animals.dat");
    // These two clicks give the three-page job that the data rows list: sheet, practice page,
    // answer page.
    w.findChild<QAbstractButton *>("practiceSheetCheck")->click();
    w.findChild<QAbstractButton *>("answerPageOption")->click();

    // Shared by both paths: sets printer, copies and range on whichever QPrintDialog is open, then
    // accepts it.
    const auto fillIn = [&](QPrintDialog &dialog) {
        auto *printers = dialog.findChild<QComboBox *>("printers");
        if (toPdf)
            printers->setCurrentIndex(printers->count() - 1);  // "Print to File (PDF)"
        dialog.findChild<QSpinBox *>("copies")->setValue(copies);
        // A from of 0 means every page, so the range button is not clicked and the spin boxes keep
        // their values.
        if (from > 0) {
            dialog.findChild<QAbstractButton *>("printRange")->click();
            dialog.findChild<QSpinBox *>("from")->setValue(from);
            dialog.findChild<QSpinBox *>("to")->setValue(to);
        }
        // The CUPS page list, which would pick pages a second time, is not offered.
        if (auto *cupsPages = dialog.findChild<QWidget *>("pagesRadioButton"))
            QVERIFY(!cupsPages->isVisible());
        dialog.accept();
    };
    if (fromPreview) {
        window_parts::PrintPreview preview(&w, pdf);
        bool filledIn = false;
        // The outer zero-timer runs once the preview is up and triggers its Print action, which
        // opens the print dialog modally; the inner timer, queued before that trigger, fires
        // inside the dialog's own event loop, finds it and fills it in.
        preview.setBeforeShowing([&](QPrintPreviewDialog &dialog) {
            QTimer::singleShot(0, &dialog, [&] {
                QTimer::singleShot(0, &dialog, [&] {
                    auto *printDialog = dialog.findChild<QPrintDialog *>();
                    QVERIFY(printDialog);
                    fillIn(*printDialog);
                    filledIn = true;
                });
                for (QAction *action : dialog.findChildren<QAction *>())
                    if (action->text().remove('&') == "Print")
                        action->trigger();
                // Once printing returns the preview may still be showing; rejecting it lets
                // preview() return so the row can go on.
                if (dialog.isVisible())
                    dialog.reject();
            });
        });
        // preview() only returns after the preview closes, so filledIn shows whether the inner
        // timer really reached a print dialog.
        QVERIFY(w.printCommand().preview(w.folder(), w, preview, services.messages()));
        QVERIFY(filledIn);
        // No message may have been shown; if one was, the print command's last failure is printed
        // as the reason.
        QVERIFY2(services.scriptedMessages.shown.isEmpty(), qPrintable(w.printCommand().lastFailure()));
    } else {
        window_parts::PrintDialogTarget target(&w, pdf);
        // The zero-timer waits for the dialog to be shown and running its loop before filling it
        // in.
        target.setBeforeShowing([&](QPrintDialog &dialog) { QTimer::singleShot(0, &dialog, [&] { fillIn(dialog); }); });
        QVERIFY2(w.printCommand().print(w.folder(), w, target, services.messages()),
                 qPrintable(w.printCommand().lastFailure()));
    }

    QString document = pdf;
    if (!toPdf) {
        // Waits until the capture printer holds this row's job; a printer row must also leave the
        // PDF path unwritten.
        const QStringList documents = m_cups.waitForDocuments("capture", before + 1);
        QCOMPARE(documents.size(), before + 1);
        document = documents.last();
        QCOMPARE(PrivateCups::jobArguments(document).value("copies"), QString::number(copies));
        QVERIFY(!QFile::exists(pdf));
    }
    QStringList kinds;
    for (const QString &text : pageTexts(document))
        kinds << pageKind(text);
    QCOMPARE(kinds, pages);
    // Nothing may stay queued on the scheduler once the row is done.
    QCOMPARE(m_cups.jobsLeft(), QStringList{});
}

// 末尾 2 before 先頭 3: the dialog says so and stays open; nothing prints.
void TestPageRange::lastBeforeFirstIsRefused()
{
    const QString pdf = m_dir.filePath("refused.pdf");
    // No parent window: the target is driven on its own through choose.
    window_parts::PrintDialogTarget target(nullptr, pdf);
    QString said;
    bool stayedOpen = false;
    target.setBeforeShowing([&](QPrintDialog &dialog) {
        QTimer::singleShot(0, &dialog, [&] {
            dialog.findChild<QAbstractButton *>("printRange")->click();
            dialog.findChild<QSpinBox *>("from")->setValue(3);
            dialog.findChild<QSpinBox *>("to")->setValue(2);
            // Queued before accept so that it fires inside the message box's modal loop, keeps the
            // box's text and dismisses it.
            QTimer::singleShot(50, &dialog, [&] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    said = box->text();
                    box->accept();
                }
            });
            dialog.accept();
            // Read right after accept returns: a refused range leaves the dialog visible, and the
            // reject that follows closes it so choose can return.
            stayedOpen = dialog.isVisible();
            dialog.reject();
        });
    });
    // With the dialog rejected the choice carries no surface, so nothing is drawn and no PDF
    // appears.
    const job::PrintTarget::Choice choice = target.choose(Paper::A4);
    QVERIFY(!choice.surface);
    QVERIFY(stayedOpen);
    QCOMPARE(said, QString("末尾のページ（2）が先頭のページ（3）より前です。\nページの範囲を直してください。"));
    QVERIFY(!QFile::exists(pdf));
}

QTEST_MAIN(TestPageRange)
#include "tst_page_range.moc"
