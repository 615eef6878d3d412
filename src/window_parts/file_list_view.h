#pragma once

#include <QListView>

namespace window_parts {

// The file list of both windows. It reports a file as chosen once per click
// and once per keyboard selection (arrow keys, Home/End, type-to-find,
// Space, Enter), and never when the focus alone arrives: a list view makes
// its first row current on focus, and that is not a choice.
class FileListView : public QListView
{
    Q_OBJECT
public:
    explicit FileListView(QWidget *parent = nullptr);

Q_SIGNALS:
    void chosen(const QModelIndex &index);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QModelIndex selectedIndex() const;
};

} // namespace window_parts
