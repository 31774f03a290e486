// The working band: a regression pin of the model through nec2c, the child processes (faults,
// cancel, no process left, the GUI thread free), the window and the CSV.

#include "cable.h"
#include "commandlinesweep.h"
#include "discone.h"
#include "fakenec.h"
#include "fitrunner.h"
#include "necdeck.h"
#include "necoutput.h"
#include "patternplot.h"
#include "simulationwindow.h"
#include "sweepcache.h"
#include "sweepreport.h"
#include "sweeprunner.h"
#include "swrplot.h"
#include "testsupport.h"
#include "toolwindow.h"
#include "toolwindowtest.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <numbers>
#include <optional>

using namespace std::chrono_literals;

namespace {

constexpr int kSweepMs = 240000;

calc::Design designAt(const char *frequency)
{
    return std::get<calc::Design>(calc::design(frequency, calc::NumberSymbols{".", "-", "+"}));
}

calc::Design design433()
{
    return designAt("433");
}

bool hasNec2c()
{
    return !QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty();
}

QString dataFile(const char *name)
{
    return QStringLiteral(DISCONE_TEST_DATA "/") + QLatin1String(name);
}

// The working band window for the 433 MHz design in English, sweeping through a fake nec2c that
// runs the given commands first.
class BandWindow final
{
public:
    explicit BandWindow(const char *before = "")
        : m_fake(QString::fromLatin1(before))
        , m_window(m_cache)
    {
        m_window.runner().setProgram(m_fake.path());
        m_window.setDesign(design433());
    }

    simulation::SimulationWindow &window() { return m_window; }
    const FakeNec &fake() const { return m_fake; }
    // Installs a language's catalogs, as the main window's switch does.
    void speak(lang::Language language) { m_translation.use(language); }

private:
    const FakeNec m_fake;
    lang::Translation m_translation{lang::Language::English};
    simulation::SweepCache m_cache;
    simulation::SimulationWindow m_window;
};

bool labelShows(const QWidget &window, const QString &text)
{
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (label->isVisible() && label->text().contains(text))
            return true;
    return false;
}

QList<QByteArray> csvRows(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().split('\n');
}

} // namespace

Q_DECLARE_METATYPE(simulation::SweepFault)
Q_DECLARE_METATYPE(lang::Language)

class TestSimulation final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void regressionPinClassicProportions();
    void faultsAreReported_data();
    void faultsAreReported();
    void cancelEndsEveryChild();
    void noFrequenciesFinishAnEmptySweep();
    void guiThreadStaysFree();
    void curveFillsInAndCancelLeavesARunAgain();
    void windowShowsBandsInItsLanguage();
    void patternLabelsSitWhereTheCutsAreWeakest_data();
    void patternLabelsSitWhereTheCutsAreWeakest();
    void csvMatchesTheWindowAndTheCommandLine();
    void exportsWithTheFormatsSuffixAndSaysSo_data();
    void exportsWithTheFormatsSuffixAndSaysSo();
    void givesEachMnemonicOnePlace_data();
    void givesEachMnemonicOnePlace();
    void notesWhereRoundingMissesTheAskedFrequency_data();
    void notesWhereRoundingMissesTheAskedFrequency();
    void unbalancedModelIsSaidUnreliable();
    void toolWindowKeepsOneWindowAndTheSweeps();
    void measurementIsDrawnWithItsBands();
    void badMeasurementIsSaidAndNotShown_data();
    void badMeasurementIsSaidAndNotShown();
    void whatToChangeRunsAroundTheDesign();
};

void TestSimulation::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

// A regression pin, not a validation: the proportions common in construction articles (B. Pretty,
// "Discone Antenna Design", Highpoint Security Technologies: cone elements and skirt diameter a
// quarter wave at the lowest frequency, so a half-angle of 30°, the disc 70 % of a quarter wave),
// with a 6 cm top spaced 0.3 of its diameter from the disc and a 2 mm feed wire. The figures are
// what this model gave when it was last checked (README: how it was checked); a change means the
// model changed, not the antenna.
void TestSimulation::regressionPinClassicProportions()
{
    if (!hasNec2c())
        QSKIP("nec2c is not installed; the Debian package nec2c provides it");
    constexpr double lowest = 100.0;
    constexpr double quarterWave = 299.792458 / lowest / 4.0 * 100.0; // cm
    constexpr double top = 6.0;                                       // cm, 0.02 wavelength
    const nec::DisconeShape classic{.discRadius = 0.7 * quarterWave / 2.0,
                                    .coneBaseRadius = quarterWave / 2.0,
                                    .coneHalfAngle = std::numbers::pi / 6.0,
                                    .topRadius = top / 2.0,
                                    .gap = 0.3 * top,
                                    .feedRadius = 0.1};
    const std::vector<double> frequencies = nec::sweepFrequencies(lowest);

    simulation::SweepRunner runner;
    QSignalSpy finished(&runner, &simulation::SweepRunner::finished);
    QSignalSpy failed(&runner, &simulation::SweepRunner::failed);
    runner.start(classic, frequencies, lowest);
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty() || !failed.isEmpty(), kSweepMs);
    QCOMPARE(failed.size(), 0);
    const auto sweep = finished.front().front().value<std::vector<nec::SweepPoint>>();

    const auto pinned = [](double actual, double pin) {
        return std::abs(actual / pin - 1.0) < 0.005;
    };
    const std::vector<nec::Band> within3 = nec::bandsWithin(sweep, 3.0);
    const std::vector<nec::Band> within2 = nec::bandsWithin(sweep, 2.0);
    QCOMPARE(within3.size(), std::size_t{1});
    QCOMPARE(within2.size(), std::size_t{1});
    const QString figures = QStringLiteral("SWR 3: %1-%2, SWR 2: %3-%4 MHz, average gain %5, %6")
                                .arg(within3.front().low)
                                .arg(within3.front().high)
                                .arg(within2.front().low)
                                .arg(within2.front().high)
                                .arg(sweep.front().radiation.averageGain)
                                .arg(sweep.back().radiation.averageGain);
    QVERIFY2(pinned(within3.front().low, 104.80) && pinned(within3.front().high, 860.35) &&
                 pinned(within2.front().low, 117.23) && pinned(within2.front().high, 661.87),
             qPrintable(figures));
    // With its wide top on long spokes this model falls just short of the power balance at the
    // bottom of the sweep, and says so; the template's antenna, with its small top, keeps it.
    QVERIFY2(pinned(sweep.front().radiation.averageGain, 0.9447) &&
                 pinned(sweep.back().radiation.averageGain, 0.959),
             qPrintable(figures));
    QVERIFY(!simulation::isBalanced(sweep));
}

void TestSimulation::faultsAreReported_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<simulation::SweepFault>("fault");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("temporaryFolder"); // TMPDIR for the row, if not the usual one

    QTest::newRow("missing") << QByteArray() << false << simulation::SweepFault::Missing
                             << QStringLiteral("the nec2c package installs it") << QString();
    QTest::newRow("crashing") << QByteArray("kill -SEGV $$") << true
                              << simulation::SweepFault::Crashed
                              << QStringLiteral("nec2c stopped abnormally at ") << QString();
    QTest::newRow("failing") << QByteArray("exit 3") << true << simulation::SweepFault::Crashed
                             << QStringLiteral("stopped abnormally") << QString();
    QTest::newRow("hanging") << QByteArray("echo $$ >> \"${0%/*}/pids\"; exec sleep 60") << true
                             << simulation::SweepFault::TimedOut
                             << QStringLiteral("did not finish within 0.3 s at ") << QString();
    QTest::newRow("hanging in a shell's child: the whole group ends")
        << QByteArray(kHangingChild) << true << simulation::SweepFault::TimedOut
        << QStringLiteral("did not finish within 0.3 s at ") << QString();
    QTest::newRow("writing nonsense")
        << QByteArray("echo nonsense > \"$4\"; exit 0") << true
        << simulation::SweepFault::Unreadable << QStringLiteral("cannot be read") << QString();
    QTest::newRow("writing more than any answer: refused unread")
        << QByteArray("truncate -s 17M \"$4\"; exit 0") << true
        << simulation::SweepFault::Unreadable << QStringLiteral("cannot be read") << QString();
    QTest::newRow("answering 433 MHz whatever the question")
        << QByteArray("sed -i 's/^FR .*/FR 0 1 0 0 433 0/' \"$2\"") << true
        << simulation::SweepFault::WrongFrequency
        << QStringLiteral("answered for another frequency when asked for ") << QString();
    // Qt falls back to /tmp for a TMPDIR that is no folder; in /proc not even root makes one.
    QTest::newRow("temporary folder that takes no folder")
        << QByteArray() << true << simulation::SweepFault::NoFolder
        << QStringLiteral("Cannot write nec2c's files in the temporary folder /proc.")
        << QStringLiteral("/proc");
}

// Each fault ends the sweep with its own message and leaves no child behind, nor anything a
// child started.
void TestSimulation::faultsAreReported()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, installed);
    QFETCH(simulation::SweepFault, fault);
    QFETCH(QString, message);
    QFETCH(QString, temporaryFolder);

    const FakeNec fake(QString::fromUtf8(before));
    std::optional<testsupport::EnvironmentGuard> folder;
    if (!temporaryFolder.isEmpty())
        folder.emplace("TMPDIR", temporaryFolder.toUtf8());
    simulation::SweepRunner runner;
    runner.setProgram(installed ? fake.path() : fake.directory() + QStringLiteral("/absent"));
    runner.setTimeout(300ms);
    QSignalSpy failed(&runner, &simulation::SweepRunner::failed);
    const calc::Design design = design433();
    const std::vector<double> frequencies = nec::sweepFrequencies(design.frequency);
    runner.start(nec::disconeShape(design), frequencies, design.frequency);
    QCOMPARE(failed.size(), 0); // never from within start()
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 20000);
    QCOMPARE(failed.front().at(0).value<simulation::SweepFault>(), fault);
    QVERIFY(!runner.isRunning());
    // A script that hangs notes its id, and its child's if it has one, before it is ended.
    const QList<QList<qint64>> noted = notedIds(fake);
    QCOMPARE(noted.isEmpty(), fault != simulation::SweepFault::TimedOut);
    for (const QList<qint64> &ids : noted) {
        for (const qint64 id : ids)
            QTRY_VERIFY2(runningGroup(id) == 0, qPrintable(QString::number(id)));
        QTRY_VERIFY2(groupGone(ids.front()), qPrintable(QString::number(ids.front())));
    }
    const double at = failed.front().at(1).toDouble();
    QVERIFY(fault == simulation::SweepFault::Missing ||
            std::find(frequencies.begin(), frequencies.end(), at) != frequencies.end());

    const QString text = testsupport::inLanguage(lang::Language::English, [&] {
        return simulation::faultMessage(fault, at, runner.timeout());
    });
    QVERIFY2(text.contains(message), qPrintable(text));
    const QString italian = testsupport::inLanguage(lang::Language::Italian, [&] {
        return simulation::faultMessage(fault, at, runner.timeout());
    });
    QVERIFY(italian != text);
}

// Each child leads a group of its own and is ended with it: the sleep that the script starts goes
// with it.
void TestSimulation::cancelEndsEveryChild()
{
    const FakeNec fake(QString::fromLatin1(kHangingChild));
    simulation::SweepRunner runner;
    runner.setProgram(fake.path());
    QSignalSpy finished(&runner, &simulation::SweepRunner::finished);
    QSignalSpy failed(&runner, &simulation::SweepRunner::failed);
    const calc::Design design = design433();
    const std::vector<double> frequencies = nec::sweepFrequencies(design.frequency);
    runner.start(nec::disconeShape(design), frequencies, design.frequency);
    const qsizetype parallel = std::max(1, QThread::idealThreadCount());
    QTRY_COMPARE(notedIds(fake).size(), parallel);
    const QList<qint64> children = runner.processIds();
    QCOMPARE(children.size(), parallel);
    const QList<QList<qint64>> noted = notedIds(fake);
    for (const QList<qint64> &ids : noted) {
        QVERIFY2(children.contains(ids[0]), qPrintable(QString::number(ids[0])));
        QCOMPARE(runningGroup(ids[0]), ids[0]);
        QCOMPARE(runningGroup(ids[1]), ids[0]);
    }

    runner.cancel();
    QVERIFY(!runner.isRunning());
    for (const qint64 child : children)
        QVERIFY2(testsupport::processGone(child), qPrintable(QString::number(child)));
    for (const QList<qint64> &ids : noted) {
        QTRY_VERIFY2(runningGroup(ids[1]) == 0, qPrintable(QString::number(ids[1])));
        QTRY_VERIFY2(groupGone(ids[0]), qPrintable(QString::number(ids[0])));
    }
    QCoreApplication::processEvents();
    QCOMPARE(finished.size(), 0);
    QCOMPARE(failed.size(), 0);
}

void TestSimulation::noFrequenciesFinishAnEmptySweep()
{
    simulation::SweepRunner runner;
    QSignalSpy finished(&runner, &simulation::SweepRunner::finished);
    runner.start(nec::disconeShape(design433()), {}, 433.0);
    QCOMPARE(finished.size(), 0); // never from within start()
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(finished.front().front().value<std::vector<nec::SweepPoint>>().empty());
}

// start() returns at once and the event loop runs between the children's answers.
void TestSimulation::guiThreadStaysFree()
{
    const FakeNec fake("sleep 0.05");
    simulation::SweepRunner runner;
    runner.setProgram(fake.path());
    int ticks = 0;
    QList<int> ticksAtProgress;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    connect(&runner, &simulation::SweepRunner::progressed, this,
            [&] { ticksAtProgress.append(ticks); });
    QSignalSpy finished(&runner, &simulation::SweepRunner::finished);
    ticker.start(0);
    const calc::Design design = design433();
    const std::vector<double> frequencies = nec::sweepFrequencies(design.frequency);
    runner.start(nec::disconeShape(design), frequencies, design.frequency);
    QVERIFY(runner.isRunning());
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);

    QCOMPARE(ticksAtProgress.size(), static_cast<qsizetype>(frequencies.size()));
    QVERIFY(ticksAtProgress.front() > 0);
    QVERIFY(ticksAtProgress.back() > ticksAtProgress.front());
}

// The curve fills in as the answers come back; Cancel stops the sweep and leaves a button that
// runs it again, to its end.
void TestSimulation::curveFillsInAndCancelLeavesARunAgain()
{
    BandWindow band("sleep 0.2");
    simulation::SimulationWindow &window = band.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto button = [&window](const QString &text) -> QPushButton * {
        for (QPushButton *const candidate : window.findChildren<QPushButton *>())
            if (candidate->text() == text)
                return candidate;
        return nullptr;
    };
    QPushButton *const cancel = button(QStringLiteral("C&ancel"));
    QPushButton *const again = button(QStringLiteral("&Run again"));
    QVERIFY(cancel && again);
    QVERIFY(cancel->isVisible());
    QVERIFY(again->isHidden());
    auto *const plot = window.findChild<simulation::SwrPlot *>();
    QVERIFY(plot);
    const QImage empty = plot->grab().toImage();
    QSignalSpy answered(&window.runner(), &simulation::SweepRunner::answered);
    QTRY_VERIFY_WITH_TIMEOUT(answered.size() >= 3, 30000);
    QVERIFY(window.runner().isRunning());
    QVERIFY(plot->grab().toImage() != empty);

    cancel->click();
    QVERIFY(!window.runner().isRunning());
    QVERIFY(labelShows(window, QStringLiteral("Simulation cancelled.")));
    QVERIFY(again->isVisible());

    again->click();
    QVERIFY(window.runner().isRunning());
    QVERIFY(again->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(!window.sweep().empty(), 60000);
    QCOMPARE(window.sweep().size(), nec::sweepFrequencies(433.0).size());
    QVERIFY(!labelShows(window, QStringLiteral("Simulation cancelled.")));
}

void TestSimulation::windowShowsBandsInItsLanguage()
{
    // A locale that groups thousands: frequencies still read as typed, 1249.6 not 1,249.6.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    BandWindow band;
    simulation::SimulationWindow &window = band.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *const progress = window.findChild<QProgressBar *>();
    QVERIFY(progress->isVisible());
    QCOMPARE(progress->maximum(), static_cast<int>(nec::sweepFrequencies(433.0).size()));
    QTRY_VERIFY_WITH_TIMEOUT(!window.sweep().empty(), 60000);
    QVERIFY(!progress->isVisible());

    // 25 + f/10 Ω is within SWR 2 up to 750 MHz and within 3 up to 1250 MHz; interpolated
    // between the sweep's frequencies on a logarithmic scale, the edges come a little lower. An
    // edge inside the sweep carries its uncertainty, and each the gain at the horizon there.
    const auto labelShowing = [&window](const QString &text) {
        for (const QLabel *label : window.findChildren<QLabel *>())
            if (label->isVisible() && label->text().contains(text))
                return true;
        return false;
    };
    // Each number keeps its unit on its line where the text wraps.
    QVERIFY(labelShowing(QStringLiteral("SWR \u2264 2: 346.4 \u2013 749.9 \u00B1 15.0\u00A0MHz "
                                        "(horizon 1.6 and 1.3\u00A0dBi)")));
    QVERIFY(labelShowing(QStringLiteral("SWR \u2264 3: 346.4 \u2013 1249.6 \u00B1 25.0\u00A0MHz")));
    QVERIFY(labelShowing(QStringLiteral("Average gain: 0.99 at 346.4\u00A0MHz, 0.99 at "
                                        "4330\u00A0MHz\nAbove 2382\u00A0MHz the result depends "
                                        "on how the cable")));
    QVERIFY(labelShowing(QStringLiteral(
        "disc and cone of 64 rods each, the cone from the rim of its 3.6\u00A0mm top hole, "
        "5.3\u00A0mm below the disc, the cable's inner conductor (0.92\u00A0mm)")));
    static const QRegularExpression partedUnit(QStringLiteral(" (mm|cm|MHz)\\b"));
    for (const char *name : {"bands", "checks", "assumptions"}) {
        const QString text = window.findChild<QLabel *>(QLatin1String(name))->text();
        QVERIFY2(!text.isEmpty() && !text.contains(partedUnit), qPrintable(text));
    }
    QCOMPARE(window.findChild<simulation::PatternPlot *>()->cuts(), 5);
    QVERIFY(window.windowTitle().contains(QStringLiteral("433 MHz")));
    const auto *const plot = window.findChild<simulation::SwrPlot *>();
    const QString tip = plot->tipAt(QPoint(plot->width() / 2, plot->height() / 2));
    QVERIFY2(tip.contains(QStringLiteral("Z = ")) && tip.contains(QStringLiteral("\u03A9")) &&
                 tip.contains(QStringLiteral("SWR ")) && tip.contains(QStringLiteral("Horizon ")),
             qPrintable(tip));
    QCOMPARE(plot->tipAt(QPoint(1, 1)), QString());

    band.speak(lang::Language::Italian);
    QVERIFY(labelShowing(QStringLiteral("ROS \u2264 2: 346.4 \u2013 749.9 \u00B1 15.0\u00A0MHz")));
    QVERIFY(labelShowing(QStringLiteral("Guadagno medio: 0.99 a 346.4\u00A0MHz")));
    QVERIFY(labelShowing(QStringLiteral("spazio libero")));
    QVERIFY(window.windowTitle().startsWith(QStringLiteral("Banda di lavoro")));
}

// The window's export and the command line write the same file, row for row the window's sweep.
void TestSimulation::patternLabelsSitWhereTheCutsAreWeakest_data()
{
    QTest::addColumn<double>("deepValley");    // θ from the zenith, of the deepest dip
    QTest::addColumn<double>("shallowValley"); // of a dip less deep
    QTest::addColumn<double>("expected");
    QTest::newRow("the deepest dip") << 120.0 << 40.0 << 120.0;
    QTest::newRow("off the axis, where every cut has its null") << 5.0 << 100.0 << 100.0;
}

// Two cuts strong everywhere but in their dips: the rings' gains are written along the dip that
// both share, away from the lobes, so that no curve runs through a label.
void TestSimulation::patternLabelsSitWhereTheCutsAreWeakest()
{
    QFETCH(double, deepValley);
    QFETCH(double, shallowValley);
    QFETCH(double, expected);
    std::vector<nec::SweepPoint> sweep;
    for (const double multiple : {1.0, 2.0}) {
        nec::SweepPoint point;
        point.frequency = multiple * 433.0;
        for (int theta = 0; theta <= 180; ++theta) {
            const double gain = std::abs(theta - deepValley) < 3.0      ? -25.0
                                : std::abs(theta - shallowValley) < 3.0 ? -15.0
                                                                        : 2.0 * multiple;
            point.radiation.elevationCut.push_back({static_cast<double>(theta), gain});
        }
        sweep.push_back(point);
    }
    simulation::PatternPlot plot;
    plot.setSweep(sweep, 433.0);
    QCOMPARE(plot.cuts(), 2);
    QCOMPARE(plot.labelTheta(), expected);
}

void TestSimulation::csvMatchesTheWindowAndTheCommandLine()
{
    BandWindow band;
    simulation::SimulationWindow &window = band.window();
    band.speak(lang::Language::Italian);
    QTRY_VERIFY_WITH_TIMEOUT(!window.sweep().empty(), 60000);
    QTemporaryDir directory;
    const QString fromWindow = directory.filePath(QStringLiteral("window.csv"));
    QVERIFY(window.exportCsv(fromWindow));

    const QList<QByteArray> rows = csvRows(fromWindow);
    QCOMPARE(rows.at(0), QByteArray("# Average gain: 0.99 at 346.4 MHz, 0.99 at 4330 MHz"));
    QCOMPARE(rows.at(1), QByteArray("frequency_mhz,resistance_ohm,reactance_ohm,swr,"
                                    "horizon_gain_dbi,peak_elevation_deg"));
    QCOMPARE(rows.size(), static_cast<qsizetype>(window.sweep().size()) + 3); // and the last \n
    for (std::size_t i = 0; i < window.sweep().size(); ++i) {
        const QList<QByteArray> fields = rows.at(static_cast<qsizetype>(i) + 2).split(',');
        const nec::SweepPoint &point = window.sweep()[i];
        QCOMPARE(fields.size(), 6);
        QVERIFY(std::abs(fields[0].toDouble() - point.frequency) < 1e-4);
        QVERIFY(std::abs(fields[1].toDouble() - point.impedance.real()) < 1e-4);
        QVERIFY(std::abs(fields[2].toDouble() - point.impedance.imag()) < 1e-4);
        QVERIFY(std::abs(fields[3].toDouble() - nec::standingWaveRatio(point.impedance)) < 1e-4);
        QVERIFY(std::abs(fields[4].toDouble() - (2.0 - point.frequency / 1000.0)) < 0.006);
        QCOMPARE(fields[5].toDouble(), 0.0);
    }

    const QString fromCommandLine = directory.filePath(QStringLiteral("command.csv"));
    QString out, errors;
    QTextStream outStream(&out), errorStream(&errors);
    band.speak(lang::Language::English);
    const int status = [&] {
        const auto path = testsupport::EnvironmentGuard::pathFirst(band.fake().directory());
        return simulation::sweepToCsv(design433(), fromCommandLine, outStream, errorStream);
    }();
    band.speak(lang::Language::Italian);
    QCOMPARE(status, 0);
    QCOMPARE(errors, QString());
    const QStringList lines = out.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.at(0),
             QStringLiteral(
                 "SWR \u2264 2: 346.4 \u2013 749.9 \u00B1 15.0 MHz (horizon 1.6 and 1.3 dBi)"));
    QCOMPARE(lines.at(1),
             QStringLiteral(
                 "SWR \u2264 3: 346.4 \u2013 1249.6 \u00B1 25.0 MHz (horizon 1.6 and 0.7 dBi)"));
    QCOMPARE(lines.at(2), QStringLiteral("Average gain: 0.99 at 346.4 MHz, 0.99 at 4330 MHz"));
    QVERIFY(lines.at(3).startsWith(QStringLiteral("Above 2382 MHz the result depends")));
    QCOMPARE(csvRows(fromCommandLine), rows);

    const QString deck = directory.filePath(QStringLiteral("model.nec"));
    QVERIFY(window.exportNec(deck));
    QFile necFile(deck);
    QVERIFY(necFile.open(QIODevice::ReadOnly));
    const QByteArray nec = necFile.readAll();
    QVERIFY(nec.startsWith("CM ") && nec.contains("\nGR ") &&
            nec.contains("\nFR 0 1 0 0 433 0\nRP ") && nec.endsWith("EN\n"));

    QVERIFY(!window.exportCsv(directory.filePath(QStringLiteral("no/such/folder/x.csv"))));
    // The window says so, with the file and the system's reason, in its language.
    const auto saying = [&window](const QString &text) {
        const QList<QLabel *> labels = window.findChildren<QLabel *>();
        return std::any_of(labels.begin(), labels.end(),
                           [&text](const QLabel *label) { return label->text().contains(text); });
    };
    QVERIFY(saying(QStringLiteral("x.csv\u00BB: No such file or directory")));
    band.speak(lang::Language::English);
    QVERIFY(saying(QStringLiteral("Cannot write \u201C")));
    QCOMPARE(simulation::sweepToCsv(design433(), directory.filePath(QStringLiteral("n/x.csv")),
                                    outStream, errorStream),
             1);
}

void TestSimulation::exportsWithTheFormatsSuffixAndSaysSo_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("CSV without a suffix") << "exportCsv"
                                          << "band"
                                          << "band.csv" << QByteArray("# Average gain: ");
    QTest::newRow("CSV with its suffix") << "exportCsv"
                                         << "band.csv"
                                         << "band.csv" << QByteArray("# Average gain: ");
    QTest::newRow("CSV, a dotted name") << "exportCsv"
                                        << "antenna-433.5MHz"
                                        << "antenna-433.5MHz.csv" << QByteArray("# Average gain: ");
    QTest::newRow(".nec without a suffix") << "exportNec"
                                           << "model"
                                           << "model.nec" << QByteArray("CM ");
    QTest::newRow(".nec with its suffix") << "exportNec"
                                          << "model.nec"
                                          << "model.nec" << QByteArray("CM ");
    QTest::newRow(".nec, a dotted name") << "exportNec"
                                         << "v1.2"
                                         << "v1.2.nec" << QByteArray("CM ");
}

// Each export offers the design's name, puts its format's suffix on any name that lacks it, dotted
// or not, and the window says where the file went.
void TestSimulation::exportsWithTheFormatsSuffixAndSaysSo()
{
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    BandWindow band;
    simulation::SimulationWindow &window = band.window();
    QTRY_VERIFY_WITH_TIMEOUT(!window.sweep().empty(), 60000);
    auto *const message = window.findChild<QLabel *>(QStringLiteral("message"));
    QVERIFY(message->isHidden());

    QString offered;
    QStringList others;
    toolwindowtest::answering(
        [&](QDialog *dialog) {
            auto *const files = qobject_cast<QFileDialog *>(dialog);
            if (!files) {
                others << dialog->windowTitle();
                dialog->reject();
                return;
            }
            auto *const name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            offered = name->text();
            files->setDirectory(folder.path());
            name->setText(typed);
            static_cast<QDialog *>(files)->accept();
        },
        [&] { window.findChild<QPushButton *>(button)->click(); });

    QCOMPARE(others, QStringList());
    QCOMPARE(offered, QStringLiteral("discone-433MHz.") + written.section(QLatin1Char('.'), -1));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
    QFile file(folder.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith(start));
    QVERIFY(!message->isHidden());
    QCOMPARE(message->text(), QStringLiteral("Saved to \u201C%1\u201D.").arg(written));
}

void TestSimulation::givesEachMnemonicOnePlace_data()
{
    QTest::addColumn<lang::Language>("language");
    QTest::newRow("English") << lang::Language::English;
    QTest::newRow("Italian") << lang::Language::Italian;
}

// Every Alt+letter of the window leads to one control.
void TestSimulation::givesEachMnemonicOnePlace()
{
    QFETCH(lang::Language, language);
    BandWindow band;
    band.speak(language);
    QCOMPARE(toolwindowtest::sharedMnemonics(band.window()), QStringList());
}

void TestSimulation::notesWhereRoundingMissesTheAskedFrequency_data()
{
    QTest::addColumn<QByteArray>("frequency");
    QTest::addColumn<QString>("note");
    QTest::newRow("433 MHz, within its centimetre") << QByteArray("433") << QString();
    QTest::newRow("5800 MHz, the pieces of 6000 MHz")
        << QByteArray("5800")
        << QStringLiteral("With the wavelength rounded to whole centimetres the pieces are for "
                          "6000\u00A0MHz, 3.4\u00A0% above the 5800\u00A0MHz asked: the antenna "
                          "does not reach down to it.");
}

// Where whole centimetres of wavelength lift the design's lowest frequency above the one asked,
// the working band says so among its assumptions, with the frequency the pieces are for.
void TestSimulation::notesWhereRoundingMissesTheAskedFrequency()
{
    QFETCH(QByteArray, frequency);
    QFETCH(QString, note);
    BandWindow band;
    simulation::SimulationWindow &window = band.window();
    window.setDesign(designAt(frequency.constData()));
    const QString assumptions = window.findChild<QLabel *>(QStringLiteral("assumptions"))->text();
    QVERIFY(!assumptions.isEmpty());
    if (note.isEmpty())
        QVERIFY2(!assumptions.contains(QStringLiteral("rounded")), qPrintable(assumptions));
    else
        QVERIFY2(assumptions.contains(note), qPrintable(assumptions));
}

// A model out of power balance is said to be unreliable wherever its result goes.
void TestSimulation::unbalancedModelIsSaidUnreliable()
{
    BandWindow band("average=9.0000E-01");
    simulation::SimulationWindow &window = band.window();
    QTRY_VERIFY_WITH_TIMEOUT(!window.sweep().empty(), 60000);
    const QString warning = QStringLiteral(
        "Average gain: 0.90 at 346.4 MHz, 0.90 at 4330 MHz \u2013 outside 0.95\u20131.05: the "
        "model is unreliable");
    const auto showing = [&window](const QString &text) {
        for (const QLabel *label : window.findChildren<QLabel *>())
            if (label->text().contains(text))
                return label->styleSheet().contains(QStringLiteral("color"));
        return false;
    };
    QVERIFY(showing(QStringLiteral("Average gain: 0.90 at 346.4\u00A0MHz, 0.90 at 4330\u00A0MHz "
                                   "\u2013 outside 0.95\u20131.05: the model is unreliable")));
    band.speak(lang::Language::Italian);
    QVERIFY(showing(QStringLiteral("il modello non \u00E8 affidabile")));

    QTemporaryDir directory;
    const QString csv = directory.filePath(QStringLiteral("band.csv"));
    QVERIFY(window.exportCsv(csv));
    QCOMPARE(csvRows(csv).front(), QByteArray("# ") + warning.toUtf8());
    QString out, errors;
    QTextStream outStream(&out), errorStream(&errors);
    band.speak(lang::Language::English);
    const int status = [&] {
        const auto path = testsupport::EnvironmentGuard::pathFirst(band.fake().directory());
        return simulation::sweepToCsv(design433(), csv, outStream, errorStream);
    }();
    QCOMPARE(status, 0);
    QVERIFY2(out.contains(warning + QLatin1Char('\n')), qPrintable(out));
}

// One window at a time; a sweep made once is shown again without running nec2c; unloading ends
// the children.
void TestSimulation::toolWindowKeepsOneWindowAndTheSweeps()
{
    const FakeNec fake;
    const auto path = testsupport::EnvironmentGuard::pathFirst(fake.directory());
    lang::Translation translation(lang::Language::English);
    simulation::SweepCache cache;
    toolwindow::Holder<simulation::SimulationWindow> holder;
    // As the tools menu opens it: the window of the session's sweeps, brought to the design.
    const auto show = [&](const calc::Design &design) {
        simulation::SimulationWindow &window =
            holder.show([&cache] { return std::make_unique<simulation::SimulationWindow>(cache); });
        window.setDesign(design);
        return &window;
    };
    simulation::SimulationWindow *const window = show(design433());
    QVERIFY(window && window->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!window->sweep().empty(), 60000);

    calc::Design other = design433();
    other.frequency = 434.0; // a new sweep, then the first one again from the cache
    QCOMPARE(show(other), window);
    QVERIFY(window->runner().isRunning());
    QTRY_VERIFY(!window->runner().processIds().isEmpty());
    const QList<qint64> children = window->runner().processIds();
    translation.use(lang::Language::Italian);
    show(design433());
    QVERIFY(!window->runner().isRunning());
    QVERIFY(!window->sweep().empty());
    QVERIFY(window->windowTitle().startsWith(QStringLiteral("Banda di lavoro")));

    show(other);
    QTRY_VERIFY(!window->runner().processIds().isEmpty());
    const QList<qint64> running = window->runner().processIds();
    holder.unload();
    QVERIFY(!holder.open());
    for (const qint64 child : children + running)
        QVERIFY(testsupport::processGone(child));
}

// The measured dip over the simulated one, its bands and the low edge's shift, moved to the
// antenna through the cable chosen, in both languages and in the exported CSV.
void TestSimulation::measurementIsDrawnWithItsBands()
{
    BandWindow band(kDip);
    simulation::SimulationWindow &window = band.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(!window.sweep().empty(), 60000);
    QVERIFY(window.loadMeasurement(dataFile("measured-dip.s1p")));

    // 24 of its 25 points lie within the sweep from 346.4 MHz. Between 500 and 550 MHz the SWR
    // goes from 2.2 to 1.95, so its edge lies 0.8 of the way on the logarithmic scale:
    // 500 · 1.1^0.8 = 539.6 MHz, and the same way 939.8 and 1139.8 MHz; at 350 MHz it is 2.95.
    // The simulated edge is 499.8 MHz.
    const auto *const plot = window.findChild<simulation::SwrPlot *>();
    QCOMPARE(plot->measured().size(), std::size_t{24});
    QVERIFY(labelShows(window, QStringLiteral("Measurement: measured-dip.s1p, 24 points")));
    QVERIFY(labelShows(window, QStringLiteral("Reference 100 \u03a9 converted to 50 \u03a9.")));
    QVERIFY(labelShows(window, QStringLiteral("Measured SWR \u2264 2: 539.6 \u2013 939.8 MHz")));
    QVERIFY(labelShows(window, QStringLiteral("Measured SWR \u2264 3: 350.0 \u2013 1139.8 MHz")));
    QVERIFY(labelShows(window, QStringLiteral("Low edge of SWR \u2264 2 shifted by +8.0 %: 539.6 "
                                              "MHz measured against 499.8 MHz simulated.")));
    QVERIFY(!labelShows(window, QStringLiteral("lossy cable")));

    // Two metres of RG-58 lose 0.844 dB/m · 4 m = 3.37 dB there and back at 1200 MHz: the
    // analyser's 3.30 (|Γ| 0.535) is |Γ| 0.789 and SWR 8.47 at the antenna. At 1500 MHz the loss
    // would lift the reflection beyond 1; above 1 GHz the cable's figures are stretched.
    auto *const cable = window.findChild<QComboBox *>();
    cable->setCurrentIndex(cable->findData(static_cast<int>(measurement::Cable::Rg58)));
    window.findChild<QDoubleSpinBox *>()->setValue(2.0);
    QVERIFY(labelShows(window, QStringLiteral("Measured SWR \u2264 2: 598.4 \u2013 867.9 MHz")));
    QVERIFY(labelShows(window, QStringLiteral("A lossy cable makes the SWR look better at the "
                                              "analyser than it is at the antenna: through 2.00 m "
                                              "of RG-58, at 1200.0 MHz an SWR of 8.47 at the "
                                              "antenna reads 3.30 at the analyser.")));
    QVERIFY(labelShows(window, QStringLiteral("At 1500.0 MHz the cable's loss would take")));
    QVERIFY(labelShows(window, QStringLiteral("1050.0 MHz lies outside the published figures "
                                              "for RG-58")));
    const auto at1200 = std::find_if(plot->measured().begin(), plot->measured().end(),
                                     [](const auto &point) { return point.frequency == 1200.0; });
    QVERIFY(std::abs(nec::standingWaveRatio(at1200->impedance) - 8.47) < 0.01);

    band.speak(lang::Language::Italian);
    QVERIFY(labelShows(window, QStringLiteral("ROS misurato \u2264 2: 598.4")));
    QVERIFY(labelShows(window, QStringLiteral("Un cavo con perdite fa sembrare il ROS migliore")));
    QVERIFY(
        labelShows(window, QStringLiteral("Riferimento di 100 \u03a9 convertito a 50 \u03a9.")));

    QTemporaryDir directory;
    const QString csv = directory.filePath(QStringLiteral("band.csv"));
    QVERIFY(window.exportCsv(csv));
    const QList<QByteArray> rows = csvRows(csv);
    QVERIFY(rows.at(1).endsWith(",peak_elevation_deg,measured_swr"));
    QVERIFY(rows.at(2).startsWith("346.4"));
    QCOMPARE(rows.at(2).split(',').size(), 7);
    QVERIFY(rows.at(2).split(',').at(6).toDouble() > 2.9); // 147.5 Ω and the cable's loss
    QVERIFY(rows.at(rows.size() - 2).endsWith(','));       // 4330 MHz: beyond the measurement
}

void TestSimulation::badMeasurementIsSaidAndNotShown_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("italian");

    QTest::newRow("beside the sweep")
        << QByteArray("# MHz S RI R 50\n10 0.1 0\n20 0.1 0\n30 0.1 0\n")
        << QStringLiteral("The measurement (10.0 \u2013 30.0 MHz) covers none of the simulated "
                          "frequencies (346.4 \u2013 4330.0 MHz)")
        << QStringLiteral("non copre nessuna frequenza");
    QTest::newRow("two points within")
        << QByteArray("# MHz S RI R 50\n100 0.1 0\n200 0.1 0\n300 0.1 0\n400 0.1 0\n"
                      "500 0.1 0\n")
        << QStringLiteral("Only 2 measured points lie within the simulation")
        << QStringLiteral("Solo 2 punti della misura");
    QTest::newRow("two-port") << QByteArray("# MHz S RI R 50\n433 0.1 0 0.2 0 0.2 0 0.1 0\n")
                              << QStringLiteral("Line 2: 9 numbers where a one-port file has three")
                              << QStringLiteral("Riga 2: 9 numeri");
    QTest::newRow("too large") << QByteArray()
                               << QStringLiteral("The file (16777217 bytes) is too large")
                               << QStringLiteral("troppo grande");
}

// A file refused or beside the sweep is said in the window's language, in its colour, and nothing
// of it is drawn or listed; a good file loaded after it is shown.
void TestSimulation::badMeasurementIsSaidAndNotShown()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, english);
    QFETCH(QString, italian);

    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("bad.s1p"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    if (contents.isEmpty())
        QVERIFY(file.resize(static_cast<qint64>(measurement::kMaximumBytes) + 1));
    else
        QCOMPARE(file.write(contents), contents.size());
    file.close();

    BandWindow band(kDip);
    simulation::SimulationWindow &window = band.window();
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(!window.sweep().empty(), 60000);
    QVERIFY(window.loadMeasurement(dataFile("measured-dip.s1p")));
    window.loadMeasurement(path);

    const auto *const plot = window.findChild<simulation::SwrPlot *>();
    QVERIFY(plot->measured().empty());
    QVERIFY(labelShows(window, QStringLiteral("bad.s1p: ") + english));
    QVERIFY(!labelShows(window, QStringLiteral("Measured SWR")));
    QVERIFY(!labelShows(window, QStringLiteral("Low edge")));
    QPushButton *findChange = nullptr;
    for (QPushButton *button : window.findChildren<QPushButton *>())
        if (button->text().contains(QStringLiteral("What to change")))
            findChange = button;
    QVERIFY(findChange && !findChange->isEnabled());
    band.speak(lang::Language::Italian);
    QVERIFY(labelShows(window, italian));

    QVERIFY(window.loadMeasurement(dataFile("measured-dip.s1p")));
    QCOMPARE(plot->measured().size(), std::size_t{24});
    QVERIFY(!labelShows(window, italian));
}

// The runs around the design go through nec2c with their progress and can be cancelled; a fake
// whose answer no dimension moves leaves no change to explain the measured shift.
void TestSimulation::whatToChangeRunsAroundTheDesign()
{
    const FakeNec slow("exec sleep 60");
    BandWindow band(kDip);
    simulation::SimulationWindow &window = band.window();
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(!window.sweep().empty(), 60000);
    QVERIFY(window.loadMeasurement(dataFile("measured-dip.s1p")));

    window.fitter().runner().setProgram(slow.path());
    window.findWhatToChange();
    auto *const progress = window.findChild<QProgressBar *>();
    QVERIFY(progress->isVisible());
    QCOMPARE(progress->maximum(), window.fitter().total());
    QTRY_VERIFY(!window.fitter().runner().processIds().isEmpty());
    const QList<qint64> children = window.fitter().runner().processIds();
    QPushButton *cancel = nullptr;
    for (QPushButton *button : window.findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("C&ancel"))
            cancel = button;
    QVERIFY(cancel && cancel->isVisible());
    cancel->click();
    for (const qint64 child : children)
        QVERIFY(testsupport::processGone(child));
    QVERIFY(labelShows(window, QStringLiteral("The search for what to change was cancelled.")));
    QVERIFY(!window.fit());

    window.fitter().runner().setProgram(band.fake().path());
    QSignalSpy progressed(&window.fitter(), &simulation::FitRunner::progressed);
    window.findWhatToChange();
    QTRY_VERIFY_WITH_TIMEOUT(window.fit().has_value(), 60000);
    QCOMPARE(progressed.size(), window.fitter().total());
    QVERIFY(!progress->isVisible());
    QVERIFY(!window.fit()->agrees && !window.fit()->best);
    QVERIFY(labelShows(window, QStringLiteral("No single change of the gap, the cone or the disc "
                                              "explains the measurement.")));
    QVERIFY(!labelShows(window, QStringLiteral("Fitted feed gap")));
    band.speak(lang::Language::Italian);
    QVERIFY(labelShows(window, QStringLiteral("Nessun cambiamento")));
}

QTEST_MAIN(TestSimulation)
#include "tst_simulation.moc"
