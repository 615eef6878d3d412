#pragma once

// What the tests of the main window share: finding its controls by name and
// clicking them as a teacher would.

#include "common/list_clicks.h"
#include "shell/main_window.h"

#include <QAbstractButton>
#include <QListView>
#include <QtTest>

namespace mainwindowtest {

template <typename T>
T *find(shell::MainWindow &w, const char *name)
{
    T *child = w.findChild<T *>(QLatin1String(name));
    if (!child)
        qWarning("no %s", name);
    return child;
}

inline void click(shell::MainWindow &w, const char *name)
{
    QTest::mouseClick(find<QAbstractButton>(w, name), Qt::LeftButton);
}

inline void clickFile(shell::MainWindow &w, const QString &name)
{
    clickListEntry(find<QListView>(w, "fileList"), name);
}

}  // namespace mainwindowtest
