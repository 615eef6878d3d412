/*
 * Checks the word-list codec: deciding whether a file's bytes are Shift_JIS, UTF-8 or UTF-8 with a
 * mark, decoding them with a marker in place of each byte that does not decode, and encoding text
 * back with the line of the first character that cannot be held. The data-driven slots send rows
 * of bytes, the expected encoding and the expected text through detectEncoding, decodeWordList,
 * decodeText and encodeText. Several rows build their expected text with decodeText itself, so
 * they pin the decision without spelling out garbage. LineDecoder is checked line by line against
 * decodeText on each line alone, and round trips check that encoding and then decoding gives the
 * text back.
 */
#include "platform/text_encoding.h"

#include <QtTest>

using namespace platform;

class TestTextEncoding : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void decodesCodePage932();
    void lookAlikesBecomeCodePage932Forms_data();
    void lookAlikesBecomeCodePage932Forms();
    void refusesWhatShiftJisCannotHold();
    void decidesTheEncoding_data();
    void decidesTheEncoding();
    void undecodablePlacesAreMarked_data();
    void undecodablePlacesAreMarked();
    void encodesInTheLoadedEncoding_data();
    void encodesInTheLoadedEncoding();
    void lineDecoderDecodesEachLineAsAlone();
    void onlyAListsOwnMarkIsDropped();
};

// Registering TextEncoding lets it be a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(platform::TextEncoding)

static QByteArray utf8(const char *text)
{
    // Wraps a literal's bytes unchanged; the UTF-8 rows rely on the source's non-ASCII literals
    // being UTF-8, since they compare against QString::fromUtf8 of the same literal.
    return QByteArray(text);
}

void TestTextEncoding::decidesTheEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QString>("text");

    // A QByteArray copy of the mark, so that rows can prefix it with +.
    const QByteArray mark = kUtf8Mark;
    // Empty and ASCII-only bytes fit every candidate, and these rows fix ShiftJis as the choice
    // for them.
    QTest::newRow("empty") << QByteArray() << TextEncoding::ShiftJis << QString();
    QTest::newRow("pure ASCII") << QByteArray("dog\r\ncat\r\n") << TextEncoding::ShiftJis << "dog\r\ncat\r\n";
    QTest::newRow("Shift_JIS Japanese") << QByteArray("\x89\x70\x8c\xea\r\n\x82\xe8\x82\xf1\x82\xb2\r\n")
                                        << TextEncoding::ShiftJis << QString::fromUtf8("英語\r\nりんご\r\n");
    QTest::newRow("Shift_JIS with a code page 932 form") << QByteArray("\x87\x40\xed\x40")
                                                         << TextEncoding::ShiftJis << QString::fromUtf8("①纊");
    QTest::newRow("UTF-8 Japanese") << utf8("英語\r\nりんご\r\n") << TextEncoding::Utf8
                                    << QString::fromUtf8("英語\r\nりんご\r\n");
    QTest::newRow("UTF-8 with mark") << mark + utf8("りんご\r\n") << TextEncoding::Utf8WithMark
                                     << QString::fromUtf8("りんご\r\n");
    // The mark alone decides Utf8WithMark, even when nothing after it needs UTF-8.
    QTest::newRow("mark and ASCII only") << mark + "dog\r\n" << TextEncoding::Utf8WithMark << "dog\r\n";
    QTest::newRow("UTF-8 emoji (four bytes)") << utf8("smile 😀") << TextEncoding::Utf8 << QString::fromUtf8("smile 😀");
    // Without its mark, one bad byte makes the whole list Shift_JIS, where
    // it shows as garbage and the editor marks what does not decode.
    QTest::newRow("UTF-8 with one broken byte")
        << utf8("りんご\r\nみか\xffん\r\n") << TextEncoding::ShiftJis
        << decodeText(utf8("りんご\r\nみか\xffん\r\n"), TextEncoding::ShiftJis).text;
    // A multibyte sequence cut off at the end is not valid UTF-8, so the whole list goes to
    // Shift_JIS; the expected text is what decodeText gives for Shift_JIS.
    QTest::newRow("UTF-8 cut off at the end") << utf8("りん\xe3\x81") << TextEncoding::ShiftJis
                                              << decodeText(utf8("りん\xe3\x81"), TextEncoding::ShiftJis).text;
    // A strict UTF-8 check rejects overlong forms and encoded surrogates (next row), so these
    // bytes are read as Shift_JIS as well.
    QTest::newRow("overlong UTF-8 is not UTF-8") << QByteArray("\xc0\xaf") << TextEncoding::ShiftJis
                                                 << decodeText("\xc0\xaf", TextEncoding::ShiftJis).text;
    QTest::newRow("UTF-8 of a surrogate is not UTF-8") << QByteArray("\xed\xa0\x80") << TextEncoding::ShiftJis
                                                       << decodeText("\xed\xa0\x80", TextEncoding::ShiftJis).text;
    // ﾈｺ (cat) in half-width katakana is C8 BA in Shift_JIS, which is also
    // valid UTF-8 (Ⱥ). Decided as UTF-8, as the rule says: a Shift_JIS list
    // can only look like UTF-8 when all its non-ASCII bytes pair up this way,
    // and one hiragana, full-width katakana or kanji (lead byte 0x81-0x9F,
    // next byte ASCII or a lead) already breaks it, as the next row shows.
    // A real list made only of ASCII and such half-width pairs is far rarer
    // than a UTF-8 list, which reading as Shift_JIS would turn to garbage.
    QTest::newRow("Shift_JIS half-width pair that is valid UTF-8")
        << QByteArray("cat\r\n\xc8\xba\r\n") << TextEncoding::Utf8 << QString::fromUtf8("cat\r\nȺ\r\n");
    // Adding one hiragana word breaks the UTF-8 reading, so all three lines are read as Shift_JIS
    // and the pair comes back as the half-width katakana it was.
    QTest::newRow("the same pair beside a hiragana word")
        << QByteArray("cat\r\n\xc8\xba\r\n\x82\xcb\x82\xb1\r\n") << TextEncoding::ShiftJis
        << QString::fromUtf8("cat\r\nﾈｺ\r\nねこ\r\n");
}

void TestTextEncoding::decidesTheEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, encoding);
    QFETCH(QString, text);
    // Both the decision and the text from decodeWordList are checked, so a row fails if the
    // encoding is right but the mark is kept or the line ends are changed.
    QCOMPARE(detectEncoding(bytes), encoding);
    QCOMPARE(decodeWordList(bytes), text);
}

void TestTextEncoding::undecodablePlacesAreMarked_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("complete");

    // kUndecodable is the character put in place of bytes that do not decode.
    const QChar bad(kUndecodable);
    // Seven bytes give six markers and a space: the lead byte followed by an ASCII space gives one
    // marker and the space is kept, and each of the five remaining bytes gives a marker of its
    // own.
    QTest::newRow("bytes that are no Shift_JIS") << QByteArray("\x81\x20\xff\xfe\x80\xa0\xfd") << TextEncoding::ShiftJis
                                                 << QString(bad) + " " + QString(5, bad) << false;
    // A lead byte with nothing after it gives one marker, and the list is incomplete.
    QTest::newRow("a lead byte cut off at the end") << QByteArray("a\x82") << TextEncoding::ShiftJis << "a" + QString(bad)
                                                    << false;
    // A well-formed pair with no character assigned gives a single marker for both bytes, and the
    // "x" after it is kept.
    QTest::newRow("a pair with no character") << QByteArray("\x85\x40x") << TextEncoding::ShiftJis << QString(bad) + "x"
                                              << false;
    // The user-defined area decodes to private-use characters, starting at U+E000 here, and counts
    // as complete.
    QTest::newRow("user-defined characters decode") << QByteArray("\xf0\x40") << TextEncoding::ShiftJis
                                                    << QString(QChar(0xE000)) << true;
    // Tab and DEL count as text; the expected string comes from decodeShiftJis itself.
    QTest::newRow("control bytes decode") << QByteArray("a\tb\x7f") << TextEncoding::ShiftJis
                                          << decodeShiftJis("a\tb\x7f") << true;
    QTest::newRow("UTF-8 bad byte") << utf8("あ\xffい") << TextEncoding::Utf8 << QString::fromUtf8("あ") + bad + QString::fromUtf8("い")
                                    << false;
    // The two leftover bytes of a cut-off sequence give two markers. The row passes Utf8WithMark
    // for bytes that have no mark and still expects the text back.
    QTest::newRow("UTF-8 cut off") << utf8("あ\xe3\x81") << TextEncoding::Utf8WithMark
                                   << QString::fromUtf8("あ") + bad + bad << false;
    // The mark is dropped from the text and does not make the result incomplete.
    QTest::newRow("the mark is not text") << kUtf8Mark + "a" << TextEncoding::Utf8WithMark << "a" << true;
    // The length 3 is needed because the literal would otherwise end at the NUL. In both encodings
    // a NUL becomes a marker and sets complete to false.
    QTest::newRow("a NUL byte in Shift_JIS is damage") << QByteArray("a\0b", 3) << TextEncoding::ShiftJis
                                                       << "a" + QString(bad) + "b" << false;
    // QByteArray(1, '\0') is used because appending a "\0" literal would add no byte.
    QTest::newRow("a NUL byte in UTF-8 is damage") << utf8("あ") + QByteArray(1, '\0') << TextEncoding::Utf8
                                                   << QString::fromUtf8("あ") + bad << false;
}

void TestTextEncoding::undecodablePlacesAreMarked()
{
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, encoding);
    QFETCH(QString, text);
    QFETCH(bool, complete);
    const DecodeResult result = decodeText(bytes, encoding);
    QCOMPARE(result.text, text);
    QCOMPARE(result.complete, complete);
}

void TestTextEncoding::encodesInTheLoadedEncoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");  // empty: refused
    // badLine is the 1-based line of the first character that cannot be encoded, counted by line
    // ends, and 0 when everything encodes: "a\nb\n😀" gives 3.
    QTest::addColumn<int>("badLine");

    QTest::newRow("Shift_JIS") << QString::fromUtf8("りんご\r\n") << TextEncoding::ShiftJis
                               << QByteArray("\x82\xe8\x82\xf1\x82\xb2\r\n") << 0;
    // The wave dash is turned into its code page 932 form, so it encodes to the same bytes that
    // decodesCodePage932 reads as ～.
    QTest::newRow("Shift_JIS turns look-alikes") << QString::fromUtf8("1〜3") << TextEncoding::ShiftJis
                                                 << QByteArray("1\x81\x60" "3") << 0;
    // A refusal leaves bytes empty, however much of the text before it could be encoded.
    QTest::newRow("Shift_JIS refuses an emoji") << QString::fromUtf8("a\nb\n😀") << TextEncoding::ShiftJis << QByteArray()
                                                << 3;
    QTest::newRow("UTF-8 without mark") << QString::fromUtf8("りんご 😀\r\n") << TextEncoding::Utf8
                                        << utf8("りんご 😀\r\n") << 0;
    QTest::newRow("UTF-8 keeps the wave dash") << QString::fromUtf8("1〜3") << TextEncoding::Utf8 << utf8("1〜3") << 0;
    QTest::newRow("UTF-8 with mark") << QString::fromUtf8("りんご") << TextEncoding::Utf8WithMark
                                     << kUtf8Mark + utf8("りんご") << 0;
    QTest::newRow("UTF-8 refuses a lone surrogate") << "a\nb" + QString(QChar(0xD800)) << TextEncoding::Utf8 << QByteArray()
                                                    << 2;
}

void TestTextEncoding::encodesInTheLoadedEncoding()
{
    QFETCH(QString, text);
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(int, badLine);
    const EncodeResult result = encodeText(text, encoding);
    // ok and badLine have to agree: ok exactly when badLine is 0.
    QCOMPARE(result.ok, badLine == 0);
    QCOMPARE(result.bytes, bytes);
    QCOMPARE(result.badLine, badLine);
    // The round trip is skipped for text with U+301C, because in Shift_JIS it is stored as ～ and
    // comes back as that form, not as the character that was typed.
    if (result.ok && !text.contains(QChar(0x301C)))
        QCOMPARE(decodeText(result.bytes, encoding).text, text);
}

void TestTextEncoding::decodesCodePage932()
{
    // ① and ～ are code page 932's own (NEC row 13, 0x8160).
    QCOMPARE(decodeShiftJis("\x89\x70\x8c\xea \x87\x40 \x81\x60\r\n"), QString::fromUtf8("英語 ① ～\r\n"));
}

void TestTextEncoding::lookAlikesBecomeCodePage932Forms_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("wave dash") << QString::fromUtf8("1〜3") << QByteArray("1\x81\x60" "3");
    QTest::newRow("minus sign") << QString::fromUtf8("−") << QByteArray("\x81\x7c");
    QTest::newRow("em dash") << QString::fromUtf8("—") << QByteArray("\x81\x5c");
    QTest::newRow("double vertical line") << QString::fromUtf8("‖") << QByteArray("\x81\x61");
    QTest::newRow("cent, pound, not") << QString::fromUtf8("¢£¬") << QByteArray("\x81\x91\x81\x92\x81\xca");
}

void TestTextEncoding::lookAlikesBecomeCodePage932Forms()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, encoded);
    // Look-alikes are mapped by toCodePage932Forms before encoding; encodeShiftJis is called on
    // the mapped text, not on what was typed.
    const EncodeResult result = encodeShiftJis(toCodePage932Forms(typed));
    QVERIFY(result.ok);
    QCOMPARE(result.bytes, encoded);
    // Decoding gives back the mapped forms, not the typed ones: "1〜3" returns with the code page
    // 932 ～ in the middle.
    QCOMPARE(decodeShiftJis(result.bytes), toCodePage932Forms(typed));
}

void TestTextEncoding::refusesWhatShiftJisCannotHold()
{
    // The emoji is on the third line when lines are counted by their "\r\n" ends; badCharacter
    // holds the whole surrogate pair, two UTF-16 units, as one QString.
    const EncodeResult result = encodeShiftJis(QString::fromUtf8("apple\r\nりんご\r\n😀 smile"));
    QVERIFY(!result.ok);
    QVERIFY(result.bytes.isEmpty());
    QCOMPARE(result.badCharacter, QString::fromUtf8("😀"));
    QCOMPARE(result.badLine, 3);
}

void TestTextEncoding::lineDecoderDecodesEachLineAsAlone()
{
    // One decoder for every line of a list: an error on one line must not
    // hide or invent errors on the next, also after the decoder was moved
    // (as a print job's reader is when it is returned).
    for (TextEncoding encoding : {TextEncoding::ShiftJis, TextEncoding::Utf8}) {
        // The lines can leave a decoder part-way through a sequence: a lone lead "\x82" just
        // before "x", a cut-off "\xe3\x81" at the end, an empty line, and bytes that never decode
        // in either encoding.
        const QList<QByteArray> lines{"ok", "\xff", "\xfe", "\x82\xa0", "\x85\x40", "", "\x82", "x", utf8("あ"), "\xe3\x81"};
        auto decoder = std::make_unique<LineDecoder>(encoding);
        for (int i = 0; i < lines.size(); ++i) {
            // At the fourth line the decoder is move-constructed into a new object after lines
            // that failed, and the new object must carry on as a fresh one would.
            if (i == 3)
                decoder = std::make_unique<LineDecoder>(std::move(*decoder));
            const DecodeResult alone = decodeText(lines.at(i), encoding);
            // Each line must match decodeText on that line alone; a lead byte left over from
            // "\x82" must not join with the "x" on the next line.
            const DecodeResult inTurn = decoder->decode(lines.at(i));
            QCOMPARE(inTurn.text, alone.text);
            QCOMPARE(inTurn.complete, alone.complete);
        }
        // Makes sure the loop really compared a failing line: "\xfe" is incomplete in both
        // encodings.
        QVERIFY(!decodeText("\xfe", encoding).complete);
    }
}

// A list's mark is no text, but a U+FEFF after it, or in a list without a
// mark, is: dropping it would make encode-then-decode lose a character.
void TestTextEncoding::onlyAListsOwnMarkIsDropped()
{
    const QString text = QString(QChar(0xFEFF)) + QString::fromUtf8("英語");
    // Only the list's own three mark bytes are dropped; the encoded U+FEFF right after them stays
    // as text.
    QCOMPARE(decodeText(kUtf8Mark + text.toUtf8(), TextEncoding::Utf8WithMark).text, text);
    QCOMPARE(decodeText(text.toUtf8(), TextEncoding::Utf8).text, text);
    // Both UTF-8 modes must give the text back after encoding, U+FEFF included.
    for (TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Utf8WithMark}) {
        const EncodeResult encoded = encodeText(text, encoding);
        QVERIFY(encoded.ok);
        QCOMPARE(decodeText(encoded.bytes, encoding).text, text);
    }
}

// No application object is created, since the codec needs no event loop.
QTEST_APPLESS_MAIN(TestTextEncoding)
#include "tst_text_encoding.moc"
