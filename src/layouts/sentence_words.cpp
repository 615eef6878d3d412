#include "layouts/sentence_words.h"

#include <random>

namespace layouts::sentence_words {
namespace {

// "I", "I'm", "I'll", "I've", "I'd": the pronoun keeps its capital anywhere.
bool isPronounI(const QString &word)
{
    QString letters;
    for (QChar c : word) {
        if (c == QLatin1Char('\'') || c == QChar(0x2019))
            break;
        if (c.isLetter())
            letters += c;
    }
    return letters == QLatin1String("I");
}

// The first letter made small, whatever stands before it ("\"Hello" too).
QString withoutCapital(QString word)
{
    for (QChar &c : word)
        if (c.isLetter()) {
            c = c.toLower();
            break;
        }
    return word;
}

// Words split at spaces outside braces: "{ice cream/cake}" is one.
QStringList pieces(const QString &line)
{
    QStringList result;
    QString current;
    int depth = 0;
    for (QChar c : line) {
        if (c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char('}') && depth > 0)
            --depth;
        if (c.isSpace() && depth == 0) {
            if (!current.isEmpty())
                result.append(current);
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.isEmpty())
        result.append(current);
    return result;
}

} // namespace

bool Sentence::hasBlank() const
{
    for (const Word &word : words)
        if (word.isBlank())
            return true;
    return false;
}

QStringList Sentence::plainWords() const
{
    QStringList result;
    for (const Word &word : words)
        result.append(word.text);
    return result;
}

QStringList Sentence::orderWords() const
{
    QStringList result = plainWords();
    if (!result.isEmpty() && !words.first().name && !isPronounI(result.first()))
        result.first() = withoutCapital(result.first());
    return result;
}

QString Sentence::answerText() const
{
    QStringList result;
    for (const Word &word : words)
        result.append(word.isBlank() ? word.before + word.choices.join(QStringLiteral(" / ")) + word.after : word.text);
    return result.join(QLatin1Char(' '));
}

QStringList Sentence::choices() const
{
    QStringList result;
    for (const Word &word : words)
        for (const QString &choice : word.choices)
            if (!result.contains(choice))
                result.append(choice);
    return result;
}

Sentence parse(const QString &written)
{
    Sentence sentence;
    QString line = written;
    if (wordlist::bracesMakeNoBlank(braceProblem(line)))
        line.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    bool blankSeen = false;
    for (QString piece : pieces(line)) {
        Word word;
        if (piece.startsWith(QLatin1Char('^')) && piece.size() > 1) {
            word.name = true;
            piece.remove(0, 1);
        }
        const qsizetype open = piece.indexOf(QLatin1Char('{'));
        const qsizetype close = open < 0 ? -1 : piece.indexOf(QLatin1Char('}'), open);
        if (open >= 0 && close > open) {
            QStringList choices;
            for (const QString &choice : piece.mid(open + 1, close - open - 1).split(QLatin1Char('/')))
                if (!choice.trimmed().isEmpty())
                    choices.append(choice.trimmed());
            // A second blank reads as its first choice: the sentence as the
            // pupils are meant to see it, with one blank.
            if (blankSeen && !choices.isEmpty()) {
                word.text = piece.left(open) + choices.first() + piece.mid(close + 1);
                sentence.words.append(word);
                continue;
            }
            if (!choices.isEmpty()) {
                blankSeen = true;
                word.choices = choices;
                word.before = piece.left(open);
                word.after = piece.mid(close + 1);
                word.text = word.before + choices.first() + word.after;
                sentence.words.append(word);
                continue;
            }
        }
        word.text = piece;
        sentence.words.append(word);
    }
    return sentence;
}

quint64 mixSeed(quint64 seed, QChar form, int item, const QString &sentence)
{
    // FNV-1a over the parts: the same on every machine and every run, as
    // Qt's own hashes (seeded per process) are not.
    quint64 hash = 14695981039346656037ULL;
    const auto add = [&hash](quint64 value) {
        for (int i = 0; i < 8; ++i) {
            hash ^= (value >> (8 * i)) & 0xff;
            hash *= 1099511628211ULL;
        }
    };
    add(seed);
    add(form.unicode());
    add(quint64(item));
    for (QChar c : sentence)
        add(c.unicode());
    return hash;
}

QStringList shuffled(const QStringList &words, quint64 seed)
{
    std::mt19937_64 engine(seed);
    QStringList order = words;
    // A few draws are enough: only a sentence of two words is left in its
    // own order as often as not.
    for (int attempt = 0; attempt < 64; ++attempt) {
        // Fisher-Yates written out: std::shuffle may differ between
        // libraries, and the same seed must give the same sheets anywhere.
        for (qsizetype i = order.size() - 1; i > 0; --i) {
            const qsizetype j = qsizetype(engine() % quint64(i + 1));
            order.swapItemsAt(i, j);
        }
        if (order != words)
            return order;
    }
    // Only when every order reads alike ("no no"): nothing else is possible.
    return order;
}

QList<QList<int>> wrap(const QList<double> &widths, double gap, double room)
{
    QList<QList<int>> lines;
    double used = 0;
    for (int i = 0; i < widths.size(); ++i) {
        if (lines.isEmpty() || used + gap + widths.at(i) > room) {
            lines.append(QList<int> { i });
            used = widths.at(i);
            continue;
        }
        lines.last().append(i);
        used += gap + widths.at(i);
    }
    return lines;
}

} // namespace layouts::sentence_words
