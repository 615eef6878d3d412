// The main window's ２枚どり and 画像で保存...: the check box is offered for
// the half papers only and remembered; ticked, the preview and the print get
// the sheets; the images go to the folder the dialog answers.
#include "common/scripted_services.h"
#include "common/test_files.h"
#include "printing/fonts.h"
#include "shell/main_window.h"
#include "window_parts/dialog_ports.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace testfiles;

namespace {

void loadUnit(shell::MainWindow &w, const QTemporaryDir &dir)
{
    writeBytes(dir.filePath("unit.dat"), joinLines(taggedLines(23), "\r\n"));
    w.setFolder(dir.path());
    w.loadFile("unit.dat");
}

}  // namespace

class TestTwoUpWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void offeredForHalfPapersAndRemembered();
    void tickedPrintsAndPreviewsSheets_data();
    void tickedPrintsAndPreviewsSheets();
    void saveImages_data();
    void saveImages();
    void imagesSayAMissingLearnersFont();
};

void TestTwoUpWindow::initTestCase()
{
    static QTemporaryDir nowhere;
    qputenv("CUPS_SERVER", QFile::encodeName(nowhere.filePath("no-scheduler.sock")));
    printing::registerFontSubstitutions();
}

void TestTwoUpWindow::offeredForHalfPapersAndRemembered()
{
    ScriptedServices services;
    services.twoUp = true;
    shell::MainWindow w(services);
    auto *check = w.findChild<QCheckBox *>("twoUpCheck");
    QVERIFY(check);
    QCOMPARE(check->text(), QString("２枚どり(&U)"));
    QVERIFY(check->isChecked());  // as last chosen
    // A4 by default: two A4 pages on A3.
    QVERIFY(check->isEnabled());
    QCOMPARE(w.twoUp(), printing::TwoUp::SamePage);
    // B4 and A3 have no double: not offered, and the tip says why.
    for (const char *paper : {"b4Option", "a3Option"}) {
        w.findChild<QAbstractButton *>(paper)->click();
        QVERIFY(!check->isEnabled());
        QVERIFY(check->toolTip().contains("A5、B6、B5、A4"));
        QCOMPARE(w.twoUp(), printing::TwoUp::Off);
    }
    for (const char *paper : {"a5Option", "b6Option", "b5Option"}) {
        w.findChild<QAbstractButton *>(paper)->click();
        QVERIFY(check->isEnabled());
        QCOMPARE(w.twoUp(), printing::TwoUp::SamePage);
    }
    w.findChild<QAbstractButton *>("a5Option")->click();
    check->click();
    QVERIFY(!services.twoUp);
    QCOMPARE(w.twoUp(), printing::TwoUp::Off);
    // Fits the window: inside it and overlapping no other control.
    QWidget *form = check->parentWidget();
    QVERIFY(form->rect().contains(check->geometry()));
    for (QWidget *other : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (other != check && other->isVisible() && other->objectName() != "listInfo")
            QVERIFY2(!other->geometry().intersects(check->geometry()), qPrintable(other->objectName()));
}

void TestTwoUpWindow::tickedPrintsAndPreviewsSheets_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<double>("middle");  // of the sheet, mm
    QTest::newRow("A5 on A4") << "a5Option" << 148.5;
    QTest::newRow("B6 on B5") << "b6Option" << 128.5;
    QTest::newRow("B5 on B4") << "b5Option" << 182.0;
    QTest::newRow("A4 on A3") << "a4Option" << 210.0;
}

void TestTwoUpWindow::tickedPrintsAndPreviewsSheets()
{
    QFETCH(QString, paper);
    QFETCH(double, middle);
    QTemporaryDir dir;
    ScriptedServices services;
    shell::MainWindow w(services);
    loadUnit(w, dir);
    w.findChild<QAbstractButton *>(paper)->click();
    w.findChild<QAbstractButton *>("practiceSheetCheck")->click();
    w.findChild<QCheckBox *>("twoUpCheck")->click();
    QVERIFY(services.twoUp);

    // Printed: two sheets, each page on both halves, the cut line between.
    services.recording = std::make_shared<printing::RecordingSurface>();
    w.print();
    QCOMPARE(services.recording->pageCount(), 2);
    for (int sheet = 1; sheet <= 2; ++sheet) {
        QStringList left, right;  // what each half draws, where on its half
        bool cut = false;
        for (const printing::RecordedOp &op : services.recording->page(sheet)) {
            if (op.style == int(printing::DrawStyle::Dashed) && op.kind == printing::RecordedOp::Line) {
                cut = qAbs(op.x1 - middle) < 1e-3;
                continue;
            }
            const bool onRight = op.x1 >= middle;
            (onRight ? right : left) << QStringLiteral("%1 %2 %3").arg(op.text).arg(op.x1 - (onRight ? middle : 0), 0, 'f', 2).arg(op.y1);
        }
        QVERIFY(!left.isEmpty());
        QCOMPARE(left, right);
        QVERIFY(cut);
    }

    // The preview shows the same sheets, lying sideways.
    window_parts::PrintPreview preview(&w, dir.filePath("unit.pdf"));
    int pages = 0;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    preview.setBeforeShowing([&](QPrintPreviewDialog &dialog) {
        QTimer::singleShot(0, &dialog, [&] {
            auto *view = dialog.findChild<QPrintPreviewWidget *>();
            QApplication::processEvents();
            pages = view->pageCount();
            orientation = view->orientation();
            dialog.reject();
        });
    });
    QVERIFY(w.printCommand().preview(w.folder(), w, preview, services.messages()));
    QCOMPARE(pages, 2);
    QCOMPARE(orientation, QPageLayout::Landscape);
}

void TestTwoUpWindow::saveImages_data()
{
    QTest::addColumn<bool>("answer");   // the folder dialog: a folder, or cancel
    QTest::addColumn<bool>("twoUp");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("A5 pages") << true << false << QStringList{"unit-1.png", "unit-2.png"} << QSize(1165, 1654);
    QTest::newRow("A5 two up: the sheets") << true << true << QStringList{"unit-1.png", "unit-2.png"} << QSize(2339, 1654);
    QTest::newRow("cancelled") << false << false << QStringList{} << QSize();
}

void TestTwoUpWindow::saveImages()
{
    QFETCH(bool, answer);
    QFETCH(bool, twoUp);
    QFETCH(QStringList, files);
    QFETCH(QSize, pixels);
    QTemporaryDir dir, images;
    ScriptedServices services;
    services.twoUp = twoUp;
    shell::MainWindow w(services);
    loadUnit(w, dir);
    w.findChild<QAbstractButton *>("a5Option")->click();
    w.findChild<QAbstractButton *>("practiceSheetCheck")->click();
    if (answer)
        services.imageFolderAnswer = images.path();
    QAction *action = w.findChild<QAction *>("saveImagesAction");
    QVERIFY(action);
    QCOMPARE(action->text(), QString("画像で保存(&G)..."));
    action->trigger();
    QCOMPARE(services.imageFolderStart, dir.path());
    QCOMPARE(QDir(images.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);
    for (const QString &name : files)
        QCOMPARE(QImage(QDir(images.path()).filePath(name)).size(), pixels);
    if (!answer) {
        QCOMPARE(services.scriptedMessages.shown.size(), 0);
        return;
    }
    // Where they went is said.
    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    const QString said = services.scriptedMessages.shown.first().text;
    QVERIFY2(said.contains(QDir::toNativeSeparators(images.path())) && said.contains("unit-1.png")
                 && said.contains("unit-2.png"),
             qPrintable(said));
}

// A trace sheet saved as images on a machine without the learner's font
// says so, as its print does, before where the images went.
void TestTwoUpWindow::imagesSayAMissingLearnersFont()
{
    QTemporaryDir dir, images;
    ScriptedServices services;
    shell::MainWindow w(services);
    loadUnit(w, dir);
    // Klee One as a school machine without it would have it.
    QAction *klee = w.findChild<QAction *>("kleeOneFontAction");
    QVERIFY(klee);
    klee->setData(QStringLiteral("No Such Learner Font"));
    klee->trigger();
    w.findChild<QAbstractButton *>("traceSheetOption")->click();
    services.imageFolderAnswer = images.path();
    w.findChild<QAction *>("saveImagesAction")->trigger();
    QVERIFY(!QDir(images.path()).entryList({"*.png"}).isEmpty());
    const auto &shown = services.scriptedMessages.shown;
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown.first().text.contains("「No Such Learner Font」"), qPrintable(shown.first().text));
    QVERIFY2(shown.last().text.contains(QDir::toNativeSeparators(images.path())), qPrintable(shown.last().text));
}

QTEST_MAIN(TestTwoUpWindow)
#include "tst_two_up_window.moc"
