// Sheet 3 recorded: every model word in the grey asked for, or black and
// hollow, or black and dotted, everything else black and filled, whatever
// the models' look; and each prompt standing on its staff's baseline.
#include "job/print_command.h"
#include "printing/fonts.h"
#include "printing/print_options.h"

#include <QFile>
#include <QFontMetricsF>
#include <QtTest>

using namespace printing;

namespace {

QByteArray exampleList()
{
    QFile file(QStringLiteral(MIROVELA_EXAMPLES "/animals.dat"));
    // A missing file gives an empty list, and answersOf then returns no answers, so the size check
    // in modelsInTheirInk fails instead of crashing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The list's ten answers (lines 14 to 23), the words sheet 3 sets as models.
QStringList answersOf(const QByteArray &list)
{
    QStringList answers;
    // Lines are split on LF alone, and trimmed() below removes the CR that each CRLF line keeps.
    const QList<QByteArray> lines = list.split('\n');
    for (int i = 13; i < 23 && i < lines.size(); ++i)
        answers.append(QString::fromUtf8(lines.at(i)).trimmed());
    return answers;
}

QList<RecordedOp> opsOfFirstPage(const PrintOptions &options, const QByteArray &list)
{
    job::PrintCommand command;
    RecordingSurface measuring;
    // The lambda holds its own copy of the list, so every input it builds reads the same bytes no
    // matter when record calls it.
    const job::Recording recording
        = command.record([list] { return JobInput(list, QStringLiteral("animals")); }, options, measuring);
    return recording.pages->page(1);
}

QList<RecordedOp> textOfFirstPage(const PrintOptions &options, const QByteArray &list)
{
    job::PrintCommand command;
    RecordingSurface measuring;
    const job::Recording recording
        = command.record([list] { return JobInput(list, QStringLiteral("animals")); }, options, measuring);
    QList<RecordedOp> texts;
    // Only text ops are kept; strokes are dropped.
    for (const RecordedOp &op : recording.pages->page(1))
        if (op.kind == RecordedOp::Text)
            texts.append(op);
    return texts;
}

}  // namespace

class TestModelInk : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { registerFontSubstitutions(); }
    void modelsInTheirInk_data();
    void modelsInTheirInk();
    void promptsStandOnTheBaseline();
};

void TestModelInk::modelsInTheirInk_data()
{
    // Each row pairs a style and grey with the colour and paint the model words must carry.
    QTest::addColumn<ModelStyle>("style");
    QTest::addColumn<int>("grey");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<TextPaint>("paint");
    // The grey's luminance in percent of white, 255 levels to 100 %.
    QTest::newRow("grey, as designed") << ModelStyle::Grey << kDefaultModelGrey << qRgb(176, 176, 176)
                                       << TextPaint::Filled;
    QTest::newRow("grey, darkest offered") << ModelStyle::Grey << kDarkestModelGrey << qRgb(102, 102, 102)
                                           << TextPaint::Filled;
    QTest::newRow("grey, lightest offered") << ModelStyle::Grey << kLightestModelGrey << qRgb(217, 217, 217)
                                            << TextPaint::Filled;
    // 50 % of 255 is 127.5, expected as 128 on every channel.
    QTest::newRow("grey, 50 %") << ModelStyle::Grey << 50 << qRgb(128, 128, 128) << TextPaint::Filled;
    // Outline and dots rows still pass a grey value, but their models are expected black with only
    // the paint changed.
    QTest::newRow("outline") << ModelStyle::Outline << kDefaultModelGrey << qRgb(0, 0, 0) << TextPaint::Outline;
    QTest::newRow("dots") << ModelStyle::Dots << kDefaultModelGrey << qRgb(0, 0, 0) << TextPaint::Dots;
}

void TestModelInk::modelsInTheirInk()
{
    QFETCH(ModelStyle, style);
    QFETCH(int, grey);
    QFETCH(QRgb, colour);
    QFETCH(TextPaint, paint);
    const QByteArray list = exampleList();
    const QStringList answers = answersOf(list);
    QCOMPARE(answers.size(), 10);
    FixedPrintOptions options;
    options.sheetValue = Sheet::Trace;
    options.modelStyleValue = style;
    options.modelGreyValue = grey;
    int models = 0;
    for (const RecordedOp &op : textOfFirstPage(options, list)) {
        // A text counts as a model only if it equals one of the ten answers exactly; every other
        // text must be black and filled.
        const bool model = answers.contains(op.text);
        models += model;
        const QByteArray what = op.text.toUtf8() + (model ? " (a model)" : "");
        QVERIFY2(op.font.color == (model ? colour : qRgb(0, 0, 0)),
                 qPrintable(what + " in " + QColor(op.font.color).name()));
        QVERIFY2(op.font.paint == (model ? paint : TextPaint::Filled), what.constData());
    }
    // Every answer is a model on each of its rows.
    QVERIFY2(models >= answers.size(), qPrintable(QString::number(models)));
}

// A prompt's baseline, its cell's top plus its font's ascent (points are
// 1/72 inch), lies on the thick baseline of a staff.
void TestModelInk::promptsStandOnTheBaseline()
{
    QList<QByteArray> lines = exampleList().split('\n');
    QVERIFY(lines.size() >= 23);
    QStringList prompts;
    // Lines 4 to 13 are the prompts, after the three heading lines.
    for (int i = 3; i < 13; ++i) {
        prompts.append(QStringLiteral("P%1").arg(i - 2));
        lines[i] = prompts.last().toLatin1() + '\r';
    }
    FixedPrintOptions options;
    options.sheetValue = Sheet::Trace;
    QList<double> baselines;
    QList<RecordedOp> texts;
    for (const RecordedOp &op : opsOfFirstPage(options, lines.join('\n'))) {
        // Baselines are taken to be the horizontal solid strokes of width 3.
        if (op.kind == RecordedOp::Line && op.y1 == op.y2 && op.width == 3 && op.style == int(DrawStyle::Solid))
            baselines.append(op.y1);
        else if (op.kind == RecordedOp::Text && prompts.contains(op.text))
            texts.append(op);
    }
    QVERIFY(!baselines.isEmpty());
    QCOMPARE(texts.size(), prompts.size());
    for (const RecordedOp &text : std::as_const(texts)) {
        QFont font(text.font.name);
        // The font is sized to 1000 unhinted pixels so the ascent comes out as thousandths of an
        // em, without rounding to whole pixels.
        font.setPixelSize(1000);
        font.setHintingPreference(QFont::PreferNoHinting);
        // Ascent in ems times size in points times 25.4 / 72: an ascent of 0.9 em at size 14 is
        // about 4.45 mm.
        const double ascent = QFontMetricsF(font).ascent() / 1000 * text.size * 25.4 / 72;
        const double baseline = text.y1 + ascent;
        double nearest = 1e9;
        for (double y : std::as_const(baselines))
            nearest = qMin(nearest, qAbs(y - baseline));
        // Each prompt's baseline must come within 0.15 mm of some staff baseline, not a particular
        // one.
        QVERIFY2(nearest < 0.15, qPrintable(QString("%1 stands %2 mm off a baseline").arg(text.text).arg(nearest)));
    }
}

QTEST_MAIN(TestModelInk)
#include "tst_model_ink.moc"
