// The model checked against itself through nec2c: with twice the rods, twice the segments and
// more than twice the feed's, every band edge below where the feed decides stays within the
// uncertainty the window shows, and the model keeps its power balance at both ends of the 433 MHz
// sweep. Real solves, so a test of its own with a generous time bound.

#include "discone.h"
#include "necdeck.h"
#include "necoutput.h"
#include "swr.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace {

constexpr int kSolveMs = 600000;

std::string_view textOf(const QByteArray &bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

calc::Design design433()
{
    return std::get<calc::Design>(calc::design("433", calc::NumberSymbols{".", "-", "+"}));
}

// nec2c on each frequency, two at a time; every run must answer.
std::vector<nec::SweepPoint> solve(const nec::DisconeShape &shape,
                                   const std::vector<double> &frequencies, int rods,
                                   double refinement, int feedSegments)
{
    QTemporaryDir directory;
    std::vector<nec::SweepPoint> sweep;
    std::vector<std::unique_ptr<QProcess>> running;
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        const double frequency = frequencies[i];
        const nec::WireModel model = nec::wireModel(
            shape, refinement * nec::segmentedFor(frequency, 433.0), rods, feedSegments);
        QFile deck(directory.filePath(QStringLiteral("%1.nec").arg(i)));
        if (!deck.open(QIODevice::WriteOnly) || deck.write(QByteArray::fromStdString(nec::necDeck(
                                                    model, std::span(&frequency, 1), 433.0))) < 0)
            return {};
        deck.close();
        auto nec = std::make_unique<QProcess>();
        nec->start(QStringLiteral("nec2c"),
                   {QStringLiteral("-i"), deck.fileName(), QStringLiteral("-o"),
                    directory.filePath(QStringLiteral("%1.out").arg(i))});
        running.push_back(std::move(nec));
        if (running.size() == 2 || i + 1 == frequencies.size()) {
            for (const auto &process : running)
                if (!process->waitForFinished(kSolveMs) || process->exitCode() != 0)
                    return {};
            running.clear();
        }
    }
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        QFile output(directory.filePath(QStringLiteral("%1.out").arg(i)));
        if (!output.open(QIODevice::ReadOnly))
            return {};
        const QByteArray text = output.readAll();
        const auto points = nec::readNecOutput(textOf(text));
        if (!points || points->size() != 1)
            return {};
        sweep.push_back(points->front());
    }
    return sweep;
}

struct Edge {
    double frequency = 0.0;
    bool low = false; // the SWR falls under the limit going up
};

// The edges of the bands within a limit, the ends of the sweep left out.
std::vector<Edge> edgesWithin(std::span<const nec::SweepPoint> sweep, double limit)
{
    std::vector<Edge> edges;
    for (const nec::Band &band : nec::bandsWithin(sweep, limit)) {
        if (band.low > sweep.front().frequency)
            edges.push_back({band.low, true});
        if (band.high < sweep.back().frequency)
            edges.push_back({band.high, false});
    }
    return edges;
}

} // namespace

class TestConvergence final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refiningKeepsTheEdgesWithinTheirUncertainty();
    void modelKeepsItsPowerBalance();
};

void TestConvergence::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("nec2c")).isEmpty())
        QSKIP("nec2c is not installed; the Debian package nec2c provides it");
}

// The sweep up to its first frequency past where the feed decides, so that an edge just under it
// has both its neighbours. The finer model is solved only around each edge of the model's: from
// the frequency before the two that hold the edge to the one after them, where the same edge of
// the finer model lies if it moved less than a step of the sweep.
void TestConvergence::refiningKeepsTheEdgesWithinTheirUncertainty()
{
    const double feedDecides = nec::kFeedDecidesAbove * 433.0;
    std::vector<double> frequencies = nec::sweepFrequencies(433.0);
    const auto past = std::upper_bound(frequencies.begin(), frequencies.end(), feedDecides);
    QVERIFY(past != frequencies.end());
    frequencies.erase(past + 1, frequencies.end());
    const nec::DisconeShape shape = nec::disconeShape(design433());
    const std::vector<nec::SweepPoint> model =
        solve(shape, frequencies, nec::kDefaultRods, 1.0, nec::kDefaultFeedSegments);
    QCOMPARE(model.size(), frequencies.size());

    struct Checked {
        Edge edge;
        double limit;
        std::size_t first; // of the frequencies around it
        std::size_t last;
    };
    std::vector<Checked> checked;
    std::vector<double> around;
    for (const double limit : {nec::kTightSwr, nec::kLooseSwr}) {
        for (const Edge &edge : edgesWithin(model, limit)) {
            if (edge.frequency > feedDecides)
                continue;
            const auto above = static_cast<std::size_t>(
                std::lower_bound(frequencies.begin(), frequencies.end(), edge.frequency) -
                frequencies.begin());
            const std::size_t first = above < 2 ? 0 : above - 2;
            const std::size_t last = std::min(above + 1, frequencies.size() - 1);
            checked.push_back({edge, limit, first, last});
            around.insert(around.end(), frequencies.begin() + static_cast<std::ptrdiff_t>(first),
                          frequencies.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        }
    }
    // Both bands begin inside the sweep, whatever else it holds.
    QVERIFY(std::ranges::count_if(checked, [](const Checked &c) { return c.edge.low; }) >= 2);
    std::ranges::sort(around);
    around.erase(std::unique(around.begin(), around.end()), around.end());
    // Twice the feed's segments and one more, so that its source stays in the middle; the first
    // segments of the wires that meet it shrink with them.
    const std::vector<nec::SweepPoint> finer =
        solve(shape, around, 2 * nec::kDefaultRods, 2.0, 2 * nec::kDefaultFeedSegments + 1);
    QCOMPARE(finer.size(), around.size());

    for (const Checked &c : checked) {
        std::vector<nec::SweepPoint> span;
        // nec2c reports each frequency to five digits: its point is found by the one asked.
        for (std::size_t i = c.first; i <= c.last; ++i)
            span.push_back(finer[static_cast<std::size_t>(
                std::ranges::find(around, frequencies[i]) - around.begin())]);
        double nearest = 0.0;
        for (const Edge &edge : edgesWithin(span, c.limit))
            if (edge.low == c.edge.low &&
                std::abs(edge.frequency - c.edge.frequency) < std::abs(nearest - c.edge.frequency))
                nearest = edge.frequency;
        QVERIFY2(std::abs(nearest / c.edge.frequency - 1.0) < nec::kEdgeUncertainty,
                 qPrintable(QStringLiteral("SWR %1, %2 edge: %3 and %4 MHz")
                                .arg(c.limit)
                                .arg(c.edge.low ? QStringLiteral("low") : QStringLiteral("high"))
                                .arg(c.edge.frequency)
                                .arg(nearest)));
    }
}

// NEC-2's average gain test at the first and the last frequency of the sweep.
void TestConvergence::modelKeepsItsPowerBalance()
{
    const std::vector<double> all = nec::sweepFrequencies(433.0);
    const std::vector<nec::SweepPoint> ends =
        solve(nec::disconeShape(design433()), {all.front(), all.back()}, nec::kDefaultRods, 1.0,
              nec::kDefaultFeedSegments);
    QCOMPARE(ends.size(), std::size_t{2});
    for (const nec::SweepPoint &point : ends)
        QVERIFY2(nec::isPowerBalanced(point.radiation.averageGain),
                 qPrintable(QString::number(point.radiation.averageGain)));
}

QTEST_GUILESS_MAIN(TestConvergence)
#include "tst_convergence.moc"
