#pragma once

#include "printing/print_options.h"

namespace shell {

// Which same-sheet answer placements a sheet offers: the bottom with
// sheet 1, the right with sheet 2, neither with sheet 3 (its staves
// already show the answers) nor with sheet 4 (its sentences have no room). A click on a sheet option also puts the
// answers back to "not printed".
struct AnswerOffer
{
    bool bottom;
    bool right;
};

constexpr AnswerOffer answerOfferFor(printing::Sheet sheet)
{
    return sheet == printing::Sheet::Staves ? AnswerOffer{true, false}
           : sheet == printing::Sheet::Trace || sheet == printing::Sheet::Sentences ? AnswerOffer{false, false}
                                             : AnswerOffer{false, true};
}

}  // namespace shell
