// Arbitrary bytes through the line reader, the encoding decision, the
// decoders, the editor's list (load, save unchanged, save with one line
// changed), the re-ordering and the word-bank reader, its draws and its cut
// lists. Every check must hold for any input; a failure aborts.
#include "platform/text_encoding.h"
#include "wordlist/editable_word_list.h"
#include "wordlist/line_count.h"
#include "wordlist/line_reader.h"
#include "wordlist/reordering.h"
#include "wordlist/bank_draw.h"
#include "wordlist/bank_split.h"
#include "wordlist/csv_records.h"
#include "wordlist/word_bank.h"

#include <QSet>

#include <cstdint>
#include <cstdlib>

using platform::TextEncoding;

static void check(bool holds)
{
    if (!holds)
        std::abort();
}

static void checkDecoding(const QByteArray &bytes)
{
    const TextEncoding encoding = platform::detectEncoding(bytes);
    const platform::DecodeResult decoded = platform::decodeText(bytes, encoding);
    switch (encoding) {
    case TextEncoding::Utf8WithMark:
        check(bytes.startsWith(platform::kUtf8Mark));
        if (decoded.complete)
            check(platform::kUtf8Mark + decoded.text.toUtf8() == bytes);
        break;
    case TextEncoding::Utf8: {
        // Our strict check and Qt's decoder agree, and nothing is lost but a
        // NUL byte, which is damage and shows as the undecodable mark.
        check(decoded.complete == !bytes.contains('\0'));
        QByteArray shown = bytes;
        shown.replace(QByteArray(1, '\0'), QString(QChar(platform::kUndecodable)).toUtf8());
        check(decoded.text.toUtf8() == shown);
        break;
    }
    case TextEncoding::ShiftJis:
        break;
    }
    // An undecodable place is always shown, never dropped in silence.
    if (!decoded.complete)
        check(decoded.text.contains(QChar(platform::kUndecodable)));
    if (encoding == TextEncoding::ShiftJis)
        check(decoded.complete != decoded.text.contains(QChar(platform::kUndecodable)));

    // What encodes, decodes back to the same text.
    for (TextEncoding to : {TextEncoding::ShiftJis, TextEncoding::Utf8, TextEncoding::Utf8WithMark}) {
        const platform::EncodeResult encoded = platform::encodeText(decoded.text, to);
        if (!encoded.ok) {
            check(encoded.badLine >= 1 && encoded.bytes.isEmpty());
            continue;
        }
        const QString back = platform::decodeText(encoded.bytes, to).text;
        check(to == TextEncoding::ShiftJis ? back == platform::toCodePage932Forms(decoded.text)
                                           : back == decoded.text);
    }
}

static void checkEditableList(const QByteArray &bytes, const QList<QByteArray> &lines)
{
    const wordlist::EditableWordList list(bytes);
    check(list.lineCount() == lines.size() && list.lineCount() == wordlist::countLines(bytes));
    int previous = 0;
    for (int line : list.undecodableLines()) {
        check(line > previous && line <= list.lineCount());
        previous = line;
    }

    // An unchanged save gives back the loaded bytes, only with CR LF line
    // ends; a list with bytes that decode to nothing is refused, naming a line
    // no later than the first such line.
    const bool damaged = !list.undecodableLines().isEmpty();
    const wordlist::SaveBytes unchanged = list.bytesToSave(list.text());
    if (damaged) {
        check(!unchanged.ok && unchanged.bytes.isEmpty());
        check(unchanged.line >= 1 && unchanged.line <= list.undecodableLines().first());
    } else {
        check(unchanged.ok);
        check(unchanged.bytes == (lines.isEmpty() ? wordlist::kCrLf : wordlist::withCrLfLineEnds(bytes)));
    }

    // One line changed (and, in a damaged list, every line showing a damaged
    // place rewritten): those lines are new, every other line keeps its bytes.
    if (lines.isEmpty())
        return;
    QStringList edited = list.text().split(QLatin1Char('\n'));
    QList<bool> rewritten(lines.size(), false);
    rewritten[int(uint(bytes.at(0)) % uint(lines.size()))] = true;
    for (int i = 0; damaged && i < lines.size(); ++i)
        rewritten[i] = rewritten[i] || edited.at(i).contains(QChar(platform::kUndecodable));
    for (int i = 0; i < lines.size(); ++i)
        if (rewritten[i])
            edited[i] = QStringLiteral("changed");
    const wordlist::SaveBytes saved = list.bytesToSave(edited.join(QLatin1Char('\n')));
    check(saved.ok);
    QList<QByteArray> out = wordlist::splitLines(saved.bytes);
    check(out.size() == lines.size());
    const bool mark = list.encoding() == TextEncoding::Utf8WithMark;
    if (mark) {
        check(out[0].startsWith(platform::kUtf8Mark));
        out[0].remove(0, platform::kUtf8Mark.size());
    }
    for (int i = 0; i < lines.size(); ++i) {
        if (rewritten[i])
            check(out.at(i) == "changed");
        else if (!(mark && i == 0))
            check(out.at(i) == lines.at(i));
    }
    // Loading it again (in the same encoding) shows exactly the edited text.
    if (platform::detectEncoding(saved.bytes) == list.encoding())
        check(wordlist::EditableWordList(saved.bytes).text() == edited.join(QLatin1Char('\n')));
}

// The same bytes as a word bank: every row gives a pair or a problem, never
// both; a pair's words are on one line; what is drawn or cut is a word list.
static void checkWordBank(const QByteArray &bytes)
{
    const wordlist::WordBank bank = wordlist::parseWordBank(bytes);
    const QString text = wordlist::decodeBankBytes(bytes).text;
    const QList<wordlist::CsvRecord> records = wordlist::parseCsv(text, bank.separator);
    int previousRow = 0;
    for (const wordlist::CsvRecord &record : records) {
        check(record.row == previousRow + 1 && !record.fields.isEmpty());
        previousRow = record.row;
    }
    check(bank.pairCount() + bank.problems.size() <= records.size());
    QSet<int> rows;
    for (const wordlist::BankPair &pair : bank.pairs()) {
        check(!pair.prompt.isEmpty() && !pair.answer.isEmpty() && bank.units().contains(pair.unit));
        check(!pair.prompt.contains(QLatin1Char('\n')) && !pair.answer.contains(QLatin1Char('\r')));
        check(pair.row >= 1 && pair.row <= previousRow && !rows.contains(pair.row));
        rows.insert(pair.row);
    }
    for (const wordlist::BankProblem &problem : bank.problems)
        check(!rows.contains(problem.row) && !problem.reason.isEmpty());

    wordlist::BankDrawChoice choice;
    choice.units = bank.units().mid(bank.units().size() - 1);
    choice.review = int(bytes.size() % 4);
    choice.forms = 2;
    const wordlist::BankDraw draw = wordlist::drawFromBank(bank, choice);
    check(draw.forms.isEmpty() != draw.error.isEmpty());
    for (const QByteArray &form : draw.forms)
        check(wordlist::splitLines(form).size() == wordlist::kWordListLines);
    for (const wordlist::SplitList &list : wordlist::splitBank(bank, {}, QStringLiteral("bank")).lists) {
        check(wordlist::splitLines(list.bytes).size() == wordlist::kWordListLines);
        check(!list.fileName.contains(QLatin1Char('/')) && !list.fileName.startsWith(QLatin1Char('.')));
        check(list.pairs >= 1 && list.pairs + list.repeated == wordlist::kPairs);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QByteArray> lines = wordlist::splitLines(bytes);
    const QByteArray text = wordlist::withCrLfLineEnds(bytes);
    // The CR LF text must hold exactly the same lines.
    check(wordlist::splitLines(text) == lines);
    for (const QByteArray &line : lines)
        check(!line.contains('\r') && !line.contains('\n'));

    checkDecoding(bytes);
    checkEditableList(bytes, lines);
    checkWordBank(bytes);

    const QString shown = platform::decodeShiftJis(text);
    const platform::EncodeResult back = platform::encodeShiftJis(platform::toCodePage932Forms(shown));
    check(back.ok || back.badLine >= 1);

    if (lines.size() >= wordlist::kWordListLines) {
        wordlist::RandomEngine engine(size);
        const QByteArray reordered = wordlist::reorderedText(lines, wordlist::drawQuestionOrder(engine));
        const QList<QByteArray> out = wordlist::splitLines(reordered);
        check(out.size() == wordlist::kWordListLines && out.mid(0, 3) == lines.mid(0, 3));
    }
    return 0;
}
