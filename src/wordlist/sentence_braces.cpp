#include "wordlist/sentence_braces.h"

#include "platform/sentence_list.h"

#include <QCoreApplication>

namespace wordlist {

namespace {

// A list's answers are its lines 14 to 23.
constexpr int kFirstAnswerLine = 14;
constexpr int kLastAnswerLine = 23;

} // namespace

BraceProblem braceProblem(const QString &line)
{
    int blanks = 0;
    // The index of a "{" not yet closed, or -1 when none is open.
    qsizetype open = -1;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) == QLatin1Char('{')) {
            if (open >= 0)
                return BraceProblem::Nested;
            open = i;
        } else if (line.at(i) == QLatin1Char('}')) {
            if (open < 0)
                return BraceProblem::Unmatched;
            // For "x {a/b} y" with open = 2 and i = 6, this takes the 3 characters "a/b".
            const QString inside = line.mid(open + 1, i - open - 1);
            bool anyChoice = false;
            // A blank is empty only when every choice trims to nothing: "{ / }" is EmptyChoice,
            // while "{a/}" passes.
            for (const QString &choice : inside.split(QLatin1Char('/')))
                anyChoice = anyChoice || !choice.trimmed().isEmpty();
            if (!anyChoice)
                return BraceProblem::EmptyChoice;
            // Only a completed second blank counts: "{a}{b" reaches the end with a "{" open and is
            // Unmatched, not SecondBlank.
            if (++blanks > 1)
                return BraceProblem::SecondBlank;
            open = -1;
        }
    }
    return open >= 0 ? BraceProblem::Unmatched : BraceProblem::None;
}

bool bracesMakeNoBlank(BraceProblem problem)
{
    // True for Unmatched, Nested and EmptyChoice, whose braces the sheet leaves out.
    return problem != BraceProblem::None && problem != BraceProblem::SecondBlank;
}

QString braceProblemText(BraceProblem problem)
{
    switch (problem) {
    case BraceProblem::None:
        // None has no text, so it falls through to the empty string.
        break;
    case BraceProblem::Unmatched:
        return QCoreApplication::translate("SentenceBraces", "{ と } の組が合いません。{ } を除いて印刷します");
    case BraceProblem::Nested:
        return QCoreApplication::translate("SentenceBraces", "{ } の中に { があります。{ } を除いて印刷します");
    case BraceProblem::SecondBlank:
        return QCoreApplication::translate(
            "SentenceBraces", "空所は1つの文に1つです。2つ目からは最初の語を印刷します");
    case BraceProblem::EmptyChoice:
        return QCoreApplication::translate("SentenceBraces", "{ } の中に語がありません。{ } を除いて印刷します");
    }
    return {};
}

QString sentenceBraceNote(const QStringList &listLines)
{
    QStringList items;
    for (int line = kFirstAnswerLine; line <= kLastAnswerLine && line <= listLines.size(); ++line)
        if (const BraceProblem problem = braceProblem(listLines.at(line - 1)); problem != BraceProblem::None)
            items << QCoreApplication::translate("SentenceBraces", "%1行目（%2）").arg(line).arg(braceProblemText(problem));
    if (items.isEmpty())
        return {};
    // The item count picks the translation's plural form.
    return QCoreApplication::translate(
               "SentenceBraces", "{ } が空所にならない文（空所は {apples/bananas} のように1つの文に1つ書きます）：%1",
               nullptr, int(items.size()))
        .arg(platform::listInSentence(items));
}

} // namespace wordlist
