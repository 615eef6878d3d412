#pragma once

#include "job/print_command.h"
#include "printing/print_options.h"

#include <QMainWindow>

#include <memory>

class QLabel;
class QTimer;

namespace Ui {
class MainWindowForm;
}

namespace window_parts {
class FolderBrowser;
class WindowServices;
}  // namespace window_parts

namespace shell {

using window_parts::FolderBrowser;
using window_parts::WindowServices;

inline const QString kHelpFileName = QStringLiteral("mirovela.chm");
inline const QString kExitQuestion = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages", "終了しますか？\n"));
inline const QString kExitCaption = QString::fromUtf8(QT_TRANSLATE_NOOP("Messages", "終了"));

// The main window: picks and previews a word list, holds the print
// options in its controls and runs the commands. Every new window starts
// from the defaults.
class MainWindow : public QMainWindow, public printing::PrintOptions
{
    Q_OBJECT
public:
    // The print options start from their defaults in every new window; the
    // font settings are the program's, handed in so that they outlive it.
    explicit MainWindow(WindowServices &services,
                        std::shared_ptr<job::FontSettings> fontSettings = std::make_shared<job::FontSettings>(),
                        QWidget *parent = nullptr);
    ~MainWindow() override;

    // The print options, read from the controls at the moment asked.
    printing::Sheet sheet() const override;
    printing::AnswerPlacement answers() const override;
    bool practiceSheet() const override;
    printing::NameLabel nameLabel() const override;
    printing::Paper paper() const override;

    QString folder() const;
    void setFolder(const QString &path);
    QString helpFileName() const { return m_helpFile; }
    QString statusPanel(int panel) const;  // 1 to 4

    // The commands, as the buttons, menus and toolbar run them.
    void loadFile(const QString &fileName);
    void reorder();
    void print();
    void printPreview();
    // Asks for a number of forms, then prints that many lettered forms of
    // the working copy, each in its own order; nothing is written.
    void printForms();
    void chooseFont();
    void askExit();
    void showHelp();
    void showAbout();

    job::PrintCommand &printCommand() { return m_print; }

Q_SIGNALS:
    void editorRequested();
    void exitConfirmed();
    void closedByUser();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void sheetClicked(printing::Sheet sheet, bool selected);
    void updateClock();
    QString suggestedPdfPath() const;

    std::unique_ptr<Ui::MainWindowForm> ui;
    WindowServices &m_services;
    FolderBrowser *m_browser;
    job::PrintCommand m_print;
    QLabel *m_panels[4];
    QTimer *m_clock;
    QString m_helpFile;
    QString m_loadedFile;
};

}  // namespace shell
