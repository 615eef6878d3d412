#pragma once

class QPlainTextEdit;
class QString;

namespace editor {

// Puts a loaded text into the edit box as QPlainTextEdit::setPlainText does
// (the box unmodified, with no undo step), without laying out every line a
// second time when the text brings the vertical scroll bar.
void replaceBoxText(QPlainTextEdit *box, const QString &text);

// Keeps the shaped glyphs of the box's very long lines from one layout to the
// next, so that drawing such a line and finding a place on it do not shape it
// all again.
void keepLongLinesShaped(QPlainTextEdit *box);

}  // namespace editor
