/*
 * Runs the print command against scripted ports for the print dialog, messages, the font dialog
 * and the preview, then checks what reaches the recording surface. ScriptedTarget plays the print
 * dialog: each choose hands out a new RecordingSurface set up from its fields and keeps it in
 * surface, so a test can read the ops after print returns. Every print test first writes a working
 * copy of tagged lines as vela.da1 into the one temporary folder the test object holds. The checks
 * cover page order, which data lines are printed, the final EndDoc or Abort, the single failure
 * message, and the font, line spacing and preview output.
 */
#include "common/recording_job.h"
#include "common/scripted_ports.h"
#include "printing/fonts.h"
#include "job/print_command.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace printing;
using namespace job;
using namespace testfiles;

namespace {

// The print dialog: hands out a recording surface, or cancels.
class ScriptedTarget : public PrintTarget
{
public:
    // When set, choose returns a default Choice with no surface, and surface keeps whatever it
    // held before; a fresh target therefore keeps a null surface.
    bool cancel = false;
    int copies = 1;
    int orientation = 1;
    // Copied into every recording handed out; printerFailureDiscardsTheJob sets 40 so the device
    // fails partway through the job.
    int failAtDrawing = 0;
    // Millimetres of line height per point of font size: at 25.4 / 72 a 14 pt font gives lines
    // about 4.94 mm apart.
    double lineHeightPerPoint = 25.4 / 72.0;  // the device's own measure
    // Copied only when set, so a target that leaves it empty keeps the recording's own family
    // lookup.
    std::function<QString(const QString &)> resolveFamily;
    // Shared with the command's choice, so the ops stay readable after print has returned.
    std::shared_ptr<RecordingSurface> surface;  // the last one handed out
    // Every paper the command asks the dialog for is appended, including the cancelled ones.
    QList<Paper> papersAsked;

    Choice choose(Paper paper) override
    {
        papersAsked.append(paper);
        Choice choice;
        if (cancel)
            return choice;
        // Each call makes a new recording, so a second print through the same target replaces
        // surface rather than adding to the first job's ops.
        auto recording = std::make_shared<RecordingSurface>();
        recording->failAtDrawing = failAtDrawing;
        recording->lineHeightPerPoint = lineHeightPerPoint;
        if (resolveFamily)
            recording->resolveFamily = resolveFamily;
        surface = recording;
        choice.surface = recording;
        choice.copies = copies;
        choice.orientation = orientation;
        return choice;
    }
};

}  // namespace

class TestPrintCommand : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { registerFontSubstitutions(); }
    void dispatchAndPageOrder_data();
    void dispatchAndPageOrder();
    void shortWorkingCopyStopsTheJob_data();
    void shortWorkingCopyStopsTheJob();
    void cancelAndMissingWorkingCopy();
    void printerFailureDiscardsTheJob();
    void answerSheetLinesAdvance_data();
    void answerSheetLinesAdvance();
    void fontNameRule_data();
    void fontNameRule();
    void fontCommandCancelChangesNothing();
    void copiesOrientationAndPaperReachThePrinter();
    void surfaceTextAdvance();
    void previewShowsWhatPrints_data();
    void previewShowsWhatPrints();
    void previewOfAJobThatCannotBeMade();
    void answerKeyWholeOrOnItsOwnPage_data();
    void answerKeyWholeOrOnItsOwnPage();
    void missingLearnersFontIsSaidBeforeTheDialog();

private:
    QTemporaryDir m_dir;
    // Lines are joined with CR LF, and each call overwrites vela.da1 in the folder every test of
    // this object shares.
    void writeWorkingCopy(int lines) { writeBytes(m_dir.filePath("vela.da1"), joinLines(taggedLines(lines), "\r\n")); }
};

// Keeps only Text ops, in recorded order, so element 0 of a page is the first text drawn on it.
static QStringList textsOf(const QList<RecordedOp> &ops)
{
    QStringList texts;
    for (const RecordedOp &op : ops)
        if (op.kind == RecordedOp::Text)
            texts << op.text;
    return texts;
}

void TestPrintCommand::dispatchAndPageOrder_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("answers");
    QTest::addColumn<bool>("practice");
    QTest::addColumn<QStringList>("firstTexts");  // the first text of each page
    QTest::addColumn<int>("lastLinePrinted");

    using A = AnswerPlacement;
    // The practice sheet page's first text is expected to be empty, so its expected value is a
    // null string.
    const QString h1 = "H1", staves = QString(), answerHead = "◆答え合わせをしましょう。", practiceHead = "月　　　日　（　　　）　№";
    QTest::newRow("defaults") << 0 << int(A::None) << false << QStringList{h1} << 13;
    QTest::newRow("sheet 1, bottom") << 0 << int(A::Bottom) << false << QStringList{h1} << 23;
    // Right is not offered for sheet 1, so the job prints exactly what the defaults print.
    QTest::newRow("sheet 1, right is not offered") << 0 << int(A::Right) << false << QStringList{h1} << 13;
    QTest::newRow("sheet 2") << 1 << int(A::None) << false << QStringList{h1} << 13;
    QTest::newRow("sheet 2, right") << 1 << int(A::Right) << false << QStringList{h1} << 23;
    QTest::newRow("sheet 1, practice sheet, answer page")
        << 0 << int(A::AnswerPage) << true << QStringList{h1, staves, answerHead} << 23;
    QTest::newRow("sheet 2, practice print") << 1 << int(A::PracticePrint) << false << QStringList{h1, practiceHead} << 23;
    QTest::newRow("sheet 1, practice sheet, practice print")
        << 0 << int(A::PracticePrint) << true << QStringList{h1, staves, practiceHead} << 23;
}

void TestPrintCommand::dispatchAndPageOrder()
{
    QFETCH(int, sheet);
    QFETCH(int, answers);
    QFETCH(bool, practice);
    QFETCH(QStringList, firstTexts);
    QFETCH(int, lastLinePrinted);

    writeWorkingCopy(30);
    FixedPrintOptions options;
    options.sheetValue = Sheet(sheet);
    options.answersValue = AnswerPlacement(answers);
    options.practiceSheetValue = practice;
    ScriptedTarget target;
    ScriptedMessages messages;
    PrintCommand command;
    QVERIFY(command.print(m_dir.path(), options, target, messages));
    QVERIFY(messages.shown.isEmpty());

    RecordingSurface &s = *target.surface;
    QCOMPARE(s.pageCount(), firstTexts.size());
    QCOMPARE(s.ops.last().kind, RecordedOp::EndDoc);
    QStringList all;
    for (int page = 1; page <= s.pageCount(); ++page) {
        const QStringList texts = textsOf(s.page(page));
        QCOMPARE(texts.value(0), firstTexts.at(page - 1));
        all += texts;
    }
    // Every line up to the last one the job needs is printed once, in file
    // order, and nothing after it.
    QStringList data;
    for (const QString &t : all)
        if (t.size() > 1 && (t[0] == 'H' || t[0] == 'Q' || t[0] == 'A' || t[0] == 'X') && t[1].isDigit())
            data << t;
    QStringList expected;
    for (int n = 1; n <= lastLinePrinted; ++n)
        expected << QString::fromLatin1(taggedLines(30).at(n - 1));
    QCOMPARE(data, expected);
    // Millimetres are set at the start of every page.
    int scaleModes = 0;
    for (const RecordedOp &op : s.ops)
        scaleModes += op.kind == RecordedOp::ScaleMode && op.width == 6;
    QCOMPARE(scaleModes, s.pageCount());
}

void TestPrintCommand::shortWorkingCopyStopsTheJob_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("answers");
    QTest::addColumn<bool>("printed");
    QTest::addColumn<QString>("reason");
    using A = AnswerPlacement;
    QTest::newRow("12 lines, defaults") << 12 << int(A::None) << false << "13行目がありません。このファイルは12行です";
    QTest::newRow("13 lines, defaults") << 13 << int(A::None) << true << "";
    QTest::newRow("13 lines, practice print") << 13 << int(A::PracticePrint) << false << "14行目がありません";
    QTest::newRow("14 lines, answer page") << 14 << int(A::AnswerPage) << false << "15行目がありません";
    QTest::newRow("22 lines, answers at the bottom") << 22 << int(A::Bottom) << false << "23行目がありません";
    QTest::newRow("22 lines, answer page") << 22 << int(A::AnswerPage) << false << "23行目がありません";
}

void TestPrintCommand::shortWorkingCopyStopsTheJob()
{
    QFETCH(int, lines);
    QFETCH(int, answers);
    QFETCH(bool, printed);
    QFETCH(QString, reason);
    writeWorkingCopy(lines);
    FixedPrintOptions options;
    options.answersValue = AnswerPlacement(answers);
    ScriptedTarget target;
    ScriptedMessages messages;
    PrintCommand command;
    QCOMPARE(command.print(m_dir.path(), options, target, messages), printed);
    // The dialog has already handed out a surface before the job fails, so surface is set in both
    // outcomes.
    const RecordedOp::Kind last = target.surface->ops.last().kind;
    if (printed) {
        QCOMPARE(last, RecordedOp::EndDoc);
        QVERIFY(messages.shown.isEmpty());
        return;
    }
    // Nothing of a job that could not be made reaches the device.
    QCOMPARE(target.surface->ops.size(), 1);
    QCOMPARE(last, RecordedOp::Abort);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.first().text, platform::translated(kPrintFailureMessage));
    QCOMPARE(messages.shown.first().caption, QString("mirovela"));
    QCOMPARE(messages.shown.first().icon, platform::MessagePort::Icon::None);
    QVERIFY2(command.lastFailure().contains(reason), qPrintable(command.lastFailure()));
    // Answers at the bottom are the one placement here where ruling would follow the text, so this
    // case alone also checks that no Line op was recorded.
    if (AnswerPlacement(answers) == AnswerPlacement::Bottom) {
        // The ruling is never drawn after a failed text routine.
        for (const RecordedOp &op : target.surface->ops)
            QVERIFY(op.kind != RecordedOp::Line);
    }
}

void TestPrintCommand::cancelAndMissingWorkingCopy()
{
    FixedPrintOptions options;
    ScriptedMessages messages;
    PrintCommand command;

    writeWorkingCopy(23);
    ScriptedTarget cancelled;
    cancelled.cancel = true;
    QVERIFY(!command.print(m_dir.path(), options, cancelled, messages));
    // A cancelled dialog hands out no surface, so the fresh target's pointer stays null.
    QVERIFY(cancelled.surface == nullptr);
    // The one print message, which names Cancel among its causes.
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.first().text, platform::translated(kPrintFailureMessage));

    // A second temporary folder with no working copy, which makes the job fail after the dialog
    // has opened.
    QTemporaryDir empty;  // another folder, with no working copy
    ScriptedTarget target;
    QVERIFY(!command.print(empty.path(), options, target, messages));
    // The dialog was opened, since surface is set, yet page 1 holds nothing and the job ends in
    // Abort.
    QVERIFY(target.surface->page(1).isEmpty());
    QCOMPARE(target.surface->ops.last().kind, RecordedOp::Abort);
    // The same ScriptedMessages serves both calls, so 2 means one message per failed job.
    QCOMPARE(messages.shown.size(), 2);
    for (const auto &shown : messages.shown)
        QCOMPARE(shown.text, platform::translated(kPrintFailureMessage));
}

void TestPrintCommand::printerFailureDiscardsTheJob()
{
    writeWorkingCopy(23);
    FixedPrintOptions options;
    options.practiceSheetValue = true;
    ScriptedTarget target;
    // The surface fails at drawing 40, so the job aborts with only its first page recorded.
    target.failAtDrawing = 40;
    ScriptedMessages messages;
    PrintCommand command;
    QVERIFY(!command.print(m_dir.path(), options, target, messages));
    QCOMPARE(target.surface->ops.last().kind, RecordedOp::Abort);
    QCOMPARE(target.surface->pageCount(), 1);
    QCOMPARE(messages.shown.size(), 1);
    // The working copy was not left open or locked: the next job reads it.
    ScriptedTarget again;
    // The same command and folder print again through a new target; success shows the first failed
    // job let the file go.
    QVERIFY(command.print(m_dir.path(), options, again, messages));
}

void TestPrintCommand::answerSheetLinesAdvance_data()
{
    // The job is measured by the device it draws on, not by a fixed rule: a
    // printer whose fonts stand taller spaces the answers further apart.
    QTest::addColumn<double>("deviceLineHeightPerPoint");
    // 25.4 / 72 mm per point, so a 12.6 pt answer has lines about 4.445 mm apart.
    QTest::newRow("a device measuring as the rule does") << 25.4 / 72.0;
    QTest::newRow("a device with taller lines than the rule") << 0.5;
}

void TestPrintCommand::answerSheetLinesAdvance()
{
    QFETCH(double, deviceLineHeightPerPoint);
    writeWorkingCopy(23);
    FixedPrintOptions options;
    options.answersValue = AnswerPlacement::AnswerPage;
    options.paperValue = Paper::B6;
    ScriptedTarget target;
    target.lineHeightPerPoint = deviceLineHeightPerPoint;
    ScriptedMessages messages;
    PrintCommand command;
    QVERIFY(command.print(m_dir.path(), options, target, messages));
    const QList<RecordedOp> page = target.surface->page(2);
    // Page 2 holds the answer head and the ten answers, A14 to A23, and nothing else.
    QCOMPARE(page.size(), 11);
    // On B6 the design's positions and sizes come out scaled by 0.7: x 21 becomes 14.7 and 18 pt
    // becomes 12.6 pt.
    const double f = 0.7;
    QCOMPARE(page.at(0).text, QString("◆答え合わせをしましょう。"));
    QCOMPARE(page.at(0).x1, float(21 * f));
    QCOMPARE(page.at(0).y1, float(30 * f));
    QCOMPARE(page.at(0).size, float(18 * f));
    // The line height comes from the surface's own measure: 12.6 pt at 25.4 / 72 is about 4.445
    // mm, so answer 2 is expected near 32.2 + 8.89 = 41.09 mm.
    const double lineHeight = float(18 * f) * target.surface->lineHeightPerPoint;
    for (int i = 1; i <= 10; ++i) {
        QCOMPARE(page.at(i).text, QString("A%1").arg(13 + i));
        QCOMPARE(page.at(i).x1, float(21 * f));
        // Each answer stands two line heights below the one before.
        QVERIFY2(qAbs(page.at(i).y1 - (46 * f + 2 * (i - 1) * lineHeight)) < 1e-3,
                 qPrintable(QString("answer %1 stands at %2 mm, not two of the device's line heights below the one before")
                                .arg(i)
                                .arg(page.at(i).y1)));
        QCOMPARE(page.at(i).size, float(18 * f));
    }
}

void TestPrintCommand::fontNameRule_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("inEffect");  // what the surface reports for the chosen name
    QTest::addColumn<QString>("printedIn");
    // With nothing chosen, every text is printed under the same name as when the chosen font is
    // replaced by the device.
    QTest::newRow("nothing chosen") << "" << "" << "ＭＳゴシック";
    QTest::newRow("chosen and in effect") << "IPAPGothic" << "IPAPGothic" << "IPAPGothic";
    QTest::newRow("chosen but replaced by the device") << "Nowhere Sans" << "DejaVu Sans" << "ＭＳゴシック";
}

void TestPrintCommand::fontNameRule()
{
    QFETCH(QString, chosen);
    QFETCH(QString, inEffect);
    QFETCH(QString, printedIn);
    writeWorkingCopy(23);
    FixedPrintOptions options;
    options.answersValue = AnswerPlacement::AnswerPage;
    options.practiceSheetValue = true;
    ScriptedTarget target;
    // The chosen name resolves to inEffect; kPrintFontName resolves to IPAGothic and every other
    // name to DejaVu Sans, so a chosen name the device swaps shows up as a family that differs
    // from it.
    target.resolveFamily = [&](const QString &name) {
        if (name == chosen && !chosen.isEmpty())
            return inEffect;
        return name == kPrintFontName ? QString("IPAGothic") : QString("DejaVu Sans");
    };
    ScriptedMessages messages;
    PrintCommand command;
    if (!chosen.isEmpty()) {
        FontChoice font;
        font.name = chosen;
        font.bold = true;
        command.setFontChoice(font);
    }
    QVERIFY(command.print(m_dir.path(), options, target, messages));
    for (const RecordedOp &op : target.surface->ops)
        if (op.kind == RecordedOp::Text)
            QCOMPARE(op.fontName, printedIn);
    // Bold holds only when a font was chosen, because only that choice sets bold.
    QCOMPARE(target.surface->font().bold, !chosen.isEmpty());
}

void TestPrintCommand::fontCommandCancelChangesNothing()
{
    // Remembers the choice it is opened on and returns answer; an empty answer stands for Cancel.
    struct Dialog : FontDialogPort
    {
        std::optional<FontChoice> answer;
        FontChoice offered;
        std::optional<FontChoice> choose(const FontChoice &current) override
        {
            offered = current;
            return answer;
        }
    } dialog;
    PrintCommand command;
    FontChoice chosen;
    chosen.name = "IPAPGothic";
    chosen.size = 20;
    chosen.italic = true;
    chosen.color = qRgb(200, 0, 0);
    dialog.answer = chosen;
    QVERIFY(command.chooseFont(dialog));
    // A fresh command opens the dialog at size 8, as the existing note says, and the chosen values
    // then reach printerFont.
    QCOMPARE(dialog.offered.size, 8.f);  // the dialog starts at size 8, no name
    QCOMPARE(command.printerFont().name, QString("IPAPGothic"));
    QVERIFY(command.printerFont().italic);
    QCOMPARE(command.printerFont().color, qRgb(200, 0, 0));

    // With no answer the dialog is cancelled: chooseFont returns false and the earlier choice
    // stays in effect.
    dialog.answer.reset();
    QVERIFY(!command.chooseFont(dialog));
    QCOMPARE(dialog.offered.name, QString("IPAPGothic"));  // opens on the last choice
    QCOMPARE(command.fontChoice().name, QString("IPAPGothic"));
    QCOMPARE(command.printerFont().name, QString("IPAPGothic"));
}

void TestPrintCommand::copiesOrientationAndPaperReachThePrinter()
{
    writeWorkingCopy(23);
    FixedPrintOptions options;
    options.paperValue = Paper::B5;
    ScriptedTarget target;
    target.copies = 3;
    target.orientation = 2;
    ScriptedMessages messages;
    PrintCommand command;
    QVERIFY(command.print(m_dir.path(), options, target, messages));
    // The copies and orientation chosen in the dialog are set on the surface, and the paper from
    // the options is what the dialog was asked for.
    QCOMPARE(target.surface->copies, 3);
    QCOMPARE(target.surface->orientation, 2);
    QCOMPARE(target.papersAsked, QList<Paper>{Paper::B5});
}

void TestPrintCommand::surfaceTextAdvance()
{
    RecordingSurface surface;
    // A 14 pt font starting at 19 mm across and 47 mm down; the first line is drawn there.
    surface.setFontSize(14);
    surface.setCurrentX(19);
    surface.setCurrentY(47);
    surface.printLine("one");
    // The empty line adds no op yet still advances a line, so "three" lands two line heights down,
    // about 47 + 2 × 4.94 = 56.88 mm.
    surface.printLine(QString());
    surface.printLine("three");
    const double lh = 14 * surface.lineHeightPerPoint;
    QCOMPARE(surface.ops.size(), 2);  // an empty text draws nothing
    // After each printed line the next one starts at x 0, not back at 19.
    QCOMPARE(surface.ops.at(1).x1, 0.f);
    QVERIFY(qAbs(surface.ops.at(1).y1 - (47 + 2 * lh)) < 1e-4);
    QCOMPARE(surface.currentX(), 0.f);
}

namespace {

// The print preview: draws the job onto a recording, as Qt's draws it onto
// its printer.
struct ScriptedPreview : PreviewPort
{
    // Counts calls to show, so a job that cannot be made is seen to open no preview.
    int shown = 0;
    QList<Paper> papers;
    RecordingSurface pages;
    bool painted = false;
    void show(Paper paper, const std::function<bool(PageSurface &, PageRange)> &paint) override
    {
        ++shown;
        papers.append(paper);
        // paint draws the whole job onto pages with a default PageRange, and painted keeps what it
        // returned.
        painted = paint(pages, PageRange{});
    }
};

// Equal when both lists have the same length and every pair matches in kind, coordinates, size,
// font name, text, width and style.
bool sameOps(const QList<RecordedOp> &a, const QList<RecordedOp> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const RecordedOp &x = a.at(i), &y = b.at(i);
        if (x.kind != y.kind || x.x1 != y.x1 || x.y1 != y.y1 || x.x2 != y.x2 || x.y2 != y.y2 || x.size != y.size
            || x.fontName != y.fontName || x.text != y.text || x.width != y.width || x.style != y.style)
            return false;
    }
    return true;
}

}  // namespace

void TestPrintCommand::previewShowsWhatPrints_data()
{
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("paper");
    QTest::newRow("four-line sheet, answer page, B6") << int(Sheet::Staves) << int(AnswerPlacement::AnswerPage) << int(Paper::B6);
    QTest::newRow("one-line sheet, answers right, A5") << int(Sheet::SingleLine) << int(AnswerPlacement::Right) << int(Paper::A5);
}

void TestPrintCommand::previewShowsWhatPrints()
{
    QFETCH(int, sheet);
    QFETCH(int, answers);
    QFETCH(int, paper);
    writeWorkingCopy(23);
    FixedPrintOptions options;
    options.sheetValue = Sheet(sheet);
    options.answersValue = AnswerPlacement(answers);
    options.practiceSheetValue = true;
    options.paperValue = Paper(paper);
    ScriptedMessages messages;
    PrintCommand command;

    ScriptedPreview preview;
    // The preview must open once, on the chosen paper, and its paint must succeed.
    QVERIFY(command.preview(m_dir.path(), options, preview, messages));
    QCOMPARE(preview.shown, 1);
    QCOMPARE(preview.papers, QList<Paper>{Paper(paper)});
    QVERIFY(preview.painted);

    ScriptedTarget target;
    QVERIFY(command.print(m_dir.path(), options, target, messages));
    QVERIFY(messages.shown.isEmpty());
    // A practice sheet with an answer placement gives at least two pages, so the comparison covers
    // more than one page.
    QVERIFY(preview.pages.pageCount() >= 2);
    // The preview ops must match the printed ops one for one, so the preview draws the same job
    // the printer receives.
    QVERIFY(sameOps(preview.pages.ops, target.surface->ops));
}

void TestPrintCommand::previewOfAJobThatCannotBeMade()
{
    FixedPrintOptions options;
    options.answersValue = AnswerPlacement::AnswerPage;
    ScriptedMessages messages;
    PrintCommand command;
    ScriptedPreview preview;

    writeWorkingCopy(14);
    QVERIFY(!command.preview(m_dir.path(), options, preview, messages));
    QCOMPARE(preview.shown, 0);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.first().text, platform::translated(kPrintFailureMessage));
    QVERIFY2(command.lastFailure().contains("15行目がありません"), qPrintable(command.lastFailure()));

    // With the working copy removed, the preview still does not open and a second message is
    // added.
    QFile::remove(m_dir.filePath("vela.da1"));
    QVERIFY(!command.preview(m_dir.path(), options, preview, messages));
    QCOMPARE(preview.shown, 0);
    QCOMPARE(messages.shown.size(), 2);
}

void TestPrintCommand::answerKeyWholeOrOnItsOwnPage_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<QString>("band");
    QTest::addColumn<int>("keyPage");  // where the ten answers print
    // band is the staff height in millimetres given as text; keyPage is 1 when the ten answers fit
    // under the staves and 2 when they move to a page of their own.
    QTest::newRow("designed staves, B6") << int(Paper::B6) << "5" << 1;
    QTest::newRow("7 mm, A4: moved down, still whole") << int(Paper::A4) << "7" << 1;
    QTest::newRow("10 mm, A4") << int(Paper::A4) << "10" << 2;
    QTest::newRow("10 mm, B6 (only two fitted)") << int(Paper::B6) << "10" << 2;
}

// Answers at the foot of sheet 1 print all ten there or, when taller staves
// leave no room for all, all ten on an answer page: never a part of them.
void TestPrintCommand::answerKeyWholeOrOnItsOwnPage()
{
    QFETCH(int, paper);
    QFETCH(QString, band);
    QFETCH(int, keyPage);
    writeWorkingCopy(23);
    FixedPrintOptions options;
    options.answersValue = AnswerPlacement::Bottom;
    options.paperValue = Paper(paper);
    // The staff style is built from the same option strings the command line takes and is
    // dereferenced at once, so every band used here must parse.
    options.staffStyleValue = *staffStyleFromOptions("1:1:1", &band, "black");
    ScriptedTarget target;
    ScriptedMessages messages;
    PrintCommand command;
    QVERIFY(command.print(m_dir.path(), options, target, messages));
    const RecordingSurface &s = *target.surface;
    // A second page exists only when the answers move, so the page count equals the page the
    // answers land on.
    QCOMPARE(s.pageCount(), keyPage);
    const QString answerHead = "◆答え合わせをしましょう。";
    for (int page = 1; page <= s.pageCount(); ++page) {
        const QStringList texts = textsOf(s.page(page));
        int answers = 0;
        // Counts A14 to A23 on each page: all ten on keyPage and none on any other page, so a
        // split key fails.
        for (int n = 14; n <= 23; ++n)
            answers += texts.count("A" + QString::number(n));
        QCOMPARE(answers, page == keyPage ? 10 : 0);
        QCOMPARE(texts.count(answerHead), page == keyPage ? 1 : 0);
    }
}

// A learner's font that is not installed is said before the print dialog
// opens (so the teacher can still cancel), once a run, and the models take
// the print font.
void TestPrintCommand::missingLearnersFontIsSaidBeforeTheDialog()
{
    writeWorkingCopy(23);
    FixedPrintOptions options;
    options.sheetValue = Sheet::Trace;
    options.modelFontValue = "No Such Learner Font";
    ScriptedTarget target;
    target.cancel = true;
    ScriptedMessages messages;
    PrintCommand command;
    // The dialog is cancelled, yet the font note has already been shown, so it comes before the
    // dialog.
    QVERIFY(!command.print(m_dir.path(), options, target, messages));
    QVERIFY(!messages.shown.isEmpty());
    // The note names the missing font between Japanese quotation marks.
    QVERIFY2(messages.shown.first().text.contains("「No Such Learner Font」が見つからない"),
             qPrintable(messages.shown.first().text));
    target.cancel = false;
    messages.shown.clear();
    // The same command prints again with the same missing font and shows no message, so the note
    // comes once per run.
    QVERIFY(command.print(m_dir.path(), options, target, messages));
    QVERIFY(messages.shown.isEmpty());
    // Andika under its own name is found.
    options.modelFontValue = kAndikaFont;
    // The Andika font under its own name produces no note, so the fallback is reserved for names
    // that cannot be found.
    QVERIFY(command.modelFontNote(options).isEmpty());
}

QTEST_MAIN(TestPrintCommand)
#include "tst_print_command.moc"
