// Pasting a spreadsheet's columns into a word list: the editor's logic, and
// the editor doing it as one edit with what it has to say.
#include "common/scripted_services.h"
#include "editor/editor_window.h"
#include "wordlist/table_paste.h"

#include <QPlainTextEdit>
#include <QtTest>

namespace {

QString listOf(const QStringList &lines)
{
    return lines.join('\n') + '\n';
}

QStringList twentyThree()
{
    QStringList lines;
    for (int i = 1; i <= 23; ++i)
        lines << QString("old%1").arg(i);
    return lines;
}

}  // namespace

class TestTablePaste : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pairsLandInTheirPlaces_data();
    void pairsLandInTheirPlaces();
    void editorPastesAsOneEdit();
    void theEditorSaysWhichOldPairsWereCleared_data();
    void theEditorSaysWhichOldPairsWereCleared();
};

void TestTablePaste::pairsLandInTheirPlaces_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<QString>("firstPrompt");
    QTest::addColumn<QString>("firstAnswer");
    QTest::addColumn<QString>("note");  // a part of what the teacher is told; empty: nothing

    QString ten;
    for (int i = 1; i <= 10; ++i)
        ten += QString("いぬ%1\tdog%1\n").arg(i);
    QTest::newRow("two columns, ten rows") << ten << 10 << "いぬ1" << "dog1" << "";
    QTest::newRow("three columns with a header, unit last")
        << QString("日本語\t英語\t単元\nねこ\tcat\tUnit 1\nいぬ\tdog\tUnit 1\n") << 2 << "ねこ" << "cat"
        << "残りの8組は空いています";
    QTest::newRow("header in another order")
        << QString("English\tJapanese\napple\tりんご\n") << 1 << "りんご" << "apple" << "残りの9組";
    QTest::newRow("more than ten rows") << ten + "とり\tbird\nさかな\tfish\n" << 10 << "いぬ1" << "dog1"
                                        << "表の12組のうち、最初の10組";
    QTest::newRow("a row with no answer is left out")
        << QString("ねこ\tcat\nいぬ\t\n") << 1 << "ねこ" << "cat" << "使わなかった行";
    QTest::newRow("Windows line ends and a quoted cell")
        << QString("\"ね\"\"こ\"\tcat\r\nいぬ\tdog\r\n") << 2 << "ね\"こ" << "cat" << "残りの8組";
    QTest::newRow("cells are split at tabs alone, however many commas the English holds")
        << QString("はい、好きです。\tYes, I do, too.\nYes, we can, too.\n") << 1 << "はい、好きです。"
        << "Yes, I do, too." << "使わなかった行";
    QTest::newRow("one column only") << QString("ねこ\nいぬ\n") << 0 << "" << "" << "貼り付けられる表がありません";
    QTest::newRow("empty clipboard") << QString() << 0 << "" << "" << "貼り付けられる表がありません";
}

void TestTablePaste::pairsLandInTheirPlaces()
{
    QFETCH(QString, table);
    QFETCH(int, pairs);
    QFETCH(QString, firstPrompt);
    QFETCH(QString, firstAnswer);
    QFETCH(QString, note);
    const wordlist::TablePaste pasted = wordlist::pasteTable(listOf(twentyThree()), table);
    QCOMPARE(pasted.pairs, pairs);
    if (note.isEmpty())
        QVERIFY2(pasted.note.isEmpty(), qPrintable(pasted.note));
    else
        QVERIFY2(pasted.note.contains(note), qPrintable(pasted.note));
    if (pairs == 0) {
        QVERIFY(pasted.text.isEmpty());
        return;
    }
    QStringList lines = pasted.text.split('\n');
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.size(), 23);
    QCOMPARE(lines.mid(0, 3), twentyThree().mid(0, 3));  // the heading stays
    QCOMPARE(lines.at(3), firstPrompt);
    QCOMPARE(lines.at(13), firstAnswer);
    for (int i = 0; i < 10; ++i) {
        // A pair's prompt and answer are filled or left empty together, and
        // nothing of the old pairs is left among the new ones.
        QCOMPARE(lines.at(3 + i).isEmpty(), i >= pairs);
        QCOMPARE(lines.at(13 + i).isEmpty(), i >= pairs);
        QVERIFY(!lines.at(3 + i).startsWith("old") && !lines.at(13 + i).startsWith("old"));
    }
}

void TestTablePaste::editorPastesAsOneEdit()
{
    ScriptedServices services;
    editor::EditorWindow w(services);
    auto *box = w.findChild<QPlainTextEdit *>("listTextBox");
    box->setPlainText(listOf(twentyThree()));
    w.pasteTable("ねこ\tcat\nいぬ\tdog\n");
    QStringList lines = w.editText().split('\n');
    QCOMPARE(lines.at(3), QString("ねこ"));
    QCOMPARE(lines.at(14), QString("dog"));
    QVERIFY2(w.statusText().contains("2組を貼り付けました"), qPrintable(w.statusText()));
    QCOMPARE(services.scriptedMessages.shown.size(), 1);  // the eight empty places
    QVERIFY(services.scriptedMessages.shown.first().text.contains("残りの8組"));
    box->undo();
    QCOMPARE(w.editText(), listOf(twentyThree()));

    // Nothing to paste: said, and the text is as it was.
    w.pasteTable("just one column\n");
    QCOMPARE(w.editText(), listOf(twentyThree()));
    QCOMPARE(services.scriptedMessages.shown.size(), 2);
    QCOMPARE(services.scriptedMessages.shown.last().icon, platform::MessagePort::Icon::Warning);
}

void TestTablePaste::theEditorSaysWhichOldPairsWereCleared_data()
{
    QTest::addColumn<int>("oldPairs");    // pairs with words in the list before
    QTest::addColumn<int>("tableRows");
    QTest::addColumn<QString>("cleared");  // what the note says of them; empty: nothing
    QTest::newRow("ten old pairs, two pasted: eight cleared") << 10 << 2 << "前の8組は消しました";
    QTest::newRow("three old pairs, two pasted: one cleared") << 3 << 2 << "前の1組は消しました";
    QTest::newRow("two old pairs, two pasted: none cleared") << 2 << 2 << "";
    QTest::newRow("no old pairs: none cleared") << 0 << 2 << "";
    QTest::newRow("ten old pairs, ten pasted: all replaced") << 10 << 10 << "";
}

// The paste replaces all ten pairs: pairs the table does not fill are
// emptied. When words stood there, the teacher is told, and how Ctrl+Z
// brings them back.
void TestTablePaste::theEditorSaysWhichOldPairsWereCleared()
{
    QFETCH(int, oldPairs);
    QFETCH(int, tableRows);
    QFETCH(QString, cleared);
    QStringList old = twentyThree();
    for (int pair = oldPairs; pair < 10; ++pair)
        old[3 + pair] = old[13 + pair] = QString();
    QString table;
    for (int row = 1; row <= tableRows; ++row)
        table += QString("とり%1\tbird%1\n").arg(row);
    ScriptedServices services;
    editor::EditorWindow w(services);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *box = w.findChild<QPlainTextEdit *>("listTextBox");
    box->setPlainText(listOf(old));
    w.pasteTable(table);
    const QStringList said = [&] {
        QStringList texts;
        for (const auto &message : services.scriptedMessages.shown)
            texts << message.text;
        return texts;
    }();
    if (cleared.isEmpty()) {
        QVERIFY2(!said.join('\n').contains("消しました"), qPrintable(said.join('\n')));
    } else {
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(cleared) && said.first().contains("Ctrl+Z"), qPrintable(said.first()));
    }
    // And Ctrl+Z does bring them back.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.editText(), listOf(old));
}

QTEST_MAIN(TestTablePaste)
#include "tst_table_paste.moc"
