#include "editor/editor_window.h"

#include "editor/word_list_file.h"
#include "platform/text_encoding.h"
#include "shell/folder_browser.h"
#include "shell/icons.h"
#include "shell/shell_services.h"
#include "ui_editor_window.h"
#include "wordlist/loading.h"
#include "wordlist/reordering.h"

#include <QKeyEvent>

namespace editor {

using platform::MessagePort;

EditorWindow::EditorWindow(shell::ShellServices &services, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::EditorForm>()), m_services(services)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    ui->Command1->setIcon(shell::icon(shell::Picture::Shuffle));
    ui->Command3->setIcon(shell::icon(shell::Picture::Save));
    ui->sakujyo->setIcon(shell::icon(shell::Picture::Delete));
    QFont editFont(QStringLiteral("ＭＳ Ｐゴシック"));
    editFont.setPointSizeF(10.5);
    ui->Text2->setFont(editFont);

    m_browser = new shell::FolderBrowser(ui->Drive1, ui->Dir1, ui->File1, this);
    connect(m_browser, &shell::FolderBrowser::fileChosen, this, &EditorWindow::loadFile);
    connect(ui->Command1, &QToolButton::clicked, this, &EditorWindow::reorder);
    connect(ui->Command3, &QToolButton::clicked, this, &EditorWindow::save);
    connect(ui->sakujyo, &QToolButton::clicked, this, &EditorWindow::remove);
    connect(ui->Command2, &QPushButton::clicked, this, &EditorWindow::back);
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
    return ui->Text1->text();
}

QString EditorWindow::editText() const
{
    return ui->Text2->toPlainText();
}

void EditorWindow::loadFile(const QString &fileName)
{
    ui->Text1->setText(fileName);
    const wordlist::LoadResult result = wordlist::loadWordList(folder(), fileName, wordlist::WorkingCopy::Editor);
    if (result.read)
        ui->Text2->setPlainText(platform::decodeForTextBox(result.text));
    if (!result.ok)
        m_services.messages().inform(QStringLiteral("ワードリストを読み込めませんでした。\n%1").arg(result.error),
                                     platform::kProgramTitle, MessagePort::Icon::Warning);
}

void EditorWindow::reorder()
{
    const QString selected = m_browser->selectedFileName();
    if (!selected.isEmpty())
        ui->Text1->setText(selected);
    const wordlist::ReorderResult result =
        wordlist::reorderWordList(folder(), selected, wordlist::WorkingCopy::Editor, m_services.random());
    if (result.ok)
        ui->Text2->setPlainText(platform::decodeForTextBox(result.text));
    else
        m_services.messages().inform(wordlist::kReorderFailureMessage);
}

void EditorWindow::save()
{
    if (!m_services.messages().askYesNo(kSaveQuestion, platform::kProgramTitle, MessagePort::Icon::Question))
        return;
    const SaveOutcome outcome = saveWordList(folder(), ui->Text1->text(), ui->Text2->toPlainText());
    if (outcome.kind != SaveOutcome::Saved) {
        m_services.messages().inform(outcome.message, platform::kProgramTitle,
                                     outcome.kind == SaveOutcome::Unencodable ? MessagePort::Icon::Warning
                                                                              : MessagePort::Icon::None);
        return;
    }
    done(Restart);
}

void EditorWindow::remove()
{
    if (!m_services.messages().askYesNo(kDeleteQuestion, platform::kProgramTitle, MessagePort::Icon::Question))
        return;
    if (!deleteWordList(folder(), ui->Text1->text())) {
        m_services.messages().inform(kDeleteFailure);
        return;
    }
    done(Restart);
}

void EditorWindow::back()
{
    done(Back);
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
