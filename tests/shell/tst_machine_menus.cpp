// The main window's choices for the staff-room printing machine: 太い罫線,
// 手本の濃さと形 and the machine test page, and how they are kept.
#include "common/scripted_services.h"
#include "platform/interface_language.h"
#include "printing/fonts.h"
#include "shell/main_window.h"
#include "window_parts/machine_look.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using printing::LineWeight;
using printing::ModelStyle;
using window_parts::MachineLook;

// Registers ModelStyle with Qt's meta-type system so that QTest can use it as a data column in
// modelLookIsChosenAndKept_data; without it, addColumn<ModelStyle> and QFETCH(ModelStyle, ...) do
// not compile.
Q_DECLARE_METATYPE(printing::ModelStyle)

class TestMachineMenus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void boldLinesAreKept();
    void modelLookIsChosenAndKept_data();
    void modelLookIsChosenAndKept();
    void testPagePrintsThroughTheDialog();
    void testPageFailureIsSaidInTheInterfaceLanguage();
    void settingsRoundTrip_data();
    void settingsRoundTrip();
};

void TestMachineMenus::initTestCase()
{
    // The directory is static, so it outlives initTestCase and stays in place for every test. The
    // socket path inside it is never created.
    static QTemporaryDir nowhere;
    // CUPS_SERVER points the CUPS client at a socket that does not exist, so no test in this file
    // can reach a real print scheduler or printer through CUPS.
    qputenv("CUPS_SERVER", QFile::encodeName(nowhere.filePath("no-scheduler.sock")));
    printing::registerFontSubstitutions();
}

void TestMachineMenus::boldLinesAreKept()
{
    ScriptedServices services;
    // The stored look starts as Bold, so the window has to read services.machineLook when it is
    // built for the action to start checked.
    services.machineLook.lines = LineWeight::Bold;
    shell::MainWindow w(services);
    auto *bold = w.findChild<QAction *>("boldLinesAction");
    QVERIFY(bold);
    QCOMPARE(bold->text(), QString("太い罫線(&B)"));
    // In the 罫線 menu, beside the style dialog.
    QVERIFY(w.findChild<QMenu *>("staffMenu")->actions().contains(bold));
    QVERIFY(bold->isChecked());
    QCOMPARE(w.lineWeight(), LineWeight::Bold);
    // Triggering the checkable action toggles it, and the new weight is written back into
    // services.machineLook, where the next window built on these services would read it.
    bold->trigger();
    QCOMPARE(w.lineWeight(), LineWeight::Fine);
    QCOMPARE(services.machineLook.lines, LineWeight::Fine);

    // A fresh ScriptedServices holds the default look, so a first window shows fine lines with the
    // action unchecked.
    ScriptedServices fresh;
    shell::MainWindow first(fresh);
    QVERIFY(!first.findChild<QAction *>("boldLinesAction")->isChecked());
    QCOMPARE(first.lineWeight(), LineWeight::Fine);
}

void TestMachineMenus::modelLookIsChosenAndKept_data()
{
    // Each row pairs an action's object name with its caption, the style it selects and the grey
    // it leaves. The outline and dot rows expect kDefaultModelGrey, the grey a fresh window starts
    // with.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<ModelStyle>("style");
    QTest::addColumn<int>("grey");
    QTest::newRow("light grey") << "lightGreyModelAction"
                                << "灰色・うすい" << ModelStyle::Grey << 80;
    QTest::newRow("dark grey") << "darkGreyModelAction"
                               << "灰色・こい" << ModelStyle::Grey << 50;
    QTest::newRow("outline") << "outlineModelAction"
                             << "中抜きの字（印刷機向き）" << ModelStyle::Outline << printing::kDefaultModelGrey;
    QTest::newRow("dots") << "dotsModelAction"
                          << "点線の字（印刷機向き）" << ModelStyle::Dots << printing::kDefaultModelGrey;
}

void TestMachineMenus::modelLookIsChosenAndKept()
{
    QFETCH(QString, action);
    QFETCH(QString, caption);
    QFETCH(ModelStyle, style);
    QFETCH(int, grey);
    ScriptedServices services;
    shell::MainWindow w(services);
    // Beside 手本のﾌｫﾝﾄ in the File menu, on ふつう at first.
    auto *menu = w.findChild<QMenu *>("modelLookMenu");
    QVERIFY(menu);
    QCOMPARE(menu->title(), QString("手本の濃さと形(&L)"));
    // Before any choice is made, the normal grey action is checked, with Grey style and
    // kDefaultModelGrey.
    QVERIFY(w.findChild<QAction *>("normalGreyModelAction")->isChecked());
    QCOMPARE(w.modelStyle(), ModelStyle::Grey);
    QCOMPARE(w.modelGrey(), printing::kDefaultModelGrey);

    auto *chosen = w.findChild<QAction *>(action);
    QVERIFY(chosen);
    QCOMPARE(chosen->text(), caption);
    // One trigger must update both the window's own state and services.machineLook, as the four
    // compares below check.
    chosen->trigger();
    QCOMPARE(w.modelStyle(), style);
    QCOMPARE(w.modelGrey(), grey);
    QCOMPARE(services.machineLook.model, style);
    QCOMPARE(services.machineLook.grey, grey);

    // The next window opens on it.
    shell::MainWindow next(services);
    // The second window is built on the same services, so it reads the look just stored and checks
    // the same action.
    QVERIFY(next.findChild<QAction *>(action)->isChecked());
    QCOMPARE(next.modelStyle(), style);
}

void TestMachineMenus::testPagePrintsThroughTheDialog()
{
    QTemporaryDir dir;
    ScriptedServices services;
    // With pdfPath set, the scripted print dialog's output lands in that file, which pdfinfo and
    // pdftotext read below.
    services.pdfPath = dir.filePath("test.pdf");
    shell::MainWindow w(services);
    w.setFolder(dir.path());
    // B5 is chosen so that the page-size check can tell the test page apart from the A4 default.
    w.findChild<QAbstractButton *>("b5Option")->click();
    auto *testPage = w.findChild<QAction *>("testPageAction");
    QVERIFY(testPage);
    QCOMPARE(testPage->text(), QString("印刷機の試し刷り(&D)..."));
    // No word list is needed: the page is the program's own.
    testPage->trigger();
    QCOMPARE(services.printDialogs, 1);
    QCOMPARE(services.scriptedMessages.shown.size(), 0);
    // suggestedPdf holds the file name the window proposed to the dialog, compared here by name
    // only.
    QCOMPARE(QFileInfo(services.suggestedPdf).fileName(), QString("mirovela-test-page.pdf"));
    QProcess info;
    // pdfinfo and pdftotext must be on PATH. Each gets up to 30000 ms before the test fails.
    info.start("pdfinfo", { services.pdfPath });
    QVERIFY(info.waitForFinished(30000));
    const QString said = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(said.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(said));
    // JIS B5 is 182 x 257 mm, which is 515.9 x 728.5 points (182 / 25.4 * 72). pdfinfo may print
    // it rounded or with decimals, so either form is accepted.
    QVERIFY2(said.contains("516 x 729") || said.contains("515.9"), qPrintable(said)); // JIS B5
    QProcess text;
    text.start("pdftotext", { services.pdfPath, "-" });
    QVERIFY(text.waitForFinished(30000));
    QVERIFY(QString::fromUtf8(text.readAllStandardOutput()).contains("印刷機の試し刷り"));

    // A cancelled dialog prints nothing; the print message speaks of a word
    // list, which a test page does not use, so nothing is said.
    services.pdfPath.clear();
    // With pdfPath empty, the dialog still opens (printDialogs goes from 1 to 2), but no file is
    // written and no message is shown.
    QFile::remove(dir.filePath("test.pdf"));
    testPage->trigger();
    QCOMPARE(services.printDialogs, 2);
    QVERIFY(!QFile::exists(dir.filePath("test.pdf")));
    QCOMPARE(services.scriptedMessages.shown.size(), 0);
}

// A test page that cannot be printed gives the print message in the
// interface's language, as a list's print does.
void TestMachineMenus::testPageFailureIsSaidInTheInterfaceLanguage()
{
    // English is installed before the window is built, and Japanese is restored right after the
    // trigger and before any compare, so a failing check cannot leave later tests in English.
    platform::installInterfaceLanguage(platform::InterfaceLanguage::English);
    QTemporaryDir dir;
    ScriptedServices services;
    // The target folder does not exist, so printing fails after the dialog has opened once.
    services.pdfPath = dir.filePath("no such folder/test.pdf");
    shell::MainWindow w(services);
    w.setFolder(dir.path());
    w.findChild<QAction *>("testPageAction")->trigger();
    platform::installInterfaceLanguage(platform::InterfaceLanguage::Japanese);
    QCOMPARE(services.printDialogs, 1);
    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    const QString said = services.scriptedMessages.shown.first().text;
    QVERIFY2(said.startsWith("Printing stopped"), qPrintable(said));
    // The caption is the program's name, the same in both languages.
    QCOMPARE(services.scriptedMessages.shown.first().caption, QString("Miro-VELA"));
}

void TestMachineMenus::settingsRoundTrip_data()
{
    // The stored values are raw strings plus a QVariant grey, so missing, malformed and
    // non-numeric entries can all be written. Expected enums are compared as ints.
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QVariant>("grey");
    QTest::addColumn<int>("expectedLines");
    QTest::addColumn<int>("expectedModel");
    QTest::addColumn<int>("expectedGrey");
    // An empty lines string means nothing is written (see the isEmpty check below), so every field
    // takes its default.
    QTest::newRow("nothing kept") << ""
                                  << "" << QVariant() << int(LineWeight::Fine) << int(ModelStyle::Grey)
                                  << printing::kDefaultModelGrey;
    QTest::newRow("bold, dots") << "bold"
                                << "dots" << QVariant(69) << int(LineWeight::Bold) << int(ModelStyle::Dots) << 69;
    QTest::newRow("dark grey") << "fine"
                               << "grey" << QVariant(40) << int(LineWeight::Fine) << int(ModelStyle::Grey) << 40;
    // Grey 20 falls back to kDefaultModelGrey, while the shown rows keep 40 and 69 as they are.
    QTest::newRow("grey out of range") << "fine"
                                       << "grey" << QVariant(20) << int(LineWeight::Fine) << int(ModelStyle::Grey)
                                       << printing::kDefaultModelGrey;
    // Unknown words and a non-numeric grey each fall back to their own default.
    QTest::newRow("unknown words") << "heavy"
                                   << "stars" << QVariant("x") << int(LineWeight::Fine) << int(ModelStyle::Grey)
                                   << printing::kDefaultModelGrey;
}

void TestMachineMenus::settingsRoundTrip()
{
    QFETCH(QString, lines);
    QFETCH(QString, model);
    QFETCH(QVariant, grey);
    QFETCH(int, expectedLines);
    QFETCH(int, expectedModel);
    QFETCH(int, expectedGrey);
    QTemporaryDir dir;
    // An IniFormat file inside the temporary folder keeps these reads and writes away from the
    // user's real settings.
    QSettings store(dir.filePath("mirovela.conf"), QSettings::IniFormat);
    // The three keys are written all together or not at all.
    if (!lines.isEmpty()) {
        store.setValue("machine/lines", lines);
        store.setValue("machine/modelStyle", model);
        store.setValue("machine/modelGrey", grey);
    }
    const MachineLook read = window_parts::machineLookFromSettings(store);
    QCOMPARE(int(read.lines), expectedLines);
    QCOMPARE(int(read.model), expectedModel);
    QCOMPARE(read.grey, expectedGrey);
    // What is saved reads back the same.
    window_parts::saveMachineLook(store, read);
    QVERIFY(window_parts::machineLookFromSettings(store) == read);
}

QTEST_MAIN(TestMachineMenus)
#include "tst_machine_menus.moc"
