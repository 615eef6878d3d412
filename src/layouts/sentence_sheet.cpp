// Sheet 4: sentences to copy, to put in order, or to write after a model.
#include "layouts/sentence_sheet.h"

#include "layouts/model_ink.h"

#include "layouts/canvas.h"
#include "layouts/model_type.h"
#include "layouts/sentence_words.h"
#include "layouts/trace_sheet.h"
#include "layouts/word_box.h"
#include "printing/fonts.h"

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
    double height = 0;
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
        const int count = underscore > 0 ? std::max(3, int(std::ceil(widest / underscore))) : 8;
        words.append(word.before + QString(count, QLatin1Char('_')) + word.after);
    }
    return words;
}

// The words spaced by their ink one "o" apart, as pupils are taught, and
// wrapped at spaces onto as many staves as they need.
QList<QList<Placed>> setOnStaves(const QStringList &words, const ModelType &type)
{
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
    const double staffHeight = context.staff.height();
    double height = kPromptHeight;
    if (block.order) {
        const QStringList words = block.sentence.orderWords();
        const QList<QList<Placed>> asWritten = setOnStaves(words, type);
        block.modelStaves = std::max(1, int(asWritten.size()));
        block.emptyStaves = block.modelStaves;
        const QStringList mixed = sentence_words::shuffled(
            words, sentence_words::mixSeed(context.options.shuffleSeed(), form, item, answer));
        QList<double> widths;
        for (const QString &word : mixed)
            widths.append(printing::textWidthMm(context.family, kBoxPoints, word) + 2 * kBoxPad);
        for (const QList<int> &row : sentence_words::wrap(widths, kBoxGap, kStaffRight - kStaffLeft)) {
            QList<Placed> boxes;
            double x = kStaffLeft;
            for (int i : row) {
                boxes.append({ mixed.at(i), x });
                x += widths.at(i) + kBoxGap;
            }
            block.boxRows.append(boxes);
        }
        const qsizetype rows = block.boxRows.size();
        height += rows * kBoxHeight + std::max<qsizetype>(0, rows - 1) * kBoxRowGap + kBoxesToStaff;
    } else {
        block.modelLines = setOnStaves(modelWords(block.sentence, block.frame, type), type);
        if (block.modelLines.isEmpty())
            block.modelLines.append(QList<Placed>());
        block.modelStaves = int(block.modelLines.size());
        // A model to copy gets its copies under it; a frame one room for
        // the pupil's own sentence.
        const int copies = block.frame ? 1 : std::clamp(context.options.copyLines(), 1, 3);
        block.emptyStaves = block.modelStaves * copies;
    }
    const int staves = int(block.modelLines.size()) + block.emptyStaves;
    height += staves * staffHeight + (staves - 1) * kBetweenStaves;
    block.height = height;
    return block;
}

double bottomOf(const printing::PrintOptions &options)
{
    return std::min(kLowestBottom, pageBottom(options.paper()));
}

QStringList choicesOf(const QList<Block> &blocks, const QList<int> &indices)
{
    QStringList words;
    for (int i : indices)
        if (blocks.at(i).frame)
            for (const QString &choice : blocks.at(i).sentence.choices())
                if (!words.contains(choice))
                    words.append(choice);
    return words;
}

// The blocks of each page: as many as fit above the page's foot and, in
// frame mode, above the box of that page's choices; at least one a page.
QList<QList<int>> pagesOf(const Context &context, const QList<Block> &blocks)
{
    const double bottom = bottomOf(context.options);
    QList<QList<int>> pages { {} };
    double y = kFirstBlockTop;
    for (int i = 0; i < blocks.size(); ++i) {
        QList<int> trial = pages.last();
        trial.append(i);
        const double box
            = word_box::height(context.options, context.family, choicesOf(blocks, trial), kStaffLeft, kStaffRight);
        const double foot = box > 0 ? box + kWordBoxGap : 0;
        if (!pages.last().isEmpty() && y + blocks.at(i).height + foot > bottom) {
            pages.append(QList<int>());
            y = kFirstBlockTop;
        }
        pages.last().append(i);
        y += blocks.at(i).height + kBlockGap;
    }
    return pages;
}

// A prompt set smaller until it fits the width of the page.
double promptPoints(const QString &family, const QString &prompt, double points, double smallest, double x)
{
    const double room = kPrintableRight - x;
    const double width = printing::textWidthMm(family, points, prompt);
    return width <= room ? points : std::max(smallest, points * room / width);
}

void drawBlock(Canvas &page, const Context &context, const Block &block, double top)
{
    printing::PageSurface &surface = page.job().surface;
    const QString printFamily = surface.fontName();
    page.size(kNumberPoints);
    page.text(kNumberX, top, circledNumber(block.item));
    page.size(promptPoints(printFamily, block.prompt, kPromptPoints, kSmallestPromptPoints, kPromptX));
    page.text(kPromptX, top + 0.5, block.prompt);

    double y = top + kPromptHeight;
    const printing::SurfaceFont printFont = surface.font();
    if (block.order) {
        surface.setFontName(context.family);
        surface.setForeColor(qRgb(0, 0, 0));
        page.size(kBoxPoints);
        const double textHeight = ascentMm(context.family, kBoxPoints);
        for (const QList<Placed> &row : block.boxRows) {
            for (const Placed &box : row) {
                const double width = printing::textWidthMm(context.family, kBoxPoints, box.text) + 2 * kBoxPad;
                page.text(box.x + kBoxPad, y + kBoxHeight * 0.72 - textHeight, box.text);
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
    for (const QList<Placed> &line : block.modelLines) {
        const ModelType type(context.family, context.staff.at(y));
        page.size(type.pointSize());
        for (const Placed &word : line)
            page.text(word.x, type.textTop(), word.text);
        staffTops.append(y);
        y += context.staff.height() + kBetweenStaves;
    }
    surface.setFont(printFont);
    surface.setForeColor(qRgb(0, 0, 0));
    for (int i = 0; i < block.emptyStaves; ++i) {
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

    const QList<QList<int>> pages = pagesOf(context, blocks);
    for (int p = 0; p < pages.size(); ++p) {
        if (p > 0)
            nextPage();
        printing::JobInput headings = atHeadings;
        printing::PrintJob pageJob { job.surface, job.options, headings };
        Canvas page(pageJob);
        headingLines(page, 37);
        double y = kFirstBlockTop;
        for (int i : pages.at(p)) {
            drawBlock(page, context, blocks.at(i), y);
            y += blocks.at(i).height + kBlockGap;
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
    for (const QList<int> &page : pagesOf(context, blocksOf(context, prompts, answers, QChar())))
        counts.append(int(page.size()));
    return counts;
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
        const QString answer = sentence_words::parse(job.input.next()).answerText();
        const double y = 46 + kAnswerPitch * i;
        page.size(kNumberPoints);
        page.text(kAnswerX - 6, y, circledNumber(i + 1));
        page.size(promptPoints(family, answer, kAnswerPoints, kSmallestAnswerPoints, kAnswerX));
        page.text(kAnswerX, y, answer);
    }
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
