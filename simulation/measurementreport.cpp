#include "measurementreport.h"

#include "measurementtexts.h"
#include "simulationtexts.h"
#include "ungrouped.h"

#include <QLocale>

#include <cmath>

namespace simulation {
namespace {

constexpr double kMillimetresPerCentimetre = 10.0;
constexpr double kPerCent = 100.0;

QString signedNumber(const QLocale &locale, double value, int decimals)
{
    const QString digits = locale.toString(std::abs(value), 'f', decimals);
    if (digits == locale.toString(0.0, 'f', decimals))
        return digits;
    return (value < 0.0 ? QStringLiteral("\u2212") : QStringLiteral("+")) + digits;
}

QString bandsText(std::span<const nec::SweepPoint> curve, double limit,
                  const lang::MeasurementTexts &texts)
{
    const QLocale locale = ungrouped::locale();
    QStringList bands;
    for (const nec::Band &band : nec::bandsWithin(curve, limit))
        bands << texts.measuredBand.arg(locale.toString(band.low, 'f', 1),
                                        locale.toString(band.high, 'f', 1));
    const QString none = lang::simulationTexts().noBand;
    return texts.measuredWithin.arg(locale.toString(limit, 'f', 0),
                                    bands.isEmpty() ? none : bands.join(QStringLiteral(", ")));
}

} // namespace

QString touchstoneFaultText(const measurement::TouchstoneFault &fault)
{
    QString text = lang::faultText(fault.error);
    if (text.contains(QLatin1String("%1")))
        text = text.arg(fault.line);
    if (text.contains(QLatin1String("%2")))
        text = text.arg(QString::fromStdString(fault.detail));
    return text;
}

QString comparisonFaultText(const measurement::ComparisonFault &fault,
                            const measurement::MeasuredCurve &curve,
                            std::span<const double> frequencies)
{
    const lang::MeasurementTexts texts = lang::measurementTexts();
    const QLocale locale = ungrouped::locale();
    const auto mhz = [&locale](double value) { return locale.toString(value, 'f', 1); };
    const QString sweepLow = frequencies.empty() ? QString() : mhz(frequencies.front());
    const QString sweepHigh = frequencies.empty() ? QString() : mhz(frequencies.back());
    if (fault.error == measurement::ComparisonError::TooFewInOverlap)
        return lang::tooFewInOverlap(static_cast<int>(fault.points)).arg(sweepLow, sweepHigh);
    const QString measuredLow =
        curve.points.empty() ? QString() : mhz(curve.points.front().frequency);
    const QString measuredHigh =
        curve.points.empty() ? QString() : mhz(curve.points.back().frequency);
    return texts.noOverlap.arg(measuredLow, measuredHigh, sweepLow, sweepHigh);
}

QStringList comparisonLines(const measurement::MeasuredCurve &within,
                            std::span<const nec::SweepPoint> sweep, measurement::Cable cable,
                            double length)
{
    const lang::MeasurementTexts texts = lang::measurementTexts();
    const QLocale locale = ungrouped::locale();
    QStringList lines;
    if (within.reference != measurement::kLineResistance)
        lines << texts.referenceConverted.arg(
            locale.toString(within.reference, 'f', QLocale::FloatingPointShortest));
    lines << bandsText(within.points, nec::kTightSwr, texts)
          << bandsText(within.points, nec::kLooseSwr, texts);
    if (const auto shift = measurement::lowEdgeShift(within.points, sweep, nec::kTightSwr))
        lines << texts.lowEdgeShift.arg(
            signedNumber(locale, *shift, 1),
            locale.toString(*measurement::lowEdge(within.points, nec::kTightSwr), 'f', 1),
            locale.toString(*measurement::lowEdge(sweep, nec::kTightSwr), 'f', 1));
    const QString cableName =
        QString::fromUtf8(measurement::cableData(cable).name.data(),
                          static_cast<qsizetype>(measurement::cableData(cable).name.size()));
    if (const auto effect = measurement::largestCableEffect(within, cable, length))
        lines << texts.looksBetter.arg(locale.toString(length, 'f', 2), cableName,
                                       locale.toString(effect->frequency, 'f', 1),
                                       locale.toString(effect->atAntenna, 'f', 2),
                                       locale.toString(effect->atAnalyser, 'f', 2));
    if (const auto clamped = measurement::firstFlagged(within, within.clamped))
        lines << texts.clamped.arg(locale.toString(*clamped, 'f', 1));
    if (const auto stretched = measurement::firstFlagged(within, within.extrapolated))
        lines << texts.extrapolated.arg(locale.toString(*stretched, 'f', 1), cableName);
    return lines;
}

QStringList fitLines(const measurement::Fit &fit, const nec::DisconeShape &shape)
{
    const lang::MeasurementTexts texts = lang::measurementTexts();
    const QLocale locale = ungrouped::locale();
    const auto number = [&locale](double value, int decimals) {
        return locale.toString(value, 'f', decimals);
    };
    QStringList lines;
    if (fit.agrees) {
        lines << texts.agrees;
    } else if (!fit.best) {
        lines << texts.noChange;
    } else {
        const measurement::DimensionFit &best = *fit.best;
        const auto advice = [&](const QString &more, const QString &less, double drawn,
                                double fitted, double millimetres, int decimals) {
            return (fitted > drawn ? more : less)
                .arg(number(fitted, decimals), number(drawn, decimals),
                     number(std::abs(millimetres), 1));
        };
        switch (best.dimension) {
        case measurement::Dimension::Gap: {
            const double drawn = shape.gap * kMillimetresPerCentimetre;
            lines << advice(texts.gapLower, texts.gapRaise, drawn, drawn + best.change, best.change,
                            1);
            break;
        }
        case measurement::Dimension::Slant: {
            const double drawn = nec::coneSlant(shape);
            const double fitted = drawn * (1.0 + best.change / kPerCent);
            lines << advice(texts.slantTrim, texts.slantShort, drawn, fitted,
                            (fitted - drawn) * kMillimetresPerCentimetre, 1);
            break;
        }
        case measurement::Dimension::Disc: {
            const double drawn = 2.0 * shape.discRadius;
            const double fitted = drawn * (1.0 + best.change / kPerCent);
            lines << advice(texts.discTrim, texts.discSmall, drawn, fitted,
                            (fitted - drawn) * kMillimetresPerCentimetre, 1);
            break;
        }
        }
        lines << texts.fitQuality.arg(number(fit.residualBefore, 1), number(best.residual, 1),
                                      number(fit.curveBefore, 2), number(best.curveAfter, 2));
    }
    // The fitted gap is a finding only where the gap explains the measurement: beside advice on
    // the cone or the disc, or none, it would contradict it.
    const measurement::DimensionFit &gap = fit.fits[0];
    const bool gapIsBest = fit.best && fit.best->dimension == measurement::Dimension::Gap;
    const bool gapAgrees = fit.agrees && gap.plausible && gap.residual <= measurement::kExplained;
    if (gapIsBest || gapAgrees) {
        const double drawn = shape.gap * kMillimetresPerCentimetre;
        lines << texts.fittedGap.arg(number(drawn + gap.change, 1), number(drawn, 1));
    }
    QStringList figures;
    for (const measurement::Sensitivity &sensitivity : fit.sensitivities)
        figures << signedNumber(locale, sensitivity.perUnit.lowEdge, 2)
                << signedNumber(locale, sensitivity.perUnit.firstMinimum, 1)
                << signedNumber(locale, sensitivity.perUnit.level, 3);
    QString sensitivities = texts.sensitivities;
    for (const QString &figure : figures)
        sensitivities = sensitivities.arg(figure);
    lines << sensitivities;
    return lines;
}

QString fitTooNarrowText(double lowestFrequency)
{
    const std::vector<double> frequencies = measurement::fitFrequencies(lowestFrequency);
    const QLocale locale = ungrouped::locale();
    return lang::measurementTexts().fitTooNarrow.arg(locale.toString(frequencies.front(), 'f', 1),
                                                     locale.toString(frequencies.back(), 'f', 1));
}

} // namespace simulation
