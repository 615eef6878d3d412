#pragma once

#include <QString>

namespace wordlist {

// What pasting a table into the editor gives: the new text of the edit box,
// how many pairs came from the table, and what the teacher should know (rows
// left out, places left empty); an empty text when nothing could be taken.
struct TablePaste
{
    QString text;
    int pairs = 0;
    QString note;
};

// Puts the pairs of a table copied from a spreadsheet (tab-separated rows of
// the Japanese prompt, the English answer and optionally a unit, with or
// without a row naming the columns) into a word list's text: the first ten
// prompts on lines 4 to 13, their answers on lines 14 to 23. The three
// heading lines are kept; places the table does not fill are left empty.
TablePaste pasteTable(const QString &listText, const QString &table);

}  // namespace wordlist
