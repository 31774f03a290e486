// The fit's arithmetic without nec2c: curves of a known shape stand in for the model's runs, each
// dimension moving them in its own way, so that what the fit should find is known exactly.

#include "comparison.h"
#include "fit.h"
#include "measurementreport.h"

#include <QTest>

#include <cmath>
#include <optional>

Q_DECLARE_METATYPE(std::optional<measurement::Dimension>)

namespace {

constexpr double kLowest = 433.0;

// A dip with its minimum at 600 MHz: SWR 1.3 there, 2 near 425 MHz.
double dip(double frequency)
{
    const double octaves = std::log(frequency / 600.0);
    return 1.3 + 6.0 * octaves * octaves;
}

// The stand-in antenna: the gap lifts the level by 0.1 per millimetre; the slant moves the dip
// down by 1 % per per cent; the disc moves it down by 0.3 % and lifts it by 0.01 per per cent.
struct Antenna {
    double gap = 0.0;   // mm
    double slant = 0.0; // %
    double disc = 0.0;  // %

    double swr(double frequency) const
    {
        const double scale = 1.0 - 0.01 * slant - 0.003 * disc;
        return dip(frequency / scale) + 0.1 * gap + 0.01 * disc;
    }

    std::vector<nec::SweepPoint> at(const std::vector<double> &frequencies) const
    {
        std::vector<nec::SweepPoint> points;
        for (const double frequency : frequencies)
            points.push_back({frequency, {nec::kLineImpedance * swr(frequency), 0.0}, {}});
        return points;
    }
};

measurement::MeasuredCurve measured(const Antenna &antenna)
{
    std::vector<double> frequencies;
    for (int i = 0; i < 200; ++i)
        frequencies.push_back(330.0 * std::pow(1400.0 / 330.0, i / 199.0));
    measurement::MeasuredCurve curve;
    curve.points = antenna.at(frequencies);
    return curve;
}

} // namespace

class TestFitMaths final : public QObject
{
    Q_OBJECT

private slots:
    void featuresOfAKnownCurve();
    void fitFindsTheDimensionThatMoved_data();
    void fitFindsTheDimensionThatMoved();
};

// The edge interpolated on the logarithmic scale, the minimum at its parabola's vertex, the level
// the mean over 1.1 to 2.5 times the lowest frequency.
void TestFitMaths::featuresOfAKnownCurve()
{
    const std::vector<double> frequencies{400.0, 450.0, 500.0, 600.0, 700.0, 800.0, 1200.0};
    const std::vector<double> swr{2.5, 1.5, 1.2, 1.1, 1.2, 1.6, 3.0};
    const measurement::Features features = measurement::featuresOf(frequencies, swr, kLowest);
    // 2.5 to 1.5: half-way between 400 and 450 MHz on the logarithmic scale, √(400 · 450).
    QVERIFY(std::abs(features.lowEdge - std::sqrt(400.0 * 450.0)) < 1e-9);
    // 1.2, 1.1, 1.2 at 500, 600 and 700 MHz: the parabola's vertex lies half-way between 500
    // and 700 MHz on the logarithmic scale, below the lowest sample.
    QVERIFY(std::abs(features.firstMinimum - std::sqrt(500.0 * 700.0)) < 1e-6);
    // 500, 600, 700 and 800 MHz lie within 476.3 to 1082.5 MHz.
    QCOMPARE(features.level, (1.2 + 1.1 + 1.2 + 1.6) / 4.0);

    const std::vector<double> flat{1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5};
    const measurement::Features none = measurement::featuresOf(frequencies, flat, kLowest);
    QVERIFY(std::isnan(none.lowEdge) && std::isnan(none.firstMinimum));
}

void TestFitMaths::fitFindsTheDimensionThatMoved_data()
{
    QTest::addColumn<double>("gap");
    QTest::addColumn<double>("slant");
    QTest::addColumn<double>("disc");
    QTest::addColumn<std::optional<measurement::Dimension>>("best");
    QTest::addColumn<double>("change");
    QTest::addColumn<bool>("agrees");
    // The fitted gap stands on a line of its own, and only where the gap explains the
    // measurement: beside advice on the cone, or none, it would contradict it.
    QTest::addColumn<bool>("fittedGap");

    const auto none = std::optional<measurement::Dimension>();
    QTest::newRow("gap 1.2 mm wider")
        << 1.2 << 0.0 << 0.0 << std::optional(measurement::Dimension::Gap) << 1.2 << false << true;
    QTest::newRow("gap 1.5 mm narrower")
        << -1.5 << 0.0 << 0.0 << std::optional(measurement::Dimension::Gap) << -1.5 << false
        << true;
    QTest::newRow("cone 3 % longer")
        << 0.0 << 3.0 << 0.0 << std::optional(measurement::Dimension::Slant) << 3.0 << false
        << false;
    QTest::newRow("as designed") << 0.0 << 0.0 << 0.0 << none << 0.0 << true << true;
    QTest::newRow("cone 20 % short, beyond the runs")
        << 0.0 << -20.0 << 0.0 << none << 0.0 << false << false;
    QTest::newRow("gap and cone at once") << 2.0 << 3.0 << 0.0 << none << 0.0 << false << false;
}

void TestFitMaths::fitFindsTheDimensionThatMoved()
{
    QFETCH(double, gap);
    QFETCH(double, slant);
    QFETCH(double, disc);
    QFETCH(std::optional<measurement::Dimension>, best);
    QFETCH(double, change);
    QFETCH(bool, agrees);
    QFETCH(bool, fittedGap);

    const nec::DisconeShape shape{.discRadius = 6.5,
                                  .coneBaseRadius = 10.0,
                                  .coneHalfAngle = 0.5,
                                  .topRadius = 0.18,
                                  .gap = 0.53,
                                  .feedRadius = 0.046};
    const std::vector<double> frequencies = measurement::fitFrequencies(kLowest);
    std::vector<std::vector<nec::SweepPoint>> runs;
    for (const measurement::Perturbation &run : measurement::kPerturbations) {
        Antenna moved;
        (run.dimension == measurement::Dimension::Gap     ? moved.gap
         : run.dimension == measurement::Dimension::Slant ? moved.slant
                                                          : moved.disc) =
            run.dimension == measurement::Dimension::Gap ? run.step * 10.0 : run.step * 100.0;
        runs.push_back(moved.at(frequencies));
    }
    const auto fit = measurement::fit(measured(Antenna{gap, slant, disc}),
                                      Antenna{}.at(frequencies), runs, shape, kLowest);
    QVERIFY(fit);
    const QString figures = QStringLiteral("gap %1 (%2), slant %3 (%4), disc %5 (%6); before %7")
                                .arg(fit->fits[0].change)
                                .arg(fit->fits[0].residual)
                                .arg(fit->fits[1].change)
                                .arg(fit->fits[1].residual)
                                .arg(fit->fits[2].change)
                                .arg(fit->fits[2].residual)
                                .arg(fit->residualBefore);
    QCOMPARE(fit->agrees, agrees);
    QVERIFY2(fit->best.has_value() == best.has_value(), qPrintable(figures));
    if (best) {
        QCOMPARE(fit->best->dimension, *best);
        QVERIFY2(std::abs(fit->best->change - change) < 0.1, qPrintable(figures));
        QVERIFY(fit->best->curveAfter < fit->curveBefore);
    }
    const QStringList gapLines =
        simulation::fitLines(*fit, shape).filter(QStringLiteral("Fitted feed gap"));
    QCOMPARE(gapLines.size(), fittedGap ? 1 : 0);
    if (fittedGap)
        QVERIFY2(gapLines.front().endsWith(QStringLiteral(" mm (drawn 5.3 mm)")),
                 qPrintable(gapLines.front()));
    // Per millimetre of gap the level rises by 0.1, as the stand-in makes it.
    QVERIFY(std::abs(fit->sensitivities[0].perUnit.level - 0.1) < 1e-9);
}

QTEST_APPLESS_MAIN(TestFitMaths)
#include "tst_fitmaths.moc"
