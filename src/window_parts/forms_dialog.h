#pragma once

#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class FormsDialogForm;
}

namespace window_parts {

// Asks how many lettered forms (版) to print, 2 to 26, starting at 2.
class FormsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FormsDialog(QWidget *parent = nullptr);
    ~FormsDialog() override;

    int formCount() const;
    void setFormCount(int count);

private:
    void showLetters(int count);
    std::unique_ptr<Ui::FormsDialogForm> ui;
};

// The dialog, modal over owner; no value when cancelled.
std::optional<int> askFormCount(QWidget *owner);

}  // namespace window_parts
