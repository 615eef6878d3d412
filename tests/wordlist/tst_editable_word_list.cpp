/*
 * Checks how a word list turns loaded bytes into editable text and back. EditableWordList is built
 * from the file's bytes, detects the encoding and lists the lines that hold bytes it could not
 * decode; bytesToSave then maps the edited text to a SaveBytes of bytes, ok, a 1-based refused
 * line and a refusal message. Unchanged text must give back the loaded bytes, apart from line ends
 * that become CR LF. Edits must keep the byte form of each untouched line and refuse any line that
 * still holds an undecodable place or a character the encoding cannot hold. A list built with no
 * bytes saves as Shift_JIS.
 */
#include "common/test_files.h"
#include "wordlist/editable_word_list.h"
#include "wordlist/line_reader.h"

#include <QtTest>

using namespace wordlist;
using namespace testfiles;
using platform::TextEncoding;

// Lets TextEncoding be used as a QTest data column and with QFETCH.
Q_DECLARE_METATYPE(platform::TextEncoding)

class TestEditableWordList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void unchangedTextGivesTheLoadedBytes_data();
    void unchangedTextGivesTheLoadedBytes();
    void editedLines_data();
    void editedLines();
    void newListSavesAsShiftJis_data();
    void newListSavesAsShiftJis();
    void undecodableLinesAreNamed();
};

// Passes a literal's bytes through unchanged; it marks the rows whose bytes are meant as UTF-8.
static QByteArray utf8(const char *text)
{
    return QByteArray(text);
}

// Lines 2..23 of a plain Shift_JIS list, for files whose first line is the case.
static QByteArray restOfAList()
{
    // taggedLines(23).mid(1) drops the first of 23 lines, so each damaged first line is followed
    // by the other 22, joined with CR LF.
    return joinLines(taggedLines(23).mid(1), "\r\n");
}

void TestEditableWordList::unchangedTextGivesTheLoadedBytes_data()
{
    QTest::addColumn<QByteArray>("loaded");
    // An empty expected save means the save must be refused.
    QTest::addColumn<QByteArray>("saved");  // what an unchanged save writes; empty: refused
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QList<int>>("undecodable");

    const QByteArray animals = readBytes(QStringLiteral(MIROVELA_EXAMPLES "/animals.dat"));
    QTest::newRow("Shift_JIS example list") << animals << animals << TextEncoding::ShiftJis << QList<int>{};
    const QByteArray damaged = QByteArray("\x81\x20\xff\xfe\x80\xa0\xfd\r\n") + restOfAList();
    // Bytes that decode to nothing are never saved unseen: the teacher must
    // rewrite those places first.
    QTest::newRow("81 20 FF FE 80 A0 FD on line 1") << damaged << QByteArray() << TextEncoding::ShiftJis << QList<int>{1};
    // Code page 932 has two byte forms for 纊 (and for many other
    // characters); an encoder writes only one of them.
    const QByteArray twoForms = "\xed\x40\r\n\xfa\x5c\r\n\xed\x40\xfa\x5c\r\n";
    // Both byte forms must come back as they were loaded, even though they decode to the same
    // character.
    QTest::newRow("ED 40 and FA 5C") << twoForms << twoForms << TextEncoding::ShiftJis << QList<int>{};
    const QByteArray controls = "a\x1a" "b\x7f\x1c\r\n";
    QTest::newRow("control bytes") << controls << controls << TextEncoding::ShiftJis << QList<int>{};
    const QByteArray utf8List = utf8("英語\r\nりんご\r\n");
    QTest::newRow("UTF-8 without mark") << utf8List << utf8List << TextEncoding::Utf8 << QList<int>{};
    const QByteArray marked = platform::kUtf8Mark + utf8List;
    QTest::newRow("UTF-8 with mark") << marked << marked << TextEncoding::Utf8WithMark << QList<int>{};
    const QByteArray markedDamaged = platform::kUtf8Mark + utf8("りんご\r\nみ\xffかん\r\n\xe3\x81");
    QTest::newRow("UTF-8 with mark and broken bytes")
        << markedDamaged << QByteArray() << TextEncoding::Utf8WithMark << QList<int>{2, 3};
    const QByteArray nbsp = utf8("a\xc2\xa0" "b\r\n");
    QTest::newRow("UTF-8 no-break space") << nbsp << nbsp << TextEncoding::Utf8 << QList<int>{};
    const QByteArray katakanaPair = "cat\r\n\xc8\xba\r\n";
    // These bytes are read as UTF-8 and must be saved back unchanged.
    QTest::newRow("half-width pair read as UTF-8") << katakanaPair << katakanaPair << TextEncoding::Utf8 << QList<int>{};
    // As today: line ends become CR LF and a missing final one is added.
    QTest::newRow("LF only") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n") << TextEncoding::ShiftJis << QList<int>{};
    QTest::newRow("no final line end") << QByteArray("a\r\n\x82\xa0") << QByteArray("a\r\n\x82\xa0\r\n")
                                       << TextEncoding::ShiftJis << QList<int>{};
    QTest::newRow("mixed line ends") << QByteArray("a\rb\nc\r\nd") << QByteArray("a\r\nb\r\nc\r\nd\r\n")
                                     << TextEncoding::ShiftJis << QList<int>{};
    QTest::newRow("trailing empty lines") << QByteArray("a\r\n\r\n\r\n") << QByteArray("a\r\n\r\n\r\n")
                                          << TextEncoding::ShiftJis << QList<int>{};
    // An empty file is one empty line, so its unchanged save is a single CR LF.
    QTest::newRow("empty file") << QByteArray() << QByteArray("\r\n") << TextEncoding::ShiftJis << QList<int>{};
    QTest::newRow("only the mark: one empty line") << platform::kUtf8Mark << platform::kUtf8Mark + "\r\n" << TextEncoding::Utf8WithMark
                                   << QList<int>{};
}

void TestEditableWordList::unchangedTextGivesTheLoadedBytes()
{
    QFETCH(QByteArray, loaded);
    QFETCH(QByteArray, saved);
    QFETCH(TextEncoding, encoding);
    QFETCH(QList<int>, undecodable);

    const EditableWordList list(loaded);
    QCOMPARE(list.encoding(), encoding);
    QCOMPARE(list.undecodableLines(), undecodable);
    // lineCount must match what splitLines finds in the raw bytes.
    QCOMPARE(list.lineCount(), int(splitLines(loaded).size()));
    // The main window's preview shows the same text as the editor.
    QCOMPARE(platform::decodeWordListForTextBox(withCrLfLineEnds(loaded)), list.text());
    // The edit box hands back a no-break space as a plain space.
    QString shown = list.text();
    // The no-break space row shows that a plain space in place of a loaded no-break space still
    // saves the original bytes.
    shown.replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    const SaveBytes bytes = list.bytesToSave(shown);
    // A refused save returns no bytes and names the first undecodable line.
    if (saved.isEmpty()) {
        QVERIFY(!bytes.ok && bytes.bytes.isEmpty());
        QCOMPARE(bytes.line, undecodable.first());
        return;
    }
    QVERIFY2(bytes.ok, qPrintable(bytes.refusal));
    QCOMPARE(bytes.bytes, saved);
    // Saving again, unchanged, adds nothing.
    const EditableWordList reloaded(bytes.bytes);
    // Loading the saved bytes and saving them again must give the same bytes, so normalising line
    // ends happens only once.
    QCOMPARE(reloaded.bytesToSave(reloaded.text()).bytes, saved);
}

void TestEditableWordList::editedLines_data()
{
    QTest::addColumn<QByteArray>("loaded");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QByteArray>("saved");  // empty: refused
    QTest::addColumn<int>("refusedLine");

    const QString bad(QChar(platform::kUndecodable));
    const QByteArray twoForms = "\xed\x40\r\nold\r\n\xfa\x5c\r\n";
    QTest::newRow("untouched lines keep their form") << twoForms << QString::fromUtf8("纊\nnew\n纊\n")
                                                     << QByteArray("\xed\x40\r\nnew\r\n\xfa\x5c\r\n") << 0;
    QTest::newRow("of two lines that look the same, the untouched one keeps its form")
        << QByteArray("\xed\x40\r\n\xfa\x5c\r\n") << QString::fromUtf8("new\n纊\n") << QByteArray("new\r\n\xfa\x5c\r\n") << 0;
    QTest::newRow("an untouched damaged line is refused too")
        << QByteArray("\xff\r\n\xfe\r\nok\r\n") << "x\n" + bad + "\nok\n" << QByteArray() << 2;
    // Edits at both ends and a look-alike line deleted in between: only the
    // order of the kept lines tells that the second one stayed.
    QTest::newRow("the kept one of two look-alike lines, between two edits")
        << QByteArray("X0\r\n\xed\x40\r\ny\r\n\xfa\x5c\r\nW0\r\n") << QString::fromUtf8("X1\ny\n纊\nW1\n")
        << QByteArray("X1\r\ny\r\n\xfa\x5c\r\nW1\r\n") << 0;
    // Of two look-alikes side by side, the one rewritten is the one at its place.
    QTest::newRow("look-alikes side by side, the second rewritten")
        << QByteArray("x\r\n\xed\x40\r\n\xfa\x5c\r\nb\r\n") << QString::fromUtf8("y\n纊\nnew\nb\n")
        << QByteArray("y\r\n\xed\x40\r\nnew\r\nb\r\n") << 0;
    QTest::newRow("look-alikes side by side, the first rewritten")
        << QByteArray("x\r\n\xed\x40\r\n\xfa\x5c\r\nb\r\n") << QString::fromUtf8("y\nnew\n纊\nb\n")
        << QByteArray("y\r\nnew\r\n\xfa\x5c\r\nb\r\n") << 0;
    // After the move, the first 纊 takes ED 40, the form that no kept line uses, and the last keeps
    // FA 5C; the missing final line end is added.
    QTest::newRow("a moved line takes the form left free") << twoForms << QString::fromUtf8("old\n纊\n纊")
                                                                   << QByteArray("old\r\n\xed\x40\r\n\xfa\x5c\r\n") << 0;
    QTest::newRow("a copied line takes the form it was copied from")
        << QByteArray("\xed\x40\r\n") << QString::fromUtf8("纊\n纊\n纊\n") << QByteArray("\xed\x40\r\n\xed\x40\r\n\xed\x40\r\n")
        << 0;
    // A changed Shift_JIS line is encoded afresh, and 〜 becomes 81 60.
    QTest::newRow("a changed Shift_JIS line turns look-alikes")
        << QByteArray("\x82\xa0\r\n") << QString::fromUtf8("あ\n1〜3\n") << QByteArray("\x82\xa0\r\n1\x81\x60" "3\r\n") << 0;
    QTest::newRow("a changed UTF-8 line stays UTF-8") << utf8("りんご\r\napple\r\n") << QString::fromUtf8("りんご\nみかん 〜\n")
                                                      << utf8("りんご\r\nみかん 〜\r\n") << 0;
    QTest::newRow("the mark stays at the start") << platform::kUtf8Mark + utf8("りんご\r\nx\r\n")
                                                 << QString::fromUtf8("x\nばなな\n")
                                                 << platform::kUtf8Mark + utf8("x\r\nばなな\r\n") << 0;
    const QByteArray damaged = "\x81\x20\xff\r\nok\r\n";
    QTest::newRow("an untouched damaged line, moved")
        << damaged << "ok\n" + bad + " " + bad + "\n" << QByteArray() << 2;
    QTest::newRow("a changed line still holding an undecodable place")
        << damaged << "ok\nok\n" + bad + "! " + bad + "\n" << QByteArray() << 3;
    // UTF-8 could hold U+FFFD itself: the place must still be refused, or the
    // damaged bytes would be replaced in silence.
    QTest::newRow("a changed UTF-8 line still holding an undecodable place")
        << platform::kUtf8Mark + utf8("あ\xff\r\n") << QString::fromUtf8("あ") + bad + "い\n" << QByteArray() << 1;
    // Once the teacher removes every undecodable place, the save succeeds.
    QTest::newRow("the undecodable places removed") << damaged << "fixed\nok\n" << QByteArray("fixed\r\nok\r\n") << 0;
    QTest::newRow("Shift_JIS cannot hold an emoji") << QByteArray("a\r\nb\r\n") << QString::fromUtf8("a\nb 😀\n")
                                                    << QByteArray() << 2;
    QTest::newRow("a UTF-8 list holds an emoji") << utf8("あ\r\n") << QString::fromUtf8("あ\n😀")
                                                 << utf8("あ\r\n😀\r\n") << 0;
    // A pasted CR LF and a lone CR each end exactly one line.
    QTest::newRow("CR LF from a paste stays single") << QByteArray("a\r\n") << "a\r\nb\rc" << QByteArray("a\r\nb\r\nc\r\n")
                                                     << 0;
}

void TestEditableWordList::editedLines()
{
    QFETCH(QByteArray, loaded);
    QFETCH(QString, edited);
    QFETCH(QByteArray, saved);
    QFETCH(int, refusedLine);

    const QString bad(QChar(platform::kUndecodable));
    // The saved bytes are compared even when refused, where they must be empty.
    const SaveBytes bytes = EditableWordList(loaded).bytesToSave(edited);
    QCOMPARE(bytes.bytes, saved);
    QCOMPARE(bytes.ok, refusedLine == 0);
    // A line of 0 means the save went through.
    QCOMPARE(bytes.line, refusedLine);
    if (refusedLine) {
        // The reason matches the case: an undecodable place, or a character the encoding lacks.
        const QString reason = edited.contains(bad) ? QStringLiteral("読み込めなかったバイト") : QStringLiteral("保存できない文字");
        QVERIFY2(bytes.refusal.contains(QStringLiteral("%1行目").arg(refusedLine)) && bytes.refusal.contains(reason)
                     && bytes.refusal.contains(QStringLiteral("ファイルは保存していません")),
                 qPrintable(bytes.refusal));
    } else {
        QVERIFY(bytes.refusal.isEmpty());
    }
}

void TestEditableWordList::newListSavesAsShiftJis_data()
{
    // The same bytes as the editor's save writes today for typed text.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // Typed text is encoded as Shift_JIS, with CR LF after every line, including the last.
    QTest::newRow("ends in a line end") << "apple\nりんご\n" << QByteArray("apple\r\n\x82\xe8\x82\xf1\x82\xb2\r\n");
    QTest::newRow("no final line end") << "apple\nbanana" << QByteArray("apple\r\nbanana\r\n");
    // Empty text still saves as one empty line, like an empty loaded file.
    QTest::newRow("empty") << "" << QByteArray("\r\n");
    QTest::newRow("only a line end") << "\n" << QByteArray("\r\n");
    // Look-alike dashes and tildes typed on Linux are written as their Shift_JIS forms.
    QTest::newRow("look-alikes typed on Linux") << "1〜3 − —" << QByteArray("1\x81\x60" "3 \x81\x7c \x81\x5c\r\n");
    QTest::newRow("CR LF kept single") << "a\r\nb\r\n" << QByteArray("a\r\nb\r\n");
}

void TestEditableWordList::newListSavesAsShiftJis()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // A list built with no bytes stands for a new file, which defaults to Shift_JIS.
    const EditableWordList list;
    QCOMPARE(list.encoding(), TextEncoding::ShiftJis);
    const SaveBytes saved = list.bytesToSave(text);
    QVERIFY(saved.ok);
    QCOMPARE(saved.bytes, bytes);
}

void TestEditableWordList::undecodableLinesAreNamed()
{
    // A list with no undecodable bytes has an empty note.
    QCOMPARE(EditableWordList(readBytes(QStringLiteral(MIROVELA_EXAMPLES "/animals.dat"))).undecodableNote(), QString());

    const EditableWordList one(QByteArray("ok\r\n\x81\x20\xff\r\n"));
    QVERIFY2(one.undecodableNote().startsWith(QStringLiteral("2行目に")), qPrintable(one.undecodableNote()));
    QVERIFY(one.text().contains(QChar(platform::kUndecodable)));

    QList<QByteArray> lines;
    // Sixteen lines alternate "ok" and a stray byte, so every even line from 2 to 16 is
    // undecodable.
    for (int i = 0; i < 8; ++i)
        lines << "ok" << "\xff";
    const EditableWordList many(joinLines(lines, "\r\n"));
    QCOMPARE(many.undecodableLines(), (QList<int>{2, 4, 6, 8, 10, 12, 14, 16}));
    // The note names only the first five lines and then gives the total of eight.
    QVERIFY2(many.undecodableNote().startsWith(QStringLiteral("2、4、6、8、10行目ほか（全8行）に")),
             qPrintable(many.undecodableNote()));
}

QTEST_APPLESS_MAIN(TestEditableWordList)
#include "tst_editable_word_list.moc"
