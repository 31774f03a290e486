// The NEC-2 model of the discone: the deck's wires against the template's pieces, nec2c's output
// read back (impedance, pattern, average gain) with the rule that flags a model out of power
// balance, and the SWR with its bands.

#include "discone.h"
#include "necdeck.h"
#include "necoutput.h"
#include "pieces.h"
#include "swr.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr double kTolerance = 1e-9;
constexpr double kSpeedOfLight = 29979.2458; // cm per µs

calc::Design designFor(const char *frequency)
{
    return std::get<calc::Design>(calc::design(frequency, calc::NumberSymbols{".", "-", "+"}));
}

double radiusOf(const nec::Point3 &point)
{
    return std::hypot(point.x, point.y);
}

double lengthOf(const nec::Wire &wire)
{
    return std::hypot(wire.to.x - wire.from.x, wire.to.y - wire.from.y, wire.to.z - wire.from.z);
}

bool near(double a, double b)
{
    return std::abs(a - b) < kTolerance * std::max(1.0, std::abs(b));
}

std::string_view textOf(const QByteArray &bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(DISCONE_TEST_DATA "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return file.readAll();
}

std::vector<nec::SweepPoint> sweepOf(const std::vector<std::pair<double, double>> &swrs)
{
    // A real impedance above 50 Ω gives exactly the SWR wanted.
    std::vector<nec::SweepPoint> sweep;
    for (const auto &[frequency, swr] : swrs)
        sweep.push_back({frequency, {50.0 * swr, 0.0}, {}});
    return sweep;
}

} // namespace

// Pairs of frequencies and SWRs in a sweep, or of band edges.
using Pairs = std::vector<std::pair<double, double>>;
using Bands = Pairs;
using Swrs = Pairs;
Q_DECLARE_METATYPE(Pairs)

class TestNecModel final : public QObject
{
    Q_OBJECT

private slots:
    void modelIsTheAntennaTheTemplateCuts_data();
    void modelIsTheAntennaTheTemplateCuts();
    void deckTurnsOneSectorAndFeedsEachCopy();
    void sweepAndItsSegmentation();
    void tooSmallADesignHasNoModel();
    void readsEveryFrequencyOfARun_data();
    void readsEveryFrequencyOfARun();
    void readsThePatternAndThePowerBalance();
    void horizonAndPeakFromACut();
    void powerBalanceRule_data();
    void powerBalanceRule();
    void refusesCutOrForeignOutput_data();
    void refusesCutOrForeignOutput();
    void standingWaveRatio_data();
    void standingWaveRatio();
    void findsBandsWithinALimit_data();
    void findsBandsWithinALimit();
};

void TestNecModel::modelIsTheAntennaTheTemplateCuts_data()
{
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("coneHole"); // mm
    QTest::newRow("433 MHz, its top octave") << QStringLiteral("433") << 4330.0 << 3.6;
    QTest::newRow("144 MHz, its first octave") << QStringLiteral("144") << 230.4 << 3.6;
    QTest::newRow("433 MHz, a 6 mm cone hole") << QStringLiteral("433") << 4330.0 << 6.0;
}

// The wires of one sector sorted by what they stand for, against the pieces the template cuts:
// the disc's radius, the cone's slant as cut from the rim of its apex hole, the gap from the disc
// to that rim, and the cable's inner conductor across it.
void TestNecModel::modelIsTheAntennaTheTemplateCuts()
{
    QFETCH(QString, frequency);
    QFETCH(double, top);
    QFETCH(double, coneHole);
    const calc::Design design = designFor(frequency.toLatin1().constData());
    calc::CuttingOptions options = calc::defaultCuttingOptions(design);
    options.coneHole = coneHole;
    const calc::Pieces cut = calc::pieces(design, options);
    const nec::DisconeShape shape = nec::disconeShape(design, options);
    QVERIFY(nec::isModelled(shape));
    QCOMPARE(shape.discRadius, cut.disc.radius / 10.0);
    QCOMPARE(shape.topRadius, coneHole / 20.0); // the rim of the hole, in cm
    QCOMPARE(shape.gap, design.feedGap);
    QCOMPARE(shape.feedRadius, 0.046); // UT-141's 0.92 mm inner conductor
    QVERIFY(near(nec::coneSlant(shape), cut.pattern.radius - cut.sector.flatHole / 20.0));

    const int rods = nec::kDefaultRods;
    const nec::WireModel model = nec::wireModel(shape, top);
    QCOMPARE(model.rods, rods);
    const double baseZ =
        -shape.gap - (shape.coneBaseRadius - shape.topRadius) / std::tan(shape.coneHalfAngle);
    const nec::Wire &feed = model.sector.front();
    QVERIFY(feed.segments >= 3 && feed.segments % 2 == 1);
    QVERIFY(near(radiusOf(feed.from), shape.feedRadius) && near(feed.from.z, -shape.gap));
    QVERIFY(near(radiusOf(feed.to), shape.feedRadius) && near(feed.to.z, 0.0));
    QVERIFY(
        near(feed.radius, shape.feedRadius / rods)); // the cage's equivalent radius is the wire's

    // Each part of the sector is a chain of wires from one end to the other.
    const auto on = [](const nec::Point3 &point, double radius, double z) {
        return near(radiusOf(point), radius) && near(point.z, z);
    };
    const auto inPlane = [](const nec::Wire &wire) {
        return near(wire.from.y, 0.0) && near(wire.to.y, 0.0);
    };
    double disc = 0.0, spoke = 0.0, cone = 0.0;
    int discRim = 0, baseRim = 0;
    const double longest = kSpeedOfLight / top / 10.0;
    for (std::size_t i = 1; i < model.sector.size(); ++i) {
        const nec::Wire &wire = model.sector[i];
        const double segment = lengthOf(wire) / wire.segments;
        QVERIFY2(segment <= longest * (1.0 + kTolerance), qPrintable(QString::number(i)));
        // The equal-area radius at the segment's middle, capped at an eighth of its length.
        const nec::Point3 middle{(wire.from.x + wire.to.x) / 2.0, (wire.from.y + wire.to.y) / 2.0,
                                 0.0};
        QVERIFY(near(wire.radius, std::min(radiusOf(middle) / rods, segment / 8.0)));
        if (near(wire.from.z, 0.0) && near(wire.to.z, 0.0) && inPlane(wire)) {
            disc += lengthOf(wire);
        } else if (on(wire.from, shape.discRadius, 0.0) && on(wire.to, shape.discRadius, 0.0)) {
            ++discRim;
        } else if (near(wire.from.z, -shape.gap) && near(wire.to.z, -shape.gap)) {
            spoke += lengthOf(wire);
        } else if (inPlane(wire) && wire.to.z < wire.from.z) {
            cone += lengthOf(wire);
            const double slope =
                std::atan2(radiusOf(wire.to) - radiusOf(wire.from), wire.from.z - wire.to.z);
            QVERIFY(near(slope, shape.coneHalfAngle));
        } else if (on(wire.from, shape.coneBaseRadius, baseZ) &&
                   on(wire.to, shape.coneBaseRadius, baseZ)) {
            ++baseRim;
        } else {
            QFAIL(qPrintable(QStringLiteral("wire %1 belongs nowhere").arg(i + 1)));
        }
    }
    QVERIFY(near(disc, shape.discRadius - shape.feedRadius));
    QVERIFY(near(spoke, shape.topRadius - shape.feedRadius));
    QVERIFY(near(cone, nec::coneSlant(shape)));
    QCOMPARE(discRim, 1);
    QCOMPARE(baseRim, 1);
    // The rims end where the next sector's rods begin.
    const nec::Wire &rim = model.sector.back();
    QVERIFY(near(std::atan2(rim.to.y, rim.to.x), 2.0 * std::numbers::pi / rods));
}

// One sector turned about the axis, a source on each inner conductor wire's middle segment, and
// per frequency the impedance and the whole sphere's pattern with its average gain.
void TestNecModel::deckTurnsOneSectorAndFeedsEachCopy()
{
    const calc::Design design = designFor("433");
    const std::vector<double> frequencies = nec::sweepFrequencies(design.frequency);
    const nec::WireModel model = nec::wireModel(nec::disconeShape(design), frequencies.back());
    const QString deck = QString::fromStdString(nec::necDeck(model, frequencies, 433.0));
    const QStringList lines = deck.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const auto cards = [&lines](const char *name) {
        return lines.filter(QRegularExpression(QStringLiteral("^%1 ").arg(QLatin1String(name))));
    };
    const auto tags = static_cast<qsizetype>(model.sector.size());

    QCOMPARE(cards("GW").size(), tags);
    QCOMPARE(cards("GR"), QStringList{QStringLiteral("GR %1 64").arg(tags)});
    QVERIFY(lines.contains(QStringLiteral("GE 0")));
    const QStringList sources = cards("EX");
    QCOMPARE(sources.size(), 64);
    const int middle = (model.sector.front().segments + 1) / 2;
    QCOMPARE(sources.front(), QStringLiteral("EX 0 1 %1 0 1 0").arg(middle));
    QCOMPARE(sources.back(), QStringLiteral("EX 0 %1 %2 0 1 0").arg(1 + 63 * tags).arg(middle));
    QCOMPARE(cards("FR").size(), static_cast<qsizetype>(frequencies.size()));
    QCOMPARE(cards("RP").size(), static_cast<qsizetype>(frequencies.size()));
    // θ 0–180° by 1°, φ 0–360° by 90°: the whole sphere, the average gain computed (A = 1).
    QCOMPARE(cards("RP").front(), QStringLiteral("RP 0 181 5 1001 0 0 1 90"));
    QCOMPARE(lines.last(), QStringLiteral("EN"));

    const QString single =
        QString::fromStdString(nec::necDeck(model, std::span(&frequencies[3], 1), 433.0));
    QVERIFY(
        single.contains(QStringLiteral("\nFR 0 1 0 0 %1 0\nRP ").arg(frequencies[3], 0, 'g', 9)));
}

// 40 frequencies evenly spaced on a logarithmic scale, with the multiples whose patterns are drawn;
// each segmented for the top of its octave.
void TestNecModel::sweepAndItsSegmentation()
{
    const std::vector<double> sweep = nec::sweepFrequencies(433.0);
    QCOMPARE(sweep.size(), std::size_t{44});
    QVERIFY(std::is_sorted(sweep.begin(), sweep.end()));
    QCOMPARE(sweep.front(), 0.8 * 433.0);
    QCOMPARE(sweep.back(), 4330.0);
    for (const double multiple : nec::kPatternMultiples)
        QVERIFY(std::find(sweep.begin(), sweep.end(), multiple * 433.0) != sweep.end());

    QCOMPARE(nec::segmentedFor(sweep.front(), 433.0), 0.8 * 433.0);
    QCOMPARE(nec::segmentedFor(433.0, 433.0), 1.6 * 433.0);
    QCOMPARE(nec::segmentedFor(1.6 * 433.0, 433.0), 1.6 * 433.0);
    QCOMPARE(nec::segmentedFor(2000.0, 433.0), 6.4 * 433.0);
    QCOMPARE(nec::segmentedFor(3000.0, 433.0), 4330.0);
    QCOMPARE(nec::segmentedFor(4330.0, 433.0), 4330.0);
}

void TestNecModel::tooSmallADesignHasNoModel()
{
    // Every dimension zero, with a frequency and without.
    QVERIFY(!nec::isModelled(nec::disconeShape(calc::Design{.frequency = 100000.0})));
    QVERIFY(!nec::isModelled(nec::disconeShape(calc::Design{})));
    // A cone hole no wider than the inner conductor that should pass through it, and the
    // template's widest hole on a cone whose base is narrower.
    const std::pair<const char *, double> holes[] = {{"433", calc::kInnerConductorDiameter},
                                                     {"2300", 50.0}};
    for (const auto &[frequency, coneHole] : holes) {
        const calc::Design design = designFor(frequency);
        calc::CuttingOptions options = calc::defaultCuttingOptions(design);
        options.coneHole = coneHole;
        QVERIFY2(!nec::isModelled(nec::disconeShape(design, options)), frequency);
        QVERIFY(nec::isModelled(nec::disconeShape(design)));
    }
}

// A real run of nec2c on a 4-rod model at 433 and 866 MHz.
void TestNecModel::readsEveryFrequencyOfARun_data()
{
    QTest::addColumn<QByteArray>("output");
    const QByteArray output = fixture("discone-433-4rods.out");
    QTest::newRow("Unix lines") << output;
    // nec2c built for Windows ends its lines with CR LF.
    QTest::newRow("Windows lines") << QByteArray(output).replace("\n", "\r\n");
}

void TestNecModel::readsEveryFrequencyOfARun()
{
    QFETCH(QByteArray, output);
    const auto points = nec::readNecOutput(textOf(output));
    QVERIFY(points);
    QCOMPARE(points->size(), std::size_t{2});
    QCOMPARE(points->at(0).frequency, 433.0);
    QVERIFY(std::abs(points->at(0).impedance - std::complex<double>(105.26, 8.2845)) < 1e-9);
    QCOMPARE(points->at(1).frequency, 866.0);
    QVERIFY(std::abs(points->at(1).impedance - std::complex<double>(20.127, -15.715)) < 1e-9);
    QVERIFY(std::isnan(points->at(0).radiation.averageGain)); // that run had no pattern card
}

// A real run of nec2c on the program's deck of a 4-rod model at 433 MHz, its pattern taken in
// 10° steps to keep the file small: four sources in parallel, the cut at φ = 0, and an average
// gain far from 1 that the rule flags, as it should for so coarse a model.
void TestNecModel::readsThePatternAndThePowerBalance()
{
    const QByteArray output = fixture("discone-433-4sectors.out");
    const auto points = nec::readNecOutput(textOf(output));
    QVERIFY(points);
    QCOMPARE(points->size(), std::size_t{1});
    const nec::SweepPoint &point = points->front();
    QCOMPARE(point.frequency, 433.0);
    QVERIFY(std::abs(point.impedance - std::complex<double>(282.79, 9.4159) / 4.0) < 1e-9);
    QCOMPARE(point.radiation.averageGain, 0.57514);
    QVERIFY(!nec::isPowerBalanced(point.radiation.averageGain));
    QCOMPARE(point.radiation.elevationCut.size(), std::size_t{19});
    QCOMPARE(point.radiation.elevationCut.front().theta, 0.0);
    QCOMPARE(point.radiation.elevationCut.back().theta, 180.0);
    QCOMPARE(nec::horizonGain(point.radiation), -0.64);
    QCOMPARE(nec::peakElevation(point.radiation), 0.0);

    QByteArray spoilt = output;
    spoilt.replace("5.7514E-01", "5.75#4E-01");
    QVERIFY(!nec::readNecOutput(textOf(spoilt)));
}

// The horizon between two angles of the cut is interpolated; the peak's elevation is negative
// below the horizon, toward the cone.
void TestNecModel::horizonAndPeakFromACut()
{
    const nec::Radiation tilted{
        .averageGain = 1.0,
        .elevationCut = {{0.0, -20.0}, {80.0, 1.0}, {100.0, 3.0}, {120.0, 4.0}, {180.0, -20.0}}};
    QCOMPARE(nec::horizonGain(tilted), 2.0);
    QCOMPARE(nec::peakElevation(tilted), -30.0);
    QVERIFY(std::isnan(nec::horizonGain(nec::Radiation{})));
    QVERIFY(std::isnan(nec::peakElevation(nec::Radiation{})));
}

void TestNecModel::powerBalanceRule_data()
{
    QTest::addColumn<double>("averageGain");
    QTest::addColumn<bool>("balanced");
    QTest::newRow("lossless") << 1.0 << true;
    QTest::newRow("lowest accepted") << 0.95 << true;
    QTest::newRow("highest accepted") << 1.05 << true;
    QTest::newRow("a tenth lost") << 0.90 << false;
    QTest::newRow("power made") << 1.06 << false;
    QTest::newRow("no pattern") << std::numeric_limits<double>::quiet_NaN() << false;
}

void TestNecModel::powerBalanceRule()
{
    QFETCH(double, averageGain);
    QFETCH(bool, balanced);
    QCOMPARE(nec::isPowerBalanced(averageGain), balanced);
}

void TestNecModel::refusesCutOrForeignOutput_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::newRow("cut after the first frequency") << fixture("discone-433-4rods-truncated.out");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("an error instead") << QByteArray("nec2c: Error reading input file - aborting\n");
    QByteArray unreadable = fixture("discone-433-4rods.out");
    unreadable.replace("1.0526E+02", "1.05#6E+02");
    QTest::newRow("a number spoilt") << unreadable;
    QByteArray noInput = fixture("discone-433-4rods.out");
    noInput.replace("ANTENNA INPUT PARAMETERS", "ANTENNA INPUT PARAMETERZ");
    QTest::newRow("no input impedance") << noInput;
}

void TestNecModel::refusesCutOrForeignOutput()
{
    QFETCH(QByteArray, output);
    QVERIFY(!nec::readNecOutput(textOf(output)));
}

void TestNecModel::standingWaveRatio_data()
{
    QTest::addColumn<double>("resistance");
    QTest::addColumn<double>("reactance");
    QTest::addColumn<double>("swr");
    QTest::newRow("matched") << 50.0 << 0.0 << 1.0;
    QTest::newRow("twice the line") << 100.0 << 0.0 << 2.0;
    QTest::newRow("half the line") << 25.0 << 0.0 << 2.0;
    QTest::newRow("50 + j50") << 50.0 << 50.0 << (3.0 + std::sqrt(5.0)) / 2.0;
    QTest::newRow("short circuit") << 0.0 << 0.0 << std::numeric_limits<double>::infinity();
    QTest::newRow("pure reactance") << 0.0 << 30.0 << std::numeric_limits<double>::infinity();
}

void TestNecModel::standingWaveRatio()
{
    QFETCH(double, resistance);
    QFETCH(double, reactance);
    QFETCH(double, swr);
    const double actual = nec::standingWaveRatio({resistance, reactance});
    if (std::isinf(swr))
        QVERIFY(std::isinf(actual));
    else
        QVERIFY2(std::abs(actual - swr) < 1e-12, qPrintable(QString::number(actual, 'g', 17)));
}

void TestNecModel::findsBandsWithinALimit_data()
{
    QTest::addColumn<Swrs>("sweep");
    QTest::addColumn<double>("limit");
    QTest::addColumn<Bands>("bands");

    // Edges fall where the SWR crosses the limit on a logarithmic frequency scale: between 100
    // and 400 MHz, halfway up from 1.5 to 2.5 is 200 MHz.
    QTest::newRow("one band inside")
        << Swrs{{100, 2.5}, {400, 1.5}, {1600, 2.5}} << 2.0 << Bands{{200, 800}};
    QTest::newRow("from end to end")
        << Swrs{{100, 1.5}, {200, 1.2}, {400, 1.9}} << 2.0 << Bands{{100, 400}};
    QTest::newRow("two bands") << Swrs{{100, 1.0}, {400, 3.0}, {1600, 1.0}, {6400, 1.0}} << 2.0
                               << Bands{{100, 200}, {800, 6400}};
    QTest::newRow("touching the limit") << Swrs{{100, 3.0}, {200, 4.0}} << 3.0 << Bands{{100, 100}};
    QTest::newRow("none") << Swrs{{100, 3.5}, {200, 4.0}} << 3.0 << Bands{};
}

void TestNecModel::findsBandsWithinALimit()
{
    QFETCH(Swrs, sweep);
    QFETCH(double, limit);
    QFETCH(Bands, bands);
    const std::vector<nec::SweepPoint> points = sweepOf(sweep);
    const std::vector<nec::Band> found = nec::bandsWithin(points, limit);
    QCOMPARE(found.size(), bands.size());
    for (std::size_t i = 0; i < bands.size(); ++i) {
        QVERIFY2(std::abs(found[i].low - bands[i].first) < 1e-9,
                 qPrintable(QString::number(found[i].low)));
        QVERIFY2(std::abs(found[i].high - bands[i].second) < 1e-9,
                 qPrintable(QString::number(found[i].high)));
    }
}

QTEST_APPLESS_MAIN(TestNecModel)
#include "tst_necmodel.moc"
