/*
 * Records each operation a job draws as a RecordedOp in ops, to be read back by page or replayed
 * onto a device. Text and strokes arrive through the protected paint hooks with the font and pen
 * then in effect, while page breaks, the document's end, an abort and scale-mode changes each add
 * a marker op. Font questions go to the measured-like device, or else to resolveFamily and
 * lineHeightPerPoint, and each answer is kept so that measuresLike can test another device against
 * it. Pages count from 1 and rise at each NewPage op, alike in page(), pageCount() and replay().
 */
#include "printing/recording_surface.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>

namespace printing {

RecordingSurface::RecordingSurface(const PageSurface *measuredLike) : m_measuredLike(measuredLike)
{
    // The default asks Qt which family this machine's fonts give the name; a test may replace it.
    resolveFamily = [](const QString &name) { return QFontInfo(QFont(name)).family(); };
}

void RecordingSurface::newPage()
{
    RecordedOp op;
    op.kind = RecordedOp::NewPage;
    ops.append(op);
}

void RecordingSurface::endDocument()
{
    RecordedOp op;
    op.kind = RecordedOp::EndDoc;
    ops.append(op);
}

void RecordingSurface::abort()
{
    RecordedOp op;
    op.kind = RecordedOp::Abort;
    ops.append(op);
}

QList<RecordedOp> RecordingSurface::page(int n) const
{
    QList<RecordedOp> result;
    // Ops before the first NewPage belong to page 1, and only Text, Line and Box ops are returned:
    // ops Text, NewPage, Line give page(2) = {Line} and page(3) empty.
    int current = 1;
    for (const RecordedOp &op : ops) {
        if (op.kind == RecordedOp::NewPage)
            ++current;
        else if (current == n && (op.kind == RecordedOp::Text || op.kind == RecordedOp::Line
                                  || op.kind == RecordedOp::Box))
            result.append(op);
    }
    return result;
}

int RecordingSurface::pageCount() const
{
    // One more than the NewPage ops, so an empty recording has one page.
    int pages = 1;
    for (const RecordedOp &op : ops)
        pages += op.kind == RecordedOp::NewPage;
    return pages;
}

namespace {

bool sameFont(const SurfaceFont &a, const SurfaceFont &b)
{
    return a.name == b.name && a.size == b.size && a.bold == b.bold && a.italic == b.italic
        && a.strikethru == b.strikethru && a.underline == b.underline && a.color == b.color && a.paint == b.paint;
}

}  // namespace

QString RecordingSurface::familyInEffect(const QString &requested) const
{
    const QString family = m_measuredLike ? m_measuredLike->familyInEffect(requested) : resolveFamily(requested);
    // A question is stored only when it differs from the last one, so asking the same name several
    // times in a row stores it once.
    if (m_familiesAsked.isEmpty() || m_familiesAsked.last().first != requested)
        m_familiesAsked.append({requested, family});
    return family;
}

float RecordingSurface::lineHeightOf(const SurfaceFont &font) const
{
    // Without a device, a 12-point font is 12 × 25.4 / 72 ≈ 4.23 mm high.
    const float height = m_measuredLike ? m_measuredLike->lineHeightOf(font) : float(font.size * lineHeightPerPoint);
    if (m_heightsAsked.isEmpty() || !sameFont(m_heightsAsked.last().first, font))
        m_heightsAsked.append({font, height});
    return height;
}

bool RecordingSurface::measuresLike(const PageSurface &device) const
{
    for (const auto &[requested, family] : m_familiesAsked)
        if (device.familyInEffect(requested) != family)
            return false;
    // Heights are compared exactly, so any difference in a float fails the test.
    for (const auto &[font, height] : m_heightsAsked)
        if (device.lineHeightOf(font) != height)
            return false;
    return true;
}

void RecordingSurface::countDrawing()
{
    // Counting happens only while failAtDrawing is above 0, and the throw comes once, at exactly
    // the n-th drawing.
    if (failAtDrawing > 0 && ++m_drawings == failAtDrawing)
        throw PrintFailure(QCoreApplication::translate("PrintFailure", "プリンターでエラーが起きました"));
}

void RecordingSurface::paintText(float x, float y, const QString &text)
{
    // Counted before recording, so the drawing that throws is not in ops.
    countDrawing();
    RecordedOp op;
    op.kind = RecordedOp::Text;
    op.x1 = x;
    op.y1 = y;
    op.size = fontSize();
    op.fontName = font().name;
    op.font = font();
    op.text = text;
    ops.append(op);
}

void RecordingSurface::paintLine(float x1, float y1, float x2, float y2, LineKind kind)
{
    countDrawing();
    ops.append(strokeOp(x1, y1, x2, y2, kind, drawWidth(), drawStyle(), drawColor(), drawLeastMm()));
}

RecordedOp strokeOp(float x1, float y1, float x2, float y2, LineKind kind, int16_t width, DrawStyle style, QRgb color,
                    float leastMm)
{
    RecordedOp op;
    op.kind = kind == LineKind::Box ? RecordedOp::Box : RecordedOp::Line;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.width = width;
    op.style = int(style);
    op.color = color;
    op.leastMm = leastMm;
    return op;
}

void RecordingSurface::scaleModeSet(printing::ScaleMode mode)
{
    RecordedOp op;
    op.kind = RecordedOp::ScaleMode;
    // The mode rides in the width field; replay casts it back.
    op.width = int(mode);
    ops.append(op);
}

void replay(const RecordingSurface &recording, PageSurface &device)
{
    replay(recording, device, 1, recording.pageCount());
}

void replay(const RecordingSurface &recording, PageSurface &device, int first, int last)
{
    int page = 1;
    for (const RecordedOp &op : recording.ops) {
        if (op.kind == RecordedOp::NewPage) {
            // For first = 2, last = 3: page 1's ops and the break into page 2 are skipped, page 2
            // is drawn, the break into 3 is passed on, and the break into 4 is skipped.
            ++page;
            // The break before the first chosen page would leave a blank page.
            if (page <= first || page > last)
                continue;
        } else if (op.kind != RecordedOp::EndDoc && op.kind != RecordedOp::Abort && (page < first || page > last)) {
            continue;
        }
        switch (op.kind) {
        case RecordedOp::ScaleMode:
            device.setScaleMode(ScaleMode(op.width));
            break;
        case RecordedOp::Text:
            // The whole recorded font is set, so styles and colour come out as recorded.
            device.setFont(op.font);
            device.setCurrentX(op.x1);
            device.setCurrentY(op.y1);
            device.printLine(op.text);
            break;
        case RecordedOp::Line:
        case RecordedOp::Box:
            device.setDrawWidth(int16_t(op.width));
            device.setDrawStyle(DrawStyle(op.style));
            device.setDrawColor(op.color);
            device.setDrawLeastMm(op.leastMm);
            device.drawLine(op.x1, op.y1, op.x2, op.y2, op.kind == RecordedOp::Box ? LineKind::Box : LineKind::Line);
            break;
        case RecordedOp::NewPage:
            device.newPage();
            break;
        case RecordedOp::EndDoc:
            device.endDocument();
            break;
        case RecordedOp::Abort:
            // Everything before the Abort has already been drawn on the device when this throws.
            throw PrintFailure(QStringLiteral("an aborted job cannot be replayed"));
        }
    }
}

}  // namespace printing
