#pragma once

#include "printing/job_input.h"
#include "wordlist/reordering.h"

#include <QChar>
#include <QList>

#include <functional>

namespace job {

// One form of a word list in a print job: its letter (none when the list is
// printed in one form) and the reader of its lines, in that form's order.
struct FormInput
{
    QChar letter;
    printing::JobInput input;
};

// One word list's part of a print job, asked for its forms when the job
// reaches it; throws PrintFailure when its lines cannot be had.
using ListSource = std::function<QList<FormInput>()>;

constexpr int kMinForms = 2;
constexpr int kMaxForms = 26;  // lettered A to Z

// How a word list is printed: in how many forms, and whether form A is
// re-ordered too. The seed decides every order, so the same seed gives the
// same forms again.
struct FormsChoice
{
    int count = 1;
    bool shuffleFirst = false;
    quint64 seed = 0;
};

// 'A' for form 0, 'B' for form 1, …
QChar formLetter(int form);

// The engine that draws form k's order (k from 1, form B), from the seed
// and k alone, so that a form does not depend on how many come before it.
wordlist::RandomEngine formEngine(quint64 seed, int form);

// How often a form's order is drawn again when it repeats an earlier form;
// a list whose pairs are alike (blank ones, say) cannot give distinct forms.
constexpr int kDrawsPerForm = 100;

// The lines of each form, in order. Form A is the list as given, or with
// shuffleFirst the order a plain re-ordering with the seed gives; every
// further form gets its own re-ordering of the ten pairs (each answer with
// its question), different from every earlier form's lines where the pairs
// allow it. Returns no forms, with *error set, when the list needs
// re-ordering and has fewer than 23 lines.
QList<QByteArray> formTexts(const QByteArray &list, const FormsChoice &choice, QString *error);

// The forms of a list as a job reads them; throws PrintFailure naming the
// list when it is too short to re-order.
QList<FormInput> makeForms(const QByteArray &list, const QString &sourceName, const FormsChoice &choice);

// A list held in memory, printed with the choice.
ListSource listInMemory(QByteArray list, QString sourceName, FormsChoice choice = {});

// Forms already made by formTexts; lettered when there are several.
ListSource formsInMemory(QList<QByteArray> texts, QString sourceName);

}  // namespace job
