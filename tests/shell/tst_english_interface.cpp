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
#include "shell/main_window.h"
#include "wordlist/loading.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cerrno>

using namespace testfiles;
using platform::InterfaceLanguage;

namespace {

const QRegularExpression kJapanese(QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff61}-\\x{ff9f}]"));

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
        QCOMPARE(main.findChild<QAbstractButton *>("printButton")->text(), QString("Print(&P)"));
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
            }
            // The path and the staff style give way to the other panels,
            // cut in the middle and whole in their tooltips.
            const bool givesWay = w->objectName() == QLatin1String("pathPanel")
                                  || w->objectName() == QLatin1String("staffPanel");
            if (!text.isEmpty() && needs > w->width() && !givesWay)
                cut << QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(w->objectName(), text).arg(needs).arg(w->width());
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
    QCOMPARE(platform::translated(wordlist::kLoadFailure), wordlist::kLoadFailure);
    QCOMPARE(platform::systemReason(ENOSPC), QString("ディスクに空きがありません"));
    QCOMPARE(platform::localizedReason("Permission denied"), QString("この操作をする権限がありません"));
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
