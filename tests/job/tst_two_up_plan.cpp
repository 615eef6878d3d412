// Which pages of a job share a sheet two up, and a whole job printed two up
// onto a recording device: the sheets' paper, their order and their halves.
#include "common/test_files.h"
#include "job/print_command.h"
#include "printing/fonts.h"

#include <QtTest>

using namespace printing;
using namespace job;

// Registering TwoUp as a metatype lets it serve as a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(printing::TwoUp)

namespace {

// Pages of a list: per form, its sheets then (after every form's sheets)
// its keys, as the job draws them.
QList<PageRole> listPages(int list, int forms, int sheetsPerForm, bool keys)
{
    // The braced values follow PageRole's field order. A page gets a form letter only when there
    // is more than one form: with three forms, form f takes 'A' + f, giving A, B and C. A single
    // form's pages carry a null QChar.
    QList<PageRole> pages;
    for (int f = 0; f < forms; ++f)
        for (int part = 0; part < sheetsPerForm; ++part)
            pages.append({list, f, forms, part, false, forms > 1 ? QChar('A' + f) : QChar()});
    // Key pages come only after every form's sheets. Each form gets one key page, with part 0 and
    // the key flag set.
    if (keys)
        for (int f = 0; f < forms; ++f)
            pages.append({list, f, forms, 0, true, forms > 1 ? QChar('A' + f) : QChar()});
    return pages;
}

// Records each paper and orientation the job asks for. Every call to choose makes a fresh
// RecordingSurface, so surface holds only the latest print's pages.
class RecordingTarget : public PrintTarget
{
public:
    std::shared_ptr<RecordingSurface> surface;
    QList<Paper> papersAsked;
    QList<bool> landscapeAsked;
    void setSheetsLandscape(bool landscape) override { landscapeAsked.append(landscape); }
    Choice choose(Paper paper) override
    {
        papersAsked.append(paper);
        surface = std::make_shared<RecordingSurface>();
        Choice choice;
        choice.surface = surface;
        return choice;
    }
};

// Shows nothing and answers no to every question, so a print never stops on a prompt.
class Silent : public platform::MessagePort
{
public:
    void inform(const QString &, const QString &, Icon) override {}
    bool askYesNo(const QString &, const QString &, Icon, Answer) override { return false; }
};

}  // namespace

class TestTwoUpPlan : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { registerFontSubstitutions(); }
    void sheetsOfAJob_data();
    void sheetsOfAJob();
    void formsPrintSideBySide();
};

void TestTwoUpPlan::sheetsOfAJob_data()
{
    QTest::addColumn<QList<PageRole>>("pages");
    QTest::addColumn<TwoUp>("mode");
    QTest::addColumn<QList<SheetPlan>>("sheets");
    // Each SheetPlan gives the 1-based page numbers on the two halves of one sheet. Here a single
    // form's three pages (two sheets and one key) each fill both halves.
    QTest::newRow("one form: every page twice")
        << listPages(0, 1, 2, true) << TwoUp::SamePage << QList<SheetPlan>{{1, 1}, {2, 2}, {3, 3}};
    // The pages are numbered A1=1, A2=2, B1=3, B2=4, key A=5 and key B=6. Page 1 sits beside 3, 2
    // beside 4, and the two keys share a sheet.
    QTest::newRow("forms A and B side by side, keys after")
        << listPages(0, 2, 2, true) << TwoUp::SamePage << QList<SheetPlan>{{1, 3}, {2, 4}, {5, 6}};
    // A and B share a sheet, but C, with no partner, sits beside itself. The keys 4 and 5 pair,
    // and key 6 is doubled.
    QTest::newRow("three forms: C beside itself")
        << listPages(0, 3, 1, true) << TwoUp::SamePage << QList<SheetPlan>{{1, 2}, {3, 3}, {4, 5}, {6, 6}};
    // Pages from different lists never share a sheet. List 0's lone page is doubled, while list
    // 1's two forms sit side by side.
    QTest::newRow("two lists keep to themselves")
        << listPages(0, 1, 1, false) + listPages(1, 2, 1, false) << TwoUp::SamePage
        << QList<SheetPlan>{{1, 1}, {2, 3}};
    // In Pages mode, consecutive pages pair up whatever their form. A 0 on the right means an
    // empty half, as for page 3 of 3.
    QTest::newRow("pages in pairs, the odd one alone")
        << listPages(0, 3, 1, false) << TwoUp::Pages << QList<SheetPlan>{{1, 2}, {3, 0}};
    QTest::newRow("pages in pairs, an even count")
        << listPages(0, 1, 4, false) << TwoUp::Pages << QList<SheetPlan>{{1, 2}, {3, 4}};
    QTest::newRow("one page alone") << listPages(0, 1, 1, false) << TwoUp::Pages << QList<SheetPlan>{{1, 0}};
}

void TestTwoUpPlan::sheetsOfAJob()
{
    QFETCH(QList<PageRole>, pages);
    QFETCH(TwoUp, mode);
    QFETCH(QList<SheetPlan>, sheets);
    QCOMPARE(twoUpSheets(pages, mode), sheets);
}

void TestTwoUpPlan::formsPrintSideBySide()
{
    // Two forms are printed two up with answers on their own page. The test expects B6 pages on
    // one landscape B5 sheet, and then the same job without two-up.
    FixedPrintOptions options;
    options.paperValue = Paper::B6;
    options.twoUpValue = TwoUp::SamePage;
    options.answersValue = AnswerPlacement::AnswerPage;
    FormsChoice forms;
    forms.count = 2;
    forms.seed = 7;
    PrintCommand command;
    RecordingTarget target;
    Silent messages;
    const QByteArray list = testfiles::joinLines(testfiles::taggedLines(23), "\r\n");
    QVERIFY(command.print({listInMemory(list, "unit.dat", forms)}, options, target, messages));
    // choose is called once per print, so one entry means the whole job went to one surface.
    QCOMPARE(target.papersAsked, QList<Paper>{Paper::B5});
    QCOMPARE(target.landscapeAsked, QList<bool>{true});
    const RecordingSurface &sheets = *target.surface;
    QCOMPARE(sheets.pageCount(), 2);  // the sheets of A and B, then their keys
    // The form letters: A on the left half, B on the right, on both sheets.
    for (int s = 1; s <= 2; ++s) {
        QStringList left, right;
        for (const RecordedOp &op : sheets.page(s))
            if (op.kind == RecordedOp::Text && op.text.size() == 1 && op.text.at(0).isUpper())
                (op.x1 < 128.5f ? left : right) << op.text;
        QVERIFY2(left.contains("A") && !left.contains("B"), qPrintable(left.join(' ')));
        QVERIFY2(right.contains("B") && !right.contains("A"), qPrintable(right.join(' ')));
    }
    // Without two-up the same job is four B6 pages.
    options.twoUpValue = TwoUp::Off;
    QVERIFY(command.print({listInMemory(list, "unit.dat", forms)}, options, target, messages));
    QCOMPARE(target.papersAsked.last(), Paper::B6);
    QCOMPARE(target.landscapeAsked.last(), false);
    // The pages are A, B, key A and key B, each on its own sheet.
    QCOMPARE(target.surface->pageCount(), 4);
}

QTEST_MAIN(TestTwoUpPlan)
#include "tst_two_up_plan.moc"
