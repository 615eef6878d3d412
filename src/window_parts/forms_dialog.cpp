/*
 * Shows a modal dialog with a spin box for the number of forms and a label that follows it with
 * the forms' letters. askFormCount is the usual way in: it builds the dialog, runs it and reads
 * the count back only when it is accepted.
 */
#include "window_parts/forms_dialog.h"

#include "job/forms.h"
#include "ui_forms_dialog.h"
#include "window_parts/window_fit.h"

#include <QCoreApplication>
#include <QPushButton>

namespace window_parts {

FormsDialog::FormsDialog(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::FormsDialogForm>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    pressButtonsOnEnter(this);
    keepOnScreen(this);
    ui->formCount->setRange(job::kMinForms, job::kMaxForms);
    // Japanese whether or not Qt's own translations are installed.
    ui->buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    ui->buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("FormsDialog", "キャンセル"));
    connect(ui->formCount, &QSpinBox::valueChanged, this, &FormsDialog::showLetters);
    // valueChanged fires only on later changes, so the label is filled once here for the starting
    // value.
    showLetters(formCount());
}

FormsDialog::~FormsDialog() = default;

int FormsDialog::formCount() const
{
    return ui->formCount->value();
}

void FormsDialog::setFormCount(int count)
{
    ui->formCount->setValue(count);
}

void FormsDialog::showLetters(int count)
{
    // count - 1 because the first form, A, is counted as 0: with 5 forms the label ends at the
    // letter for 4.
    ui->formLettersLabel->setText(QCoreApplication::translate("FormsDialog", "（A 版〜%1 版）").arg(job::formLetter(count - 1)));
}

std::optional<int> askFormCount(QWidget *owner)
{
    FormsDialog dialog(owner);
    // exec blocks until the dialog closes; a rejected dialog, including one closed from its title
    // bar, gives no value.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.formCount();
}

}  // namespace window_parts
