#include "window_parts/window_fit.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace window_parts {

namespace {

// Small enough for any screen; the scroll bars take over below the design.
constexpr QSize kSmallest(160, 120);

QScrollArea *scrollAreaFor(QWidget *content, const QSize &designed)
{
    content->setFixedSize(designed);
    auto *area = new QScrollArea;
    area->setObjectName(QStringLiteral("windowScrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setAlignment(Qt::AlignCenter);
    area->setWidgetResizable(false);
    area->setWidget(content);
    // Tab goes from control to control, not to the frame around them all;
    // the scroll bars still follow the focused control.
    area->setFocusPolicy(Qt::NoFocus);
    return area;
}

// Until the window manager has framed a window its frame is unknown; a
// title bar and thin borders are what most draw.
QMargins frameOf(const QWidget *window)
{
    if (window->isVisible() && window->frameGeometry() != window->geometry()) {
        const QRect frame = window->frameGeometry();
        const QRect inner = window->geometry();
        return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                        frame.bottom() - inner.bottom());
    }
    return QMargins(4, 30, 4, 4);
}

void fitOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen || window->isMaximized() || window->isFullScreen())
        return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = frameOf(window);
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    const QSize size = window->size().boundedTo(room).expandedTo(window->minimumSize());
    if (size != window->size())
        window->resize(size);
    // QWidget::pos() is where the frame's top-left corner stands.
    const QSize outer(size.width() + frame.left() + frame.right(), size.height() + frame.top() + frame.bottom());
    QPoint place = window->pos();
    place.setX(qMax(available.left(), qMin(place.x(), available.right() + 1 - outer.width())));
    place.setY(qMax(available.top(), qMin(place.y(), available.bottom() + 1 - outer.height())));
    if (place != window->pos())
        window->move(place);
}

class ScreenKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *window = static_cast<QWidget *>(watched);
            fitOnScreen(window);
            // Again once the window manager has put its frame round it.
            QTimer::singleShot(200, window, [window] { fitOnScreen(window); });
        }
        return false;
    }
};

class EnterPresser : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (!button || !button->isEnabled())
            return false;
        button->animateClick();
        return true;
    }
};

}  // namespace

QScrollArea *scrollWhenCramped(QWidget *window, bool mayGrow)
{
    const QSize designed = window->size();
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("windowContents"));
    const auto children = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        const bool hidden = child->isHidden();
        const QRect place = child->geometry();
        child->setParent(content);
        child->setGeometry(place);
        child->setHidden(hidden);
    }
    QScrollArea *area = scrollAreaFor(content, designed);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    // A status bar added under the area sits right against it, so the height
    // it adds is all the window needs to grow by.
    layout->setSpacing(0);
    layout->addWidget(area);
    window->setMinimumSize(kSmallest);
    window->setMaximumSize(mayGrow ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : designed);
    window->resize(designed);
    return area;
}

QScrollArea *scrollWhenCramped(QMainWindow *window)
{
    const QSize whole = window->sizeHint();  // menus, toolbar and status bar around the design
    QWidget *content = window->takeCentralWidget();
    const QRect controls = content->childrenRect();
    const QSize designed = content->minimumSize().expandedTo(QSize(controls.right() + 1, controls.bottom() + 1));
    content->setMinimumSize(0, 0);
    QScrollArea *area = scrollAreaFor(content, designed);
    window->setCentralWidget(area);
    window->setMinimumSize(kSmallest);
    window->resize(whole);
    return area;
}

void keepOnScreen(QWidget *window)
{
    window->installEventFilter(new ScreenKeeper(window));
}

void pressButtonsOnEnter(QWidget *window)
{
    auto *presser = new EnterPresser(window);
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (qobject_cast<QToolButton *>(button) || qobject_cast<QPushButton *>(button))
            button->installEventFilter(presser);
    }
}

void placeBeside(QWidget *caption, QWidget *control)
{
    constexpr int kGap = 2;
    caption->resize(caption->sizeHint().width(), caption->height());
    const int left = caption->geometry().right() + 1 + kGap;
    const int right = control->parentWidget()->contentsRect().right();
    control->setGeometry(left, control->y(), qMin(control->sizeHint().width(), right - left + 1), control->height());
}

}  // namespace window_parts
