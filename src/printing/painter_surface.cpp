#include "printing/painter_surface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace printing {

QPageSize pageSizeFor(Paper paper)
{
    switch (paper) {
    case Paper::A4:
        return QPageSize(QPageSize::A4);
    case Paper::A5:
        return QPageSize(QPageSize::A5);
    case Paper::B5:
        return QPageSize(QPageSize::JisB5);
    case Paper::B6:
        return QPageSize(QPageSize::JisB6);
    }
    return QPageSize(QPageSize::A4);
}

std::unique_ptr<QPrinter> makePdfPrinter(const QString &fileName, Paper paper)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setResolution(600);
    printer->setOutputFileName(fileName);
    printer->setPageSize(pageSizeFor(paper));
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setFullPage(true);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer->setCreator(QStringLiteral("ミロベラ Miro-VELA"));
    return printer;
}

std::unique_ptr<QPrinter> makeDevicePrinter(const QString &printerName, Paper paper)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    if (info.isNull())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setPageSize(pageSizeFor(paper));
    return printer;
}

PainterSurface::PainterSurface(QPrinter &printer) : m_printer(&printer) {}

PainterSurface::PainterSurface(std::unique_ptr<QPrinter> printer)
    : m_ownedPrinter(std::move(printer)), m_printer(m_ownedPrinter.get())
{
    if (m_printer->outputFormat() == QPrinter::PdfFormat) {
        m_pdfTarget = m_printer->outputFileName();
        const QFileInfo target(m_pdfTarget);
        QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                            + QStringLiteral(".XXXXXX"));
        temp.setAutoRemove(false);
        if (temp.open()) {
            m_pdfTemp = temp.fileName();
            temp.close();
            m_printer->setOutputFileName(m_pdfTemp);
        }
    }
}

PainterSurface::~PainterSurface()
{
    if (!m_finished)
        abort();
}

void PainterSurface::begin()
{
    if (m_painter.isActive())
        return;
    if (!m_pdfTarget.isEmpty() && m_pdfTemp.isEmpty())
        throw PrintFailure(QStringLiteral("%1: cannot be written in that folder").arg(m_pdfTarget));
    if (!m_painter.begin(m_printer))
        throw PrintFailure(QStringLiteral("the printer %1 could not start the job").arg(deviceName()));
    m_dotsPerMm = m_printer->resolution() / 25.4;
}

QFont PainterSurface::qFontFor(const SurfaceFont &settings) const
{
    QFont font(settings.name);
    font.setPointSizeF(settings.size > 0 ? settings.size : 1);
    font.setBold(settings.bold);
    font.setItalic(settings.italic);
    font.setStrikeOut(settings.strikethru);
    font.setUnderline(settings.underline);
    return QFont(font, m_printer);
}

QString PainterSurface::familyInEffect(const QString &requested) const
{
    return QFontInfo(QFont(QFont(requested), m_printer)).family();
}

float PainterSurface::lineHeightOf(const SurfaceFont &font) const
{
    const QFontMetricsF metrics(qFontFor(font), m_printer);
    return float(metrics.height() / (m_printer->resolution() / 25.4));
}

void PainterSurface::paintText(float x, float y, const QString &text)
{
    begin();
    const QFont font = qFontFor(this->font());
    m_painter.setFont(font);
    m_painter.setPen(QColor(this->font().color));
    const QFontMetricsF metrics(font, m_printer);
    m_painter.drawText(QPointF(px(x), px(y) + metrics.ascent()), text);
}

void PainterSurface::paintLine(float x1, float y1, float x2, float y2, LineKind kind)
{
    begin();
    QPen pen(Qt::black);
    pen.setWidthF(drawWidth());
    if (drawStyle() == DrawStyle::Dotted) {
        // A square cap would turn every dot into a dash.
        pen.setStyle(Qt::DotLine);
        pen.setCapStyle(Qt::FlatCap);
    }
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    if (kind == LineKind::Box)
        m_painter.drawRect(QRectF(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2))).normalized());
    else
        m_painter.drawLine(QPointF(px(x1), px(y1)), QPointF(px(x2), px(y2)));
}

void PainterSurface::newPage()
{
    begin();
    if (!m_printer->newPage())
        throw PrintFailure(QStringLiteral("the printer %1 could not start a new page").arg(deviceName()));
}

void PainterSurface::endDocument()
{
    begin();
    m_finished = true;
    if (!m_painter.end() || m_printer->printerState() == QPrinter::Error)
        throw PrintFailure(QStringLiteral("the printer %1 could not finish the job").arg(deviceName()));
    if (!m_pdfTemp.isEmpty()) {
        // rename() replaces the old file in one step.
        if (std::rename(QFile::encodeName(m_pdfTemp).constData(), QFile::encodeName(m_pdfTarget).constData()) != 0) {
            QFile::remove(m_pdfTemp);
            throw PrintFailure(QStringLiteral("%1: the PDF could not be put in place").arg(m_pdfTarget));
        }
        QFile::setPermissions(m_pdfTarget, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        m_pdfTemp.clear();
    }
}

void PainterSurface::abort()
{
    m_finished = true;
    if (m_painter.isActive()) {
        m_printer->abort();
        m_painter.end();
    }
    discardPdf();
}

void PainterSurface::discardPdf()
{
    if (!m_pdfTemp.isEmpty())
        QFile::remove(m_pdfTemp);
    m_pdfTemp.clear();
}

void PainterSurface::setCopies(int16_t copies)
{
    m_printer->setCopyCount(copies);
}

void PainterSurface::setOrientation(int16_t orientation)
{
    m_printer->setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QString PainterSurface::deviceName() const
{
    if (m_printer->outputFormat() == QPrinter::PdfFormat)
        return m_pdfTarget;
    return m_printer->printerName();
}

}  // namespace printing
