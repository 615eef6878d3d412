#pragma once

#include "wordlist/editable_word_list.h"

#include <QDialog>
#include <QList>

#include <memory>

class QLabel;

namespace Ui {
class EditorForm;
}

namespace window_parts {
class FolderBrowser;
class WindowServices;
}  // namespace window_parts

namespace editor {

// The data editor: loads a word list into an edit box, re-orders,
// saves and deletes. It ends with one of these results.
class EditorWindow : public QDialog
{
    Q_OBJECT
public:
    enum Result { Closed = QDialog::Rejected, Back = 2, Restart = 3 };

    explicit EditorWindow(window_parts::WindowServices &services, QWidget *parent = nullptr);
    ~EditorWindow() override;

    QString folder() const;
    void setFolder(const QString &path);
    QString fileNameBox() const;
    QString editText() const;
    QString lengthNote() const;  // what the editor says of a list that does not have 23 lines
    // The status bar: what the last save or delete did, and the lines that
    // do not fit their place on the sheet.
    QString statusText() const;
    void showStatus(const QString &text);
    // What the save or delete that ended this window did, for the next one.
    QString doneMessage() const { return m_doneMessage; }
    // The list that save or delete wrote or removed (its path), empty when
    // this window ended otherwise.
    QString savedFile() const { return m_savedFile; }
    QString deletedFile() const { return m_deletedFile; }
    // The edit box's lines (from 1) that run past their place, marked beside them.
    QList<int> overflowingLines() const { return m_overflowing; }
    QString overflowText() const;

    // Loading, re-ordering, going back and closing replace the edit box's
    // text: when it holds changes that were not saved, they ask first.
    void loadFile(const QString &fileName);
    void reorder();
    // 表から貼り付け: the ten pairs from a table copied out of a spreadsheet
    // (the clipboard's text when no table is given).
    void pasteTable(const QString &table);
    void save();
    void remove();
    void back();
    void reject() override;  // the title-bar close

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool mayDiscardEdits();
    void fileChosen(const QString &fileName);
    bool refusedUnread(const QString &fileName);  // told the teacher why the file is not opened
    void load(const QString &fileName);
    void showText(const QByteArray &text);
    void checkOverflows();

    std::unique_ptr<Ui::EditorForm> ui;
    window_parts::WindowServices &m_services;
    // What was loaded, so that a save gives back the bytes of every line the
    // teacher did not change; a new list until something is loaded.
    wordlist::EditableWordList m_list;
    window_parts::FolderBrowser *m_browser;
    QLabel *m_statusLabel;
    QLabel *m_overflowLabel;
    QLabel *m_braceNote = nullptr;  // braces that make no blank of sheet 4: a note, not an error
    QWidget *m_overflowMarks;
    QList<int> m_overflowing;
    QString m_doneMessage;
    QString m_savedFile;
    QString m_deletedFile;
    bool m_replacingText = false;  // a load or re-ordering, not an edit
};

}  // namespace editor
