#include "commandlinemeasurement.h"

#include "fit.h"
#include "fitrunner.h"
#include "measurementreport.h"
#include "measurementtexts.h"
#include "sweepreport.h"

#include <QDir>
#include <QEventLoop>
#include <QTextStream>

#include <filesystem>

namespace simulation {

std::variant<MeasuredForSweep, QString> measuredForSweep(const MeasuredRequest &request,
                                                         std::span<const double> frequencies)
{
    const QString inFile = lang::measurementTexts().inFile;
    const QString name = QDir::toNativeSeparators(request.path);
    const measurement::TouchstoneOutcome read =
        measurement::readTouchstoneFile(std::filesystem::path(request.path.toStdU16String()));
    if (const auto *const fault = std::get_if<measurement::TouchstoneFault>(&read))
        return inFile.arg(name, touchstoneFaultText(*fault));
    MeasuredForSweep measured;
    measured.atAntenna = measurement::atAntenna(std::get<measurement::Measurement>(read),
                                                request.cable, request.length);
    auto within = measurement::withinSweep(measured.atAntenna, frequencies);
    if (const auto *const fault = std::get_if<measurement::ComparisonFault>(&within))
        return inFile.arg(name, comparisonFaultText(*fault, measured.atAntenna, frequencies));
    measured.within = std::get<measurement::MeasuredCurve>(std::move(within));
    return measured;
}

int printComparisonAndAdvice(const MeasuredForSweep &measured, const MeasuredRequest &request,
                             std::span<const nec::SweepPoint> sweep, const nec::DisconeShape &shape,
                             double lowestFrequency, QTextStream &out, QTextStream &errors)
{
    for (const QString &line :
         comparisonLines(measured.within, sweep, request.cable, request.length))
        out << line << '\n';
    out.flush();

    FitRunner runner;
    QEventLoop loop;
    std::vector<std::vector<nec::SweepPoint>> runs;
    std::optional<QString> fault;
    QObject::connect(&runner, &FitRunner::finished, &loop,
                     [&](const std::vector<std::vector<nec::SweepPoint>> &done) {
                         runs = done;
                         loop.quit();
                     });
    QObject::connect(&runner, &FitRunner::failed, &loop, [&](SweepFault kind, double frequency) {
        fault = faultMessage(kind, frequency, runner.runner().timeout());
        loop.quit();
    });
    runner.start(shape, lowestFrequency);
    // A signal's exit ends this loop too, before the runs are all there: no advice is made of
    // those that are.
    if (const int status = loop.exec(); status != 0)
        return status;
    if (fault) {
        errors << *fault << '\n';
        return 1;
    }
    const std::optional<measurement::Fit> fit =
        measurement::fit(measured.within, sweep, runs, shape, lowestFrequency);
    const QStringList lines =
        fit ? fitLines(*fit, shape) : QStringList{fitTooNarrowText(lowestFrequency)};
    for (const QString &line : lines)
        out << line << '\n';
    return 0;
}

} // namespace simulation
