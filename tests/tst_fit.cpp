// The fit of the model's dimensions to a measurement, against measurements that the model itself
// makes: with the feed gap moved by a known amount and noise added, the fit finds the gap; with
// nothing moved, it finds nothing to change. Real solves through nec2c, so a test of its own with
// a generous time bound.

#include "comparison.h"
#include "discone.h"
#include "fit.h"
#include "fitrunner.h"
#include "measurementreport.h"
#include "sweeprunner.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <random>

namespace {

constexpr int kRunMs = 900000;
constexpr double kLowest = 433.0;
constexpr double kGapMoved = 0.14; // cm

calc::Design design433()
{
    return std::get<calc::Design>(calc::design("433", calc::NumberSymbols{".", "-", "+"}));
}

// One sweep through nec2c to its end; empty if it failed.
std::vector<nec::SweepPoint> solve(const nec::DisconeShape &shape,
                                   const std::vector<double> &frequencies)
{
    simulation::SweepRunner runner;
    std::vector<nec::SweepPoint> sweep;
    bool done = false;
    QObject::connect(&runner, &simulation::SweepRunner::finished,
                     [&](const std::vector<nec::SweepPoint> &points) {
                         sweep = points;
                         done = true;
                     });
    QObject::connect(&runner, &simulation::SweepRunner::failed, [&] { done = true; });
    runner.start(shape, frequencies, kLowest);
    if (!QTest::qWaitFor([&done] { return done; }, kRunMs))
        return {};
    return sweep;
}

// What an analyser would save for the model's antenna: 48 points from 330 to 1300 MHz, each
// reflection with noise of 0.005 in each part (some -46 dB, a careful calibration's floor).
measurement::Measurement measured(const nec::DisconeShape &shape)
{
    std::vector<double> frequencies;
    for (int i = 0; i < 48; ++i)
        frequencies.push_back(330.0 * std::pow(1300.0 / 330.0, i / 47.0));
    std::mt19937 random(433);
    std::normal_distribution<double> noise(0.0, 0.005);
    measurement::Measurement points;
    for (const nec::SweepPoint &point : solve(shape, frequencies)) {
        const std::complex<double> reflection =
            (point.impedance - nec::kLineImpedance) / (point.impedance + nec::kLineImpedance);
        points.points.push_back({point.frequency * 1e6,
                                 reflection + std::complex<double>(noise(random), noise(random))});
    }
    return points;
}

} // namespace

class TestFit final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void findsTheMovedGapAndNothingWhenNothingMoved();

private:
    nec::DisconeShape m_shape;
    std::vector<nec::SweepPoint> m_sweep;
    std::vector<std::vector<nec::SweepPoint>> m_runs;
};

void TestFit::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty())
        QSKIP("nec2c is not installed; the Debian package nec2c provides it");
    m_shape = nec::disconeShape(design433());
    m_sweep = solve(m_shape, measurement::fitFrequencies(kLowest));
    QVERIFY(!m_sweep.empty());

    simulation::FitRunner runner;
    QSignalSpy progress(&runner, &simulation::FitRunner::progressed);
    bool failed = false;
    connect(&runner, &simulation::FitRunner::finished, this,
            [this](const std::vector<std::vector<nec::SweepPoint>> &runs) { m_runs = runs; });
    connect(&runner, &simulation::FitRunner::failed, this, [&failed] { failed = true; });
    QElapsedTimer timer;
    timer.start();
    runner.start(m_shape, kLowest);
    QVERIFY(QTest::qWaitFor([&] { return !m_runs.empty() || failed; }, kRunMs));
    qInfo("The runs around the design took %lld ms", static_cast<long long>(timer.elapsed()));
    QCOMPARE(m_runs.size(), measurement::kPerturbations.size());
    QCOMPARE(progress.size(), runner.total());
    QCOMPARE(progress.back().at(0).toInt(), runner.total());
}

void TestFit::findsTheMovedGapAndNothingWhenNothingMoved()
{
    const measurement::MeasuredCurve moved = measurement::atAntenna(
        measured(measurement::perturbed(m_shape, measurement::Dimension::Gap, kGapMoved)),
        measurement::Cable::None, 0.0);
    QVERIFY(!moved.points.empty());
    const auto gapFit = measurement::fit(moved, m_sweep, m_runs, m_shape, kLowest);
    QVERIFY(gapFit);
    const QString figures =
        QStringLiteral(
            "gap %1 mm (residual %2), slant %3 per cent (%4), disc %5 per cent (%6); before %7")
            .arg(gapFit->fits[0].change)
            .arg(gapFit->fits[0].residual)
            .arg(gapFit->fits[1].change)
            .arg(gapFit->fits[1].residual)
            .arg(gapFit->fits[2].change)
            .arg(gapFit->fits[2].residual)
            .arg(gapFit->residualBefore);
    qInfo("%s", qPrintable(figures));
    QVERIFY2(gapFit->best && gapFit->best->dimension == measurement::Dimension::Gap,
             qPrintable(figures));
    QVERIFY2(std::abs(gapFit->best->change - kGapMoved * 10.0) < 0.3, qPrintable(figures));
    QVERIFY(gapFit->fits[0].curveAfter < gapFit->curveBefore / 2.0);
    // The builder is told to lower the disc, and the fitted gap stands on a line of its own.
    const QString english = testsupport::inLanguage(lang::Language::English, [&] {
                                return simulation::fitLines(*gapFit, m_shape);
                            }).join(QLatin1Char('\n'));
    const QString italian = testsupport::inLanguage(lang::Language::Italian, [&] {
                                return simulation::fitLines(*gapFit, m_shape);
                            }).join(QLatin1Char('\n'));
    for (const auto &[text, pattern] :
         {std::pair{english, QStringLiteral("^The measurement is best explained by a gap of "
                                            "(6\\.\\d|7\\.0) mm instead of 5\\.3 mm: lower "
                                            "the disc by 1\\.\\d mm\\.$")},
          std::pair{english, QStringLiteral("^Fitted feed gap: (6\\.\\d|7\\.0) mm \\(drawn "
                                            "5\\.3 mm\\)$")},
          std::pair{italian, QStringLiteral("^La misura si spiega meglio con una distanza di "
                                            "alimentazione di (6\\.\\d|7\\.0) mm invece di "
                                            "5\\.3 mm: abbassa il disco di 1\\.\\d mm\\.$")},
          std::pair{italian, QStringLiteral("^Distanza di alimentazione stimata: (6\\.\\d|7\\.0) "
                                            "mm \\(disegnata 5\\.3 mm\\)$")}})
        QVERIFY2(
            QRegularExpression(pattern, QRegularExpression::MultilineOption).match(text).hasMatch(),
            qPrintable(text));

    const measurement::MeasuredCurve same =
        measurement::atAntenna(measured(m_shape), measurement::Cable::None, 0.0);
    const auto sameFit = measurement::fit(same, m_sweep, m_runs, m_shape, kLowest);
    QVERIFY(sameFit);
    QVERIFY2(sameFit->agrees && !sameFit->best,
             qPrintable(QString::number(sameFit->residualBefore)));
}

QTEST_GUILESS_MAIN(TestFit)
#include "tst_fit.moc"
