// The cutting template: the PDF rendered back and measured at true size, its page counts, the
// SVG read back, files written completely or not at all, and the template window in both
// languages.

#include "millimetres.h"
#include "qtcatalog.h"
#include "svgsheet.h"
#include "templatepreview.h"
#include "templatetexts.h"
#include "templatewindow.h"
#include "templatewriter.h"
#include "toolwindow.h"
#include "toolwindowtest.h"
#include "translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

Q_DECLARE_METATYPE(calc::Paper)
Q_DECLARE_METATYPE(lang::Language)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

constexpr int kDotsPerInch = 200;
constexpr double kPixelsPerMillimetre = kDotsPerInch / 25.4;
constexpr double kTolerance = 0.3; // millimetres, or degrees for the angle

calc::Design designFor(const char *frequency)
{
    return std::get<calc::Design>(calc::design(frequency, calc::NumberSymbols{}));
}

// The PDF is read back with poppler's tools; where they are missing (the test command installs
// them; a Windows build runs under wine without them) the checks that need them are skipped.
bool hasPoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// A page of a PDF as poppler renders it, grey, at kDotsPerInch.
QImage renderedPage(const QString &pdf, int page, const QString &folder)
{
    const QString prefix = folder + QStringLiteral("/page");
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(kDotsPerInch), QStringLiteral("-gray"),
                    QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                    QString::number(page), QStringLiteral("-singlefile"), pdf, prefix});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0)
        return {};
    return QImage(prefix + QStringLiteral(".pgm"));
}

int pageCount(const QString &pdf)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
    pdfinfo.waitForFinished(60000);
    for (const QByteArray &line : pdfinfo.readAllStandardOutput().split('\n')) {
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

bool dark(const QImage &image, int x, int y)
{
    return image.valid(x, y) && qGray(image.pixel(x, y)) < 128;
}

// Walks from one point of the sheet's millimetres on a page by whole pixels in a direction
// until it meets a line, and gives the middle of the line, in millimetres from the start.
std::optional<double> lineFrom(const QImage &image, QPointF start, QPoint step)
{
    const QPoint first = (start * kPixelsPerMillimetre).toPoint();
    const int limit = image.width() + image.height();
    for (int n = 0; n < limit; ++n) {
        if (!dark(image, first.x() + n * step.x(), first.y() + n * step.y()))
            continue;
        int end = n;
        while (dark(image, first.x() + (end + 1) * step.x(), first.y() + (end + 1) * step.y()))
            ++end;
        return (n + end) / 2.0 / kPixelsPerMillimetre;
    }
    return std::nullopt;
}

// Where a point of the sheet falls on the paper of the page that shows it.
QPointF onPage(const calc::Sheet &sheet, int page, calc::Point point)
{
    const calc::Box tile = sheet.tile(page / sheet.columns, page % sheet.columns);
    return {sheet.content.left + point.x - tile.left, sheet.content.top + point.y - tile.top};
}

// The page whose part of the sheet holds a whole box.
int pageHolding(const calc::Sheet &sheet, double left, double top, double right, double bottom)
{
    for (int page = 0; page < sheet.pageCount(); ++page) {
        const calc::Box tile = sheet.tile(page / sheet.columns, page % sheet.columns);
        if (left >= tile.left && right <= tile.right() && top >= tile.top &&
            bottom <= tile.bottom())
            return page;
    }
    return -1;
}

// An element of an SVG document as a reader sees it: its layer, its own attributes, the
// transform that takes it to the document's millimetres and, for text, what it says.
struct SvgElement {
    QString layer;
    QString tag;
    QXmlStreamAttributes attributes;
    QTransform transform;
    QString text;

    double number(const char *name) const
    {
        return attributes.value(QLatin1String(name)).toDouble();
    }
    QString value(const char *name) const
    {
        return attributes.value(QLatin1String(name)).toString();
    }
    QPointF at(double x, double y) const { return transform.map(QPointF(x, y)); }
    // A text's size in millimetres.
    double fontSize() const
    {
        return number("font-size") * std::sqrt(std::abs(transform.determinant()));
    }
};

QTransform transformOf(const QString &attribute)
{
    if (!attribute.startsWith(QLatin1String("matrix(")))
        return {};
    const QStringList parts = attribute.mid(7).chopped(1).split(QLatin1Char(','));
    return {parts[0].toDouble(), parts[1].toDouble(), parts[2].toDouble(),
            parts[3].toDouble(), parts[4].toDouble(), parts[5].toDouble()};
}

std::vector<SvgElement> readSvg(const QByteArray &document)
{
    std::vector<SvgElement> elements;
    QXmlStreamReader svg(document);
    QString layer;
    const QString inkscape = QStringLiteral("http://www.inkscape.org/namespaces/inkscape");
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = svg.attributes();
        if (svg.name() == QLatin1String("svg"))
            continue;
        if (svg.name() == QLatin1String("g")) {
            if (attributes.value(inkscape, QLatin1String("groupmode")) == QLatin1String("layer"))
                layer = attributes.value(inkscape, QLatin1String("label")).toString();
            continue;
        }
        SvgElement element{layer,
                           svg.name().toString(),
                           attributes,
                           transformOf(attributes.value(QLatin1String("transform")).toString()),
                           {}};
        if (element.tag == QLatin1String("text"))
            element.text = svg.readElementText();
        elements.push_back(element);
    }
    return svg.hasError() ? std::vector<SvgElement>{} : elements;
}

QByteArray svgOf(const cutting::TemplateSheet &sheet, const QString &path)
{
    if (cutting::writeTemplate(sheet, path))
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every text of a document in one line, the wrapped lines of a paragraph joined again.
QString allText(const std::vector<SvgElement> &elements)
{
    QStringList texts;
    for (const SvgElement &element : elements) {
        if (element.tag == QLatin1String("text"))
            texts << element.text.trimmed();
    }
    return texts.join(QLatin1Char(' '));
}

// The points a path runs through: its corners and the ends of its curves, in millimetres.
QList<QPointF> pathPoints(const SvgElement &path)
{
    QList<QPointF> points;
    int controls = 0; // a curve's control points still to pass over
    for (const QString &step : path.value("d").split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step.startsWith(QLatin1Char('C')))
            controls = 2;
        if (step.startsWith(QLatin1Char('Z')) || (controls > 0 && controls-- > 0))
            continue;
        const QStringList xy =
            (step.front().isLetter() ? step.mid(1) : step).split(QLatin1Char(','));
        points << path.at(xy[0].toDouble(), xy[1].toDouble());
    }
    return points;
}

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// The first number after a piece of text, in the point notation.
double numberAfter(const QString &text, const QString &before)
{
    const qsizetype start = text.indexOf(before);
    if (start < 0)
        return std::nan("");
    static const QRegularExpression number(QStringLiteral("[0-9]+([.,][0-9]+)?"));
    const QRegularExpressionMatch match = number.match(text, start + before.size());
    return match.hasMatch()
               ? match.captured().replace(QLatin1Char(','), QLatin1Char('.')).toDouble()
               : std::nan("");
}

cutting::TemplateSheet sheetFor(const char *frequency, double tab = 0.0, double discHole = 0.0,
                                double kerf = 0.0)
{
    const calc::Design design = designFor(frequency);
    calc::CuttingOptions options = calc::defaultCuttingOptions(design);
    if (tab > 0.0)
        options.tabWidth = tab;
    if (discHole > 0.0)
        options.discHole = discHole;
    options.kerf = kerf;
    return cutting::TemplateSheet(design, options, calc::Paper::A4);
}

} // namespace

class TestTemplate final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void printsAtTrueSize_data();
    void printsAtTrueSize();
    void takesFewPages_data();
    void takesFewPages();
    void writesTheSheetAsSvgInMillimetres();
    void statesWhatItDraws_data();
    void statesWhatItDraws();
    void cutsAndMarksInTwoLayers_data();
    void cutsAndMarksInTwoLayers();
    void printsNoTextUnderTwoMillimetres_data();
    void printsNoTextUnderTwoMillimetres();
    void keepsTargetsOffTheCutLines_data();
    void keepsTargetsOffTheCutLines();
    void saysWhereTheDesignFallsShort_data();
    void saysWhereTheDesignFallsShort();
    void refusesPiecesThatCannotBeCut_data();
    void refusesPiecesThatCannotBeCut();
    void leavesNothingWhenItCannotWrite_data();
    void leavesNothingWhenItCannotWrite();
    void cancelledWriteLeavesNoFile();
    void choosesLetterWhereInchesRule_data();
    void choosesLetterWhereInchesRule();
    void opensOneWindowInEitherLanguage();
    void followsTheOptionsAndTellsOfManyPages();
    void keepsTheSettingsAcrossDesigns();
    void refusesInTheWindow();
    void showsBillionsOfPagesAsTheirArea_data();
    void showsBillionsOfPagesAsTheirArea();
    void savesWithTheFormatsSuffixAndSaysSo_data();
    void savesWithTheFormatsSuffixAndSaysSo();
    void cancellingALongSaveLeavesNoFileAndSaysSo();
    void givesEachMnemonicOnePlace_data();
    void givesEachMnemonicOnePlace();
    void saysTheRangeOfATypedValue();
    void printsThroughTheSystemDialog();
    void keepsItsTextsClearOfTheButtons_data();
    void keepsItsTextsClearOfTheButtons();

private:
    QTemporaryDir m_folder;
    // Opens the window for a design as the tools menu does: the open one, brought to the design,
    // or a new one.
    cutting::TemplateWindow *show(const calc::Design &design)
    {
        if (cutting::TemplateWindow *const open = m_windows->open())
            open->setDesign(design);
        return &m_windows->show([&] { return std::make_unique<cutting::TemplateWindow>(design); });
    }

    std::unique_ptr<toolwindow::Holder<cutting::TemplateWindow>> m_windows;
};

void TestTemplate::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

void TestTemplate::init()
{
    m_windows = std::make_unique<toolwindow::Holder<cutting::TemplateWindow>>();
}

void TestTemplate::cleanup()
{
    m_windows.reset();
}

void TestTemplate::printsAtTrueSize_data()
{
    QTest::addColumn<QByteArray>("frequency");
    QTest::addColumn<calc::Paper>("paper");
    QTest::newRow("433 MHz on A4, three pages") << QByteArray("433") << calc::Paper::A4;
    QTest::newRow("2300 MHz on Letter, one page") << QByteArray("2300") << calc::Paper::Letter;
}

void TestTemplate::printsAtTrueSize()
{
    if (!hasPoppler())
        QSKIP("pdftoppm or pdfinfo is not installed (Debian package poppler-utils)");
    QFETCH(QByteArray, frequency);
    QFETCH(calc::Paper, paper);
    const calc::Design design = designFor(frequency.constData());
    const cutting::TemplateSheet sheet(design, calc::defaultCuttingOptions(design), paper);
    const QString pdf = m_folder.filePath(QStringLiteral("true-size.pdf"));
    QCOMPARE(cutting::writeTemplate(sheet, pdf), std::nullopt);
    const calc::Sheet &layout = sheet.sheet();

    // The scale check: 50 mm across and down, on the first page's band.
    const QImage first = renderedPage(pdf, 1, m_folder.path());
    QVERIFY(!first.isNull());
    const QPointF inSquare(layout.band.left + 25.0, layout.band.bottom() - 45.0);
    const auto left = lineFrom(first, inSquare, {-1, 0});
    const auto right = lineFrom(first, inSquare, {1, 0});
    QVERIFY(left && right);
    QVERIFY(std::abs(*left + *right - 50.0) < kTolerance);
    const QPointF nearLeft(layout.band.left + 4.0, layout.band.bottom() - 25.0);
    const auto up = lineFrom(first, nearLeft, {0, -1});
    const auto down = lineFrom(first, nearLeft, {0, 1});
    QVERIFY(up && down);
    QVERIFY(std::abs(*up + *down - 50.0) < kTolerance);

    // The disc, across its centre, from beyond its cross-hair.
    const double radius = sheet.pieces().disc.radius;
    const calc::Point disc = layout.discCentre;
    const int discPage =
        pageHolding(layout, disc.x - radius, disc.y - radius, disc.x + radius, disc.y + radius);
    QVERIFY(discPage >= 0);
    const QImage discImage = renderedPage(pdf, discPage + 1, m_folder.path());
    const QPointF centre = onPage(layout, discPage, disc);
    const double clear = sheet.pieces().disc.hole / 2.0 + 6.0;
    const auto east = lineFrom(discImage, centre + QPointF(clear, 0), {1, 0});
    const auto west = lineFrom(discImage, centre - QPointF(clear, 0), {-1, 0});
    QVERIFY(east && west);
    QVERIFY2(std::abs(*east + *west + 2.0 * clear - 2.0 * radius) < kTolerance,
             qPrintable(QString::number(*east + *west + 2.0 * clear)));

    // The sector, on the page of its apex: the first edge and the arc above it 10 mm left of
    // the apex give the radius; the first edge and the tab's long edge give the angle.
    const calc::SectorPiece &sector = sheet.pieces().sector;
    const calc::Point apex = layout.sectorCentre;
    const int apexPage = pageHolding(layout, apex.x - 20.0, apex.y, apex.x + 20.0, apex.y);
    QVERIFY(apexPage >= 0);
    const QImage apexImage = renderedPage(pdf, apexPage + 1, m_folder.path());
    const QPointF apexOnPage = onPage(layout, apexPage, apex);
    const auto edgeAt = [&](double x) {
        return lineFrom(apexImage, QPointF(apexOnPage.x() + x, apexOnPage.y() + 3.0), {0, -1});
    };
    const auto edgeNear = edgeAt(-10.0);
    const auto arc = lineFrom(apexImage, QPointF(apexOnPage.x() - 10.0, 0.0), {0, 1});
    QVERIFY(edgeNear && arc);
    const double measuredRadius = std::hypot(10.0, apexOnPage.y() + 3.0 - *edgeNear - *arc);
    QVERIFY2(std::abs(measuredRadius - sector.radius) < kTolerance,
             qPrintable(QString::number(measuredRadius)));

    const auto edgeFar = edgeAt(-18.0);
    QVERIFY(edgeFar);
    const double firstEdge = std::atan2(*edgeNear - *edgeFar, 8.0);
    // Just below the tab, clear of what the layout puts under it.
    const double belowTab = sector.bounds.bottom() + 3.0;
    const auto tabAt = [&](double x) {
        return lineFrom(apexImage, QPointF(apexOnPage.x() + x, apexOnPage.y() + belowTab), {0, -1});
    };
    const double near = std::min(0.3 * sector.radius, 20.0);
    const double along = std::min(0.8 * sector.radius, 120.0);
    const auto tabNear = tabAt(near);
    const auto tabFar = tabAt(along);
    QVERIFY(tabNear && tabFar);
    const double tabEdge = std::atan2(*tabNear - *tabFar, along - near);
    const double angle = 180.0 + (tabEdge - firstEdge) * 180.0 / M_PI;
    QVERIFY2(std::abs(angle - (-sector.sweep)) < kTolerance, qPrintable(QString::number(angle)));
}

void TestTemplate::takesFewPages_data()
{
    QTest::addColumn<QByteArray>("frequency");
    QTest::addColumn<calc::Paper>("paper");
    QTest::addColumn<int>("pages");
    QTest::newRow("2300 MHz on A4") << QByteArray("2300") << calc::Paper::A4 << 1;
    QTest::newRow("2300 MHz on Letter") << QByteArray("2300") << calc::Paper::Letter << 1;
    QTest::newRow("433 MHz on A4") << QByteArray("433") << calc::Paper::A4 << 3;
    QTest::newRow("433 MHz on Letter") << QByteArray("433") << calc::Paper::Letter << 6;
    QTest::newRow("27 MHz on A4") << QByteArray("27") << calc::Paper::A4 << 752;
    QTest::newRow("27 MHz on Letter") << QByteArray("27") << calc::Paper::Letter << 828;
}

void TestTemplate::takesFewPages()
{
    if (!hasPoppler())
        QSKIP("pdftoppm or pdfinfo is not installed (Debian package poppler-utils)");
    QFETCH(QByteArray, frequency);
    QFETCH(calc::Paper, paper);
    QFETCH(int, pages);
    const lang::Translation italian(lang::Language::Italian);
    const QString pdf = m_folder.filePath(QStringLiteral("pages.pdf"));
    QCOMPARE(cutting::writeTemplate(designFor(frequency.constData()), pdf, paper), std::nullopt);
    QCOMPARE(pageCount(pdf), pages);
}

void TestTemplate::writesTheSheetAsSvgInMillimetres()
{
    const lang::Translation italian(lang::Language::Italian);
    const calc::Design design = designFor("433");
    const cutting::TemplateSheet sheet(design, calc::defaultCuttingOptions(design),
                                       calc::Paper::A4);
    const QString path = m_folder.filePath(QStringLiteral("sheet.svg"));
    QCOMPARE(cutting::writeTemplate(sheet, path), std::nullopt);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));

    QXmlStreamReader svg(&file);
    QString width, height, group;
    QList<double> cutCircles;
    int cutTexts = 0;
    int markTexts = 0;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = svg.attributes();
        if (svg.name() == QLatin1String("svg")) {
            width = attributes.value(QLatin1String("width")).toString();
            height = attributes.value(QLatin1String("height")).toString();
        } else if (svg.name() == QLatin1String("g") && attributes.hasAttribute("id")) {
            group = attributes.value(QLatin1String("id")).toString();
        } else if (svg.name() == QLatin1String("circle") && group == QLatin1String("cut")) {
            cutCircles << attributes.value(QLatin1String("r")).toDouble();
        } else if (svg.name() == QLatin1String("text")) {
            ++(group == QLatin1String("cut") ? cutTexts : markTexts);
        }
    }
    QVERIFY(!svg.hasError());
    QCOMPARE(width, QString::number(sheet.sheet().width, 'f', 1) + QStringLiteral("mm"));
    QCOMPARE(height, QString::number(sheet.sheet().height, 'f', 1) + QStringLiteral("mm"));
    QCOMPARE(cutCircles, (QList<double>{65.55, 0.5}));
    QCOMPARE(cutTexts, 0);
    QVERIFY(markTexts > 10);
}

void TestTemplate::statesWhatItDraws_data()
{
    QTest::addColumn<QByteArray>("frequency");
    QTest::addColumn<double>("tab"); // as asked; 0 for the rule's
    QTest::addColumn<bool>("rule");  // whether the rule is quoted
    QTest::newRow("433 MHz, the rule") << QByteArray("433") << 0.0 << true;
    QTest::newRow("433 MHz, a chosen tab") << QByteArray("433") << 12.5 << false;
    QTest::newRow("433 MHz, too wide a tab") << QByteArray("433") << 150.0 << false;
    QTest::newRow("1090 MHz, the rule") << QByteArray("1090") << 0.0 << true;
    QTest::newRow("5800 MHz, the rule") << QByteArray("5800") << 0.0 << true;
    QTest::newRow("10000 MHz, the rule's tab cut to half the radius")
        << QByteArray("10000") << 0.0 << false;
}

// The title block's tab, holes and gap against the outlines a reader of the SVG finds.
void TestTemplate::statesWhatItDraws()
{
    QFETCH(QByteArray, frequency);
    QFETCH(double, tab);
    QFETCH(bool, rule);
    const cutting::TemplateSheet sheet = sheetFor(frequency.constData(), tab);
    const std::vector<SvgElement> svg =
        readSvg(svgOf(sheet, m_folder.filePath(QStringLiteral("stated.svg"))));
    QVERIFY(!svg.empty());
    const QString text = allText(svg);
    const QPointF apex(sheet.sheet().sectorCentre.x, sheet.sheet().sectorCentre.y);

    const SvgElement *outline = nullptr;
    const SvgElement *fold = nullptr;
    for (const SvgElement &element : svg) {
        if (element.layer == QLatin1String("Cut") && element.tag == QLatin1String("path"))
            outline = &element;
        // The first dashed line; the assembly detail's dotted ones come later.
        if (!fold && element.tag == QLatin1String("line") &&
            element.attributes.hasAttribute(QLatin1String("stroke-dasharray")))
            fold = &element;
    }
    QVERIFY(outline && fold);
    const QList<QPointF> points = pathPoints(*outline);

    // The tab: its long side lies its width from the fold line.
    const QPointF foldStart = fold->at(fold->number("x1"), fold->number("y1"));
    const QPointF run = fold->at(fold->number("x2"), fold->number("y2")) - foldStart;
    // Signed: the tab lies on the side away from the top of the arc.
    const auto across = [&](QPointF point) {
        return ((point.x() - foldStart.x()) * run.y() - (point.y() - foldStart.y()) * run.x()) /
               std::hypot(run.x(), run.y());
    };
    const double away = across(apex - QPointF(0.0, sheet.pieces().sector.radius)) > 0 ? -1.0 : 1.0;
    double drawnTab = 0.0;
    for (const QPointF &point : points) {
        if (QPointF::dotProduct(point - foldStart, run) >= 0.0)
            drawnTab = std::max(drawnTab, away * across(point));
    }
    const double statedTab = numberAfter(text, QStringLiteral("Tab "));
    QVERIFY2(std::abs(statedTab - drawnTab) < 0.006,
             qPrintable(QStringLiteral("stated %1, drawn %2").arg(statedTab).arg(drawnTab)));
    QCOMPARE(text.contains(QStringLiteral("(R / 20")), rule);

    // The apex hole: the outline starts where the hole's edge leaves the first edge.
    const double drawnHole = 2.0 * distance(points.front(), apex);
    const double statedFlat =
        numberAfter(text, QStringLiteral("on the flat piece as a \u00D8\u00A0"));
    QVERIFY2(std::abs(statedFlat - drawnHole) < 0.006, qPrintable(QString::number(drawnHole)));
    const calc::ConePattern &pattern = sheet.pieces().pattern;
    const double statedRim =
        numberAfter(text, QStringLiteral("Rolled cone's top rim: \u00D8\u00A0"));
    QVERIFY(std::abs(statedRim - drawnHole * pattern.baseRadius / pattern.radius) < 0.01);

    // The gap, from the disc's underside to that rim, in the figures, the words and the detail;
    // where lines wrap, the number keeps its unit.
    const QString gap = cutting::TemplateSheet::millimetres(sheet.design().feedGap * 10.0);
    const QString keptGap = QString(gap).replace(QLatin1Char(' '), QChar(0x00A0));
    QVERIFY2(text.contains(QStringLiteral("Feed gap: %1 from the disc's underside to the cone's "
                                          "top rim")
                               .arg(keptGap)),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("its underside %1 above the rim").arg(keptGap)));
    QVERIFY(std::any_of(svg.begin(), svg.end(),
                        [&gap](const SvgElement &element) { return element.text == gap; }));
}

void TestTemplate::cutsAndMarksInTwoLayers_data()
{
    QTest::addColumn<double>("kerf");
    QTest::newRow("no kerf") << 0.0;
    QTest::newRow("a 0.4 mm kerf") << 0.4;
}

// What a cutter follows is red in its own layer, the rest blue in another; a kerf moves the
// outlines out by half of it and the holes in.
void TestTemplate::cutsAndMarksInTwoLayers()
{
    QFETCH(double, kerf);
    const cutting::TemplateSheet sheet = sheetFor("433", 0.0, 0.0, kerf);
    const std::vector<SvgElement> svg =
        readSvg(svgOf(sheet, m_folder.filePath(QStringLiteral("layers.svg"))));
    QVERIFY(!svg.empty());
    const double half = kerf / 2.0;

    QList<double> circles;
    QList<QPointF> outline;
    QSet<QString> layers;
    for (const SvgElement &element : svg) {
        layers << element.layer;
        const bool cut = element.layer == QLatin1String("Cut");
        const QString paint =
            element.value(element.tag == QLatin1String("text") ? "fill" : "stroke");
        if (paint != QLatin1String("none"))
            QVERIFY2(paint == (cut ? QStringLiteral("#ff0000") : QStringLiteral("#0000ff")),
                     qPrintable(element.tag + QLatin1Char(' ') + paint));
        if (!cut)
            continue;
        QVERIFY(element.tag != QLatin1String("text"));
        if (element.tag == QLatin1String("circle"))
            circles << element.number("r");
        if (element.tag == QLatin1String("path"))
            outline = pathPoints(element);
    }
    QCOMPARE(layers, (QSet<QString>{QStringLiteral("Cut"), QStringLiteral("Marks")}));
    QCOMPARE(circles.size(), 2);
    QVERIFY(std::abs(circles[0] - (65.55 + half)) < 1e-6);
    QVERIFY(std::abs(circles[1] - (0.5 - half)) < 1e-6);

    // The sector: its first edge runs half the kerf below the apex, its arc half the kerf beyond
    // the radius, and the apex hole is half the kerf smaller.
    const calc::SectorPiece &sector = sheet.pieces().sector;
    const QPointF apex(sheet.sheet().sectorCentre.x, sheet.sheet().sectorCentre.y);
    QVERIFY(outline.size() > 8);
    QVERIFY(std::abs(outline[0].y() - apex.y() - half) < 1e-4);
    QVERIFY(std::abs(outline[1].y() - apex.y() - half) < 1e-4);
    double farthest = 0.0;
    for (const QPointF &point : outline)
        farthest = std::max(farthest, distance(point, apex));
    QVERIFY2(std::abs(farthest - (sector.radius + half)) < 1e-3,
             qPrintable(QString::number(farthest)));
    const double holeRadius = sector.flatHole / 2.0 - half;
    QVERIFY(std::abs(std::hypot(outline[0].x() - apex.x(), half) - holeRadius) < 1e-4);
}

void TestTemplate::printsNoTextUnderTwoMillimetres_data()
{
    QTest::addColumn<QByteArray>("frequency");
    QTest::addColumn<lang::Language>("language");
    QTest::newRow("433 MHz, three pages") << QByteArray("433") << lang::Language::Italian;
    QTest::newRow("144 MHz, a map of 27 pages") << QByteArray("144") << lang::Language::English;
    QTest::newRow("5800 MHz, labels beside") << QByteArray("5800") << lang::Language::English;
    QTest::newRow("10000 MHz, the smallest pieces")
        << QByteArray("10000") << lang::Language::Italian;
}

// Every text of the sheet and of every page, the labels of small pieces and of the map of many
// pages included, is at least 2 mm high; the labels are all there.
void TestTemplate::printsNoTextUnderTwoMillimetres()
{
    QFETCH(QByteArray, frequency);
    QFETCH(lang::Language, language);
    const lang::Translation translation(language);
    const cutting::TemplateSheet sheet = sheetFor(frequency.constData());
    const calc::Sheet &layout = sheet.sheet();
    const auto texts = [](const std::function<void(QPainter &)> &paint, QSizeF size) {
        cutting::SvgSheet svg(size);
        QPainter painter(&svg);
        cutting::useMillimetres(painter, svg.logicalDpiX());
        paint(painter);
        painter.end();
        std::vector<SvgElement> found;
        for (const SvgElement &element : readSvg(svg.document())) {
            if (element.tag == QLatin1String("text"))
                found.push_back(element);
        }
        return found;
    };

    std::vector<SvgElement> all = texts([&](QPainter &painter) { sheet.paintMarks(painter); },
                                        QSizeF(layout.width, layout.height));
    const lang::TemplateTexts strings = lang::templateTexts();
    const auto labelled = [&all](const QString &label) {
        const QString start = label.section(QLatin1Char('%'), 0, 0);
        return std::any_of(all.begin(), all.end(), [&start](const SvgElement &element) {
            return element.text.startsWith(start);
        });
    };
    QVERIFY(labelled(strings.discLabel));
    QVERIFY(labelled(strings.sectorLabel));
    for (int page = 0; page < layout.pageCount(); ++page) {
        const std::vector<SvgElement> onPage =
            texts([&](QPainter &painter) { sheet.paintPage(painter, page); },
                  QSizeF(layout.pageWidth, layout.pageHeight));
        all.insert(all.end(), onPage.begin(), onPage.end());
    }
    for (const SvgElement &element : all)
        QVERIFY2(element.fontSize() >= 2.0 - 1e-6,
                 qPrintable(QStringLiteral("%1 mm: %2 (%3, %4)")
                                .arg(element.fontSize())
                                .arg(element.text, element.value("font-size"),
                                     element.value("transform"))));
    // The map names the pages, or past a handful their rows and columns.
    if (layout.pageCount() > 1) {
        const auto shown = [&all](const QString &name) {
            return std::any_of(all.begin(), all.end(),
                               [&name](const SvgElement &element) { return element.text == name; });
        };
        QVERIFY(shown(QStringLiteral("A1")) ||
                (shown(QStringLiteral("A")) && shown(QStringLiteral("1"))));
    }
}

void TestTemplate::keepsTargetsOffTheCutLines_data()
{
    QTest::addColumn<QByteArray>("frequency");
    QTest::addColumn<calc::Paper>("paper");
    QTest::newRow("144 MHz on A4, 27 pages") << QByteArray("144") << calc::Paper::A4;
    QTest::newRow("433 MHz on Letter") << QByteArray("433") << calc::Paper::Letter;
}

// Each target, with its cross-hair, keeps clear of every cut line, so that neither hides the
// other when the pages are matched and cut.
void TestTemplate::keepsTargetsOffTheCutLines()
{
    QFETCH(QByteArray, frequency);
    QFETCH(calc::Paper, paper);
    const calc::Design design = designFor(frequency.constData());
    const cutting::TemplateSheet sheet(design, calc::defaultCuttingOptions(design), paper);
    const calc::Sheet &layout = sheet.sheet();
    const calc::Pieces &pieces = sheet.pieces();
    const calc::SectorPiece &sector = pieces.sector;
    const QPointF apex(layout.sectorCentre.x, layout.sectorCentre.y);
    const QPointF disc(layout.discCentre.x, layout.discCentre.y);
    const auto onSheet = [&apex](calc::Point point) { return apex + QPointF(point.x, point.y); };
    const auto toSegment = [](QPointF point, QPointF a, QPointF b) {
        const QPointF ab = b - a;
        const double t =
            std::clamp(QPointF::dotProduct(point - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
        return distance(point, a + t * ab);
    };
    // From a point to the nearest cut line: the disc, the sector's straight sides and its arc.
    const auto clearance = [&](QPointF point) {
        const double rho = sector.flatHole / 2.0;
        const QPointF start = apex - QPointF(rho, 0.0);
        double nearest = std::abs(distance(point, disc) - pieces.disc.cutRadius);
        nearest = std::min(nearest, toSegment(point, start, onSheet(sector.firstEdgeEnd)));
        for (std::size_t i = 1; i < sector.tab.size(); ++i)
            nearest = std::min(
                nearest, toSegment(point, onSheet(sector.tab[i - 1]), onSheet(sector.tab[i])));
        const double angle =
            qRadiansToDegrees(std::atan2(apex.y() - point.y(), point.x() - apex.x()));
        if (angle <= sector.startAngle && angle >= sector.startAngle + sector.sweep)
            nearest = std::min(nearest, std::abs(distance(point, apex) - sector.radius));
        return std::min(nearest, std::abs(distance(point, apex) - rho));
    };

    int targets = 0;
    for (int page = 0; page < layout.pageCount(); ++page) {
        cutting::SvgSheet svg(QSizeF(layout.pageWidth, layout.pageHeight));
        QPainter painter(&svg);
        cutting::useMillimetres(painter, svg.logicalDpiX());
        sheet.paintPage(painter, page);
        painter.end();
        const calc::Box tile = layout.tile(page / layout.columns, page % layout.columns);
        for (const SvgElement &element : readSvg(svg.document())) {
            if (element.tag != QLatin1String("circle") ||
                std::abs(element.number("r") - 2.5) > 1e-6)
                continue;
            const QPointF centre = element.at(element.number("cx"), element.number("cy")) -
                                   QPointF(layout.content.left, layout.content.top) +
                                   QPointF(tile.left, tile.top);
            ++targets;
            // The cross-hair reaches 4 mm from the centre.
            QVERIFY2(clearance(centre) > 4.0, qPrintable(QStringLiteral("page %1, target at %2, %3")
                                                             .arg(page + 1)
                                                             .arg(centre.x())
                                                             .arg(centre.y())));
        }
    }
    QVERIFY(targets > 0);
}

void TestTemplate::saysWhereTheDesignFallsShort_data()
{
    QTest::addColumn<QByteArray>("frequency");
    QTest::addColumn<QString>("rounding"); // what the title block says of it, if anything
    QTest::addColumn<QStringList>("warnings");
    QTest::newRow("433 MHz, nothing to say") << QByteArray("433") << QString() << QStringList();
    QTest::newRow("1090 MHz, rounded below") << QByteArray("1090") << QString() << QStringList();
    QTest::newRow("5800 MHz, rounded above, a wide tab and a narrow gap")
        << QByteArray("5800")
        << QStringLiteral("With the wavelength rounded to whole centimetres the pieces are for "
                          "6000\u00A0MHz, 3,4\u00A0% above the 5800\u00A0MHz asked")
        << QStringList{QStringLiteral("Beware: the tab, 5,0\u00A0mm wide, is more than a third of "
                                      "the cone's radius (14,5\u00A0mm)"),
                       QStringLiteral("Beware: the feed gap, 0,4\u00A0mm, is under 1,0\u00A0mm")};
    QTest::newRow("10000 MHz, a tab all bevels")
        << QByteArray("10000") << QString()
        << QStringList{
               QStringLiteral("Beware: the tab, 4,35\u00A0mm wide, is half the cone's radius "
                              "(8,7\u00A0mm): its two bevels meet and none of it is straight"),
               QStringLiteral("Beware: the feed gap, 0,2\u00A0mm, is under 1,0\u00A0mm")};
    QTest::newRow("15000 MHz, an apex hole over half the cone")
        << QByteArray("15000") << QString()
        << QStringList{
               QStringLiteral("Beware: the tab, 2,9\u00A0mm wide, is half the cone's radius"),
               QStringLiteral("Beware: the feed gap, 0,2\u00A0mm, is under 1,0\u00A0mm"),
               QStringLiteral("Beware: the apex hole, Ø\u00A07,05\u00A0mm on the flat piece, takes "
                              "more than half the cone's radius (5,8\u00A0mm)")};
}

// The rounding that lifts the frequency, the tab and the gap too small to build: said on the
// sheet, and in the window for the pieces.
void TestTemplate::saysWhereTheDesignFallsShort()
{
    QFETCH(QByteArray, frequency);
    QFETCH(QString, rounding);
    QFETCH(QStringList, warnings);
    const cutting::TemplateSheet sheet = sheetFor(frequency.constData());
    const QString text =
        allText(readSvg(svgOf(sheet, m_folder.filePath(QStringLiteral("short.svg")))));
    QVERIFY(!text.isEmpty());
    QCOMPARE(text.contains(QStringLiteral("rounded to whole centimetres")), !rounding.isEmpty());
    if (!rounding.isEmpty())
        QVERIFY2(text.contains(rounding), qPrintable(text));
    QCOMPARE(text.count(QStringLiteral("Beware")), warnings.size());
    for (const QString &warning : warnings)
        QVERIFY2(text.contains(warning), qPrintable(warning));

    auto *const flaws =
        show(designFor(frequency.constData()))->findChild<QLabel *>(QStringLiteral("flaws"));
    QCOMPARE(flaws->isHidden(), warnings.isEmpty());
    QCOMPARE(flaws->text().count(QStringLiteral("Beware")), warnings.size());
    for (const QString &warning : warnings)
        QVERIFY2(flaws->text().contains(warning), qPrintable(flaws->text()));
}

void TestTemplate::refusesPiecesThatCannotBeCut_data()
{
    QTest::addColumn<QByteArray>("frequency");
    QTest::addColumn<double>("discHole");
    QTest::addColumn<double>("kerf");
    QTest::addColumn<lang::Language>("language");
    QTest::addColumn<QString>("reason");
    QTest::newRow("20000 MHz, the apex hole takes the cone")
        << QByteArray("20000") << 0.0 << 0.0 << lang::Language::English
        << QStringLiteral("The pieces cannot be cut: the apex hole, \u00D8 7,05 mm on the flat "
                          "piece, leaves nothing of the cone of radius 2,9 mm and its tab.");
    QTest::newRow("5800 MHz, a disc hole wider than the disc")
        << QByteArray("5800") << 20.0 << 0.0 << lang::Language::Italian
        << QStringLiteral("Pezzi impossibili da tagliare: il foro del disco, \u00D8 20,0 mm, non "
                          "\u00E8 pi\u00F9 piccolo del disco, \u00D8 9,5 mm.");
    QTest::newRow("433 MHz, a kerf as wide as the disc hole")
        << QByteArray("433") << 0.0 << 1.0 << lang::Language::English
        << QStringLiteral("The pieces cannot be cut: the disc's hole, \u00D8 1,0 mm, is no wider "
                          "than the kerf, 1,0 mm.");
}

void TestTemplate::refusesPiecesThatCannotBeCut()
{
    QFETCH(QByteArray, frequency);
    QFETCH(double, discHole);
    QFETCH(double, kerf);
    QFETCH(lang::Language, language);
    QFETCH(QString, reason);
    const lang::Translation translation(language);
    const cutting::TemplateSheet sheet = sheetFor(frequency.constData(), 0.0, discHole, kerf);
    QCOMPARE(sheet.refusal(), reason);
    const QTemporaryDir folder;
    for (const char *name : {"cone.pdf", "cone.svg"})
        QCOMPARE(cutting::writeTemplate(sheet, folder.filePath(QLatin1String(name))),
                 std::optional<QString>(reason));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

void TestTemplate::leavesNothingWhenItCannotWrite_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<lang::Language>("language");
    QTest::addColumn<QString>("start");
    QTest::newRow("PDF in a missing folder, Italian")
        << QStringLiteral("missing/cone.pdf") << lang::Language::Italian
        << QStringLiteral("Impossibile scrivere");
    QTest::newRow("SVG under a file, English")
        << QStringLiteral("file.txt/cone.svg") << lang::Language::English
        << QStringLiteral("Cannot write");
    QTest::newRow("neither PDF nor SVG")
        << QStringLiteral("cone.png") << lang::Language::English << QStringLiteral("\u201C");
}

void TestTemplate::leavesNothingWhenItCannotWrite()
{
    QFETCH(QString, name);
    QFETCH(lang::Language, language);
    QFETCH(QString, start);
    const QTemporaryDir folder;
    QFile blocker(folder.filePath(QStringLiteral("file.txt")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = folder.filePath(name);

    const lang::Translation translation(language);
    const auto message = cutting::writeTemplate(designFor("433"), path, calc::Paper::A4);
    QVERIFY(message);
    QVERIFY2(message->startsWith(start), qPrintable(*message));
    QVERIFY(message->contains(QDir::toNativeSeparators(path)));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("file.txt")});
}

// A long PDF tells its progress page by page; stopped halfway, it leaves no file, nor the one that
// was there before.
void TestTemplate::cancelledWriteLeavesNoFile()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cone.pdf"));
    const cutting::TemplateSheet whole(
        designFor("433"), calc::defaultCuttingOptions(designFor("433")), calc::Paper::A4);
    QList<int> told;
    QCOMPARE(cutting::writeTemplate(whole, path,
                                    [&told](int painted, int pages) {
                                        told << painted << pages;
                                        return true;
                                    }),
             std::nullopt);
    QCOMPARE(told, (QList<int>{1, 3, 2, 3, 3, 3}));
    QFile before(path);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray old = before.readAll();
    before.close();

    // 27 MHz takes hundreds of pages; the write stops at the tenth.
    const cutting::TemplateSheet many(designFor("27"), calc::defaultCuttingOptions(designFor("27")),
                                      calc::Paper::A4);
    QVERIFY(many.sheet().pageCount() > 100);
    int last = 0;
    const auto stopped = cutting::writeTemplate(many, path, [&last](int painted, int) {
        last = painted;
        return painted < 10;
    });
    QCOMPARE(stopped, std::optional<QString>(QStringLiteral("Saving cancelled: no file written.")));
    QCOMPARE(last, 10);
    QVERIFY(before.open(QIODevice::ReadOnly));
    QCOMPARE(before.readAll(), old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("cone.pdf")});
}

void TestTemplate::choosesLetterWhereInchesRule_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<calc::Paper>("paper");
    QTest::newRow("Italy") << QLocale(QLocale::Italian, QLocale::Italy) << calc::Paper::A4;
    QTest::newRow("United States")
        << QLocale(QLocale::English, QLocale::UnitedStates) << calc::Paper::Letter;
    QTest::newRow("United Kingdom, imperial on A4")
        << QLocale(QLocale::English, QLocale::UnitedKingdom) << calc::Paper::A4;
}

void TestTemplate::choosesLetterWhereInchesRule()
{
    QFETCH(QLocale, locale);
    QFETCH(calc::Paper, paper);
    QCOMPARE(cutting::defaultPaper(locale), paper);
}

void TestTemplate::opensOneWindowInEitherLanguage()
{
    lang::Translation translation(lang::Language::Italian);
    cutting::TemplateWindow *const window = show(designFor("433"));
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), QStringLiteral("Modello di taglio \u2013 433 MHz"));
    QCOMPARE(window->findChild<QPushButton *>(QStringLiteral("savePdf"))->text(),
             QStringLiteral("Salva &PDF\u2026"));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("pages"))->text(),
             QStringLiteral("3 pagine A4"));

    translation.use(lang::Language::English);
    QCOMPARE(show(designFor("2300")), window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Cutting template \u2013 2300 MHz"));
    QCOMPARE(window->findChild<QPushButton *>(QStringLiteral("print"))->text(),
             QStringLiteral("P&rint\u2026"));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("pages"))->text(),
             QStringLiteral("1 A4 page"));

    // Every control is reachable from the keyboard.
    for (const char *name :
         {"paper", "tabWidth", "discHole", "coneHole", "savePdf", "saveSvg", "print"})
        QVERIFY2(window->findChild<QWidget *>(QLatin1String(name))->focusPolicy() & Qt::TabFocus,
                 name);

    window->close();
    QTRY_VERIFY(!m_windows->open());
}

void TestTemplate::followsTheOptionsAndTellsOfManyPages()
{
    cutting::TemplateWindow *const window = show(designFor("433"));
    auto *const tab = window->findChild<QDoubleSpinBox *>(QStringLiteral("tabWidth"));
    auto *const many = window->findChild<QLabel *>(QStringLiteral("manyPages"));
    QCOMPARE(tab->value(), 10.0);
    QVERIFY(many->isHidden());

    tab->setValue(12.5);
    QCOMPARE(window->sheet().pieces().options.tabWidth, 12.5);
    window->findChild<QComboBox *>(QStringLiteral("paper"))->setCurrentIndex(1);
    QCOMPARE(window->sheet().sheet().paper, calc::Paper::Letter);

    // A new design keeps the tab the user set; 27 MHz is a job for a string and a nail.
    window->setDesign(designFor("27"));
    QCOMPARE(tab->value(), 12.5);
    QVERIFY(!many->isHidden());
    // The chord to mark the edges' ends by is listed once, with the other figures; a figure of
    // a thousand or more has no group separator, which an Italian would read as a decimal comma.
    const QString figures = window->findChild<QLabel *>(QStringLiteral("figures"))->text();
    QVERIFY2(figures.contains(QStringLiteral("644,00\u00A0cm")), qPrintable(figures));
    QVERIFY2(figures.contains(QStringLiteral("1034,43\u00A0cm")), qPrintable(figures));
    QVERIFY2(!many->text().contains(QStringLiteral("644,00")), qPrintable(many->text()));
    QVERIFY(many->text().contains(lang::templateTexts().stringAndNail));
    QVERIFY(window->findChild<QPushButton *>(QStringLiteral("print"))->isEnabled());
}

// The holes belong to the cable and the kerf to the cutter: a new design keeps them, and the
// tab where the user set it; an untouched tab follows the rule for the new size.
void TestTemplate::keepsTheSettingsAcrossDesigns()
{
    cutting::TemplateWindow *const window = show(designFor("433"));
    const auto box = [window](const char *name) {
        return window->findChild<QDoubleSpinBox *>(QLatin1String(name));
    };
    box("discHole")->setValue(2.0);
    box("coneHole")->setValue(5.0);
    box("kerf")->setValue(0.3);
    QCOMPARE(box("tabWidth")->value(), 10.0);

    window->setDesign(designFor("5800"));
    QCOMPARE(box("discHole")->value(), 2.0);
    QCOMPARE(box("coneHole")->value(), 5.0);
    QCOMPARE(box("kerf")->value(), 0.3);
    QCOMPARE(box("tabWidth")->value(), 5.0);
    const calc::CuttingOptions &options = window->sheet().pieces().options;
    QCOMPARE(options.discHole, 2.0);
    QCOMPARE(options.coneHole, 5.0);
    QCOMPARE(options.kerf, 0.3);

    box("tabWidth")->setValue(6.0);
    window->setDesign(designFor("433"));
    QCOMPARE(box("tabWidth")->value(), 6.0);
    QCOMPARE(window->sheet().pieces().sector.tabWidth, 6.0);
}

// Pieces that cannot be cut are neither saved nor printed, and the window says why.
void TestTemplate::refusesInTheWindow()
{
    const lang::Translation italian(lang::Language::Italian);
    cutting::TemplateWindow *const window = show(designFor("5800"));
    auto *const flaws = window->findChild<QLabel *>(QStringLiteral("flaws"));
    const auto buttons = [window] {
        QList<bool> enabled;
        for (const char *name : {"savePdf", "saveSvg", "print"})
            enabled << window->findChild<QPushButton *>(QLatin1String(name))->isEnabled();
        return enabled;
    };
    QCOMPARE(buttons(), (QList<bool>{true, true, true}));

    window->setDesign(designFor("20000"));
    QCOMPARE(buttons(), (QList<bool>{false, false, false}));
    QVERIFY(!flaws->isHidden());
    QVERIFY(flaws->text().startsWith(QStringLiteral("Pezzi impossibili da tagliare: ")));
    QCOMPARE(flaws->text().replace(QChar(0x00A0), QLatin1Char(' ')), window->sheet().refusal());

    // Past the most pages that are printed, the PDF and the printer are refused before any
    // dialog opens; the SVG has no pages.
    window->setDesign(designFor("10"));
    QCOMPARE(buttons(), (QList<bool>{false, true, false}));
    QVERIFY(flaws->text().contains(QString::number(window->sheet().sheet().pageCount())));
}

void TestTemplate::showsBillionsOfPagesAsTheirArea_data()
{
    QTest::addColumn<QByteArray>("frequency");
    QTest::newRow("0.01 MHz, billions of pages") << QByteArray("0.01");
    QTest::newRow("0.001 MHz, the lowest") << QByteArray("0.001");
}

// Pages past counting in an int, too small on the map to draw one by one: the window counts
// them in full, and its preview shows the area they cover instead of freezing over each.
void TestTemplate::showsBillionsOfPagesAsTheirArea()
{
    QFETCH(QByteArray, frequency);
    cutting::TemplateWindow *const window = show(designFor(frequency.constData()));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const calc::Sheet &layout = window->sheet().sheet();
    const std::int64_t pages = layout.pageCount();
    QVERIFY(pages > std::numeric_limits<int>::max());
    // Enough pages to cover the sheet, and not a row or column more than that takes.
    const auto count = static_cast<double>(pages);
    QVERIFY(count >= layout.width * layout.height / (layout.content.width * layout.content.height));
    QVERIFY(count <= (layout.width / (layout.content.width - calc::kOverlap) + 1.0) *
                         (layout.height / (layout.content.height - calc::kOverlap) + 1.0));
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("flaws"))
                ->text()
                .contains(lang::templateTexts().tooManyPages.arg(pages).arg(cutting::kMostPages)));

    // The map fills the preview's white page with its lines.
    const QImage preview = window->findChild<cutting::TemplatePreview *>()->grab().toImage();
    int dark = 0;
    for (int y = 0; y < preview.height(); ++y) {
        for (int x = 0; x < preview.width(); ++x)
            dark += qGray(preview.pixel(x, y)) < 128 ? 1 : 0;
    }
    QVERIFY(dark > preview.width());
}

void TestTemplate::savesWithTheFormatsSuffixAndSaysSo_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // The answer to whether a file already under the name written is replaced; none when there
    // is no such file.
    QTest::addColumn<QMessageBox::StandardButton>("replace");
    QTest::newRow("PDF without a suffix") << "savePdf"
                                          << "band"
                                          << "band.pdf" << QMessageBox::NoButton;
    QTest::newRow("PDF with its suffix") << "savePdf"
                                         << "cone.pdf"
                                         << "cone.pdf" << QMessageBox::NoButton;
    QTest::newRow("PDF in capitals") << "savePdf"
                                     << "CONE.PDF"
                                     << "CONE.PDF" << QMessageBox::NoButton;
    QTest::newRow("PDF, a dotted name") << "savePdf"
                                        << "antenna-433.5MHz"
                                        << "antenna-433.5MHz.pdf" << QMessageBox::NoButton;
    QTest::newRow("SVG without a suffix") << "saveSvg"
                                          << "sheet"
                                          << "sheet.svg" << QMessageBox::NoButton;
    QTest::newRow("SVG with its suffix") << "saveSvg"
                                         << "sheet.svg"
                                         << "sheet.svg" << QMessageBox::NoButton;
    QTest::newRow("SVG, a dotted name") << "saveSvg"
                                        << "v1.2"
                                        << "v1.2.svg" << QMessageBox::NoButton;
    QTest::newRow("SVG, a dotted name over a file, replaced") << "saveSvg"
                                                              << "v1.2"
                                                              << "v1.2.svg" << QMessageBox::Yes;
    QTest::newRow("SVG, a dotted name over a file, kept") << "saveSvg"
                                                          << "v1.2"
                                                          << "v1.2.svg" << QMessageBox::No;
}

// The format's suffix goes on any name that lacks it, dotted or not; a file under the name with
// it is replaced only if the user says so, asked in the interface language; and the window says
// where the template went.
void TestTemplate::savesWithTheFormatsSuffixAndSaysSo()
{
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QMessageBox::StandardButton, replace);
    const lang::Translation italian(lang::Language::Italian);
    lang::QtCatalog qtTexts;
    qtTexts.follow(lang::Language::Italian);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(written);
    const QByteArray before("before");
    if (replace != QMessageBox::NoButton) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write(before), before.size());
    }
    cutting::TemplateWindow *const window = show(designFor("433.92"));
    auto *const notice = window->findChild<QLabel *>(QStringLiteral("notice"));
    QVERIFY(notice->isHidden());

    QString offered;
    QStringList asked;
    toolwindowtest::answering(
        [&](QDialog *dialog) {
            if (auto *const question = qobject_cast<QMessageBox *>(dialog)) {
                asked << question->text();
                // A box that asks nothing, such as a warning, is closed.
                if (QAbstractButton *const answer = question->button(
                        replace == QMessageBox::NoButton ? QMessageBox::No : replace))
                    answer->click();
                else
                    question->reject();
                return;
            }
            auto *const files = qobject_cast<QFileDialog *>(dialog);
            if (!files) {
                dialog->reject();
                return;
            }
            auto *const name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            offered = name->text();
            files->setDirectory(folder.path());
            // Typed into the name box, as a person would: selectFile() leaves the box alone
            // once it has the focus.
            name->setText(typed);
            // Accepted through QDialog, as the dialog's own Save button does once its own
            // checks pass.
            static_cast<QDialog *>(files)->accept();
        },
        [&] { window->findChild<QPushButton *>(button)->click(); });

    QCOMPARE(offered, QStringLiteral("discone-433.92MHz.") +
                          written.section(QLatin1Char('.'), -1).toLower());
    QCOMPARE(
        asked,
        replace == QMessageBox::NoButton
            ? QStringList()
            : QStringList{QStringLiteral("%1 esiste gi\u00E0.\nVuoi sostituirlo?").arg(written)});
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
    QFile result(path);
    QVERIFY(result.open(QIODevice::ReadOnly));
    const bool kept = replace == QMessageBox::No;
    QCOMPARE(result.readAll() == before, kept);
    QCOMPARE(notice->isHidden(), kept);
    if (kept)
        return;
    QCOMPARE(notice->text(), QStringLiteral("Salvato in \u00AB%1\u00BB.").arg(written));

    // The notice speaks of the template saved; a change makes a new one.
    window->findChild<QDoubleSpinBox *>(QStringLiteral("kerf"))->setValue(0.2);
    QVERIFY(notice->isHidden());
}

// Hundreds of pages show their progress under the window's title; cancelled, they leave no
// file, and the window says so in its notice rather than in a box to dismiss.
void TestTemplate::cancellingALongSaveLeavesNoFileAndSaysSo()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    cutting::TemplateWindow *const window = show(designFor("27"));
    QVERIFY(window->sheet().sheet().pageCount() > 100);
    QString progressTitle;
    QStringList boxes;
    toolwindowtest::answering(
        [&](QDialog *dialog) {
            if (auto *const files = qobject_cast<QFileDialog *>(dialog)) {
                files->setDirectory(folder.path());
                files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                    ->setText(QStringLiteral("band.pdf"));
                static_cast<QDialog *>(files)->accept();
            } else if (auto *const progress = qobject_cast<QProgressDialog *>(dialog)) {
                progressTitle = progress->windowTitle();
                progress->cancel();
            } else if (auto *const box = qobject_cast<QMessageBox *>(dialog)) {
                boxes << box->text();
                box->reject();
            }
        },
        [&] { window->findChild<QPushButton *>(QStringLiteral("savePdf"))->click(); });

    QCOMPARE(progressTitle, window->windowTitle());
    QCOMPARE(boxes, QStringList());
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    const auto *const notice = window->findChild<QLabel *>(QStringLiteral("notice"));
    QVERIFY(!notice->isHidden());
    QCOMPARE(notice->text(), QStringLiteral("Saving cancelled: no file written."));
}

void TestTemplate::givesEachMnemonicOnePlace_data()
{
    QTest::addColumn<lang::Language>("language");
    QTest::newRow("English") << lang::Language::English;
    QTest::newRow("Italian") << lang::Language::Italian;
}

// Every Alt+letter of the window leads to one control.
void TestTemplate::givesEachMnemonicOnePlace()
{
    QFETCH(lang::Language, language);
    const lang::Translation translation(language);
    const cutting::TemplateWindow *const window = show(designFor("433"));
    QCOMPARE(toolwindowtest::sharedMnemonics(*window), QStringList());
}

// The print button reaches the print dialog through the printing module, which the program loads
// only now; a module that cannot be loaded would be said in a message instead.
void TestTemplate::printsThroughTheSystemDialog()
{
#ifdef Q_OS_WIN
    QSKIP("Windows' print dialog is the system's own, with no widget to answer it");
#endif
    cutting::TemplateWindow *const window = show(designFor("433"));
    QString seen;
    QString message;
    QTimer watch;
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, &watch, [&] {
        auto *const dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (const auto *const box = qobject_cast<QMessageBox *>(dialog))
            message = box->text();
        seen = QString::fromLatin1(dialog->metaObject()->className());
        dialog->reject();
    });
    watch.start();
    window->findChild<QPushButton *>(QStringLiteral("print"))->click();
    watch.stop();

    QCOMPARE(message, QString());
    QCOMPARE(seen, QStringLiteral("QPrintDialog"));
}

// A typed value out of a box's range is brought to the nearer end, and the window says the range.
void TestTemplate::saysTheRangeOfATypedValue()
{
    cutting::TemplateWindow *const window = show(designFor("433"));
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *const tab = window->findChild<QDoubleSpinBox *>(QStringLiteral("tabWidth"));
    auto *const notice = window->findChild<QLabel *>(QStringLiteral("notice"));
    tab->setFocus();
    tab->selectAll();
    QTest::keyClicks(tab, QStringLiteral("999"));
    QTest::keyClick(tab, Qt::Key_Return);
    QCOMPARE(tab->value(), 50.0);
    QCOMPARE(window->sheet().pieces().options.tabWidth, 50.0);
    QVERIFY(!notice->isHidden());
    QCOMPARE(notice->text(),
             QStringLiteral("Tab width goes from 1,0 mm to 50,0 mm: set to the nearer end."));

    // A value within the range says nothing.
    tab->selectAll();
    QTest::keyClicks(tab, QStringLiteral("12"));
    QTest::keyClick(tab, Qt::Key_Return);
    QCOMPARE(tab->value(), 12.0);
    QVERIFY(notice->isHidden());
}

void TestTemplate::keepsItsTextsClearOfTheButtons_data()
{
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<lang::Language>("language");
    for (const char *frequency : {"3", "27", "433", "5800"}) {
        QTest::addRow("%s MHz, Italian", frequency) << frequency << lang::Language::Italian;
        QTest::addRow("%s MHz, English", frequency) << frequency << lang::Language::English;
    }
}

// Whatever the design and the language, the column beside the preview keeps one width, its texts
// never run under the buttons, no line is listed twice, and no number is parted from its unit
// where a line wraps.
void TestTemplate::keepsItsTextsClearOfTheButtons()
{
    QFETCH(QString, frequency);
    QFETCH(lang::Language, language);
    lang::Translation translation(lang::Language::Italian);
    cutting::TemplateWindow *const window = show(designFor("433"));
    auto *const savePdf = window->findChild<QPushButton *>(QStringLiteral("savePdf"));
    QWidget *const column = savePdf->parentWidget();
    const int width = column->width();

    window->setDesign(designFor(frequency.toLatin1().constData()));
    translation.use(language);
    window->resize(window->minimumSizeHint());
    QCoreApplication::processEvents();
    QCOMPARE(column->width(), width);

    auto *const texts = window->findChild<QScrollArea *>();
    QVERIFY(texts);
    for (const char *name : {"savePdf", "saveSvg", "print"}) {
        const QRect button = window->findChild<QPushButton *>(QLatin1String(name))->geometry();
        QVERIFY2(!texts->geometry().intersects(button), name);
    }
    QStringList lines;
    for (const char *name : {"pages", "figures", "flaws", "manyPages"}) {
        const auto *const label = window->findChild<QLabel *>(QLatin1String(name));
        if (!label->isHidden())
            lines << label->text().split(QLatin1Char('\n'));
    }
    lines.removeAll(QString());
    QCOMPARE(QSet<QString>(lines.cbegin(), lines.cend()).size(), lines.size());
    static const QRegularExpression partedUnit(QStringLiteral(" (mm|cm|MHz)\\b|\u00D8 "));
    for (const QString &line : lines)
        QVERIFY2(!line.contains(partedUnit), qPrintable(line));
}

QTEST_MAIN(TestTemplate)
#include "tst_template.moc"
