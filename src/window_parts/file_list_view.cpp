/*
 * Turns clicks and key presses in a single-selection list into one chosen signal each: Enter on
 * the current row, or any key that changes the selection.
 */
#include "window_parts/file_list_view.h"

#include <QKeyEvent>

namespace window_parts {

FileListView::FileListView(QWidget *parent)
    : QListView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListView::clicked, this, &FileListView::chosen);
}

QModelIndex FileListView::selectedIndex() const
{
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    return selected.isEmpty() ? QModelIndex() : selected.first();
}

void FileListView::keyPressEvent(QKeyEvent *event)
{
    // Enter chooses the current row even when it is already selected, so pressing it again
    // re-emits the choice; the base handler is skipped.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const QModelIndex current = currentIndex();
        if (current.isValid()) {
            selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
            event->accept();
            Q_EMIT chosen(current);
            return;
        }
    }
    // The selection is compared before and after the base handling, so a key that only moves
    // focus, or leaves the selection alone, emits nothing.
    const QPersistentModelIndex before = selectedIndex();
    QListView::keyPressEvent(event);
    const QModelIndex after = selectedIndex();
    if (after.isValid() && after != before)
        Q_EMIT chosen(after);
}

} // namespace window_parts
