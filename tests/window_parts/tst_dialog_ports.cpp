// The desktop's dialogs as the program opens them: the font dialog on the
// print font with a sample in both scripts; the print dialog in Japanese.
// The print dialog is opened on the tests' own CUPS scheduler, never on the
// machine's printers, whose names and models are the machine's own.
#include "common/private_cups.h"
#include "printing/fonts.h"
#include "window_parts/dialog_ports.h"
#include "window_parts/qt_japanese.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

using namespace window_parts;

class TestDialogPorts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { m_cups.stop(); }
    void fontDialogOpensOnThePrintFont_data();
    void fontDialogOpensOnThePrintFont();
    void printDialogSpeaksJapanese();
    void printDialogOpensInTheSheetsOrientation_data();
    void printDialogOpensInTheSheetsOrientation();

private:
    PrivateCups m_cups;
};

void TestDialogPorts::initTestCase()
{
    // Before anything asks CUPS (the scheduler a process asks is fixed at its
    // first question): a plain queue and, as the default, one with a driver
    // whose model name is English words, as a school's printer has.
    switch (m_cups.start({"capture"}, {"Office"}, "Office")) {
    case PrivateCups::Start::Running:
        break;
    case PrivateCups::Start::NotInstalled:
        // No scheduler to start: none of the machine's either, then. The
        // dialog offers a PDF file only.
        qputenv("CUPS_SERVER", QFile::encodeName(QDir::temp().filePath("mirovela-no-cups.sock")));
        break;
    case PrivateCups::Start::Failed:
        QFAIL(qPrintable("the private CUPS scheduler did not start:\n" + m_cups.log()));
    }
    printing::registerFontSubstitutions();
}

void TestDialogPorts::fontDialogOpensOnThePrintFont_data()
{
    QTest::addColumn<QString>("chosenName");
    QTest::addColumn<float>("size");
    QTest::addColumn<QString>("family");
    // Before any choice: the program's gothic, under its installed name.
    QTest::newRow("nothing chosen yet") << QString() << 8.0f
                                        << QFontInfo(QFont(printing::kPrintFontName)).family();
    QTest::newRow("a font chosen before") << "Liberation Serif" << 12.0f << "Liberation Serif";
}

void TestDialogPorts::fontDialogOpensOnThePrintFont()
{
    QFETCH(QString, chosenName);
    QFETCH(float, size);
    QFETCH(QString, family);
    QVERIFY2(family != QFont().family(), qPrintable(family));  // else the test could not tell
    printing::FontChoice current;
    current.name = chosenName;
    current.size = size;
    FontDialog port(nullptr);
    QFont shown;
    QString sample;
    port.setBeforeShowing([&](QFontDialog &dialog) {
        QTimer::singleShot(0, &dialog, [&] {
            shown = dialog.currentFont();
            if (auto *edit = dialog.findChild<QLineEdit *>("qt_fontDialog_sampleEdit"))
                sample = edit->text();
            dialog.reject();
        });
    });
    QVERIFY(!port.choose(current));
    QCOMPARE(shown.family(), family);
    QCOMPARE(shown.pointSizeF(), qreal(size));
    // Japanese and English side by side.
    QVERIFY2(sample.contains(QRegularExpression("\\p{Hiragana}")) && sample.contains(QRegularExpression("[A-Za-z]")),
             qPrintable(sample));
}

void TestDialogPorts::printDialogSpeaksJapanese()
{
    QTranslator qtJapanese;
    QVERIFY(installQtJapanese(qtJapanese));
    QTemporaryDir dir;
    PrintDialogTarget target(nullptr, dir.filePath("sheet.pdf"));
    QStringList english;
    QString model;
    target.setBeforeShowing([&](QPrintDialog &dialog) {
        QTimer::singleShot(0, &dialog, [&] {
            if (auto *type = dialog.findChild<QLabel *>("type"))
                model = type->text();
            // Every text of the dialog and of its options, shown or folded
            // away; what the queues say of themselves (name, place, model,
            // paper names) is the printer's, not ours to translate.
            static const QStringList fromTheQueue = {"printers", "location", "type", "paperSource", "pageSizeCombo"};
            QStringList texts;
            for (QLabel *label : dialog.findChildren<QLabel *>())
                if (!fromTheQueue.contains(label->objectName()))
                    texts << label->text();
            for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
                texts << button->text();
            for (QGroupBox *box : dialog.findChildren<QGroupBox *>())
                texts << box->title();
            for (QTabWidget *tabs : dialog.findChildren<QTabWidget *>())
                for (int i = 0; i < tabs->count(); ++i)
                    texts << tabs->tabText(i);
            for (QComboBox *combo : dialog.findChildren<QComboBox *>())
                if (!fromTheQueue.contains(combo->objectName()))
                    for (int i = 0; i < combo->count(); ++i)
                        texts << combo->itemText(i);
            // Words of Latin letters; names such as "PDF" are names everywhere.
            static const QRegularExpression word("\\b[A-Za-z][a-z]{2,}\\b");
            for (const QString &text : texts)
                if (text.contains(word))
                    english << text;
            dialog.reject();
        });
    });
    QVERIFY(!target.choose(printing::Paper::A4).surface);
    QCoreApplication::removeTranslator(&qtJapanese);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(" | ")));
    // The dialog was opened on the scheduler's default queue, English model and all.
    if (m_cups.running())
        QCOMPARE(model, QString("Capture with margins"));
}

void TestDialogPorts::printDialogOpensInTheSheetsOrientation_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::newRow("one page to a sheet: portrait") << false;
    QTest::newRow("two half pages to a sheet: landscape") << true;
}

void TestDialogPorts::printDialogOpensInTheSheetsOrientation()
{
    QFETCH(bool, landscape);
    QTemporaryDir dir;
    PrintDialogTarget target(nullptr, dir.filePath("sheet.pdf"));
    target.setSheetsLandscape(landscape);
    const QPageLayout::Orientation expected = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    QPageLayout::Orientation shown = QPageLayout::Portrait;
    target.setBeforeShowing([&](QPrintDialog &dialog) {
        QTimer::singleShot(0, &dialog, [&] {
            shown = dialog.printer()->pageLayout().orientation();
            dialog.accept();
        });
    });
    const job::PrintTarget::Choice choice = target.choose(printing::Paper::A4);
    QVERIFY(choice.surface);
    QCOMPARE(shown, expected);
    QCOMPARE(choice.orientation, landscape ? 2 : 1);
}

QTEST_MAIN(TestDialogPorts)
#include "tst_dialog_ports.moc"
