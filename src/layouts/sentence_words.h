#pragma once

#include "wordlist/sentence_braces.h"

#include <QList>
#include <QString>
#include <QStringList>

// The words of a sentence as a teacher writes it in a list's answer line:
// split at spaces only (punctuation stays with its word), a leading "^"
// marking a name that keeps its capital, and at most one blank written
// "{apples/bananas/grapes}" for pupils to fill with a choice of their own.
namespace layouts::sentence_words {

struct Word
{
    QString text; // as printed, the name marker taken off; a blank's first choice
    bool name = false; // written "^Ken": a capital that stays
    QStringList choices; // a blank's choices; empty for a plain word
    QString before, after; // a blank's letters joined to it: "({" ... "})."

    bool isBlank() const { return !choices.isEmpty(); }
};

struct Sentence
{
    QList<Word> words;

    bool hasBlank() const;
    // The sentence as it reads with the blank filled by its first choice.
    QStringList plainWords() const;
    // The words to put in order: the first loses its capital unless it is
    // "I" (or "I'm", "I'll"…) or a marked name.
    QStringList orderWords() const;
    // The answer key's line: the blank written "apples / bananas / grapes".
    QString answerText() const;
    // The blank's choices, each once, in the order written.
    QStringList choices() const;
};

Sentence parse(const QString &line);

// A number made of the sheet's seed, the form and the sentence, so that
// every form shuffles each sentence its own way and a seed gives the same
// sheets again on any machine.
quint64 mixSeed(quint64 seed, QChar form, int item, const QString &sentence);

// The words in a shuffled order that never reads as the sentence itself
// (unless every order does, as with one word).
QStringList shuffled(const QStringList &words, quint64 seed);

// Lines of word indices filling a room of that width: each line as many
// words as fit with the gap between them; a word wider than the room
// stands alone on its line (it is never broken).
QList<QList<int>> wrap(const QList<double> &widths, double gap, double room);

// The braces' check lives with the word lists, where the editor and the
// main window find it too.
using BraceProblem = wordlist::BraceProblem;
using wordlist::braceProblem;

} // namespace layouts::sentence_words
