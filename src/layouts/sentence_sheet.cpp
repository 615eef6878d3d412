// Sheet 4: sentences to copy, to put in order, or to write after a model.
#include "layouts/sentence_sheet.h"

#include "layouts/model_ink.h"

#include "layouts/canvas.h"
#include "layouts/model_type.h"
#include "layouts/sentence_words.h"
#include "layouts/trace_sheet.h"
#include "layouts/word_box.h"
#include "platform/sentence_list.h"
#include "printing/fonts.h"
#include "wordlist/sentence_braces.h"

#include <QCoreApplication>

#include <QtMath>
#include <algorithm>

namespace layouts::sentence_sheet {
namespace {

using printing::SentenceMode;
using sentence_words::Sentence;

constexpr double kNumberX = 16;
constexpr double kPromptX = 23;
constexpr double kPromptPoints = 12;
constexpr double kSmallestPromptPoints = 7;
constexpr double kNumberPoints = 14;
constexpr double kPromptHeight = 7; // from a block's top to its first staff or boxes
constexpr double kBetweenStaves = 3;
constexpr double kBlockGap = 5; // between one block's last staff and the next block
constexpr double kLowestBottom = 250;
// The order mode's word boxes, in the learner's font.
constexpr double kBoxPoints = 15;
constexpr double kSmallestBoxPoints = 9;
constexpr double kBoxHeight = 8.5;
constexpr double kBoxPad = 1.5;
constexpr double kBoxGap = 3;
constexpr double kBoxRowGap = 2;
constexpr double kBoxesToStaff = 3;
constexpr double kWordBoxGap = 4; // above the word box at the foot
constexpr double kAnswerX = 21;
constexpr double kAnswerPoints = 14;
constexpr double kSmallestAnswerPoints = 8;
constexpr double kAnswerPitch = 18;

// A word set on a staff: its text and where its pen starts.
struct Placed
{
    QString text;
    double x = 0;
    double points = 0; // an order box's size: smaller for a word wider than the staff
};

// One pair's block as it is drawn.
struct Block
{
    int item = 0; // 1 to 10
    QString prompt;
    Sentence sentence;
    bool frame = false; // a model with its blank
    bool order = false; // shuffled words in boxes
    QList<QList<Placed>> modelLines; // the grey model, a staff each (none for order)
    QList<QList<Placed>> boxRows; // the order mode's boxes
    int emptyStaves = 0;
    int modelStaves = 0; // as the sentence takes them, for the too-long check
    QStringList brokenWords; // words wider than a staff, broken over staves or set smaller
    double boxesHeight = 0; // the order mode's boxes and their gap to the staves

    int staves() const { return int(modelLines.size()) + emptyStaves; }
};

// The part of a block on one page: the whole block, or, for a block taller
// than a page, its number with the staves that fit (its prompt and boxes on
// the first part only).
struct Part
{
    int block = 0;
    int firstStaff = 0;
    int staffCount = 0;
    bool head = true; // the block's prompt and boxes
};

struct Context
{
    const printing::PrintOptions &options;
    QString family;
    printing::StaffGeometry staff; // at 0
};

Context contextFor(const printing::PrintOptions &options, const QString &family)
{
    return { options, family, printing::staffGeometry(staffStyleOf(options), kDesignedGap) };
}

double modelRoom()
{
    return kStaffRight - kStaffLeft - 2 * kModelInset;
}

// The words of the model as the mode prints them: in frame mode the blank
// as a line of underscores as wide as its widest choice.
QStringList modelWords(const Sentence &sentence, bool frame, const ModelType &type)
{
    QStringList words;
    for (const sentence_words::Word &word : sentence.words) {
        if (!frame || !word.isBlank()) {
            words.append(word.text);
            continue;
        }
        double widest = 0;
        for (const QString &choice : word.choices)
            widest = std::max(widest, type.width(choice));
        const double underscore = type.width(QStringLiteral("_"));
        // No wider than a staff: a choice too long for one is broken in the
        // word box, and the blank must not be broken for it.
        const int fit = underscore > 0 ? std::max(3, int((modelRoom() - type.width(word.before + word.after)) / underscore)) : 8;
        const int count = underscore > 0 ? std::clamp(int(std::ceil(widest / underscore)), 3, fit) : 8;
        words.append(word.before + QString(count, QLatin1Char('_')) + word.after);
    }
    return words;
}

// The words spaced by their ink one "o" apart, as pupils are taught, and
// wrapped at spaces onto as many staves as they need.
// A word wider than a staff, in pieces that fit it, each but the last ending
// in a hyphen; the word itself when it fits.
QStringList broken(const QString &word, const ModelType &type, double room)
{
    const auto inkWidth = [&type](const QString &text) {
        const ModelType::Ink ink = type.ink(text);
        return ink.right - ink.left;
    };
    if (inkWidth(word) <= room)
        return { word };
    QStringList pieces;
    QString rest = word;
    while (!rest.isEmpty()) {
        if (inkWidth(rest) <= room) {
            pieces.append(rest);
            break;
        }
        qsizetype take = 1;
        while (take + 1 < rest.size() && inkWidth(rest.left(take + 1) + QLatin1Char('-')) <= room)
            ++take;
        // Never a surrogate pair's half on either side.
        if (take < rest.size() && rest.at(take).isLowSurrogate() && take > 1)
            --take;
        pieces.append(rest.left(take) + QLatin1Char('-'));
        rest.remove(0, take);
    }
    return pieces;
}

QList<QList<Placed>> setOnStaves(const QStringList &written, const ModelType &type, QStringList *brokenWords = nullptr)
{
    QStringList words;
    for (const QString &word : written) {
        const QStringList pieces = broken(word, type, modelRoom());
        if (pieces.size() > 1 && brokenWords && !brokenWords->contains(word))
            brokenWords->append(word);
        words += pieces;
    }
    QList<double> widths;
    QList<ModelType::Ink> inks;
    for (const QString &word : words) {
        inks.append(type.ink(word));
        widths.append(inks.last().right - inks.last().left);
    }
    const double gap = type.width(QStringLiteral("o"));
    QList<QList<Placed>> lines;
    for (const QList<int> &line : sentence_words::wrap(widths, gap, modelRoom())) {
        QList<Placed> placed;
        double x = kStaffLeft + kModelInset;
        for (int i : line) {
            placed.append({ words.at(i), x - inks.at(i).left });
            x += widths.at(i) + gap;
        }
        lines.append(placed);
    }
    return lines;
}

Block blockFor(const Context &context, int item, const QString &prompt, const QString &answer, QChar form)
{
    Block block;
    block.item = item;
    block.prompt = prompt;
    block.sentence = sentence_words::parse(answer);
    const SentenceMode mode = context.options.sentenceMode();
    block.order = mode == SentenceMode::Order;
    block.frame = mode == SentenceMode::Frame && block.sentence.hasBlank();
    const ModelType type(context.family, context.staff);
    if (block.order) {
        const QStringList words = block.sentence.orderWords();
        const QList<QList<Placed>> asWritten = setOnStaves(words, type);
        block.modelStaves = std::max(1, int(asWritten.size()));
        block.emptyStaves = block.modelStaves;
        const QStringList mixed = sentence_words::shuffled(
            words, sentence_words::mixSeed(context.options.shuffleSeed(), form, item, answer));
        // A word wider than the staff is set smaller in its box, down to a
        // size still read, and broken below that.
        const double room = kStaffRight - kStaffLeft;
        QList<double> widths;
        QList<Placed> boxes;
        for (const QString &word : mixed) {
            const double width = printing::textWidthMm(context.family, kBoxPoints, word) + 2 * kBoxPad;
            const double points
                = width <= room ? kBoxPoints : std::max(kSmallestBoxPoints, kBoxPoints * (room - 2 * kBoxPad) / (width - 2 * kBoxPad));
            const auto boxWidth = [&](const QString &text) {
                return printing::textWidthMm(context.family, points, text) + 2 * kBoxPad;
            };
            QStringList pieces { word };
            if (boxWidth(word) > room + 0.01) {
                pieces.clear();
                QString rest = word;
                while (!rest.isEmpty()) {
                    qsizetype take = rest.size();
                    while (take > 1 && boxWidth(rest.left(take) + (take < rest.size() ? QStringLiteral("-") : QString())) > room)
                        --take;
                    if (take < rest.size() && rest.at(take).isLowSurrogate() && take > 1)
                        --take;
                    pieces.append(rest.left(take) + (take < rest.size() ? QStringLiteral("-") : QString()));
                    rest.remove(0, take);
                }
            }
            if (points < kBoxPoints || broken(word, type, modelRoom()).size() > 1) {
                // Named as written (the first word keeps its capital there).
                const QString written = block.sentence.plainWords().value(int(words.indexOf(word)), word);
                if (!block.brokenWords.contains(written))
                    block.brokenWords.append(written);
            }
            for (const QString &piece : pieces) {
                boxes.append({ piece, 0, points });
                widths.append(boxWidth(piece));
            }
        }
        for (const QList<int> &row : sentence_words::wrap(widths, kBoxGap, room)) {
            QList<Placed> placed;
            double x = kStaffLeft;
            for (int i : row) {
                placed.append({ boxes.at(i).text, x, boxes.at(i).points });
                x += widths.at(i) + kBoxGap;
            }
            block.boxRows.append(placed);
        }
        const qsizetype rows = block.boxRows.size();
        block.boxesHeight = rows * kBoxHeight + std::max<qsizetype>(0, rows - 1) * kBoxRowGap + kBoxesToStaff;
    } else {
        block.modelLines = setOnStaves(modelWords(block.sentence, block.frame, type), type, &block.brokenWords);
        if (block.frame)
            for (const QString &choice : block.sentence.choices())
                if (broken(choice, type, modelRoom()).size() > 1 && !block.brokenWords.contains(choice))
                    block.brokenWords.append(choice);
        if (block.modelLines.isEmpty())
            block.modelLines.append(QList<Placed>());
        block.modelStaves = int(block.modelLines.size());
        // A model to copy gets its copies under it; a frame one room for
        // the pupil's own sentence.
        const int copies = block.frame ? 1 : std::clamp(context.options.copyLines(), 1, 3);
        block.emptyStaves = block.modelStaves * copies;
    }
    return block;
}

// The height of a part: its number's line, its boxes on the first part, its staves.
double heightOf(const Context &context, const Block &block, int staves, bool head)
{
    return kPromptHeight + (head ? block.boxesHeight : 0) + staves * context.staff.height()
        + std::max(0, staves - 1) * kBetweenStaves;
}

double bottomOf(const printing::PrintOptions &options)
{
    return std::min(kLowestBottom, pageBottom(options.paper()));
}

using Page = QList<Part>;

QStringList choicesOf(const QList<Block> &blocks, const Page &parts)
{
    QStringList words;
    for (const Part &part : parts)
        if (blocks.at(part.block).frame)
            for (const QString &choice : blocks.at(part.block).sentence.choices())
                if (!words.contains(choice))
                    words.append(choice);
    return words;
}

// The room a page's word box of choices takes at its foot.
double footOf(const Context &context, const QList<Block> &blocks, const Page &parts)
{
    const double box
        = word_box::height(context.options, context.family, choicesOf(blocks, parts), kStaffLeft, kStaffRight);
    return box > 0 ? box + kWordBoxGap : 0;
}

// The parts of each page: as many blocks as fit above the page's foot and,
// in frame mode, above the box of that page's choices. A block goes whole
// onto the next page when it does not fit; only one taller than a page is
// split, its staves going on over the pages that follow.
// pageCount: the pages to spread the blocks over evenly (each page at most
// its share of the blocks left); 0 for as many as fit on each page.
QList<Page> greedyPages(const Context &context, const QList<Block> &blocks, int pageCount)
{
    const double bottom = bottomOf(context.options);
    QList<Page> pages { {} };
    double y = kFirstBlockTop;
    int whole = 0; // blocks on the page
    int left = int(blocks.size()); // blocks not yet on a page
    const auto share = [&] {
        const int pagesLeft = pageCount - int(pages.size()) + 1;
        return pageCount == 0 || pagesLeft <= 1 ? left : (left + pagesLeft - 1) / pagesLeft;
    };
    int most = share();
    const auto fits = [&](const Part &part) {
        Page trial = pages.last();
        trial.append(part);
        return y + heightOf(context, blocks.at(part.block), part.staffCount, part.head) + footOf(context, blocks, trial)
            <= bottom;
    };
    const auto newPage = [&] {
        pages.append(Page());
        y = kFirstBlockTop;
        whole = 0;
        most = share();
    };
    for (int i = 0; i < blocks.size(); ++i) {
        const Block &block = blocks.at(i);
        const Part all { i, 0, block.staves(), true };
        if (!pages.last().isEmpty() && (whole >= most || !fits(all)))
            newPage();
        --left;
        if (fits(all)) {
            pages.last().append(all);
            y += heightOf(context, block, all.staffCount, true) + kBlockGap;
            ++whole;
            continue;
        }
        for (Part part { i, 0, 0, true }; part.firstStaff < block.staves();) {
            part.staffCount = 0;
            while (part.firstStaff + part.staffCount < block.staves()
                && fits(Part { i, part.firstStaff, part.staffCount + 1, part.head }))
                ++part.staffCount;
            // Not one staff on an empty page (a huge band on small paper):
            // one all the same, as the staves are printed anyway.
            part.staffCount = std::max(part.staffCount, 1);
            pages.last().append(part);
            y += heightOf(context, block, part.staffCount, part.head) + kBlockGap;
            part.firstStaff += part.staffCount;
            part.head = false;
            if (part.firstStaff < block.staves())
                newPage();
        }
        ++whole;
    }
    return pages;
}

// As few pages as the blocks need, filled evenly: ten blocks of which four
// fit a page come 4 + 3 + 3 rather than 4 + 4 + 2, and never a page of one
// after full ones when the others can make room.
QList<Page> pagesOf(const Context &context, const QList<Block> &blocks)
{
    const QList<Page> asFull = greedyPages(context, blocks, 0);
    const QList<Page> even = greedyPages(context, blocks, int(asFull.size()));
    return even.size() <= asFull.size() ? even : asFull;
}

// A prompt set smaller until it fits the width of the page.
double promptPoints(const QString &family, const QString &prompt, double points, double smallest, double x)
{
    const double room = kPrintableRight - x;
    const double width = printing::textWidthMm(family, points, prompt);
    return width <= room ? points : std::max(smallest, points * room / width);
}

void drawBlock(Canvas &page, const Context &context, const Block &block, const Part &part, double top)
{
    printing::PageSurface &surface = page.job().surface;
    const QString printFamily = surface.fontName();
    page.size(kNumberPoints);
    page.text(kNumberX, top, circledNumber(block.item));
    if (part.head) {
        page.size(promptPoints(printFamily, block.prompt, kPromptPoints, kSmallestPromptPoints, kPromptX));
        page.text(kPromptX, top + 0.5, block.prompt);
    }

    double y = top + kPromptHeight;
    const printing::SurfaceFont printFont = surface.font();
    if (block.order && part.head) {
        surface.setFontName(context.family);
        surface.setForeColor(qRgb(0, 0, 0));
        for (const QList<Placed> &row : block.boxRows) {
            for (const Placed &box : row) {
                page.size(box.points);
                const double width = printing::textWidthMm(context.family, box.points, box.text) + 2 * kBoxPad;
                page.text(box.x + kBoxPad, y + kBoxHeight * 0.72 - ascentMm(context.family, box.points), box.text);
                page.pen(1, printing::DrawStyle::Solid);
                page.box(box.x, y, box.x + width, y + kBoxHeight);
            }
            y += kBoxHeight + kBoxRowGap;
        }
        y += kBoxesToStaff - kBoxRowGap;
    }
    QList<double> staffTops;
    surface.setFontName(context.family);
    inkModels(surface, context.options);
    const int last = part.firstStaff + part.staffCount;
    for (int i = part.firstStaff; i < last && i < block.modelLines.size(); ++i) {
        const ModelType type(context.family, context.staff.at(y));
        page.size(type.pointSize());
        for (const Placed &word : block.modelLines.at(i))
            page.text(word.x, type.textTop(), word.text);
        staffTops.append(y);
        y += context.staff.height() + kBetweenStaves;
    }
    surface.setFont(printFont);
    surface.setForeColor(qRgb(0, 0, 0));
    for (int i = std::max(part.firstStaff, int(block.modelLines.size())); i < last; ++i) {
        staffTops.append(y);
        y += context.staff.height() + kBetweenStaves;
    }
    for (double staffTop : staffTops) {
        page.staff(kStaffLeft, kStaffRight, staffTop, kDesignedGap);
        // Closed at both ends, so that each staff reads as one.
        page.pen(1, printing::DrawStyle::Solid);
        const printing::StaffGeometry lines = context.staff.at(staffTop);
        page.line(kStaffLeft, lines.top(), kStaffLeft, lines.bottom());
        page.line(kStaffRight, lines.top(), kStaffRight, lines.bottom());
    }
}

QList<Block> blocksOf(const Context &context, const QStringList &prompts, const QStringList &answers, QChar form)
{
    QList<Block> blocks;
    for (int i = 0; i < prompts.size() && i < answers.size(); ++i)
        blocks.append(blockFor(context, i + 1, prompts.at(i), answers.at(i), form));
    return blocks;
}

} // namespace

QList<TooLong> draw(
    printing::PrintJob &job, const QString &modelFamily, QChar form, const std::function<void()> &nextPage)
{
    const Context context = contextFor(job.options, modelFamily);
    // The headings are printed on every page: each page reads them from a
    // copy of the reader as it stands now.
    const printing::JobInput atHeadings = job.input;
    for (int i = 0; i < 3; ++i)
        job.input.next();
    const ListPairs pairs = readPairs(job.input);
    const QStringList &prompts = pairs.prompts;
    const QStringList &answers = pairs.answers;
    const QList<int> &lines = pairs.answerLines;

    const QList<Block> blocks = blocksOf(context, prompts, answers, form);
    QList<TooLong> tooLong;
    for (const Block &block : blocks)
        if (block.modelStaves > kMostStaves)
            tooLong.append({ answers.at(block.item - 1).trimmed(), lines.at(block.item - 1) });

    const QList<Page> pages = pagesOf(context, blocks);
    for (int p = 0; p < pages.size(); ++p) {
        if (p > 0)
            nextPage();
        printing::JobInput headings = atHeadings;
        printing::PrintJob pageJob { job.surface, job.options, headings };
        Canvas page(pageJob);
        headingLines(page, 37);
        double y = kFirstBlockTop;
        for (const Part &part : pages.at(p)) {
            const Block &block = blocks.at(part.block);
            drawBlock(page, context, block, part, y);
            y += heightOf(context, block, part.staffCount, part.head) + kBlockGap;
        }
        const QStringList choices = choicesOf(blocks, pages.at(p));
        if (!choices.isEmpty()) {
            const double height = word_box::height(job.options, modelFamily, choices, kStaffLeft, kStaffRight);
            word_box::draw(page, modelFamily, choices, kStaffLeft, kStaffRight, bottomOf(job.options) - height);
        }
        sheetHeaderTexts(page);
        sheetHeaderFrame(page);
    }
    return tooLong;
}

QList<int> blocksPerPage(const printing::PrintOptions &options, const QString &modelFamily, const QStringList &prompts,
    const QStringList &answers)
{
    const Context context = contextFor(options, modelFamily);
    QList<int> counts;
    for (const Page &page : pagesOf(context, blocksOf(context, prompts, answers, QChar()))) {
        int heads = 0;
        for (const Part &part : page)
            heads += part.head;
        counts.append(heads);
    }
    return counts;
}

QStringList listNotes(
    const printing::PrintOptions &options, const QStringList &listLines, const QString &printFamily)
{
    QStringList notes;
    if (const QString braces = wordlist::sentenceBraceNote(listLines); !braces.isEmpty())
        notes << braces;
    QString family = trace_sheet::modelFamilyInEffect(options.modelFont());
    if (family.isEmpty())
        family = printFamily;
    const Context context = contextFor(options, family);
    QStringList wide;
    for (int line = 14; line <= 23 && line <= listLines.size(); ++line)
        for (const QString &word : blockFor(context, 1, QString(), listLines.at(line - 1), QChar()).brokenWords)
            wide << QCoreApplication::translate("SentenceSheet", "%1行目「%2」").arg(line).arg(word);
    if (!wide.isEmpty())
        notes << QCoreApplication::translate("SentenceSheet",
                     "次の語は４本線の幅より長いため、小さくするか途中で切って次の段に続けて印刷します：%1", nullptr,
                     int(wide.size()))
                     .arg(platform::listInSentence(wide));
    return notes;
}

int stavesFor(const printing::PrintOptions &options, const QString &modelFamily, const QString &sentence)
{
    const Context context = contextFor(options, modelFamily);
    return blockFor(context, 1, QString(), sentence, QChar()).modelStaves;
}

void answerPage(printing::PrintJob &job)
{
    Canvas page(job);
    const QString family = job.surface.fontName();
    page.size(18);
    page.text(kAnswerX, 30, QStringLiteral("◆答え合わせをしましょう。"));
    for (int i = 0; i < 10; ++i) {
        const QString answer = keyLine(job.options, job.input.next());
        const double y = 46 + kAnswerPitch * i;
        page.size(kNumberPoints);
        page.text(kAnswerX - 6, y, circledNumber(i + 1));
        const double points = promptPoints(family, answer, kAnswerPoints, kSmallestAnswerPoints, kAnswerX);
        page.size(points);
        // Too long for the line even at the smallest size: wrapped at spaces
        // within the answer's pitch, so that no word runs off the paper.
        const QStringList words = answer.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QList<double> widths;
        for (const QString &word : words)
            widths.append(printing::textWidthMm(family, points, word));
        const double lineHeight = points * 25.4 / 72 * 1.25;
        int row = 0;
        for (const QList<int> &line :
            sentence_words::wrap(widths, printing::textWidthMm(family, points, QStringLiteral(" ")), kPrintableRight - kAnswerX)) {
            QStringList text;
            for (int w : line)
                text << words.at(w);
            page.text(kAnswerX, y + lineHeight * row++, text.join(QLatin1Char(' ')));
        }
    }
}

QString keyLine(const printing::PrintOptions &options, const QString &answer)
{
    const Sentence sentence = sentence_words::parse(answer);
    if (options.sentenceMode() == SentenceMode::Frame)
        return sentence.answerText();
    return sentence.plainWords().join(QLatin1Char(' '));
}

QList<TextPlace> textPlaces()
{
    QList<TextPlace> places = headingPlaces();
    for (int k = 1; k <= 10; ++k) {
        TextPlace prompt { 3 + k, kPromptX, kPromptPoints, kPrintableRight, TextPlace::Shrinking };
        prompt.smallestPoints = kSmallestPromptPoints;
        places.append(prompt);
    }
    for (int k = 1; k <= 10; ++k)
        places.append({ 13 + k, kStaffLeft + kModelInset, 0, kStaffRight, TextPlace::Sentence });
    return places;
}

QList<TextPlace> answerPlaces()
{
    QList<TextPlace> places;
    for (int k = 1; k <= 10; ++k) {
        TextPlace answer { 13 + k, kAnswerX, kAnswerPoints, kPrintableRight, TextPlace::Shrinking };
        answer.smallestPoints = kSmallestAnswerPoints;
        places.append(answer);
    }
    return places;
}

} // namespace layouts::sentence_sheet
