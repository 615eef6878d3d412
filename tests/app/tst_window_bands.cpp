// The coloured bands of both windows (the main window's preview, the
// editor's text box) stand on the heading, question and answer lines of a
// loaded list, in both interface languages, before and after a list is
// loaded, and when the text box's font changes.
#include "common/scripted_services.h"
#include "common/test_files.h"
#include "editor/editor_window.h"
#include "platform/interface_language.h"
#include "printing/fonts.h"
#include "shell/main_window.h"
#include "window_parts/band_places.h"

#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace testfiles;
using bandplaces::misplaced;

class TestWindowBands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { printing::registerFontSubstitutions(); }
    void cleanup() { platform::installInterfaceLanguage(platform::InterfaceLanguage::Japanese); }
    void bandsStandOnTheListsLines_data();
    void bandsStandOnTheListsLines();
};

void TestWindowBands::bandsStandOnTheListsLines_data()
{
    QTest::addColumn<bool>("editor");
    QTest::addColumn<bool>("english");
    for (bool editor : {false, true})
        for (bool english : {false, true})
            QTest::addRow("%s, %s", editor ? "editor" : "main window", english ? "English" : "Japanese")
                << editor << english;
}

void TestWindowBands::bandsStandOnTheListsLines()
{
    QFETCH(bool, editor);
    QFETCH(bool, english);
    platform::installInterfaceLanguage(english ? platform::InterfaceLanguage::English
                                               : platform::InterfaceLanguage::Japanese);
    QTemporaryDir dir;
    writeBytes(dir.filePath("unit.txt"), joinLines(taggedLines(23), "\r\n"));
    ScriptedServices services;
    std::unique_ptr<QWidget> window;
    if (editor) {
        auto *w = new editor::EditorWindow(services);
        window.reset(w);
        w->setFolder(dir.path());
    } else {
        auto *w = new shell::MainWindow(services);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        window.reset(w);
        w->setFolder(dir.path());
    }
    const char *box = editor ? "listTextBox" : "previewText";
    const std::array<const char *, 3> names = editor ? std::array<const char *, 3>{"YellowBand", "GreenBand", "PinkBand"}
                                                     : std::array<const char *, 3>{"YellowBar", "GreenBar", "PinkBar"};
    auto *text = window->findChild<QPlainTextEdit *>(box);
    std::array<const QWidget *, 3> bands{};
    for (size_t b = 0; b < 3; ++b) {
        bands[b] = window->findChild<QWidget *>(names[b]);
        QVERIFY(bands[b]);
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Empty, the bands show where the list's lines will stand.
    QTRY_VERIFY2(misplaced(text, bands).isEmpty(), qPrintable(misplaced(text, bands)));
    if (editor)
        static_cast<editor::EditorWindow *>(window.get())->loadFile("unit.txt");
    else
        static_cast<shell::MainWindow *>(window.get())->loadFile("unit.txt");
    QCOMPARE(text->document()->blockCount(), 24);
    QTRY_VERIFY2(misplaced(text, bands).isEmpty(), qPrintable(misplaced(text, bands)));
    // All three bands are in view beside the list.
    for (const QWidget *band : bands)
        QVERIFY(band->isVisible() && band->height() > 0);
    QFont font = text->font();
    font.setPointSizeF(font.pointSizeF() + 2);
    text->setFont(font);
    QTRY_VERIFY2(misplaced(text, bands).isEmpty(), qPrintable(misplaced(text, bands)));
}

QTEST_MAIN(TestWindowBands)
#include "tst_window_bands.moc"
