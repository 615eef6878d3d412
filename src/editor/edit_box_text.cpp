#include "editor/edit_box_text.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace editor {

namespace {

// Lines longer than any a sheet prints; shorter ones shape in no time.
constexpr int kLongLine = 256;

}  // namespace

void replaceBoxText(QPlainTextEdit *box, const QString &text)
{
    // The box lays every line out again whenever its view changes width,
    // making a layout object for each: for 64 Ki empty lines nearly as long as
    // putting them in. A text taller than the view narrows it once the
    // scroll bar appears, after the text is in; with the bar shown first, the
    // view narrows while the box still holds the old text, and the bar then
    // simply stays. A text that fits keeps the view as it is.
    const Qt::ScrollBarPolicy policy = box->verticalScrollBarPolicy();
    const qsizetype lines = text.count(QLatin1Char('\n')) + 1;
    const bool taller = lines * QFontMetrics(box->document()->defaultFont()).lineSpacing() > box->viewport()->height();
    const bool showBarFirst = policy == Qt::ScrollBarAsNeeded && taller && !box->verticalScrollBar()->isVisible();
    if (showBarFirst)
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setPlainText(text);
    if (showBarFirst)
        box->setVerticalScrollBarPolicy(policy);
}

void keepLongLinesShaped(QPlainTextEdit *box)
{
    // A text layout forgets its glyphs after each layout and each drawing,
    // and every caret or line rectangle asked for shapes its line again:
    // 20 ms for a 64 KiB line, several times for each typed character. The
    // layouts of long lines keep them instead (the change's blocks are seen
    // before the box lays them out).
    QTextDocument *document = box->document();
    QObject::connect(document, &QTextDocument::contentsChange, box, [document](int from, int, int added) {
        const QTextBlock last = document->findBlock(from + added);
        for (QTextBlock block = document->findBlock(from); block.isValid(); block = block.next()) {
            if (block.length() > kLongLine)
                block.layout()->setCacheEnabled(true);
            if (block == last)
                break;
        }
    });
}

}  // namespace editor
