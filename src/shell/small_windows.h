#pragma once

#include "platform/translated.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace Ui {
class SplashForm;
}

namespace shell {

// The splash window "splashWindow": no border, centred, not in the taskbar.
class SplashWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SplashWindow(QWidget *parent = nullptr);
    ~SplashWindow() override;

private:
    std::unique_ptr<Ui::SplashForm> ui;
};

inline constexpr char kWaitText[] = QT_TRANSLATE_NOOP("Messages", "しばらくお待ち下さい...");

// The wait window, shown on the way back from the editor.
class WaitWindow : public QWidget
{
    Q_OBJECT
public:
    explicit WaitWindow(QWidget *parent = nullptr);
    QString text() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_label;
};

void centerOnScreen(QWidget *window);

}  // namespace shell
