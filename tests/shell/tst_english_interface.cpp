// The interface in English and in Japanese: every caption, menu, tooltip
// and accessible name of both windows is in the interface's language, and
// the printed pages do not change with it.
#include "common/list_clicks.h"
#include "common/scripted_services.h"
#include "common/test_files.h"
#include "editor/editor_window.h"
#include "platform/interface_language.h"
#include "platform/system_reason.h"
#include "platform/translated.h"
#include "shell/about_window.h"
#include "shell/main_window.h"
#include "shell/small_windows.h"
#include "window_parts/bank_unit_dialog.h"
#include "window_parts/forms_dialog.h"
#include "window_parts/staff_style_dialog.h"
#include "editor/word_list_file.h"
#include "job/overflow_check.h"
#include "layouts/staff_fit.h"
#include "printing/staff_style.h"
#include "wordlist/bank_draw.h"
#include "wordlist/line_count.h"
#include "wordlist/loading.h"
#include "wordlist/reordering.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <cerrno>

using namespace testfiles;
using platform::InterfaceLanguage;

namespace {

const QRegularExpression kJapanese(QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff61}-\\x{ff9f}]"));

// Kana, kanji, half- and full-width forms, and Japanese punctuation with the
// ideographic space: none belongs in an English text.
const QRegularExpression kJapaneseWriting(QStringLiteral(
    "[\\x{3000}-\\x{30ff}\\x{3400}-\\x{4dbf}\\x{4e00}-\\x{9fff}\\x{ff01}-\\x{ff60}\\x{ff61}-\\x{ff9f}]"));

// The language menu names itself and its Japanese choice in both languages
// on purpose: it is the way out of a language one cannot read.
bool bilingualOnPurpose(const QString &text)
{
    return text.startsWith(QStringLiteral("言語/Language")) || text == QStringLiteral("日本語");
}

// Every text of the window a user reads or a screen reader speaks, with
// where it was found; the data shown (paths, the clock) is left out.
QList<QPair<QString, QString>> captionsOf(QWidget *root)
{
    QList<QPair<QString, QString>> found;
    auto add = [&](const QObject *where, const QString &kind, const QString &text) {
        if (!text.isEmpty())
            found.append({where->objectName() + QLatin1Char(' ') + kind, text});
    };
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        if (w->isWindow())
            add(w, QStringLiteral("title"), w->windowTitle());
        add(w, QStringLiteral("tooltip"), w->toolTip());
        add(w, QStringLiteral("accessible name"), w->accessibleName());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(w, QStringLiteral("caption"), button->text());
        if (auto *group = qobject_cast<QGroupBox *>(w))
            add(w, QStringLiteral("title"), group->title());
        if (auto *menu = qobject_cast<QMenu *>(w))
            add(w, QStringLiteral("menu"), menu->title());
        if (auto *label = qobject_cast<QLabel *>(w)) {
            static const QStringList dataLabels = {"pathPanel", "datePanel", "timePanel", "listInfo", "lengthNote",
                                                   "statusText", "overflowNote", "staffPanel"};
            if (!dataLabels.contains(label->objectName()))
                add(w, QStringLiteral("label"), label->text());
        }
    }
    for (QAction *action : root->findChildren<QAction *>()) {
        add(action, QStringLiteral("action"), action->text());
        if (action->toolTip() != action->text())
            add(action, QStringLiteral("action tooltip"), action->toolTip());
    }
    return found;
}

}  // namespace

class TestEnglishInterface : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { platform::installInterfaceLanguage(InterfaceLanguage::Japanese); }
    void languageFollowsTheEnvironment_data();
    void languageFollowsTheEnvironment();
    void windowsSpeakTheInterfaceLanguage_data();
    void windowsSpeakTheInterfaceLanguage();
    void captionsFitTheirPlaces_data() { windowsSpeakTheInterfaceLanguage_data(); }
    void captionsFitTheirPlaces();
    void messagesAndReasonsInEnglish();
    void messagesJoinTranslatedParts_data();
    void messagesJoinTranslatedParts();
    void listsInSentences_data();
    void listsInSentences();
    void noJapaneseReachesTheEnglishInterface();
    void mnemonicsAreWesternAndDistinct();
    void englishKeysReachTheirControls();
    void printedPagesDoNotChange();
};

void TestEnglishInterface::languageFollowsTheEnvironment_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("english");
    QTest::newRow("nothing set") << "" << "" << "" << false;
    QTest::newRow("C locale") << "" << "C.UTF-8" << "" << false;
    QTest::newRow("Japanese locale") << "" << "" << "ja_JP.UTF-8" << false;
    QTest::newRow("English locale") << "" << "" << "en_US.UTF-8" << true;
    QTest::newRow("British English") << "" << "" << "en_GB" << true;
    QTest::newRow("LANGUAGE=en over a Japanese locale") << "en" << "" << "ja_JP.UTF-8" << true;
    QTest::newRow("LANGUAGE=ja over an English locale") << "ja:en" << "" << "en_US.UTF-8" << false;
    QTest::newRow("LANGUAGE we have no texts for, then English") << "de:en" << "" << "ja_JP.UTF-8" << true;
    QTest::newRow("German locale") << "" << "" << "de_DE.UTF-8" << false;
    QTest::newRow("LC_ALL over LANG") << "" << "en_US.UTF-8" << "ja_JP.UTF-8" << true;
    // The first locale variable set decides, even when it names no language
    // we have texts for: LANG is not read past it.
    QTest::newRow("LC_ALL=C over an English LANG") << "" << "C" << "en_US.UTF-8" << false;
    QTest::newRow("German LC_ALL over an English LANG") << "" << "de_DE.UTF-8" << "en_US.UTF-8" << false;
}

void TestEnglishInterface::languageFollowsTheEnvironment()
{
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lang);
    QFETCH(bool, english);
    const QByteArray saved[] = {qgetenv("LANGUAGE"), qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG")};
    qputenv("LANGUAGE", language.toUtf8());
    qputenv("LC_ALL", lcAll.toUtf8());
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", lang.toUtf8());
    const InterfaceLanguage chosen = platform::languageFromEnvironment();
    qputenv("LANGUAGE", saved[0]);
    qputenv("LC_ALL", saved[1]);
    qputenv("LC_MESSAGES", saved[2]);
    qputenv("LANG", saved[3]);
    QCOMPARE(chosen == InterfaceLanguage::English, english);
}

void TestEnglishInterface::windowsSpeakTheInterfaceLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("English") << true;
    QTest::newRow("Japanese") << false;
}

void TestEnglishInterface::windowsSpeakTheInterfaceLanguage()
{
    QFETCH(bool, english);
    platform::installInterfaceLanguage(english ? InterfaceLanguage::English : InterfaceLanguage::Japanese);
    ScriptedServices services;
    shell::MainWindow main(services);
    editor::EditorWindow editor(services);
    QList<QPair<QString, QString>> captions = captionsOf(&main) + captionsOf(&editor);
    QVERIFY(captions.size() > 60);
    QStringList wrong;
    int japanese = 0;
    for (const auto &[where, text] : captions) {
        const bool isJapanese = text.contains(kJapanese);
        japanese += isJapanese;
        if (english && isJapanese && !bilingualOnPurpose(text))
            wrong << where + QStringLiteral(": ") + text;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("not in English:\n") + wrong.join(QLatin1Char('\n'))));
    if (!english) {
        // The Japanese interface is as it was: most captions are Japanese.
        QVERIFY2(japanese > captions.size() / 2, qPrintable(QString::number(japanese)));
        QCOMPARE(main.findChild<QAbstractButton *>("printButton")->text(), QString("印刷(&P)"));
    } else {
        QCOMPARE(main.findChild<QAbstractButton *>("printButton")->text(), QString("&Print"));
    }
}

// The windows keep their designed places in both languages: no caption of a
// button, box title or label may be wider than the place it has.
void TestEnglishInterface::captionsFitTheirPlaces()
{
    QFETCH(bool, english);
    platform::installInterfaceLanguage(english ? InterfaceLanguage::English : InterfaceLanguage::Japanese);
    ScriptedServices services;
    shell::MainWindow main(services);
    editor::EditorWindow editor(services);
    QStringList cut;
    for (QWidget *window : {static_cast<QWidget *>(&main), static_cast<QWidget *>(&editor)}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The printer's name comes a moment after the window shows; the
        // status bar makes room for it then.
        if (auto *printer = window->findChild<QLabel *>("printerPanel")) {
            QTRY_VERIFY(printer->text() != QCoreApplication::translate("MainWindow", "通常使うプリンタ ： "));
            QTRY_VERIFY(printer->width() >= printer->sizeHint().width());
        }
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (!w->isVisible())
                continue;
            int needs = 0;
            QString text;
            if (auto *tool = qobject_cast<QToolButton *>(w)) {
                // The big buttons: the caption under the icon, with a frame
                // around; the tool bar's buttons show no caption.
                if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                    continue;
                text = tool->text();
                needs = tool->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&'))) + 4;
            } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                text = button->text();
                needs = button->sizeHint().width();
            } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
                text = group->title();
                needs = group->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&'))) + 16;
            } else if (auto *label = qobject_cast<QLabel *>(w); label && !label->wordWrap() && label->pixmap().isNull()) {
                text = label->text();
                needs = label->sizeHint().width();
            } else if (auto *list = qobject_cast<QComboBox *>(w); list && list->count() > 0) {
                // Whichever item is chosen shows whole: the list is as wide
                // as it asks to be for its longest.
                text = list->itemText(0);
                needs = list->sizeHint().width();
            }
            // The path gives way to the other panels, cut before the file's
            // name and whole in its tooltip.
            const bool givesWay = w->objectName() == QLatin1String("pathPanel");
            if (!text.isEmpty() && needs > w->width() && !givesWay)
                cut << QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(w->objectName(), text).arg(needs).arg(w->width());
            // No list stands over a caption (over its neighbour's letters or
            // their descenders): the option buttons let what is below show,
            // a list does not.
            if (!text.isEmpty() && w->parentWidget())
                for (QComboBox *list : w->parentWidget()->findChildren<QComboBox *>(Qt::FindDirectChildrenOnly))
                    if (list != w && list->isVisible() && list->geometry().intersects(w->geometry()))
                        cut << QStringLiteral("%1 \"%2\": covered by %3").arg(w->objectName(), text, list->objectName());
            const int rightEdge = w->mapTo(window, QPoint(w->width(), 0)).x();
            if (!text.isEmpty() && rightEdge > window->width())
                cut << QStringLiteral("%1 \"%2\": ends at %3 px, past the window's %4")
                           .arg(w->objectName(), text)
                           .arg(rightEdge)
                           .arg(window->width());
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("cut off:\n") + cut.join(QLatin1Char('\n'))));
}

void TestEnglishInterface::messagesAndReasonsInEnglish()
{
    platform::installInterfaceLanguage(InterfaceLanguage::English);
    QCOMPARE(platform::translated(wordlist::kLoadFailure), QString("The word list could not be read."));
    QCOMPARE(platform::systemReason(ENOSPC), QString("the disk is full"));
    QCOMPARE(platform::localizedReason(QString::fromLocal8Bit(strerror(EROFS))), QString("the place is read-only"));
    // A reason we have no words for keeps the system's text.
    QCOMPARE(platform::localizedReason("Something odd"), QString("Something odd"));
    platform::installInterfaceLanguage(InterfaceLanguage::Japanese);
    QCOMPARE(platform::translated(wordlist::kLoadFailure), QString::fromUtf8(wordlist::kLoadFailure));
    QCOMPARE(platform::systemReason(ENOSPC), QString("ディスクに空きがありません"));
    QCOMPARE(platform::localizedReason("Permission denied"), QString("この操作をする権限がありません"));
}

// A message made of a fixed text and a detail (a path, a reason) is in the
// interface's language in its fixed part; the detail follows as it is.
enum class Built { LoadFailure, WorkingCopyFailure, ReorderFailure, DeleteQuestion, SaveFailure, FolderAsList, StaffSummary };
Q_DECLARE_METATYPE(Built)

void TestEnglishInterface::messagesJoinTranslatedParts_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<Built>("built");
    QTest::addColumn<QString>("expected");  // %1: the test's folder
    const QString japaneseSummary = QStringLiteral("罫線: 等間隔（中学校）\u3000中段 5 mm\u3000基線 太線");
    const struct
    {
        const char *name;
        Built built;
        QString english, japanese;
    } rows[] = {
        {"load failure", Built::LoadFailure, "The word list could not be read.\nthe reason",
         "ワードリストを読み込めませんでした。\nthe reason"},
        {"working copy failure", Built::WorkingCopyFailure,
         "The word list was read, but its working copy could not be written. It cannot be printed like this.\n"
         "%1/unit1.dat\nthe reason",
         "ワードリストは読み込めましたが、その写し（作業ファイル）を書き込めませんでした。このままでは印刷できません。\n"
         "%1/unit1.dat\nthe reason"},
        {"re-order failure", Built::ReorderFailure, "No word list is loaded to shuffle.\nthe reason",
         "並べ替えるデータが読み込まれていません\nthe reason"},
        {"delete question", Built::DeleteQuestion, "Delete the word list?\n%1/unit1.dat",
         "データを削除していいですか？\n%1/unit1.dat"},
        {"save failure", Built::SaveFailure, "The folder was not found, or the file name to save under is not right.\n",
         "パスが見つからないか、保存するファイル名が正しくありません\n"},
        {"a folder clicked as a list", Built::FolderAsList,
         "The word list could not be read.\nThis file cannot be read as a word list: %1/unit9.dat\n"
         "(it is a folder; only ordinary files can be read)",
         "ワードリストを読み込めませんでした。\nワードリストとして読めないファイルです: %1/unit9.dat\n"
         "(フォルダーです。読み込めるのは普通のファイルだけです)"},
        {"status bar's handwriting lines", Built::StaffSummary, "Lines: Even (junior high), middle 5 mm, thick baseline",
         japaneseSummary},
    };
    for (const auto &row : rows) {
        QTest::addRow("%s, English", row.name) << true << row.built << row.english;
        QTest::addRow("%s, Japanese", row.name) << false << row.built << row.japanese;
    }
}

void TestEnglishInterface::messagesJoinTranslatedParts()
{
    QFETCH(bool, english);
    QFETCH(Built, built);
    QFETCH(QString, expected);
    platform::installInterfaceLanguage(english ? InterfaceLanguage::English : InterfaceLanguage::Japanese);
    QTemporaryDir dir;
    if (expected.contains(QLatin1String("%1")))
        expected = expected.arg(dir.path());
    QString message;
    switch (built) {
    case Built::LoadFailure: {
        wordlist::LoadResult result;
        result.error = QStringLiteral("the reason");
        message = result.message();
        break;
    }
    case Built::WorkingCopyFailure: {
        wordlist::LoadResult result;
        result.read = true;
        result.sourcePath = dir.filePath("unit1.dat");
        result.error = QStringLiteral("the reason");
        message = result.message();
        break;
    }
    case Built::ReorderFailure: {
        wordlist::ReorderResult result;
        result.detail = QStringLiteral("the reason");
        message = result.message();
        break;
    }
    case Built::DeleteQuestion:
        message = editor::deleteQuestionFor(dir.filePath("unit1.dat"));
        break;
    case Built::SaveFailure: {
        // A folder that is not there: the fixed text, then the path and the reason.
        const QString missing = dir.filePath("gone");
        message = editor::saveWordListBytes(missing, "unit1.dat", "x\r\n").message;
        QVERIFY2(message.section('\n', 1).contains(missing), qPrintable(message));
        message = message.section('\n', 0, 0) + QLatin1Char('\n');
        break;
    }
    case Built::FolderAsList:
        QVERIFY(QDir(dir.path()).mkdir("unit9.dat"));
        message = wordlist::loadWordList(dir.path(), "unit9.dat", wordlist::WorkingCopy::Main).message();
        break;
    case Built::StaffSummary:
        message = printing::staffStyleSummary({});
        break;
    }
    QCOMPARE(message, expected);
}

// Items named in a sentence are joined as the language joins them, and the
// English sentence agrees with how many there are.
void TestEnglishInterface::listsInSentences_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("expected");
    const QString tall = QStringLiteral("sheet 1: the handwriting lines are tall, so ");
    QTest::newRow("not printed, one") << true << "dropped" << QStringList{"③"}
                                      << tall + "③ does not fit on the paper and is not printed.";
    QTest::newRow("not printed, two") << true << "dropped" << QStringList{"③", "④"}
                                      << tall + "③ and ④ do not fit on the paper and are not printed.";
    QTest::newRow("not printed, three") << true << "dropped" << QStringList{"③", "④", "⑤"}
                                        << tall + "③, ④ and ⑤ do not fit on the paper and are not printed.";
    QTest::newRow("not printed, three, Japanese") << false << "dropped" << QStringList{"③", "④", "⑤"}
                                                  << "sheet 1: 罫線が高いため ③、④、⑤ は用紙に入らず、印刷しません。";
    QTest::newRow("moved, two") << true << "moved" << QStringList{"row 9", "row 10"}
                                << tall + "row 9 and row 10 moved down.";
    QTest::newRow("run past, one") << true << "overflow" << QStringList{"1"} << "Line that does not fit: line 1 (heading)";
    QTest::newRow("run past, three") << true << "overflow" << QStringList{"1", "2", "3"}
                                     << "Lines that do not fit: line 1 (heading), line 2 (heading) and line 3 (heading)";
    QTest::newRow("run past, two, Japanese") << false << "overflow" << QStringList{"1", "2"}
                                             << "枠に入らない行：1行目（見出し）、2行目（見出し）";
    QTest::newRow("line count, one") << true << "line count" << QStringList{"1"} << "Not 23 lines (1 line)";
    QTest::newRow("line count, two") << true << "line count" << QStringList{"2"} << "Not 23 lines (2 lines)";
    QTest::newRow("bank units, two") << true << "units" << QStringList{"Unit 1", "Unit 2"}
                                     << "There is no unit \"Unit 9\" (the bank's units: Unit 1 and Unit 2)";
    QTest::newRow("bank units, two, Japanese") << false << "units" << QStringList{"Unit 1", "Unit 2"}
                                               << "単元「Unit 9」はありません (この表の単元: Unit 1、Unit 2)";
    QTest::newRow("only one pair") << true << "pairs" << QStringList{"Unit 1"} << "The unit has only 1 pair (10 are needed)";
    QTest::newRow("only two pairs") << true << "pairs" << QStringList{"Unit 1", "Unit 1"}
                                    << "The unit has only 2 pairs (10 are needed)";
}

void TestEnglishInterface::listsInSentences()
{
    QFETCH(bool, english);
    QFETCH(QString, kind);
    QFETCH(QStringList, items);
    QFETCH(QString, expected);
    platform::installInterfaceLanguage(english ? InterfaceLanguage::English : InterfaceLanguage::Japanese);
    QString said;
    if (kind == "dropped" || kind == "moved") {
        layouts::FitReport report;
        report.page = QStringLiteral("sheet 1");
        (kind == "dropped" ? report.dropped : report.moved) = items;
        said = report.messages().join('\n');
    } else if (kind == "overflow") {
        QList<job::Overflow> overflows;
        for (const QString &line : items)
            overflows.append({line.toInt(), QCoreApplication::translate("Overflow", "見出し"), 1, "x"});
        said = job::overflowNote(overflows);
    } else if (kind == "line count") {
        said = wordlist::lineCountNote(items.first().toInt());
    } else {
        wordlist::WordBank bank;
        for (const QString &unit : items) {
            bank.appendPair({QStringLiteral("ねこ%1").arg(bank.pairCount()), QStringLiteral("cat%1").arg(bank.pairCount()), unit});
        }
        wordlist::BankDrawChoice choice;
        choice.units = {kind == "units" ? QStringLiteral("Unit 9") : QStringLiteral("Unit 1")};
        said = wordlist::drawFromBank(bank, choice).error;
    }
    QCOMPARE(said, expected);
}

// Every text the English interface shows, gathered by using it: both
// windows with their status bars, the small windows and dialogs, and every
// message box the commands raise on the way. The teacher's own words are
// ASCII here, so anything Japanese is ours.
void TestEnglishInterface::noJapaneseReachesTheEnglishInterface()
{
    platform::installInterfaceLanguage(InterfaceLanguage::English);
    QTemporaryDir dir;
    writeBytes(dir.filePath("unit1.dat"), joinLines(taggedLines(23), "\r\n"));
    writeBytes(dir.filePath("short.dat"), joinLines(taggedLines(12), "\r\n"));
    writeBytes(dir.filePath("big.dat"), QByteArray(2 * 1024 * 1024, 'x'));  // refused unread
    ScriptedServices services;
    QStringList seen;
    auto scan = [&seen](QWidget *window) {
        for (const auto &[where, text] : captionsOf(window))
            seen << where + QStringLiteral(": ") + text;
        // The status bars and the strips that speak of the list, left out
        // of captionsOf as data, are ours too (only the paths are not).
        for (QLabel *label : window->findChildren<QLabel *>())
            if (!label->text().contains(QDir::tempPath()))
                seen << label->objectName() + QStringLiteral(" text: ") + label->text();
    };
    {
        shell::MainWindow main(services);
        main.show();
        main.setFolder(dir.path());
        auto *files = main.findChild<QListView *>("fileList");
        main.reorder();  // nothing loaded yet
        main.print();
        clickListEntry(files, "big.dat");
        clickListEntry(files, "short.dat");
        main.print();  // asks whether to print a list too short
        clickListEntry(files, "unit1.dat");
        printing::StaffStyle tall;
        tall.top = tall.bottom = 9;
        tall.middleMm = 10;
        tall.ratioChosen = true;
        services.staffStyleAnswer = tall;
        main.chooseStaffStyle();
        main.findChild<QAbstractButton *>("practiceSheetCheck")->click();
        main.print();
        services.pdfPath = dir.filePath("no such folder/test.pdf");
        main.printTestPage();  // cannot be written: the print message
        services.pdfPath.clear();
        main.printTestPage();  // cancelled: nothing is said
        main.askExit();
        scan(&main);
    }
    {
        editor::EditorWindow editor(services);
        editor.show();
        editor.setFolder(dir.path());
        editor.loadFile("unit1.dat");
        editor.findChild<QPlainTextEdit *>()->appendPlainText("more");
        editor.reorder();  // asks before the edits are thrown away
        editor.loadFile("big.dat");
        editor.pasteTable("cat\tneko\n");
        editor.save();
        editor.remove();
        scan(&editor);
    }
    shell::AboutWindow about;
    shell::SplashWindow splash;
    shell::WaitWindow wait;
    window_parts::FormsDialog forms;
    wordlist::WordBank bank;
    bank.appendPair({"neko", "cat", "Unit 1"});
    window_parts::BankUnitDialog units(bank);
    for (QWidget *window : std::initializer_list<QWidget *>{&about, &splash, &wait, &forms, &units})
        scan(window);
    // The handwriting-line dialog is modal: read while it is open.
    QTimer::singleShot(0, [&] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            scan(dialog);
            static_cast<QDialog *>(dialog)->reject();
        }
    });
    const int before = seen.size();
    window_parts::askStaffStyle(nullptr, printing::StaffStyle{});
    QVERIFY(seen.size() > before);

    // At least a message for each command driven above.
    QVERIFY2(services.scriptedMessages.shown.size() >= 8, qPrintable(QString::number(services.scriptedMessages.shown.size())));
    for (const ScriptedMessages::Shown &shown : services.scriptedMessages.shown)
        seen << QStringLiteral("message \"%1\": ").arg(shown.caption) + shown.text;
    QStringList wrong;
    for (const QString &text : seen)
        if (text.contains(kJapaneseWriting) && !bilingualOnPurpose(text.section(QStringLiteral(": "), 1)))
            wrong << text;
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("Japanese in the English interface:\n") + wrong.join('\n')));
    // The boxes are titled with the program's name, not its command's.
    for (const ScriptedMessages::Shown &shown : services.scriptedMessages.shown)
        QVERIFY2(!shown.caption.isEmpty() && shown.caption != QLatin1String("mirovela"), qPrintable(shown.text));
    QVERIFY(std::any_of(services.scriptedMessages.shown.cbegin(), services.scriptedMessages.shown.cend(),
                        [](const ScriptedMessages::Shown &shown) { return shown.caption == QLatin1String("Miro-VELA"); }));
}

// The letter after "&" in a text, lower case; none when it has none.
QChar mnemonicOf(const QString &text)
{
    for (qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0 && at + 1 < text.size();
         at = text.indexOf(QLatin1Char('&'), at + 2))
        if (text.at(at + 1) != QLatin1Char('&'))
            return text.at(at + 1).toLower();
    return {};
}

// In English, a mnemonic is a letter of the caption ("&Shuffle"), not a
// letter in brackets after it ("Shuffle(&K)"), and no two controls that one
// Alt key reaches share it: the buttons, labels and menu titles of a window
// or dialog, or the items of one menu.
void TestEnglishInterface::mnemonicsAreWesternAndDistinct()
{
    platform::installInterfaceLanguage(InterfaceLanguage::English);
    ScriptedServices services;
    shell::MainWindow main(services);
    editor::EditorWindow editor(services);
    window_parts::FormsDialog forms;
    wordlist::WordBank bank;
    bank.addUnit("Unit 1");
    window_parts::BankUnitDialog units(bank);
    QStringList problems;
    auto check = [&problems](const QString &scope, const QStringList &texts) {
        QHash<QChar, QString> taken;
        for (const QString &text : texts) {
            const QChar key = mnemonicOf(text);
            if (key.isNull() || bilingualOnPurpose(text))
                continue;
            if (text.contains(QRegularExpression(QStringLiteral("\\(&.\\)"))))
                problems << scope + QStringLiteral(": bracketed mnemonic in \"%1\"").arg(text);
            if (taken.contains(key))
                problems << scope + QStringLiteral(": \"%1\" and \"%2\" share %3").arg(taken.value(key), text, key);
            taken.insert(key, text);
        }
    };
    auto checkWindow = [&](const QString &scope, QWidget *window) {
        QStringList texts;
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (w->window() != window)
                continue;
            if (auto *button = qobject_cast<QAbstractButton *>(w))
                texts << button->text();
            else if (auto *label = qobject_cast<QLabel *>(w); label && label->buddy())
                texts << label->text();
            else if (auto *group = qobject_cast<QGroupBox *>(w))
                texts << group->title();
        }
        if (auto *mainWindow = qobject_cast<QMainWindow *>(window))
            for (QAction *menu : mainWindow->menuBar()->actions())
                texts << menu->text();
        check(scope, texts);
        for (QMenu *menu : window->findChildren<QMenu *>()) {
            QStringList items;
            for (QAction *action : menu->actions())
                items << action->text();
            check(scope + QStringLiteral(" menu ") + menu->title(), items);
        }
    };
    checkWindow("main window", &main);
    checkWindow("editor", &editor);
    checkWindow("forms dialog", &forms);
    checkWindow("unit dialog", &units);
    QTimer::singleShot(0, [&] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            checkWindow("handwriting-line dialog", dialog);
            static_cast<QDialog *>(dialog)->reject();
        }
    });
    window_parts::askStaffStyle(nullptr, printing::StaffStyle{});
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

// The keys as a teacher presses them: Alt and a caption's underlined
// letter reaches that control and no other. The papers are chosen by their
// box's key and the arrows (their captions share digits and letters).
void TestEnglishInterface::englishKeysReachTheirControls()
{
    platform::installInterfaceLanguage(InterfaceLanguage::English);
    ScriptedServices services;
    shell::MainWindow main(services);
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    main.findChild<QWidget *>("previewText")->setFocus();
    QTest::keyClick(&main, Qt::Key_4, Qt::AltModifier);
    QTRY_COMPARE(main.sheet(), printing::Sheet::Sentences);
    QTest::keyClick(&main, Qt::Key_Z, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), main.findChild<QWidget *>("a4Option"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTRY_COMPARE(main.paper(), printing::Paper::A5);
    QCOMPARE(main.sheet(), printing::Sheet::Sentences);
    // Alt+L opens the Lines menu and changes no option.
    main.findChild<QRadioButton *>("namaeOption")->setChecked(true);
    QWidget *popup = nullptr;
    QTimer::singleShot(0, &main, [&] {
        popup = QApplication::activePopupWidget();
        if (popup)
            popup->close();
    });
    QTest::keyClick(&main, Qt::Key_L, Qt::AltModifier);
    QTRY_VERIFY(popup);
    QCOMPARE(popup, main.findChild<QMenu *>("staffMenu"));
    QCOMPARE(main.nameLabel(), printing::NameLabel::Namae);
    QCOMPARE(main.paper(), printing::Paper::A5);
}

void TestEnglishInterface::printedPagesDoNotChange()
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("unit1.dat"), joinLines(taggedLines(23), "\r\n"));
    QList<printing::RecordedOp> pages[2];
    for (int i = 0; i < 2; ++i) {
        platform::installInterfaceLanguage(i == 0 ? InterfaceLanguage::Japanese : InterfaceLanguage::English);
        ScriptedServices services;
        services.recording = std::make_shared<printing::RecordingSurface>();
        shell::MainWindow w(services);
        w.show();
        w.setFolder(dir.path());
        clickListEntry(w.findChild<QListView *>("fileList"), "unit1.dat");
        w.findChild<QAbstractButton *>("practiceSheetCheck")->click();
        w.findChild<QAbstractButton *>("answerPageOption")->click();
        w.print();
        pages[i] = services.recording->ops;
    }
    QVERIFY(pages[0].size() > 50);
    QCOMPARE(pages[1].size(), pages[0].size());
    bool sawName = false;
    for (int n = 0; n < pages[0].size(); ++n) {
        const printing::RecordedOp &ja = pages[0].at(n);
        const printing::RecordedOp &en = pages[1].at(n);
        QCOMPARE(en.kind, ja.kind);
        QCOMPARE(en.text, ja.text);
        QCOMPARE(en.x1, ja.x1);
        QCOMPARE(en.y1, ja.y1);
        QCOMPARE(en.x2, ja.x2);
        QCOMPARE(en.y2, ja.y2);
        sawName = sawName || ja.text == QStringLiteral("Name");
    }
    QVERIFY(sawName);
}

QTEST_MAIN(TestEnglishInterface)
#include "tst_english_interface.moc"
