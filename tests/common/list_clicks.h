#pragma once

#include <QListView>
#include <QtTest>

// Clicks the entry of that name in a file list, once the list shows it.
inline void clickListEntry(QListView *list, const QString &name)
{
    QModelIndex index;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QModelIndex root = list->rootIndex();
            for (int row = 0; row < list->model()->rowCount(root); ++row)
                if (list->model()->index(row, 0, root).data().toString() == name)
                    index = list->model()->index(row, 0, root);
            return index.isValid();
        }(),
        5000);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
}
