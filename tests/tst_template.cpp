// The cutting template: the PDF rendered back and measured at true size, its page counts, the
// SVG read back, files written completely or not at all, and the template window in both
// languages.

#include "templatereference.h"
#include "templatetexts.h"
#include "templatewindow.h"
#include "templatewriter.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>
#include <optional>

Q_DECLARE_METATYPE(calc::Paper)
Q_DECLARE_METATYPE(lang::Language)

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

QString textOf(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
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
    void leavesNothingWhenItCannotWrite_data();
    void leavesNothingWhenItCannotWrite();
    void choosesLetterWhereInchesRule_data();
    void choosesLetterWhereInchesRule();
    void opensOneWindowInEitherLanguage();
    void followsTheOptionsAndTellsOfManyPages();

private:
    QTemporaryDir m_folder;
    std::unique_ptr<TemplateReference> m_reference;
};

void TestTemplate::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

void TestTemplate::init()
{
    m_reference = std::make_unique<TemplateReference>();
}

void TestTemplate::cleanup()
{
    m_reference.reset();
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
    const cutting::TemplateSheet sheet(design, calc::defaultCuttingOptions(design), paper,
                                       lang::Language::English);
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
    // Below the tab and above the band, away from the overlap strips.
    const auto tabAt = [&](double x) {
        return lineFrom(apexImage, QPointF(apexOnPage.x() + x, apexOnPage.y() + 22.0), {0, -1});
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
    const QString pdf = m_folder.filePath(QStringLiteral("pages.pdf"));
    QCOMPARE(cutting::writeTemplate(designFor(frequency.constData()), pdf, paper,
                                    lang::Language::Italian),
             std::nullopt);
    QCOMPARE(pageCount(pdf), pages);
}

void TestTemplate::writesTheSheetAsSvgInMillimetres()
{
    const calc::Design design = designFor("433");
    const cutting::TemplateSheet sheet(design, calc::defaultCuttingOptions(design), calc::Paper::A4,
                                       lang::Language::Italian);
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
    QCOMPARE(cutCircles, QList<double>{65.55});
    QCOMPARE(cutTexts, 0);
    QVERIFY(markTexts > 10);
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

    const auto message = cutting::writeTemplate(designFor("433"), path, calc::Paper::A4, language);
    QVERIFY(message);
    QVERIFY2(message->startsWith(start), qPrintable(*message));
    QVERIFY(message->contains(QDir::toNativeSeparators(path)));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("file.txt")});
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
    m_reference->show(designFor("433"), lang::Language::Italian);
    TemplateWindow *const window = m_reference->window();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), QStringLiteral("Modello di taglio \u2013 433 MHz"));
    QCOMPARE(window->findChild<QPushButton *>(QStringLiteral("savePdf"))->text(),
             QStringLiteral("Salva &PDF\u2026"));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("pages"))->text(),
             QStringLiteral("3 pagine A4"));

    m_reference->show(designFor("2300"), lang::Language::English);
    QCOMPARE(m_reference->window(), window);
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
    QTRY_VERIFY(!m_reference->window());
}

void TestTemplate::followsTheOptionsAndTellsOfManyPages()
{
    m_reference->show(designFor("433"), lang::Language::English);
    TemplateWindow *const window = m_reference->window();
    auto *const tab = window->findChild<QDoubleSpinBox *>(QStringLiteral("tabWidth"));
    auto *const many = window->findChild<QLabel *>(QStringLiteral("manyPages"));
    QCOMPARE(tab->value(), 10.0);
    QVERIFY(many->isHidden());

    tab->setValue(12.5);
    QCOMPARE(window->sheet().pieces().options.tabWidth, 12.5);
    window->findChild<QComboBox *>(QStringLiteral("paper"))->setCurrentIndex(1);
    QCOMPARE(window->sheet().sheet().paper, calc::Paper::Letter);

    // A new design brings its own default tab; 27 MHz is a job for a string and a nail.
    m_reference->setDesign(designFor("27"));
    QCOMPARE(tab->value(), 15.0);
    QVERIFY(!many->isHidden());
    QVERIFY2(many->text().contains(QStringLiteral("644,00 cm")), qPrintable(many->text()));
    QVERIFY(
        many->text().contains(textOf(lang::templateTexts(lang::Language::English).stringAndNail)));
    QVERIFY(window->findChild<QPushButton *>(QStringLiteral("print"))->isEnabled());
}

QTEST_MAIN(TestTemplate)
#include "tst_template.moc"
