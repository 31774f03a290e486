// The pieces cut from copper and their layout on paper: the cone's sector and the rolled cone
// for worked frequencies, the tab and the holes, and pages that cover the sheet with overlaps.

#include "discone.h"
#include "sheet.h"

#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

calc::Design designFor(const char *frequency)
{
    return std::get<calc::Design>(calc::design(frequency, calc::NumberSymbols{}));
}

double distance(calc::Point a, calc::Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Which side of the line from the origin through a point another point lies on.
double side(calc::Point through, calc::Point point)
{
    return through.x * point.y - through.y * point.x;
}

bool inside(const calc::Box &outer, const calc::Box &inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

bool apart(const calc::Box &a, const calc::Box &b)
{
    return a.right() <= b.left || b.right() <= a.left || a.bottom() <= b.top || b.bottom() <= a.top;
}

} // namespace

Q_DECLARE_METATYPE(calc::Flaw)

class TestPieces final : public QObject
{
    Q_OBJECT

private slots:
    void derivesTheConeAndThePieces_data();
    void derivesTheConeAndThePieces();
    void rollsTheConeAsCut_data();
    void rollsTheConeAsCut();
    void findsWhatKeepsItFromBeingBuilt_data();
    void findsWhatKeepsItFromBeingBuilt();
    void tellsWhenTheRoundingLiftsTheFrequency_data();
    void tellsWhenTheRoundingLiftsTheFrequency();
    void tabRunsOutsideAlongTheSecondEdge_data();
    void tabRunsOutsideAlongTheSecondEdge();
    void pagesCoverTheSheetWithOverlaps_data();
    void pagesCoverTheSheetWithOverlaps();
    void labelsPagesByRowAndColumn_data();
    void labelsPagesByRowAndColumn();
};

void TestPieces::derivesTheConeAndThePieces_data()
{
    QTest::addColumn<QByteArray>("frequency");
    QTest::addColumn<double>("radius");       // cm
    QTest::addColumn<double>("angle");        // degrees
    QTest::addColumn<double>("baseDiameter"); // cm
    QTest::addColumn<double>("coneHeight");   // cm
    QTest::addColumn<double>("chord");        // cm
    QTest::addColumn<double>("arc");          // cm
    QTest::addColumn<double>("tabWidth");     // mm
    QTest::addColumn<double>("discRadius");   // mm

    QTest::newRow("2300 MHz, the smallest tab") << QByteArray("2300") << 3.77 << 183.9546 << 3.8528
                                                << 3.2407 << 7.5355 << 12.104 << 5.0 << 12.35;
    QTest::newRow("433 MHz") << QByteArray("433") << 20.01 << 183.9546 << 20.4496 << 17.2004
                             << 39.9962 << 64.2444 << 10.0 << 65.55;
    QTest::newRow("27 MHz, the widest tab") << QByteArray("27") << 322.19 << 183.9546 << 329.2685
                                            << 276.9512 << 643.9963 << 1034.4274 << 15.0 << 1055.45;
    // A wavelength of exactly 1 m; R / 20 = 14.5 mm rounds up.
    QTest::newRow("300 MHz, whole numbers") << QByteArray("300") << 29.0 << 183.9546 << 29.6371
                                            << 24.9281 << 57.9655 << 93.1078 << 15.0 << 95.0;
}

void TestPieces::derivesTheConeAndThePieces()
{
    QFETCH(QByteArray, frequency);
    QFETCH(double, radius);
    QFETCH(double, angle);
    QFETCH(double, baseDiameter);
    QFETCH(double, coneHeight);
    QFETCH(double, chord);
    QFETCH(double, arc);
    QFETCH(double, tabWidth);
    QFETCH(double, discRadius);

    const calc::Design design = designFor(frequency.constData());
    const calc::Pieces pieces = calc::pieces(design, calc::defaultCuttingOptions(design));
    const calc::ConePattern &pattern = pieces.pattern;
    constexpr double kTolerance = 5e-5;
    QVERIFY(std::abs(pattern.radius - radius) < kTolerance);
    QVERIFY(std::abs(calc::toDegrees(pattern.sectorAngle) - angle) < kTolerance);
    QVERIFY(std::abs(2.0 * pattern.baseRadius - baseDiameter) < kTolerance);
    QVERIFY(std::abs(pattern.height - coneHeight) < kTolerance);
    QVERIFY(std::abs(pattern.chord - chord) < kTolerance);
    QVERIFY(std::abs(pattern.arcLength - arc) < kTolerance);
    QCOMPARE(pieces.options.tabWidth, tabWidth);
    QCOMPARE(pieces.options.discHole, 1.0);
    QCOMPARE(pieces.options.coneHole, 3.6);
    QVERIFY(std::abs(pieces.disc.radius - discRadius) < 1e-9);

    // The sector in millimetres: both edges end on its circle, the chord apart, and the hole
    // cut on the flat closes to the wanted one once rolled.
    const calc::SectorPiece &sector = pieces.sector;
    QVERIFY(std::abs(sector.radius - 10.0 * radius) < 1e-9);
    QVERIFY(std::abs(-sector.sweep - angle) < kTolerance);
    QVERIFY(std::abs(distance({}, sector.firstEdgeEnd) - sector.radius) < 1e-9);
    QVERIFY(std::abs(distance({}, sector.secondEdgeEnd) - sector.radius) < 1e-9);
    QVERIFY(std::abs(distance(sector.firstEdgeEnd, sector.secondEdgeEnd) - 10.0 * chord) <
            10.0 * kTolerance);
    QVERIFY(std::abs(sector.flatHole * pattern.baseRadius / pattern.radius - 3.6) < 1e-9);

    // Its box: from the first edge to the arc's right, from the arc's top to the tab's corner.
    QVERIFY(std::abs(sector.bounds.left + sector.radius) < 1e-9);
    QVERIFY(std::abs(sector.bounds.right() - sector.radius) < 1e-9);
    QVERIFY(std::abs(sector.bounds.top + sector.radius) < 1e-9);
    QVERIFY(std::abs(sector.bounds.bottom() - sector.tab[2].y) < 1e-9);
}

void TestPieces::rollsTheConeAsCut_data()
{
    QTest::addColumn<QByteArray>("frequency");
    QTest::addColumn<double>("gap");       // mm
    QTest::addColumn<double>("apexToTop"); // mm
    QTest::newRow("433 MHz") << QByteArray("433") << 5.3 << 3.0280;
    QTest::newRow("5800 MHz") << QByteArray("5800") << 0.4 << 3.0280;
}

// The apex hole cuts the rolled cone off at a rim of the cone hole's diameter, a little below
// where its sides would meet: the feed gap is measured from there.
void TestPieces::rollsTheConeAsCut()
{
    QFETCH(QByteArray, frequency);
    QFETCH(double, gap);
    QFETCH(double, apexToTop);
    const calc::Design design = designFor(frequency.constData());
    const calc::Pieces pieces = calc::pieces(design, calc::defaultCuttingOptions(design));
    const calc::RolledCone &cone = pieces.cone;
    QVERIFY(std::abs(pieces.feedGap - gap) < 1e-9);
    QCOMPARE(cone.topDiameter, 3.6);
    // The flat hole's edge, ρ from the apex, rolls into the rim: ρ sin α across, ρ cos α down.
    const double rho = pieces.sector.flatHole / 2.0;
    QVERIFY(std::abs(rho * std::sin(cone.halfAngle) - cone.topDiameter / 2.0) < 1e-9);
    QVERIFY(std::abs(rho * std::cos(cone.halfAngle) - cone.apexToTop) < 1e-9);
    QVERIFY(std::abs(cone.apexToTop - apexToTop) < 1e-4);
    QVERIFY(std::abs(cone.height + cone.apexToTop - 10.0 * pieces.pattern.height) < 1e-9);
    QVERIFY(std::abs(cone.baseDiameter - 20.0 * pieces.pattern.baseRadius) < 1e-9);
}

void TestPieces::findsWhatKeepsItFromBeingBuilt_data()
{
    QTest::addColumn<QByteArray>("frequency");
    QTest::addColumn<double>("discHole");
    QTest::addColumn<double>("kerf");
    QTest::addColumn<QList<calc::Flaw>>("flaws");
    QTest::newRow("433 MHz") << QByteArray("433") << 1.0 << 0.0 << QList<calc::Flaw>{};
    QTest::newRow("1090 MHz") << QByteArray("1090") << 1.0 << 0.0 << QList<calc::Flaw>{};
    QTest::newRow("5800 MHz, wide tab and narrow gap")
        << QByteArray("5800") << 1.0 << 0.0
        << QList<calc::Flaw>{calc::Flaw::TabTooWide, calc::Flaw::NarrowGap};
    QTest::newRow("5800 MHz, a disc hole wider than the disc")
        << QByteArray("5800") << 20.0 << 0.0
        << QList<calc::Flaw>{calc::Flaw::DiscHoleTooLarge, calc::Flaw::TabTooWide,
                             calc::Flaw::NarrowGap};
    QTest::newRow("5800 MHz, a 9 mm disc hole leaves a sliver of 0.25 mm")
        << QByteArray("5800") << 9.0 << 0.0
        << QList<calc::Flaw>{calc::Flaw::TabTooWide, calc::Flaw::NarrowGap,
                             calc::Flaw::NarrowDiscRing};
    QTest::newRow("5800 MHz, a 7.5 mm disc hole leaves a ring of 1 mm")
        << QByteArray("5800") << 7.5 << 0.0
        << QList<calc::Flaw>{calc::Flaw::TabTooWide, calc::Flaw::NarrowGap};
    QTest::newRow("15000 MHz, the apex hole takes most of the cone")
        << QByteArray("15000") << 1.0 << 0.0
        << QList<calc::Flaw>{calc::Flaw::TabTooWide, calc::Flaw::NarrowGap,
                             calc::Flaw::WideApexHole};
    QTest::newRow("20000 MHz, the apex hole takes the cone")
        << QByteArray("20000") << 1.0 << 0.0
        << QList<calc::Flaw>{calc::Flaw::ConeHoleTooLarge, calc::Flaw::TabTooWide,
                             calc::Flaw::NarrowGap, calc::Flaw::NarrowDiscRing};
    QTest::newRow("433 MHz, a kerf as wide as the disc hole")
        << QByteArray("433") << 1.0 << 1.0 << QList<calc::Flaw>{calc::Flaw::DiscHoleUnderKerf};
}

void TestPieces::findsWhatKeepsItFromBeingBuilt()
{
    QFETCH(QByteArray, frequency);
    QFETCH(double, discHole);
    QFETCH(double, kerf);
    QFETCH(QList<calc::Flaw>, flaws);
    const calc::Design design = designFor(frequency.constData());
    calc::CuttingOptions options = calc::defaultCuttingOptions(design);
    options.discHole = discHole;
    options.kerf = kerf;
    const calc::Pieces pieces = calc::pieces(design, options);
    QCOMPARE(QList<calc::Flaw>(pieces.flaws.begin(), pieces.flaws.end()), flaws);
    QCOMPARE(pieces.buildable(), std::none_of(flaws.begin(), flaws.end(), calc::refuses));
    QCOMPARE(pieces.sector.outline.steps.empty(), flaws.contains(calc::Flaw::ConeHoleTooLarge));
}

void TestPieces::tellsWhenTheRoundingLiftsTheFrequency_data()
{
    QTest::addColumn<QByteArray>("frequency");
    QTest::addColumn<double>("rounded");
    QTest::addColumn<bool>("lifted");
    QTest::newRow("433 MHz, 0.4 % above") << QByteArray("433") << 300.0 / 0.69 << false;
    QTest::newRow("1090 MHz, below") << QByteArray("1090") << 300.0 / 0.28 << false;
    QTest::newRow("5800 MHz, 3.4 % above") << QByteArray("5800") << 6000.0 << true;
    QTest::newRow("20000 MHz, 50 % above") << QByteArray("20000") << 30000.0 << true;
}

void TestPieces::tellsWhenTheRoundingLiftsTheFrequency()
{
    QFETCH(QByteArray, frequency);
    QFETCH(double, rounded);
    QFETCH(bool, lifted);
    const calc::Design design = designFor(frequency.constData());
    QVERIFY(std::abs(calc::roundedFrequency(design) - rounded) < 1e-6);
    QCOMPARE(calc::roundingRaisesFrequency(design), lifted);
}

void TestPieces::tabRunsOutsideAlongTheSecondEdge_data()
{
    QTest::addColumn<QByteArray>("frequency");
    QTest::addColumn<double>("width");
    QTest::newRow("433 MHz, default") << QByteArray("433") << 10.0;
    QTest::newRow("2300 MHz, as wide as the user asks") << QByteArray("2300") << 8.0;
}

void TestPieces::tabRunsOutsideAlongTheSecondEdge()
{
    QFETCH(QByteArray, frequency);
    QFETCH(double, width);
    const calc::Design design = designFor(frequency.constData());
    calc::CuttingOptions options = calc::defaultCuttingOptions(design);
    options.tabWidth = width;
    const calc::SectorPiece sector = calc::pieces(design, options).sector;
    const calc::Point edge = sector.secondEdgeEnd;

    QCOMPARE(distance(sector.tab[0], {}), 0.0);
    QCOMPARE(distance(sector.tab[3], edge), 0.0);
    // The long edge lies the tab's width from the second edge, on the side away from the top of
    // the arc, and the two bevels are at 45°.
    const calc::Point top{0.0, -sector.radius};
    for (const calc::Point corner : {sector.tab[1], sector.tab[2]}) {
        QVERIFY(std::abs(std::abs(side(edge, corner)) / sector.radius - width) < 1e-9);
        QVERIFY(side(edge, corner) * side(edge, top) < 0.0);
    }
    QVERIFY(std::abs(distance({}, sector.tab[1]) - width * std::sqrt(2.0)) < 1e-9);
    QVERIFY(std::abs(distance(edge, sector.tab[2]) - width * std::sqrt(2.0)) < 1e-9);
}

void TestPieces::pagesCoverTheSheetWithOverlaps_data()
{
    QTest::addColumn<QByteArray>("frequency");
    QTest::addColumn<calc::Paper>("paper");
    QTest::newRow("2300 MHz on A4, one page") << QByteArray("2300") << calc::Paper::A4;
    QTest::newRow("433 MHz on A4") << QByteArray("433") << calc::Paper::A4;
    QTest::newRow("433 MHz on Letter, the disc on one of 6 pages")
        << QByteArray("433") << calc::Paper::Letter;
    QTest::newRow("144 MHz on Letter") << QByteArray("144") << calc::Paper::Letter;
}

void TestPieces::pagesCoverTheSheetWithOverlaps()
{
    QFETCH(QByteArray, frequency);
    QFETCH(calc::Paper, paper);
    const calc::Design design = designFor(frequency.constData());
    const calc::Pieces pieces = calc::pieces(design, calc::defaultCuttingOptions(design));
    const calc::Sheet sheet = calc::layOut(pieces, paper, 100.0, 80.0);

    // The pieces lie on the sheet, clear of each other.
    const calc::Box whole{0.0, 0.0, sheet.width, sheet.height};
    const calc::Box &bounds = pieces.sector.bounds;
    const calc::Box sector{sheet.sectorCentre.x + bounds.left, sheet.sectorCentre.y + bounds.top,
                           bounds.width, bounds.height};
    const double radius = pieces.disc.radius;
    const calc::Box disc{sheet.discCentre.x - radius, sheet.discCentre.y - radius, 2.0 * radius,
                         2.0 * radius};
    for (const calc::Box &piece : {sector, disc, sheet.titleBlock})
        QVERIFY(inside(whole, piece));
    QVERIFY(apart(sector, disc));
    QVERIFY(apart(sector, sheet.titleBlock));
    QVERIFY(apart(disc, sheet.titleBlock));

    // Each page shows the page's printable part above its band; neighbours share a strip.
    const calc::PaperSize size = calc::paperSize(paper);
    QCOMPARE(sheet.pageWidth + sheet.pageHeight, size.width + size.height);
    QCOMPARE(sheet.content.bottom(), sheet.band.top);
    QCOMPARE(sheet.band.bottom(), sheet.pageHeight - calc::kPageMargin);
    const calc::Box first = sheet.tile(0, 0);
    const calc::Box last = sheet.tile(sheet.rows - 1, sheet.columns - 1);
    QVERIFY(first.left <= 0.0 && first.top <= 0.0);
    QVERIFY(last.right() >= sheet.width && last.bottom() >= sheet.height);
    for (int row = 0; row < sheet.rows; ++row) {
        for (int column = 0; column + 1 < sheet.columns; ++column)
            QVERIFY(std::abs(sheet.tile(row, column).right() - sheet.tile(row, column + 1).left -
                             calc::kOverlap) < 1e-9);
    }
    for (int row = 0; row + 1 < sheet.rows; ++row)
        QVERIFY(std::abs(sheet.tile(row, 0).bottom() - sheet.tile(row + 1, 0).top -
                         calc::kOverlap) < 1e-9);
    // A disc that fits on a page lies whole on one, off the strips that the next pages cover
    // once taped: the edge of the page on top would cross it there.
    if (2.0 * radius <= sheet.content.width - calc::kOverlap &&
        2.0 * radius <= sheet.content.height - calc::kOverlap) {
        bool onOnePage = false;
        for (int row = 0; row < sheet.rows; ++row) {
            for (int column = 0; column < sheet.columns; ++column) {
                calc::Box open = sheet.tile(row, column);
                open.width -= column + 1 < sheet.columns ? calc::kOverlap : 0.0;
                open.height -= row + 1 < sheet.rows ? calc::kOverlap : 0.0;
                onOnePage = onOnePage || inside(open, disc);
            }
        }
        QVERIFY(onOnePage);
    }
    // No row or column of pages fewer would do.
    QVERIFY(first.left + sheet.content.width - calc::kOverlap > 0.0 || sheet.columns == 1);
    QVERIFY(first.top + sheet.content.height - calc::kOverlap > 0.0 || sheet.rows == 1);
}

void TestPieces::labelsPagesByRowAndColumn_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("label");
    QTest::newRow("first") << 0 << 0 << "A1";
    QTest::newRow("along the first row") << 0 << 1 << "A2";
    QTest::newRow("second row") << 1 << 0 << "B1";
    QTest::newRow("last single letter") << 25 << 11 << "Z12";
    QTest::newRow("first double letter") << 26 << 0 << "AA1";
    QTest::newRow("after AZ") << 52 << 2 << "BA3";
}

void TestPieces::labelsPagesByRowAndColumn()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, label);
    QCOMPARE(QString::fromStdString(calc::pageLabel(row, column)), label);
}

QTEST_APPLESS_MAIN(TestPieces)
#include "tst_pieces.moc"
