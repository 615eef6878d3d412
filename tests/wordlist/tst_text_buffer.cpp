// The edit box's text buffer without a widget: its lines after every kind of
// edit, its line ends, its undo steps and its modified state.
#include "wordlist/text_buffer.h"

#include <QtTest>

using wordlist::TextBuffer;
using Kind = TextBuffer::EditKind;

namespace {

// Every line of the buffer and every position's line, against the text split by hand.
QString linesDiffer(const TextBuffer &buffer)
{
    // Splitting on '\n' gives one entry more than there are line ends, so an empty text is one
    // empty line and a text ending in '\n' has an empty last line; lineCount must agree.
    const QStringList lines = buffer.text().split(QLatin1Char('\n'));
    if (buffer.lineCount() != lines.size())
        return QStringLiteral("%1 lines, not %2").arg(buffer.lineCount()).arg(lines.size());
    // Offset of line i in the text: each line starts one past the end of the line before it, the
    // one being its '\n'.
    qsizetype start = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (buffer.lineStart(i) != start || buffer.lineText(i) != lines.at(i))
            return QStringLiteral("line %1 is \"%2\" at %3, not \"%4\" at %5")
                .arg(i)
                .arg(buffer.lineText(i).toString())
                .arg(buffer.lineStart(i))
                .arg(lines.at(i))
                .arg(start);
        // The bound is inclusive, so the position just past a line's last character, where its
        // '\n' or the text's end sits, must still belong to that line; the next line begins only
        // after the '\n'.
        for (qsizetype p = start; p <= start + lines.at(i).size(); ++p)
            if (buffer.lineAt(p) != i)
                return QStringLiteral("position %1 is on line %2, not %3").arg(p).arg(buffer.lineAt(p)).arg(i);
        start += lines.at(i).size() + 1;
    }
    // An empty result means every check agreed, so callers compare it with QString() and a failure
    // prints the first difference.
    return {};
}

}  // namespace

// QTest runs each private slot as a test, feeding every row of a "_data" slot to the slot of the
// same name.
class TestTextBuffer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void replaceKeepsTheLines_data();
    void replaceKeepsTheLines();
    void setTextMakesEveryLineEndANewline_data();
    void setTextMakesEveryLineEndANewline();
    void undoSteps_data();
    void undoSteps();
    void modifiedFollowsUndoAndSave();
    void aNewEditDropsTheRedo();
    void largeShapes_data();
    void largeShapes();
};

// Each row sets "before", makes one replace of "length" characters at "position" by "inserted",
// and expects "after".
void TestTextBuffer::replaceKeepsTheLines_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("after");
    QTest::newRow("typing inside a line") << "ab\ncd" << 1 << 0 << "x" << "axb\ncd";
    QTest::newRow("a line end splits a line") << "ab\ncd" << 4 << 0 << "\n" << "ab\nc\nd";
    QTest::newRow("deleting a line end joins two lines") << "ab\ncd\nef" << 2 << 1 << "" << "abcd\nef";
    // From "ab\ncd\nef\ngh", position 1 and length 8 remove "b\ncd\nef\n", leaving "a" followed by
    // "gh".
    QTest::newRow("deleting across three lines") << "ab\ncd\nef\ngh" << 1 << 8 << "" << "agh";
    QTest::newRow("replacing lines by more lines") << "ab\ncd\nef" << 1 << 3 << "1\n2\n3\n4" << "a1\n2\n3\n4d\nef";
    // Every CR LF inside the inserted text becomes one '\n', the same as setText does.
    QTest::newRow("CR LF pasted") << "ab" << 1 << 0 << "1\r\n2\r\n" << "a1\n2\nb";
    QTest::newRow("a lone CR and a paragraph separator") << "" << 0 << 0 << QString("1\r2\u20293") << "1\n2\n3";
    QTest::newRow("the last line end deleted") << "ab\n" << 2 << 1 << "" << "ab";
    QTest::newRow("typing at the very end") << "ab\n" << 3 << 0 << "c" << "ab\nc";
    QTest::newRow("a line end into an empty text") << "" << 0 << 0 << "\n" << "\n";
    // Position 9 is past the length 2 and the length 4 reaches past the end; both are brought back
    // to the end, so "c" is appended.
    QTest::newRow("past the end: clamped to it") << "ab" << 9 << 4 << "c" << "abc";
    QTest::newRow("empty lines removed") << "\n\n\n\n" << 1 << 2 << "" << "\n\n";
}

// With no kind given, replace makes an edit that joins no other, so the single undo below returns
// exactly to "before".
void TestTextBuffer::replaceKeepsTheLines()
{
    QFETCH(QString, before);
    QFETCH(int, position);
    QFETCH(int, length);
    QFETCH(QString, inserted);
    QFETCH(QString, after);
    TextBuffer buffer;
    buffer.setText(before);
    buffer.replace(position, length, inserted);
    QCOMPARE(buffer.text(), after);
    QCOMPARE(linesDiffer(buffer), QString());
    QVERIFY(buffer.isModified());
    // Undone and redone, the lines follow the text both ways.
    buffer.undo();
    QCOMPARE(buffer.text(), before);
    QCOMPARE(linesDiffer(buffer), QString());
    QVERIFY(!buffer.isModified());
    buffer.redo();
    QCOMPARE(buffer.text(), after);
    QCOMPARE(linesDiffer(buffer), QString());
}

void TestTextBuffer::setTextMakesEveryLineEndANewline_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("lines");
    QTest::newRow("empty") << "" << "" << 1;
    QTest::newRow("CR LF") << "a\r\nb\r\n" << "a\nb\n" << 3;
    // CR, LF, U+2028 and CR LF each end one line, and the lone CR after the CR LF ends another,
    // leaving the empty fifth line: six lines.
    QTest::newRow("mixed ends") << QString("a\rb\nc\u2028d\r\n\re") << "a\nb\nc\nd\n\ne" << 6;
    // The CR before the CR LF is its own line end, so the text holds two, not three.
    QTest::newRow("a CR before a CR LF") << "a\r\r\n" << "a\n\n" << 3;
}

void TestTextBuffer::setTextMakesEveryLineEndANewline()
{
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QFETCH(int, lines);
    TextBuffer buffer;
    // An edit is made first so that canUndo would still be true had setText kept the history.
    buffer.replace(0, 0, "old");
    buffer.setText(text);
    QCOMPARE(buffer.text(), kept);
    QCOMPARE(buffer.lineCount(), lines);
    QCOMPARE(linesDiffer(buffer), QString());
    QVERIFY(!buffer.canUndo());  // setting the text forgets what came before
    QVERIFY(!buffer.isModified());
}

// Edits as the box makes them: "t POS TEXT" typing, "b POS" a Backspace
// before POS, "d POS" a Delete at POS, "o POS LEN TEXT" any other edit, "m"
// the caret moved away.
void TestTextBuffer::undoSteps_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QStringList>("undone");  // the text after each undo, to the start
    // Typing where the last typing ended joins it, so three keystrokes undo in one step, straight
    // back to the empty start.
    QTest::newRow("a typed word is one step") << "" << QStringList{"t 0 a", "t 1 b", "t 2 c"} << QStringList{""};
    QTest::newRow("typing after the caret moved is another")
        << "" << QStringList{"t 0 a", "t 1 b", "m", "t 2 c"} << QStringList{"ab", ""};
    // The second "a" goes in at 0, not where the first ended, so it opens a step of its own.
    QTest::newRow("typing elsewhere is another") << "" << QStringList{"t 0 a", "t 0 b"} << QStringList{"a", ""};
    // The typed line end is a step by itself, and typing after it opens yet another, hence three
    // undone texts.
    QTest::newRow("a new line starts a step")
        << "" << QStringList{"t 0 a", "t 1 \n", "t 2 b"} << QStringList{"a\n", "a", ""};
    QTest::newRow("Backspaces join") << "abc" << QStringList{"b 3", "b 2", "b 1"} << QStringList{"abc"};
    QTest::newRow("Deletes join") << "abc" << QStringList{"d 0", "d 0"} << QStringList{"abc"};
    QTest::newRow("Backspace then typing: two steps") << "abc" << QStringList{"b 3", "t 2 x"} << QStringList{"ab", "abc"};
    // Backspace at 2 removes "b" giving "ac"; Delete at 1 then removes "c"; a change of kind never
    // joins.
    QTest::newRow("Backspace then Delete: two steps") << "abc" << QStringList{"b 2", "d 1"} << QStringList{"ac", "abc"};
    QTest::newRow("other edits never join") << "" << QStringList{"o 0 0 a", "o 1 0 b"} << QStringList{"a", ""};
    QTest::newRow("a paste over lines is one step")
        << "1\n2\n3" << QStringList{"o 0 5 x\r\ny"} << QStringList{"1\n2\n3"};
}

// Each row's edits are applied in order, then every step is undone, recording the text after each,
// and finally all are redone.
void TestTextBuffer::undoSteps()
{
    QFETCH(QString, start);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, undone);
    TextBuffer buffer;
    buffer.setText(start);
    for (const QString &edit : std::as_const(edits)) {
        // Fields are split at spaces, so only "o" edits rejoin the rest of the line into their
        // text; a typed text must hold no space.
        const QStringList part = edit.split(QLatin1Char(' '));
        const QString kind = part.at(0);
        // "b POS" removes the character before POS, one to the left of where "d POS" removes it.
        if (kind == "m")
            buffer.closeStep();
        else if (kind == "t")
            buffer.replace(part.at(1).toInt(), 0, part.at(2), Kind::Typing);
        else if (kind == "b")
            buffer.replace(part.at(1).toInt() - 1, 1, QString(), Kind::Backspace);
        else if (kind == "d")
            buffer.replace(part.at(1).toInt(), 1, QString(), Kind::Delete);
        else
            buffer.replace(part.at(1).toInt(), part.at(2).toInt(), part.mid(3).join(' '));
    }
    const QString edited = buffer.text();
    QStringList seen;
    // The comma operator undoes first and then reads the text, so each entry is the text after
    // that undo.
    while (buffer.canUndo())
        seen << (buffer.undo(), buffer.text());
    QCOMPARE(seen, undone);
    QCOMPARE(linesDiffer(buffer), QString());
    // Redoing every step must reach the edited text again, which checks the redo side of each
    // step.
    while (buffer.canRedo())
        buffer.redo();
    QCOMPARE(buffer.text(), edited);
}

void TestTextBuffer::modifiedFollowsUndoAndSave()
{
    TextBuffer buffer;
    buffer.setText("list");
    buffer.replace(4, 0, "s", Kind::Typing);
    QVERIFY(buffer.isModified());
    buffer.setModified(false);  // saved here
    buffer.replace(5, 0, "!", Kind::Typing);  // typing on does not join the saved step
    QVERIFY(buffer.isModified());
    // Undoing the step typed after the save lands back on the saved text, so the buffer counts as
    // unmodified again.
    buffer.undo();
    QCOMPARE(buffer.text(), QString("lists"));
    QVERIFY(!buffer.isModified());
    buffer.undo();
    QVERIFY(buffer.isModified());  // before the save
    // A new edit after undoing past the save: the saved text cannot come back.
    buffer.replace(0, 0, "x");
    // The "x" edit dropped the redo that led back to the saved text, so even the unsaved "list"
    // here stays modified.
    buffer.undo();
    QCOMPARE(buffer.text(), QString("list"));
    QVERIFY(buffer.isModified());
}

void TestTextBuffer::aNewEditDropsTheRedo()
{
    TextBuffer buffer;
    // On a fresh buffer these default-kind edits never join, so they make two steps.
    buffer.replace(0, 0, "a");
    buffer.replace(1, 0, "b");
    buffer.undo();
    QVERIFY(buffer.canRedo());
    // A new edit after an undo throws away the redo, so "b" can no longer come back.
    buffer.replace(1, 0, "c");
    QVERIFY(!buffer.canRedo());
    QCOMPARE(buffer.text(), QString("ac"));
    QCOMPARE((buffer.undo(), buffer.text()), QString("a"));
}

void TestTextBuffer::largeShapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");  // where a line end is typed, then the line after it joined again
    // 2^20 line ends make 2^20 + 1 empty lines; the position picked is a line end halfway through.
    QTest::newRow("a million line ends") << QString(1 << 20, QLatin1Char('\n')) << (1 << 19);
    QString longLine;
    // Appends the mixed Latin and Japanese phrase until the line holds at least 2^20 UTF-16 units.
    while (longLine.size() < (1 << 20))
        longLine += QString("apple りんご ");
    QTest::newRow("one line of a million characters") << longLine << int(longLine.size() / 2);
}

void TestTextBuffer::largeShapes()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    TextBuffer buffer;
    buffer.setText(text);
    const int lines = buffer.lineCount();
    // The line that holds the position before the edit; the inserted "x\ny" must begin line + 1
    // with "y".
    const int line = buffer.lineAt(position);
    // "x\ny" adds exactly one line end, so the line after it starts two past the position.
    buffer.replace(position, 0, "x\ny", Kind::Typing);
    QCOMPARE(buffer.lineCount(), lines + 1);
    QCOMPARE(buffer.lineText(line + 1).left(1), QString("y"));
    QCOMPARE(buffer.lineStart(line + 1), position + 2);
    // The text's end position belongs to the last line, and that line's start plus its length is
    // the whole length.
    QCOMPARE(buffer.lineAt(buffer.length()), buffer.lineCount() - 1);
    QCOMPARE(buffer.lineStart(buffer.lineCount() - 1) + buffer.lineLength(buffer.lineCount() - 1), buffer.length());
    // Position + 1 is the inserted '\n'; removing it joins "y" back onto the line of "x".
    buffer.replace(position + 1, 1, QString());  // the new line end deleted
    QCOMPARE(buffer.lineCount(), lines);
    // Two undos reverse the removal and then the typed insert, which are separate steps because
    // their kinds differ.
    buffer.undo();
    buffer.undo();
    QCOMPARE(buffer.text(), text);
    QCOMPARE(linesDiffer(buffer), QString());
}

QTEST_APPLESS_MAIN(TestTextBuffer)
#include "tst_text_buffer.moc"
