#pragma once

#include "wordlist/bank_loading.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QSpinBox;

namespace window_parts {

// Asks which unit of a word bank to draw from, and how many of the ten pairs
// review the units before it.
class BankUnitDialog : public QDialog
{
    Q_OBJECT
public:
    BankUnitDialog(const wordlist::WordBank &bank, QWidget *parent = nullptr);

    wordlist::BankUnitChoice choice() const;

private:
    QComboBox *m_units;
    QSpinBox *m_review;
};

// The dialog, modal over owner; no value when cancelled.
std::optional<wordlist::BankUnitChoice> askBankUnit(QWidget *owner, const wordlist::WordBank &bank);

}  // namespace window_parts
