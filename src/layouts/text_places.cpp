/*
 * Collects every place a job prints a word-list line at. It starts from the sheet's own table and
 * then adds the tables of the answer page or the practice print. The answers are taken where
 * answersAsPrinted puts them, not where they were asked for, so a key pushed off sheet 1 is
 * checked on the answer page it really prints on.
 */
#include "layouts/text_places.h"

#include "layouts/answer_page.h"
#include "layouts/four_line_sheet.h"
#include "layouts/one_line_sheet.h"
#include "layouts/practice_pages.h"
#include "layouts/sentence_sheet.h"
#include "layouts/staff_fit.h"
#include "layouts/trace_sheet.h"

namespace layouts {

QList<TextPlace> textPlaces(const printing::PrintOptions &options)
{
    using printing::AnswerPlacement;
    using printing::Sheet;
    const AnswerPlacement answers = answersAsPrinted(options);
    QList<TextPlace> places;
    switch (options.sheet()) {
    case Sheet::Staves:
        // The bottom-answer and right-answer tables are used only when the answers really print
        // there.
        places = four_line_sheet::textPlaces(answers == AnswerPlacement::Bottom);
        break;
    case Sheet::SingleLine:
        places = one_line_sheet::textPlaces(answers == AnswerPlacement::Right);
        break;
    case Sheet::Trace:
        places = trace_sheet::textPlaces();
        break;
    case Sheet::Sentences:
        places = sentence_sheet::textPlaces();
        break;
    }
    if (answers == AnswerPlacement::AnswerPage)
        places += options.sheet() == Sheet::Sentences ? sentence_sheet::answerPlaces() : answer_page::textPlaces();
    if (answers == AnswerPlacement::PracticePrint)
        places += practice_pages::modelAnswerPlaces();
    return places;
}

}  // namespace layouts
