// Every yes/no question the program asks, asked through the real message box
// and answered with Enter or Esc as a hurried teacher would: a question whose
// はい throws away or replaces something must take Enter as いいえ.
#include "common/scripted_services.h"
#include "common/test_files.h"
#include "editor/editor_window.h"
#include "editor/word_list_file.h"
#include "platform/qt_message_port.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace testfiles;

namespace {

// The desktop's real message boxes; what each question answered is kept.
class RealBoxes : public ScriptedServices
{
public:
    struct Asked
    {
        QString text;
        bool yes;
    };
    QList<Asked> asked;

    // Every question the editor or the main window asks goes through m_port, so it is shown as a
    // real desktop box and also recorded in asked.
    platform::MessagePort &messages() override { return m_port; }

private:
    struct Port : platform::QtMessagePort
    {
        explicit Port(RealBoxes &owner) : m_owner(owner) {}
        // The real box runs first and is recorded only after it closes, so asked holds answered
        // questions only; the test expects exactly one entry.
        bool askYesNo(const QString &text, const QString &caption, Icon icon, Answer onEnter) override
        {
            const bool yes = QtMessagePort::askYesNo(text, caption, icon, onEnter);
            m_owner.asked.append({text, yes});
            return yes;
        }
        // Refers to the RealBoxes that holds this port; it is bound to *this when m_port is
        // initialised.
        RealBoxes &m_owner;
    } m_port{*this};
};

// Each value picks the branch in enterAndEsc that brings up the question, and the check afterwards
// that nothing was lost.
enum class Question { Discard, Save, SaveNew, Delete, Exit, PrintWithNotes };

}  // namespace

// Lets QTest::addColumn<Question> and QFETCH carry the enum through the data table.
Q_DECLARE_METATYPE(Question)

class TestQuestionDefaults : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void enterAndEsc_data();
    void enterAndEsc();
};

// The table of every question, with the answer Enter gives. Esc is いいえ
// everywhere.
void TestQuestionDefaults::enterAndEsc_data()
{
    QTest::addColumn<Question>("question");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enterSaysYes");
    // The text column is matched against the start of the box's text, so it may be a prefix. The
    // PrintWithNotes row expects the 22-line note because short.txt is written with 22 lines.
    const struct
    {
        const char *name;
        Question question;
        QString text;
        bool enterSaysYes;
    } table[] = {
        {"editor: throw away unsaved text", Question::Discard, platform::translated(editor::kDiscardQuestion), false},
        {"editor: save over the file", Question::Save, platform::translated(editor::kSaveQuestion), false},
        // A new file replaces nothing.
        {"editor: save as a new file", Question::SaveNew, platform::translated(editor::kSaveQuestion), true},
        {"editor: delete the file", Question::Delete, platform::translated(editor::kDeleteQuestion), false},
        {"main window: print a list that prints badly", Question::PrintWithNotes, "23行ではありません（22行）", false},
        // Ending the main window loses nothing: it holds no edits.
        {"main window: exit", Question::Exit, platform::translated(shell::kExitQuestion), true},
    };
    // Each question becomes two rows whose tags end in "Enter" or "Esc". enterAndEsc picks the key
    // from that ending: "main window: exit, Esc" sends Escape.
    for (const auto &row : table) {
        QTest::addRow("%s, Enter", row.name) << row.question << row.text << row.enterSaysYes;
        QTest::addRow("%s, Esc", row.name) << row.question << row.text << row.enterSaysYes;
    }
}

void TestQuestionDefaults::enterAndEsc()
{
    QFETCH(Question, question);
    QFETCH(QString, text);
    QFETCH(bool, enterSaysYes);
    const bool enter = QString(QTest::currentDataTag()).endsWith("Enter");

    QTemporaryDir dir;
    const QByteArray list = joinLines(taggedLines(23), "\r\n");
    writeBytes(dir.filePath("unit.txt"), list);
    writeBytes(dir.filePath("short.txt"), joinLines(taggedLines(22), "\r\n"));
    RealBoxes services;
    services.pdfPath = dir.filePath("out.pdf");

    // The box that comes up gets one key press.
    QString shownText;
    QString defaultButton;
    QTimer keys;
    // Polls every 20 ms for the active modal message box. Once shownText is set, later ticks
    // return at once, so only one key is ever pressed.
    connect(&keys, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !shownText.isNull())
            return;
        shownText = box->text();
        // Records the label of the default button, or "(none)" if there is none. It is later
        // compared with Qt's "&Yes" and "&No" labels.
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString("(none)");
        QTest::keyClick(box, enter ? Qt::Key_Return : Qt::Key_Escape);
    });
    // Started before the action because the question blocks in the box's modal loop, and this
    // timer fires inside that loop to answer it.
    keys.start(20);

    editor::EditorWindow editor(services);
    shell::MainWindow main(services);
    // Counts exitConfirmed emissions; the Exit check expects one only when the answer was yes.
    QSignalSpy exits(&main, &shell::MainWindow::exitConfirmed);
    switch (question) {
    case Question::Discard:
    case Question::Save:
    case Question::SaveNew:
    case Question::Delete: {
        editor.setFolder(dir.path());
        editor.show();
        editor.loadFile("unit.txt");
        auto *box = editor.findChild<QPlainTextEdit *>("listTextBox");
        box->moveCursor(QTextCursor::End);
        // The text now differs from unit.txt, and the checks below look for "typed" to show the
        // edit survived.
        box->insertPlainText("typed");
        if (question == Question::SaveNew) {
            auto *name = editor.findChild<QLineEdit *>("fileNameBox");
            // Giving a name other than unit.txt makes save() write a new file, the row whose Enter
            // means yes.
            name->setText("new.txt");
        }
        if (question == Question::Discard)
            editor.back();
        else if (question == Question::Save || question == Question::SaveNew)
            editor.save();
        else
            editor.remove();
        break;
    }
    case Question::Exit:
        main.askExit();
        break;
    case Question::PrintWithNotes:
        main.show();
        main.setFolder(dir.path());
        main.loadFile("short.txt");
        main.print();
        break;
    }
    // Stopped once the action returns, so later events get no stray key.
    keys.stop();

    QVERIFY2(shownText.startsWith(text), qPrintable(shownText + " / " + main.listInfo()));
    QCOMPARE(services.asked.size(), 1);
    // Yes only when Enter meets a default of yes. Save with Enter gives true && false, which is
    // false; Esc is always false.
    QCOMPARE(services.asked.first().yes, enter && enterSaysYes);
    QCOMPARE(defaultButton, QString(enterSaysYes ? "&Yes" : "&No"));
    // And nothing was lost on いいえ.
    const bool yes = enter && enterSaysYes;
    switch (question) {
    case Question::Discard:
        QVERIFY(editor.isVisible());
        QVERIFY(editor.editText().endsWith("typed"));
        break;
    case Question::Save:
    case Question::Delete:
        QCOMPARE(readBytes(dir.filePath("unit.txt")), list);
        QVERIFY(editor.editText().endsWith("typed"));
        break;
    case Question::SaveNew:
        // new.txt exists only after a yes, and unit.txt stays byte for byte as written either way.
        QCOMPARE(QFile::exists(dir.filePath("new.txt")), yes);
        QCOMPARE(readBytes(dir.filePath("unit.txt")), list);
        break;
    case Question::Exit:
        QCOMPARE(exits.size(), yes ? 1 : 0);
        break;
    case Question::PrintWithNotes:
        // This row never answers yes, so no print dialog opens and no PDF is written.
        QCOMPARE(services.printDialogs, 0);
        QVERIFY(!QFile::exists(services.pdfPath));
        break;
    }
}

QTEST_MAIN(TestQuestionDefaults)
#include "tst_question_defaults.moc"
