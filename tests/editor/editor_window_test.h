#pragma once

// What the tests of the editor window share: typing as a desktop delivers it,
// and the controls a teacher clicks.

#include "common/list_clicks.h"
#include "editor/editor_window.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListView>
#include <QtTest>

namespace editorwindowtest {

using editor::EditorWindow;

inline void typeText(QWidget *box, const QString &text)
{
    // Non-ASCII typing arrives through the input method, as on a desktop.
    box->setFocus();
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(box, &event);
}
inline void setName(EditorWindow &w, const QString &name)
{
    auto *box = w.findChild<QLineEdit *>("fileNameBox");
    box->clear();
    typeText(box, name);
}
inline void clickFile(EditorWindow &w, const QString &name)
{
    clickListEntry(w.findChild<QListView *>("fileList"), name);
}
inline void pressButton(EditorWindow &w, const char *name)
{
    QTest::mouseClick(w.findChild<QAbstractButton *>(name), Qt::LeftButton);
}

}  // namespace editorwindowtest
