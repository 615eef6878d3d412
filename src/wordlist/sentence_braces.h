#pragma once

#include <QString>
#include <QStringList>

// The braces of a sentence-sheet answer: "{apples/bananas}" makes the one
// blank of a sentence. The editor, the main window and mirovela-print all
// check a list's braces here, so that they name the same lines for the same
// reasons as the sheet prints them.
namespace wordlist {

// Why the braces of a line do not make one blank: a "{" without "}" or a
// "}" first (Unmatched), a "{" inside a blank (Nested), a blank after the
// first (SecondBlank), a blank with no choice (EmptyChoice). None when they do.
enum class BraceProblem { None, Unmatched, Nested, SecondBlank, EmptyChoice };
BraceProblem braceProblem(const QString &line);

// The sheet prints a line with a second blank with that blank's first choice
// in its place; with any other problem it prints no blank, and leaves its
// braces out.
bool bracesMakeNoBlank(BraceProblem problem);

// The problem as the teacher reads it, in the interface's language.
QString braceProblemText(BraceProblem problem);

// The note on a list's sentences (its answer lines) whose braces do not
// make one blank, each named by its line and reason and with what the sheet
// prints instead; empty when every line is sound.
QString sentenceBraceNote(const QStringList &listLines);

} // namespace wordlist
