// The main window with word lists: loading them from the file list, re-ordering,
// printing them to PDF, forms and trace sheets, and the staff style a job takes.
#include "shell/main_window_test.h"
#include "common/scripted_services.h"
#include "common/test_files.h"
#include "printing/fonts.h"
#include "platform/help_viewer.h"
#include "shell/main_window.h"
#include "window_parts/forms_dialog.h"
#include "window_parts/qt_japanese.h"
#include "window_parts/staff_style_settings.h"
#include "wordlist/loading.h"
#include "wordlist/reordering.h"

#include <QComboBox>
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QApplication>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

using namespace testfiles;
using namespace mainwindowtest;
using shell::MainWindow;

// The private slots below are test cases that QtTest runs in declaration order; initTestCase runs
// once before them, and each case builds its own temporary folder, so no case depends on files
// left by another.
class TestMainWindowLists : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void loadThroughTheFileList();
    void loadThatCannotWriteTheWorkingCopySaysSo();
    void readOnlyFolderPrintsFromTheCache();
    void reorderWithNothingLoaded();
    void reorderShowsTheNewOrder();
    void printFromTheWindowToPdf();
    void utf8ListShowsAndPrints_data();
    void utf8ListShowsAndPrints();
    void printFormsFromTheWindow();
    void suggestedPdfIsNeverTheList();
    void traceSheetFromTheWindow();
    void sentenceSheetFromTheWindow();
    void staffStyleMenu();
    void staffStyleSettings_data();
    void staffStyleSettings();
};

void TestMainWindowLists::initTestCase()
{
    // Runs once before the first case, so every print job and preview in this run uses the same
    // font substitutions.
    printing::registerFontSubstitutions();
}

// Four files are written, but only unit1.DAT and unit2.txt match the word-list pattern; the notes
// file and the stale .da0 file must stay out of the list view.
void TestMainWindowLists::loadThroughTheFileList()
{
    QTemporaryDir dir;
    // The 23 tagged lines are joined with CRLF and no final break; the copy is kept so the working
    // copy can be compared with it byte for byte.
    const QByteArray list = joinLines(taggedLines(23), "\r\n");
    writeBytes(dir.filePath("unit1.DAT"), list);
    writeBytes(dir.filePath("notes.md"), "not a word list");
    writeBytes(dir.filePath("unit2.txt"), "second\r\n");
    // A leftover .da0 file is planted so the check after the load can show that loading a list
    // removes it.
    writeBytes(dir.filePath("mirovela.da0"), "left over");
    ScriptedServices services;
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    // clickFile selects the row in the list view; the lowercase pattern still matches the
    // uppercase ".DAT" extension.
    clickFile(w, "unit1.DAT");  // the pattern ignores letter case
    QCOMPARE(w.statusPanel(1), dir.filePath("unit1.DAT"));
    // The preview shows LF line breaks even though the file on disk uses CRLF.
    QCOMPARE(find<QPlainTextEdit>(w, "previewText")->toPlainText(), QString::fromLatin1(joinLines(taggedLines(23), "\n")));
    // The working copy vela.da1 is the list with one CRLF appended; for example, "second\r\n"
    // becomes "second\r\n\r\n", so a break is added even when the source already ends with one.
    QCOMPARE(readBytes(dir.filePath("vela.da1")), list + "\r\n");
    QVERIFY(!QFile::exists(dir.filePath("mirovela.da0")));
    // Only word lists are listed.
    auto *files = find<QListView>(w, "fileList");
    // Two rows: unit1.DAT and unit2.txt.
    QCOMPARE(files->model()->rowCount(files->rootIndex()), 2);
    // A keyboard selection loads as a click does.
    QTest::keyClick(files, Qt::Key_Down);
    // A list of another length gets a note above the preview.
    QCOMPARE(w.statusPanel(1), dir.filePath("unit2.txt"));
    // unit2.txt has one line, so the note at the end of listInfo gives 1 where 23 were expected.
    QVERIFY2(w.listInfo().endsWith("\n23行ではありません（1行）"), qPrintable(w.listInfo()));
    // The preview keeps the trailing newline of the one-line file.
    QCOMPARE(find<QPlainTextEdit>(w, "previewText")->toPlainText(), QString("second\n"));
    QCOMPARE(readBytes(dir.filePath("vela.da1")), QByteArray("second\r\n\r\n"));
}

// A directory named vela.da1 takes the place of the working copy, so writing the copy has to fail.
void TestMainWindowLists::loadThatCannotWriteTheWorkingCopySaysSo()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("unit1.dat"), joinLines(taggedLines(23), "\r\n"));
    QVERIFY(QDir(dir.path()).mkdir("vela.da1"));  // not a file that can be replaced
    ScriptedServices services;
    MainWindow w(services);
    w.setFolder(dir.path());
    w.loadFile("unit1.dat");
    // Exactly one message box: the failure is reported once, not once per step.
    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    const QString message = services.scriptedMessages.shown.first().text;
    // The message starts with the translated working-copy failure text and names the path that
    // could not be written.
    QVERIFY2(message.contains(dir.filePath("vela.da1")) && message.startsWith(platform::translated(wordlist::kWorkingCopyFailure)), qPrintable(message));
    QCOMPARE(services.scriptedMessages.shown.first().caption, QString("mirovela"));
}

void TestMainWindowLists::readOnlyFolderPrintsFromTheCache()
{
    // Permission bits do not stop root, so the folder would stay writable and the read-only path
    // would not be tested.
    if (runningAsRoot())
        QSKIP("root writes into any folder whatever its mode");
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkdir("Documents"));
    // The real HOME is saved so it can be restored before any check can fail and return early.
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    // HOME and XDG_CACHE_HOME point into the temporary home, so the cache folder and the Documents
    // suggestion land there and not in the real user's folders.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(".cache")));
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(MIROVELA_EXAMPLES "/animals.dat"), dir.filePath("animals.dat")));
    // Owner read and execute only: the list can still be listed and read, but no file can be
    // created in the folder.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    ScriptedServices services;
    services.recording = std::make_shared<printing::RecordingSurface>();
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickFile(w, "animals.dat");
    // Loading the same list a second time must not show the read-only notice again; the
    // single-message check below depends on this.
    w.loadFile("animals.dat");  // told once only
    w.reorder();
    w.print();
    // The folder listing, including hidden files, is taken while it is still read-only.
    const QStringList inFolder = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    const QString copies = wordlist::cacheFolderFor(dir.path());
    // Write permission and the environment are restored before the checks, because a failing
    // QCOMPARE returns at once and QTemporaryDir needs write access to remove the folder.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", oldHome);
    qunsetenv("XDG_CACHE_HOME");

    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    const auto notice = services.scriptedMessages.shown.first();
    // The notice must name the read-only folder, the cache folder used instead, and the Documents
    // folder where PDFs will go.
    QVERIFY2(notice.text.contains(dir.path()) && notice.text.contains(copies)
                 && notice.text.contains("印刷はいつもどおりできます") && notice.text.contains(home.filePath("Documents")),
             qPrintable(notice.text));
    // It is only a notice and is not asked as a question.
    QVERIFY(!notice.question);
    // The list's own folder cannot take the PDF, so the suggested name is placed in Documents.
    QCOMPARE(services.suggestedPdf, home.filePath("Documents/animals.pdf"));
    QStringList printed;
    for (const printing::RecordedOp &op : services.recording->page(1))
        printed << op.text;
    QVERIFY2(printed.contains("どうぶつ（Animals）"), qPrintable(w.printCommand().lastFailure()));
    // Only the copied list is in the folder: the load, the re-order and the print wrote nothing
    // there.
    QCOMPARE(inFolder, QStringList{"animals.dat"});
}

// The folder is set but no list is loaded, so re-ordering has nothing to work on.
void TestMainWindowLists::reorderWithNothingLoaded()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("unit1.dat"), joinLines(taggedLines(23), "\r\n"));
    ScriptedServices services;
    MainWindow w(services);
    w.setFolder(dir.path());
    w.reorder();
    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    QCOMPARE(services.scriptedMessages.shown.first().caption, QString("mirovela"));
    // With nothing loaded, the status panel still shows the file pattern instead of a path.
    QCOMPARE(w.statusPanel(1), QString("*.DAT"));
    // No working copy is created by the refused re-order.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"unit1.dat"});
}

void TestMainWindowLists::reorderShowsTheNewOrder()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("unit1.dat"), joinLines(taggedLines(23), "\r\n"));
    ScriptedServices services;
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickFile(w, "unit1.dat");
    w.reorder();
    // A re-order of a loaded list completes without any message.
    QVERIFY(services.scriptedMessages.shown.isEmpty());
    const QString shown = find<QPlainTextEdit>(w, "previewText")->toPlainText();
    // The preview shows the re-ordered working copy; one "\n" is added because the copy ends with
    // an extra line break that the preview does not show.
    QCOMPARE(shown + "\n", QString::fromLatin1(readBytes(dir.filePath("vela.da1"))).replace("\r\n", "\n"));
    QCOMPARE(w.statusPanel(1), dir.filePath("unit1.dat"));
}

void TestMainWindowLists::printFromTheWindowToPdf()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(MIROVELA_EXAMPLES "/animals.dat"), dir.filePath("animals.dat")));
    ScriptedServices services;
    // The scripted print dialog writes the job to this path.
    services.pdfPath = dir.filePath("sheet.pdf");
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickFile(w, "animals.dat");
    click(w, "lineSheetOption");
    click(w, "answersRightOption");
    click(w, "practiceSheetCheck");
    click(w, "namaeOption");
    click(w, "b5Option");
    w.print();
    QVERIFY2(services.scriptedMessages.shown.isEmpty(), qPrintable(w.printCommand().lastFailure()));
    // The suggested PDF name is the list's name with .pdf, in the list's folder.
    QCOMPARE(services.suggestedPdf, dir.filePath("animals.pdf"));

    QProcess info;
    // Uses the external pdfinfo tool to read the page count and page size.
    info.start("pdfinfo", {services.pdfPath});
    QVERIFY(info.waitForFinished());
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(text.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(text));
    // JIS B5 is 182 x 257 mm; 182 / 25.4 * 72 ≈ 516 and 257 / 25.4 * 72 ≈ 729 points.
    QVERIFY2(text.contains("516 x 729 pts"), qPrintable(text));  // JIS B5
    QProcess bbox;
    // pdftotext -bbox writes the words of page 1 with their boxes to stdout, "-" being standard
    // output.
    bbox.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", services.pdfPath, "-"});
    QVERIFY(bbox.waitForFinished());
    const QString words = QString::fromUtf8(bbox.readAllStandardOutput());
    // "Namae" at (82, 18) mm and the first answer at (130, 48) mm, in points.
    const auto at = [&](const QString &word) {
        // Captures the xMin and yMin of the element whose text is exactly the word; the word is
        // inserted into the pattern as written.
        const auto m = QRegularExpression(QString("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>%1<").arg(word)).match(words);
        // A word that is missing gives (-1, -1), so the position checks fail instead of reading an
        // empty match.
        return m.hasMatch() ? QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QPointF(-1, -1);
    };
    const QPointF namae = at("Namae"), dog = at("dog");
    // 82 mm ≈ 232.4 pt and 18 mm ≈ 51.0 pt, each allowed to be off by less than one point.
    QVERIFY2(qAbs(namae.x() - 82 / 25.4 * 72) < 1 && qAbs(namae.y() - 18 / 25.4 * 72) < 1, qPrintable(words.left(400)));
    // 130 mm ≈ 368.5 pt and 48 mm ≈ 136.1 pt.
    QVERIFY(qAbs(dog.x() - 130 / 25.4 * 72) < 1 && qAbs(dog.y() - 48 / 25.4 * 72) < 1);

    // The preview draws the same pages from the same options.
    w.findChild<QAction *>("printPreviewAction")->trigger();
    QCOMPARE(services.previews, 1);
    QVERIFY(services.scriptedMessages.shown.isEmpty());
    QCOMPARE(services.previewed->pageCount(), 2);
    // The recorded preview ends with EndDoc, so the job was finished and not aborted.
    QCOMPARE(services.previewed->ops.last().kind, printing::RecordedOp::EndDoc);
    QStringList previewTexts;
    for (const printing::RecordedOp &op : services.previewed->page(1))
        if (op.kind == printing::RecordedOp::Text)
            previewTexts << op.text;
    QVERIFY(previewTexts.contains("Namae") && previewTexts.contains("dog"));
}

void TestMainWindowLists::utf8ListShowsAndPrints_data()
{
    QTest::addColumn<QByteArray>("mark");
    // One row without a byte-order mark and one with the three UTF-8 mark bytes, so that both
    // forms of UTF-8 are read the same way.
    QTest::newRow("UTF-8") << QByteArray();
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF");
}

void TestMainWindowLists::utf8ListShowsAndPrints()
{
    QFETCH(QByteArray, mark);
    QTemporaryDir dir;
    QList<QByteArray> lines = taggedLines(23);
    lines[0] = QString("５年　英語").toUtf8();
    lines[3] = QString("ねこ").toUtf8();
    // This list uses LF breaks, unlike the CRLF lists elsewhere.
    writeBytes(dir.filePath("utf8.txt"), mark + joinLines(lines, "\n"));
    ScriptedServices services;
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickFile(w, "utf8.txt");
    QCOMPARE(w.statusPanel(1), dir.filePath("utf8.txt"));
    // value() returns an empty string for a missing index, so a short preview fails the comparison
    // instead of asserting.
    const QStringList shown = find<QPlainTextEdit>(w, "previewText")->toPlainText().split('\n');
    // The first line must not start with the byte-order mark.
    QCOMPARE(shown.value(0), QString("５年　英語"));
    QCOMPARE(shown.value(3), QString("ねこ"));

    // The recording surface is set only now, so the print records its operations there.
    services.recording = std::make_shared<printing::RecordingSurface>();
    w.print();
    QVERIFY2(services.scriptedMessages.shown.isEmpty(), qPrintable(w.printCommand().lastFailure()));
    QStringList printed;
    for (const printing::RecordedOp &op : services.recording->page(1))
        printed << op.text;
    QVERIFY2(printed.contains("５年　英語") && printed.contains("ねこ"), qPrintable(printed.join('|')));
}

void TestMainWindowLists::printFormsFromTheWindow()
{
    QTemporaryDir dir;
    const QByteArray list = joinLines(taggedLines(23), "\r\n");
    writeBytes(dir.filePath("unit1.dat"), list);
    ScriptedServices services;
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickFile(w, "unit1.dat");
    // The working copy is saved before printing forms, to show later that printing forms does not
    // rewrite it.
    const QByteArray workingCopy = readBytes(dir.filePath("vela.da1"));
    click(w, "answerPageOption");
    QAction *printForms = w.findChild<QAction *>("printFormsAction");

    // Cancelled in the forms dialog: no print dialog, no message.
    printForms->trigger();
    QCOMPARE(services.formDialogs, 1);
    QCOMPARE(services.printDialogs, 0);
    QVERIFY(services.scriptedMessages.shown.isEmpty());

    // Three forms are asked for; the second trigger must then reach the print dialog.
    services.formCountAnswer = 3;
    services.recording = std::make_shared<printing::RecordingSurface>();
    printForms->trigger();
    QCOMPARE(services.formDialogs, 2);
    QCOMPARE(services.printDialogs, 1);
    QVERIFY2(services.scriptedMessages.shown.isEmpty(), qPrintable(w.printCommand().lastFailure()));
    QCOMPARE(services.suggestedPdf, dir.filePath("unit1.pdf"));
    // Three sheets, then the three answer pages; every page lettered.
    const printing::RecordingSurface &job = *services.recording;
    // Three sheets and then three answer pages make six pages.
    QCOMPARE(job.pageCount(), 6);
    // Page p carries letters[p - 1]: A, B, C for the sheets and A, B, C again for their answer
    // pages.
    const QString letters = "ABCABC";
    QStringList orders;  // each sheet's questions, in order
    for (int page = 1; page <= 6; ++page) {
        QString questions;
        for (const printing::RecordedOp &op : job.page(page))
            if (op.text.startsWith('Q'))
                questions += op.text + ' ';
        if (page <= 3)
            orders << questions;
        // The form letter is the last operation drawn on each page.
        QCOMPARE(job.page(page).last().text, QString(letters.at(page - 1)));
    }
    // Form A follows the working copy: ten questions, Q4 to Q13.
    QCOMPARE(orders.first(), QString("Q4 Q5 Q6 Q7 Q8 Q9 Q10 Q11 Q12 Q13 "));  // form A: the working copy's order
    // removeDuplicates returning 0 means the three forms all have different orders.
    QCOMPARE(orders.removeDuplicates(), 0);
    // Nothing was written: the working copy and the list are as they were.
    QCOMPARE(readBytes(dir.filePath("vela.da1")), workingCopy);
    QCOMPARE(readBytes(dir.filePath("unit1.dat")), list);
    // No other files were created in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"unit1.dat", "vela.da1"}));

    // A working copy too short to re-order: the print message, nothing printed.
    writeBytes(dir.filePath("vela.da1"), joinLines(taggedLines(20), "\r\n"));
    services.recording = std::make_shared<printing::RecordingSurface>();
    printForms->trigger();
    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    QCOMPARE(services.scriptedMessages.shown.first().text, platform::translated(job::kPrintFailureMessage));
    // The job was opened and then ended with Abort, so nothing was printed.
    QCOMPARE(services.recording->ops.last().kind, printing::RecordedOp::Abort);
}

void TestMainWindowLists::suggestedPdfIsNeverTheList()
{
    // unit1.pdf is a hard link of the list: the same file by another name.
    QTemporaryDir dir;
    writeBytes(dir.filePath("unit1.dat"), joinLines(taggedLines(23), "\r\n"));
    // POSIX link() returns 0 on success; unit1.pdf and unit1.dat are then one file under two
    // names.
    QCOMPARE(::link(QFile::encodeName(dir.filePath("unit1.dat")).constData(),
                    QFile::encodeName(dir.filePath("unit1.pdf")).constData()),
             0);
    ScriptedServices services;
    services.recording = std::make_shared<printing::RecordingSurface>();
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickFile(w, "unit1.dat");
    w.print();
    // With unit1.pdf taken by the list itself, the suggestion has to move on to unit1-2.pdf.
    QVERIFY2(services.suggestedPdf == dir.filePath("unit1-2.pdf"),
             qPrintable("the PDF offered must not be the list itself under another name: " + services.suggestedPdf));
}

// Sheet 3 in the learner's font chosen in the file menu (kept for the next
// window); a model with no room for a copy is named in a message box, for
// the print and for the preview.
// Sheet 4 with the task chosen beside it (kept for the next window): a
// sentence too long for two staves is named before printing, the blocks go
// over pages each with its form's letter, and the preview shows the note.
void TestMainWindowLists::sentenceSheetFromTheWindow()
{
    QTemporaryDir dir;
    QList<QByteArray> lines = taggedLines(23);
    for (int i = 13; i < 23; ++i)
        lines[i] = "I like {apples/bananas} and " + QByteArray::number(i) + " cats.";
    lines[15] = "I want to go to Italy because I want to see old buildings and eat pizza and pasta with my family "
                "every summer.";
    writeBytes(dir.filePath("unit1.dat"), joinLines(lines, "\r\n"));
    QVERIFY(QFile::copy(QStringLiteral(MIROVELA_EXAMPLES "/../tests/wordlist/banks/sentences.csv"),
                        dir.filePath("sentences.csv")));
    ScriptedServices services;
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickFile(w, "unit1.dat");
    click(w, "sentenceSheetOption");
    // Index 2 of the combo box selects the Frame mode, and the choice reaches the services at
    // once.
    find<QComboBox>(w, "sentenceModeList")->setCurrentIndex(2);
    QCOMPARE(services.sentenceMode, printing::SentenceMode::Frame);
    // A yes answer is scripted in case a question is asked; the two forms need no dialog.
    services.scriptedMessages.nextAnswers = {true};
    services.formCountAnswer = 2;
    services.recording = std::make_shared<printing::RecordingSurface>();
    w.findChild<QAction *>("printFormsAction")->trigger();
    QCOMPARE(services.printDialogs, 1);
    // It prints on as many staves as it needs: said in the list's notes,
    // not asked about.
    QVERIFY2(w.listInfo().contains("16行目") && w.listInfo().contains("Italy"), qPrintable(w.listInfo()));
    const printing::RecordingSurface &job = *services.recording;
    // Two forms whose blocks go over pages give at least four pages.
    QVERIFY2(job.pageCount() >= 4, qPrintable(QString::number(job.pageCount())));
    int choices = 0;
    for (int page = 1; page <= job.pageCount(); ++page) {
        const QString letter = job.page(page).last().text;
        QVERIFY2(letter == "A" || letter == "B", qPrintable(letter));
        for (const printing::RecordedOp &op : job.page(page))
            choices += op.text == "bananas";
    }
    // The total equals the page count.
    QCOMPARE(choices, job.pageCount());  // once on every page, in its word box

    w.findChild<QAction *>("printPreviewAction")->trigger();
    QCOMPARE(services.previews, 1);
    // The preview shows a message that names the long sentence.
    QVERIFY(services.scriptedMessages.shown.last().text.contains("Italy"));

    // A new window built on the same services starts in the Frame mode chosen above.
    MainWindow next(services);
    QCOMPARE(next.sentenceMode(), printing::SentenceMode::Frame);

    // From a bank, sheet 4 draws the rows' sentences; rows without one are
    // left out, and a re-order draws again among the sentences only.
    services.bankUnitAnswer = wordlist::BankUnitChoice{"Unit 1", 0};
    clickFile(w, "sentences.csv");
    // The same check runs before and after one re-order.
    for (int round = 0; round < 2; ++round) {
        const QString shown = w.findChild<QPlainTextEdit *>("previewText")->toPlainText();
        QVERIFY2(shown.contains("I have a dog.") && shown.contains("Ken rides a horse."), qPrintable(shown));
        // Bank rows without a sentence must be left out of the preview.
        QVERIFY2(!shown.contains("rabbit") && !shown.contains("elephant"), qPrintable(shown));
        click(w, "reorderButton");
    }
    // Another sheet draws the unit's words again, and sheet 4 its sentences.
    click(w, "staffSheetOption");
    QString shown = w.findChild<QPlainTextEdit *>("previewText")->toPlainText();
    const QStringList answers = shown.split(QLatin1Char('\n')).mid(13, 10);
    QCOMPARE(answers.size(), 10);
    for (const QString &answer : answers)
        QVERIFY2(!answer.isEmpty() && !answer.contains(QLatin1Char(' ')), qPrintable(shown));
    click(w, "sentenceSheetOption");
    shown = w.findChild<QPlainTextEdit *>("previewText")->toPlainText();
    QVERIFY2(shown.contains("I have a dog."), qPrintable(shown));
}

void TestMainWindowLists::traceSheetFromTheWindow()
{
    QTemporaryDir dir;
    QList<QByteArray> lines = taggedLines(23);
    lines[18] = "internationalization";
    writeBytes(dir.filePath("unit1.dat"), joinLines(lines, "\r\n"));
    ScriptedServices services;
    services.recording = std::make_shared<printing::RecordingSurface>();
    MainWindow w(services);
    w.show();
    w.setFolder(dir.path());
    clickFile(w, "unit1.dat");
    // Andika is the default model font, and its menu action starts checked.
    QCOMPARE(w.modelFont(), QString("Andika"));
    QVERIFY(find<QAction>(w, "andikaFontAction")->isChecked());
    // Choosing Klee One changes the window's font and stores it in the services.
    find<QAction>(w, "kleeOneFontAction")->trigger();
    QCOMPARE(w.modelFont(), QString("Klee One"));
    QCOMPARE(services.modelFont, QString("Klee One"));
    click(w, "traceSheetOption");
    // A yes answer is scripted, but the check below expects no question at all.
    services.scriptedMessages.nextAnswers = {true};
    w.print();

    // Named by its word in the list's notes; it prints whole, so nothing is
    // asked before the print dialog.
    QCOMPARE(services.scriptedMessages.shown.size(), 0);
    QCOMPARE(services.printDialogs, 1);
    // The word is named after a full-width colon in listInfo; "A18" must not appear in that note.
    QVERIFY2(w.listInfo().contains("：「internationalization」"), qPrintable(w.listInfo()));
    QVERIFY(!w.listInfo().contains("A18"));
    int models = 0;
    for (const printing::RecordedOp &op : services.recording->page(1))
        if (op.kind == printing::RecordedOp::Text && op.font.color == qRgb(0xb0, 0xb0, 0xb0)) {
            ++models;
            QCOMPARE(op.fontName, QString("Klee One"));
        }
    // Page 1 holds ten model words.
    QCOMPARE(models, 10);

    w.findChild<QAction *>("printPreviewAction")->trigger();
    QCOMPARE(services.previews, 1);
    // Unlike printing, the preview shows a message that names the word.
    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    QVERIFY(services.scriptedMessages.shown.last().text.contains("internationalization"));

    // A new window reads back the chosen font, and its menu action starts checked.
    MainWindow next(services);
    QCOMPARE(next.modelFont(), QString("Klee One"));
    QVERIFY(find<QAction>(next, "kleeOneFontAction")->isChecked());
}

void TestMainWindowLists::staffStyleMenu()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(MIROVELA_EXAMPLES "/animals.dat"), dir.filePath("animals.dat")));
    ScriptedServices services;
    // The remembered style is 5:9:5 with a red baseline.
    services.rememberedStaff = *printing::staffStyleFromOptions("5:9:5", nullptr, "red", nullptr);
    MainWindow w(services);
    w.show();
    // The remembered style is the window's from the start, and shown.
    QCOMPARE(w.staffStyle(), services.rememberedStaff);
    QLabel *panel = w.findChild<QLabel *>("staffPanel");
    // The panel names the preset with its ratio and the colour of the baseline.
    QVERIFY2(panel->text().contains("小学校（5:9:5）") && panel->text().contains("赤"), qPrintable(panel->text()));

    QAction *menuItem = w.findChild<QAction *>("staffStyleAction");
    QVERIFY(menuItem);
    // No staffStyleAnswer is scripted yet, so the dialog counts as cancelled.
    menuItem->trigger();  // cancelled: nothing changes
    QCOMPARE(services.staffStyleDialogs, 1);
    QCOMPARE(w.staffStyle(), services.rememberedStaff);

    const QString seven = "7";
    // A 1:1:1 style with a 7 mm band and a blue baseline.
    const printing::StaffStyle beginners = *printing::staffStyleFromOptions("1:1:1", &seven, "blue", nullptr);
    services.staffStyleAnswer = beginners;
    menuItem->trigger();
    QCOMPARE(w.staffStyle(), beginners);
    // An accepted style is also stored as the remembered one.
    QCOMPARE(services.rememberedStaff, beginners);
    QVERIFY2(panel->text().contains("等間隔（中学校）") && panel->text().contains("7 mm") && panel->text().contains("青"),
             qPrintable(panel->text()));

    // A job takes the style: 7 mm bands and a blue baseline, with the items
    // that had to move said first.
    w.setFolder(dir.path());
    clickFile(w, "animals.dat");
    w.findChild<QAction *>("printPreviewAction")->trigger();
    QCOMPARE(services.previews, 1);
    // One message reports the items that had to be moved down.
    QCOMPARE(services.scriptedMessages.shown.size(), 1);
    QVERIFY2(services.scriptedMessages.shown.first().text.contains("を下へずらしました"),
             qPrintable(services.scriptedMessages.shown.first().text));
    QList<printing::RecordedOp> baselines;
    for (const printing::RecordedOp &op : services.previewed->page(1))
        if (op.kind == printing::RecordedOp::Line && op.width == 3 && op.color != qRgb(0, 0, 0))
            baselines << op;
    // Twelve baselines: ten items and two practice staves.
    QCOMPARE(baselines.size(), 12);  // ten items and two practice staves
    QCOMPARE(baselines.first().color, printing::baselineColor(printing::BaselineLook::Blue));
}

void TestMainWindowLists::staffStyleSettings_data()
{
    QTest::addColumn<QString>("bands");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("baseline");
    QTest::addColumn<QString>("readBack");  // the summary of what is read back
    // Every row expects the summary of the default style, so each damaged or missing setting must
    // fall back to the default.
    QTest::newRow("nothing stored") << "" << "" << "" << printing::staffStyleSummary({});
    QTest::newRow("damaged bands") << "5:9" << "7" << "red" << printing::staffStyleSummary({});
    QTest::newRow("band out of range") << "1:1:1" << "40" << "black" << printing::staffStyleSummary({});
    QTest::newRow("unknown baseline") << "1:1:1" << "7" << "green" << printing::staffStyleSummary({});
    QTest::newRow("band not a number: nan") << "5:9:5" << "nan" << "red" << printing::staffStyleSummary({});
    QTest::newRow("band not a number: inf") << "1:1:1" << "inf" << "blue" << printing::staffStyleSummary({});
}

void TestMainWindowLists::staffStyleSettings()
{
    QFETCH(QString, bands);
    QFETCH(QString, middle);
    QFETCH(QString, baseline);
    QFETCH(QString, readBack);
    QTemporaryDir dir;
    // An INI file in a temporary folder keeps the user's real settings untouched.
    QSettings settings(dir.filePath("mirovela.conf"), QSettings::IniFormat);
    // For the "nothing stored" row, no keys are written.
    if (!bands.isEmpty()) {
        settings.setValue("staff/bands", bands);
        settings.setValue("staff/middleMm", middle);
        settings.setValue("staff/baseline", baseline);
    }
    // Summaries are compared, so any style read back equal to the default passes.
    QCOMPARE(printing::staffStyleSummary(window_parts::staffStyleFromSettings(settings)), readBack);

    // Whatever was there, every style the dialog can choose reads back as saved.
    for (const char *text : {"1:1:1", "5:9:5", "3:6.5:2", "6:6:6"})
        for (const char *look : {"black", "red", "blue"}) {
            const QString band = "8.5";
            // Only the 1:1:1 and 5:9:5 presets receive the 8.5 mm band; the others pass nullptr.
            const bool preset = QByteArray(text) == "1:1:1" || QByteArray(text) == "5:9:5";
            const printing::StaffStyle style = *printing::staffStyleFromOptions(text, preset ? &band : nullptr, look, nullptr);
            window_parts::saveStaffStyle(settings, style);
            // The whole style is compared here, not only its summary.
            QCOMPARE(window_parts::staffStyleFromSettings(settings), style);
        }
}

// QTEST_MAIN creates the application and runs the slots; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainWindowLists)
#include "tst_main_window_lists.moc"
