// Qt's print preview over a three-page job: the job is recorded once when
// the preview opens, and zooming, paging or turning the pages only replays it.
#include "common/scripted_services.h"
#include "common/test_files.h"
#include "printing/fonts.h"
#include "shell/main_window.h"
#include "window_parts/dialog_ports.h"

#include <QAbstractButton>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace testfiles;

class TestPrintPreview : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void redrawsReplayTheOneRecording_data();
    void redrawsReplayTheOneRecording();
};

void TestPrintPreview::initTestCase()
{
    // No scheduler answers here: the preview opens on a PDF of the paper,
    // as on a machine without a printer.
    static QTemporaryDir nowhere;
    // The directory is static so that the socket path it names stays unused for the whole run, not
    // just until this function returns; CUPS may first be asked during a later row.
    qputenv("CUPS_SERVER", QFile::encodeName(nowhere.filePath("no-scheduler.sock")));
    printing::registerFontSubstitutions();
}

void TestPrintPreview::redrawsReplayTheOneRecording_data()
{
    QTest::addColumn<QString>("redraw");
    QTest::newRow("nothing") << "";
    QTest::newRow("zoom") << "zoom";
    QTest::newRow("paging") << "paging";
    QTest::newRow("landscape") << "landscape";
    // The checks below use contains(), so one row naming all three words runs every redraw in
    // turn.
    QTest::newRow("all") << "zoom paging landscape";
}

void TestPrintPreview::redrawsReplayTheOneRecording()
{
    QFETCH(QString, redraw);
    QTemporaryDir dir;
    writeBytes(dir.filePath("unit.dat"), joinLines(taggedLines(23), "\r\n"));
    ScriptedServices services;
    shell::MainWindow w(services);
    w.setFolder(dir.path());
    w.loadFile("unit.dat");
    w.findChild<QAbstractButton *>("practiceSheetCheck")->click();
    w.findChild<QAbstractButton *>("answerPageOption")->click();

    window_parts::PrintPreview preview(&w, dir.filePath("unit.pdf"));
    int pages = 0;
    int shownPage = 0;
    preview.setBeforeShowing([&](QPrintPreviewDialog &dialog) {
        // The zero timer fires only once the dialog's own event loop is running, so the preview
        // widget exists and has painted. With the dialog as context, the timer goes away if the
        // dialog does.
        QTimer::singleShot(0, &dialog, [&] {
            auto *view = dialog.findChild<QPrintPreviewWidget *>();
            QVERIFY(view);
            if (redraw.contains("zoom")) {
                view->zoomIn(2);
                view->fitToWidth();
                view->setZoomFactor(0.3);
            }
            if (redraw.contains("paging")) {
                view->setCurrentPage(3);
                // Going to page 3 and back to 2 makes two page changes, each a chance to redraw.
                view->setCurrentPage(2);
                view->setViewMode(QPrintPreviewWidget::AllPagesView);
            }
            if (redraw.contains("landscape")) {
                view->setLandscapeOrientation();
                // Turning the pages there and back ends in portrait again, but each turn lays the
                // pages out anew.
                view->setPortraitOrientation();
            }
            // Queued repaints run here, before the page count and current page are read.
            QApplication::processEvents();
            pages = view->pageCount();
            shownPage = view->currentPage();
            dialog.reject();
        });
    });
    // preview() returns only after the dialog closes, so by here the lambda has set pages and
    // shownPage.
    QVERIFY(w.printCommand().preview(w.folder(), w, preview, services.messages()));
    QVERIFY2(services.scriptedMessages.shown.isEmpty(), qPrintable(w.printCommand().lastFailure()));
    QCOMPARE(pages, 3);
    QVERIFY(shownPage >= 1);
    // A count above 1 would mean a zoom, page change or turn recorded the job again instead of
    // replaying it.
    QCOMPARE(w.printCommand().recordingsMade(), 1);
}

QTEST_MAIN(TestPrintPreview)
#include "tst_print_preview.moc"
