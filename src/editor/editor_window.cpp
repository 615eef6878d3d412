#include "editor/editor_window.h"

#include "wordlist/table_paste.h"

#include "editor/edit_box_text.h"
#include "editor/word_list_file.h"
#include "job/overflow_check.h"
#include "printing/fonts.h"
#include "platform/interface_language.h"
#include "platform/text_encoding.h"
#include "window_parts/folder_browser.h"
#include "window_parts/icons.h"
#include "window_parts/line_bands.h"
#include "window_parts/read_only_folder.h"
#include "window_parts/window_fit.h"
#include "window_parts/window_services.h"
#include "ui_editor_window.h"
#include "wordlist/line_count.h"
#include "wordlist/loading.h"
#include "wordlist/paths.h"
#include "wordlist/reordering.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTextBlock>

namespace editor {

using platform::MessagePort;

namespace {

// A narrow strip beside the edit box with a red mark at each line that does
// not fit its place on the sheet; the mark's line is found where the edit box
// draws it, so the marks follow scrolling.
class OverflowMarks : public QWidget
{
public:
    OverflowMarks(QPlainTextEdit *box, QWidget *parent) : QWidget(parent), m_box(box)
    {
        setObjectName(QStringLiteral("overflowMarks"));
        connect(box->verticalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    }
    void setLines(const QList<int> &lines, const QString &tip)
    {
        m_lines = lines;
        setToolTip(tip);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xC0, 0, 0));
        for (int line : std::as_const(m_lines)) {
            const QTextBlock block = m_box->document()->findBlockByNumber(line - 1);
            if (!block.isValid())
                continue;
            const QRect row = m_box->cursorRect(QTextCursor(block));
            const int y = m_box->viewport()->mapTo(parentWidget(), row.center()).y() - this->y();
            if (y < 0 || y > height())
                continue;
            const int half = qMin(width(), row.height()) / 2 - 1;
            const QPolygon arrow({QPoint(1, y - half), QPoint(width() - 1, y), QPoint(1, y + half)});
            painter.drawPolygon(arrow);
        }
    }

private:
    QPlainTextEdit *m_box;
    QList<int> m_lines;
};

// The pairs after the pasted ones that held words before the paste: the
// paste leaves their places empty.
int clearedPairs(const QString &before, const QString &after, int pasted)
{
    using namespace wordlist;
    const QStringList old = before.split(QLatin1Char('\n'));
    const QStringList now = after.split(QLatin1Char('\n'));
    int cleared = 0;
    for (int pair = pasted; pair < kPairs; ++pair) {
        const int prompt = kHeadingLines + pair;
        const int answer = prompt + kPairs;
        const bool hadWords = !old.value(prompt).trimmed().isEmpty() || !old.value(answer).trimmed().isEmpty();
        cleared += hadWords && now.value(prompt).isEmpty() && now.value(answer).isEmpty();
    }
    return cleared;
}

// A note of the status bar that gives way when the bar is short of room:
// its end is cut with "…" (notes begin with what matters, the lines they
// name) rather than the bar running past the window's edge; the whole
// text is its tooltip. An empty note takes no room from the others.
class StatusNote : public QLabel
{
public:
    explicit StatusNote(const char *name, QWidget *parent) : QLabel(parent)
    {
        setObjectName(QLatin1String(name));
        setTextFormat(Qt::PlainText);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    void say(const QString &text)
    {
        setText(text);
        setToolTip(text);
        setVisible(!text.isEmpty());
    }
    // Whether the note is shown cut at its present width.
    bool isCut() const { return fontMetrics().horizontalAdvance(text()) > contentsRect().width(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRect room = contentsRect();
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
        style()->drawItemText(&painter, room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, palette(),
                              isEnabled(), shown, foregroundRole());
    }
};

}  // namespace

EditorWindow::EditorWindow(window_parts::WindowServices &services, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::EditorForm>()), m_services(services)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    window_parts::scrollWhenCramped(this, true);
    window_parts::keepOnScreen(this);
    ui->reorderButton->setIcon(window_parts::icon(window_parts::Picture::Shuffle));
    ui->saveButton->setIcon(window_parts::icon(window_parts::Picture::Save));
    ui->deleteButton->setIcon(window_parts::icon(window_parts::Picture::Delete));
    QFont editFont(QStringLiteral("ＭＳ Ｐゴシック"));
    editFont.setPointSizeF(10.5);
    ui->listTextBox->setFont(editFont);
    keepLongLinesShaped(ui->listTextBox);

    m_browser = new window_parts::FolderBrowser(ui->driveList, ui->folderTree, ui->fileList, this);
    connect(m_browser, &window_parts::FolderBrowser::fileChosen, this, &EditorWindow::fileChosen);
    connect(ui->reorderButton, &QToolButton::clicked, this, &EditorWindow::reorder);
    connect(ui->saveButton, &QToolButton::clicked, this, &EditorWindow::save);
    connect(ui->deleteButton, &QToolButton::clicked, this, &EditorWindow::remove);
    connect(ui->backButton, &QPushButton::clicked, this, &EditorWindow::back);
    // A spreadsheet's columns, from the edit box's menu or Ctrl+Shift+V.
    auto *pasteTableAction = new QAction(tr("表から貼り付け(&T)"), this);
    pasteTableAction->setObjectName(QStringLiteral("pasteTableAction"));
    pasteTableAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    pasteTableAction->setShortcutContext(Qt::WindowShortcut);
    addAction(pasteTableAction);
    connect(pasteTableAction, &QAction::triggered, this,
            [this] { pasteTable(QGuiApplication::clipboard()->text()); });
    ui->listTextBox->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->listTextBox, &QWidget::customContextMenuRequested, this, [this, pasteTableAction](const QPoint &at) {
        std::unique_ptr<QMenu> menu(ui->listTextBox->createStandardContextMenu());
        menu->addSeparator();
        menu->addAction(pasteTableAction);
        menu->exec(ui->listTextBox->mapToGlobal(at));
    });

    // Marks beside the edit box's lines, in a strip taken from its left.
    const QRect box = ui->listTextBox->geometry();
    constexpr int markWidth = 10;
    ui->listTextBox->setGeometry(box.adjusted(markWidth, 0, 0, 0));
    auto *marks = new OverflowMarks(ui->listTextBox, ui->listTextBox->parentWidget());
    marks->setGeometry(box.left(), box.top(), markWidth, box.height());
    m_overflowMarks = marks;
    connect(ui->listTextBox, &QPlainTextEdit::textChanged, this, &EditorWindow::checkOverflows);
    // What the last paste or save did is no longer the news once the text changes again.
    connect(ui->listTextBox, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_replacingText)
            showStatus(QString());
    });
    // The heading, questions and answers bands on the box's own lines.
    window_parts::LineBands::forWordList(ui->listTextBox, ui->YellowBand, ui->GreenBand, ui->PinkBand);

    // The status bar under the window: what was saved or deleted, and which
    // lines will not fit.
    auto *statusBar = new QStatusBar(this);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    statusBar->setSizeGripEnabled(false);
    m_statusLabel = new StatusNote("statusText", statusBar);
    m_overflowLabel = new StatusNote("overflowNote", statusBar);
    m_overflowLabel->setStyleSheet(QStringLiteral("color: #C00000;"));
    statusBar->addWidget(m_statusLabel, 1);
    statusBar->addWidget(m_overflowLabel, 1);
    m_braceNote = new StatusNote("braceNote", statusBar);
    statusBar->addWidget(m_braceNote, 1);
    layout()->addWidget(statusBar);
    // The bar keeps the height of a line of text while its notes come and go.
    statusBar->setMinimumHeight(qMax(statusBar->sizeHint().height(), m_statusLabel->fontMetrics().height() + 4));
    resize(width(), height() + statusBar->minimumHeight());
    for (QLabel *note : {m_statusLabel, m_overflowLabel, m_braceNote})
        note->hide();
    window_parts::pressButtonsOnEnter(this);
}

EditorWindow::~EditorWindow() = default;

QString EditorWindow::folder() const
{
    return m_browser->folder();
}

void EditorWindow::setFolder(const QString &path)
{
    m_browser->setFolder(path);
}

QString EditorWindow::fileNameBox() const
{
    return ui->fileNameBox->text();
}

QString EditorWindow::lengthNote() const
{
    return ui->lengthNote->text();
}

QString EditorWindow::editText() const
{
    return ui->listTextBox->toPlainText();
}

bool EditorWindow::mayDiscardEdits()
{
    if (!ui->listTextBox->document()->isModified())
        return true;
    return m_services.messages().askYesNo(platform::translated(kDiscardQuestion), platform::programTitle(), MessagePort::Icon::None);
}

QString EditorWindow::statusText() const
{
    return m_statusLabel->text();
}

void EditorWindow::showStatus(const QString &text)
{
    static_cast<StatusNote *>(m_statusLabel)->say(text);
}

QString EditorWindow::overflowText() const
{
    return m_overflowLabel->text();
}

// While the teacher types, each line is measured against its place on every
// sheet (the editor does not know which one will be printed). Only the 23
// lines a sheet prints are taken from the box, however long the list is. A
// list of sentences is meant for sheet 4 and measured for it alone: its
// answers would be too long for every other sheet, and that is no fault.
void EditorWindow::checkOverflows()
{
    QStringList lines;
    for (QTextBlock block = ui->listTextBox->document()->firstBlock();
         block.isValid() && lines.size() < wordlist::kWordListLines; block = block.next())
        lines.append(block.text());
    const job::MeasuringFont font{printing::kPrintFontName};
    const bool sentences = job::isSentenceList(lines);
    const QList<job::Overflow> overflows =
        sentences ? job::findOverflows(lines, printing::Sheet::Sentences, printing::AnswerPlacement::None,
                                       printing::Paper::B5, font)
                  : job::findOverflowsInAnyLayout(lines, printing::Paper::B5, font);
    m_overflowing.clear();
    for (const job::Overflow &overflow : overflows)
        if (!overflow.sentenceTooLong)
            m_overflowing << overflow.line;
    const QString note = job::overflowNote(overflows);
    static_cast<StatusNote *>(m_overflowLabel)->say(note);
    // Braces that make no blank, and what a sentence list is checked as,
    // are said beside it as notes: the lines print as they are.
    QStringList notes;
    for (const QString &said : {job::braceNote(lines), job::longSentenceNote(overflows)})
        if (!said.isEmpty())
            notes << said;
    if (sentences)
        notes << job::sentenceListNote();
    const bool english = platform::currentInterfaceLanguage() == platform::InterfaceLanguage::English;
    static_cast<StatusNote *>(m_braceNote)->say(notes.join(english ? QStringLiteral("  ") : QStringLiteral("　")));
    static_cast<OverflowMarks *>(m_overflowMarks)->setLines(m_overflowing, note);
}

void EditorWindow::showText(const QByteArray &text)
{
    m_list = wordlist::EditableWordList(text);
    m_replacingText = true;
    replaceBoxText(ui->listTextBox, m_list.text());  // and marks it unmodified, with no undo steps
    m_replacingText = false;
    // A list of another length prints with empty places or lines left out.
    ui->lengthNote->setText(wordlist::lineCountNote(m_list.lineCount()));
}

// A file far bigger than any word list is not read at all, before anything
// is asked: the window stays as it was and nothing is written.
bool EditorWindow::refusedUnread(const QString &fileName)
{
    const QString refusal = refusalToEdit(wordlist::JoinDir(folder(), fileName));
    if (refusal.isEmpty())
        return false;
    m_services.messages().inform(refusal, platform::programTitle(), MessagePort::Icon::Warning);
    return true;
}

void EditorWindow::fileChosen(const QString &fileName)
{
    if (refusedUnread(fileName) || !mayDiscardEdits()) {
        m_browser->undoChoice();  // the list shows the file whose text is in the box
        return;
    }
    load(fileName);
}

void EditorWindow::loadFile(const QString &fileName)
{
    if (!refusedUnread(fileName) && mayDiscardEdits())
        load(fileName);
}

void EditorWindow::load(const QString &fileName)
{
    ui->fileNameBox->setText(fileName);
    const wordlist::LoadResult result = wordlist::loadWordList(folder(), fileName, wordlist::WorkingCopy::Editor);
    if (result.read) {
        showText(result.text);
        // Bytes that are no characters are said at once, not only at the save.
        if (const QString note = m_list.undecodableNote(); !note.isEmpty())
            m_services.messages().inform(note, platform::programTitle(), MessagePort::Icon::Warning);
    }
    if (!result.ok)
        m_services.messages().inform(result.message(),
                                     platform::programTitle(), MessagePort::Icon::Warning);
    else if (const QString notice = window_parts::readOnlyFolderNotice(folder()); !notice.isEmpty())
        m_services.messages().inform(notice, platform::programTitle(), MessagePort::Icon::Information);
}

void EditorWindow::reorder()
{
    if (!mayDiscardEdits())
        return;
    // The name box takes the selected file's name when that file is opened,
    // which the re-ordering does only once it finds the folder's working copy.
    const QString selected = m_browser->selectedFileName();
    const bool loadedHere =
        wordlist::FileExists(wordlist::JoinDir(wordlist::workingFolderFor(folder()),
                                              wordlist::workingCopyName(wordlist::WorkingCopy::Editor)));
    if (loadedHere && !selected.isEmpty())
        ui->fileNameBox->setText(selected);
    const wordlist::ReorderResult result =
        wordlist::reorderWordList(folder(), selected, wordlist::WorkingCopy::Editor, m_services.random());
    if (result.ok)
        showText(result.text);
    else
        m_services.messages().inform(result.message());
}

void EditorWindow::pasteTable(const QString &table)
{
    const QString before = ui->listTextBox->toPlainText();
    const wordlist::TablePaste pasted = wordlist::pasteTable(before, table);
    if (pasted.text.isEmpty()) {
        m_services.messages().inform(pasted.note, platform::programTitle(), MessagePort::Icon::Warning);
        return;
    }
    // One edit the teacher can undo, like typing.
    QTextCursor all(ui->listTextBox->document());
    all.select(QTextCursor::Document);
    all.insertText(pasted.text);
    showStatus(tr("表から%1組を貼り付けました。", nullptr, pasted.pairs).arg(pasted.pairs));
    QString note = pasted.note;
    // All ten pairs are replaced: pairs the table did not fill are emptied,
    // and the teacher should know the words there are gone, and how to get
    // them back.
    if (const int cleared = clearedPairs(before, pasted.text, pasted.pairs); cleared > 0) {
        if (!note.isEmpty())
            note += QLatin1Char('\n');
        note += tr("残りの場所にあった前の%1組は消しました。元に戻すには Ctrl+Z を押してください。", nullptr, cleared).arg(cleared);
    }
    if (!note.isEmpty())
        m_services.messages().inform(note, platform::programTitle(), MessagePort::Icon::Information);
}

void EditorWindow::save()
{
    // Enter answers いいえ only where はい would replace a file; a new file loses nothing.
    const bool replaces = isPlainFileName(ui->fileNameBox->text())
        && QFileInfo::exists(wordlist::JoinDir(folder(), ui->fileNameBox->text()));
    if (!m_services.messages().askYesNo(platform::translated(kSaveQuestion), platform::programTitle(), MessagePort::Icon::None,
                                        replaces ? MessagePort::Answer::No : MessagePort::Answer::Yes))
        return;
    const wordlist::SaveBytes bytes = m_list.bytesToSave(ui->listTextBox->toPlainText());
    if (!bytes.ok) {
        m_services.messages().inform(bytes.refusal, platform::programTitle(), MessagePort::Icon::Warning);
        return;
    }
    const SaveOutcome outcome = saveWordListBytes(folder(), ui->fileNameBox->text(), bytes.bytes);
    if (outcome.kind != SaveOutcome::Saved) {
        m_services.messages().inform(outcome.message);
        return;
    }
    m_savedFile = wordlist::JoinDir(folder(), ui->fileNameBox->text());
    m_doneMessage = tr("「%1」を保存しました。")
                        .arg(QDir::toNativeSeparators(wordlist::JoinDir(folder(), ui->fileNameBox->text())));
    done(Restart);
}

void EditorWindow::remove()
{
    // The question names the file, so that a wrong name in the box is seen.
    const QString path = QDir::toNativeSeparators(wordlist::JoinDir(folder(), ui->fileNameBox->text()));
    if (!m_services.messages().askYesNo(deleteQuestionFor(path), platform::programTitle(), MessagePort::Icon::None))
        return;
    if (!deleteWordList(folder(), ui->fileNameBox->text())) {
        m_services.messages().inform(platform::translated(kDeleteFailure));
        return;
    }
    m_deletedFile = wordlist::JoinDir(folder(), ui->fileNameBox->text());
    m_doneMessage = tr("「%1」を削除しました。").arg(path);
    done(Restart);
}

void EditorWindow::back()
{
    if (mayDiscardEdits())
        done(Back);
}

void EditorWindow::reject()
{
    if (mayDiscardEdits())
        QDialog::reject();
}

void EditorWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        back();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace editor
