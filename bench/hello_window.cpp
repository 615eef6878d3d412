// The floor for the main window's start: a hello-world Qt Widgets program,
// a main window with a menu, a line of text and a status bar, and nothing
// else to do. bench_windows starts it in turns with the main window and
// compares the times until each has shown its first window.
#include "first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Hello"));
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Quit"), &app, &QApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    // "ja": the same window greeting in Japanese, as any window of a
    // Japanese interface must, which loads a Japanese face as well.
    const bool japanese = argc > 1 && qstrcmp(argv[1], "ja") == 0;
    window.setCentralWidget(
        new QLabel(japanese ? QStringLiteral("こんにちは、世界") : QStringLiteral("Hello, world"), &window));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.resize(640, 480);
    FirstPaint watch(&window);
    window.show();
    return app.exec();
}
