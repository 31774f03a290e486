#include "templatewriter.h"

#include "millimetres.h"
#include "templatetexts.h"
#include "utf8.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cmath>

namespace cutting {
namespace {

// Fine enough for the PDF's coordinates to hold a hundredth of a millimetre.
constexpr int kPdfResolution = 1200;
// The SVG's size is written from whole units at this resolution: a tenth of a millimetre.
constexpr int kSvgResolution = 254;

QString failure(const TemplateSheet &sheet, const QString &path, const QString &reason)
{
    return utf8::toQString(lang::templateTexts(sheet.language()).saveFailed)
        .arg(QDir::toNativeSeparators(path), reason);
}

// One layer of the sheet as an SVG document whose units are millimetres.
QByteArray svgLayer(const TemplateSheet &sheet, void (TemplateSheet::*paint)(QPainter &) const)
{
    const calc::Sheet &layout = sheet.sheet();
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(kSvgResolution);
    generator.setSize(QSize(static_cast<int>(std::lround(layout.width * 10.0)),
                            static_cast<int>(std::lround(layout.height * 10.0))));
    generator.setViewBox(QRectF(0, 0, layout.width, layout.height));
    QPainter painter(&generator);
    // The view box is laid out in millimetres: 25.4 of its units to the inch.
    useMillimetres(painter, kMillimetresPerInch);
    (sheet.*paint)(painter);
    painter.end();
    return buffer.data();
}

// The SVG of the whole sheet: the outlines to cut in one group, the marks and texts in another.
QByteArray svgDocument(const TemplateSheet &sheet)
{
    const QByteArray cuts = svgLayer(sheet, &TemplateSheet::paintCuts);
    const QByteArray marks = svgLayer(sheet, &TemplateSheet::paintMarks);
    const auto body = [](const QByteArray &document) {
        const qsizetype start = document.indexOf('>', document.indexOf("<svg")) + 1;
        return document.mid(start, document.lastIndexOf("</svg>") - start);
    };
    const qsizetype headerEnd = cuts.indexOf('>', cuts.indexOf("<svg")) + 1;
    return cuts.left(headerEnd) + "\n<g id=\"cut\">" + body(cuts) + "</g>\n<g id=\"marks\">" +
           body(marks) + "</g>\n</svg>\n";
}

} // namespace

std::optional<QString> paintPages(const TemplateSheet &sheet, QPagedPaintDevice &device)
{
    const calc::Sheet &layout = sheet.sheet();
    if (layout.pageCount() > kMostPages)
        return utf8::toQString(lang::templateTexts(sheet.language()).tooManyPages)
            .arg(layout.pageCount())
            .arg(kMostPages);
    const calc::PaperSize size = calc::paperSize(layout.paper);
    device.setPageLayout(QPageLayout(
        QPageSize(QSizeF(size.width, size.height), QPageSize::Millimeter, QString(),
                  QPageSize::ExactMatch),
        layout.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&device);
    useMillimetres(painter, device.logicalDpiX());
    for (int page = 0; page < layout.pageCount(); ++page) {
        if (page > 0)
            device.newPage();
        sheet.paintPage(painter, page);
    }
    return std::nullopt;
}

std::optional<QString> writeTemplate(const TemplateSheet &sheet, const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool pdf = suffix == QLatin1String("pdf");
    if (!pdf && suffix != QLatin1String("svg"))
        return utf8::toQString(lang::templateTexts(sheet.language()).unknownFormat)
            .arg(QDir::toNativeSeparators(path));

    QByteArray svg;
    if (!pdf)
        svg = svgDocument(sheet);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(sheet, path, file.errorString());
    if (pdf) {
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        writer.setCreator(QStringLiteral("Discone"));
        if (const auto refused = paintPages(sheet, writer)) {
            file.cancelWriting();
            return refused;
        }
    } else {
        file.write(svg);
    }
    if (!file.commit())
        return failure(sheet, path, file.errorString());
    return std::nullopt;
}

std::optional<QString> writeTemplate(const calc::Design &design, const QString &path, Paper paper,
                                     lang::Language language)
{
    return writeTemplate(
        TemplateSheet(design, calc::defaultCuttingOptions(design), paper, language), path);
}

} // namespace cutting
