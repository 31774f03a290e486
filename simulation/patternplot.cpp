#include "patternplot.h"

#include "necdeck.h"
#include "simulationtexts.h"
#include "ungrouped.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace simulation {
namespace {

// The plot's edge and centre in dBi, and the rings between them.
constexpr double kOuterGain = 10.0;
constexpr double kInnerGain = -30.0;
constexpr double kRingStep = 10.0;
constexpr double kSameFrequency = 1e-9;
const std::array<QColor, nec::kPatternMultiples.size()> kColours{
    QColor(20, 60, 170), QColor(30, 140, 60), QColor(200, 110, 20), QColor(170, 30, 120),
    QColor(90, 90, 90)};
const QColor kGrid(210, 210, 210);
// The labels keep this far from the axis, where the cuts' lobes gather toward their nulls, and
// are looked for in these steps.
constexpr double kLabelAwayFromAxis = 20.0;
constexpr double kLabelThetaStep = 5.0;
constexpr double kDefaultLabelTheta = 45.0;

// The gain of a cut at a direction: that of its nearest point.
double gainAt(const std::vector<nec::PatternPoint> &points, double theta)
{
    const auto nearest = std::min_element(points.begin(), points.end(), [theta](auto a, auto b) {
        return std::abs(a.theta - theta) < std::abs(b.theta - theta);
    });
    return nearest->gain;
}

} // namespace

PatternPlot::PatternPlot(QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(240, 240);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void PatternPlot::setSweep(const std::vector<nec::SweepPoint> &sweep, double lowestFrequency)
{
    m_cuts.clear();
    for (const double multiple : nec::kPatternMultiples) {
        const double frequency = multiple * lowestFrequency;
        const auto found = std::find_if(sweep.begin(), sweep.end(), [frequency](const auto &p) {
            return std::abs(p.frequency - frequency) <= kSameFrequency * frequency;
        });
        if (found != sweep.end() && !found->radiation.elevationCut.empty())
            m_cuts.push_back({multiple, found->radiation.elevationCut});
    }
    update();
}

double PatternPlot::labelTheta() const
{
    if (m_cuts.empty())
        return kDefaultLabelTheta;
    double best = kDefaultLabelTheta;
    double bestGain = std::numeric_limits<double>::infinity();
    for (double theta = kLabelAwayFromAxis; theta <= 180.0 - kLabelAwayFromAxis;
         theta += kLabelThetaStep) {
        double highest = -std::numeric_limits<double>::infinity();
        for (const Cut &cut : m_cuts)
            highest = std::max(highest, gainAt(cut.points, theta));
        if (highest < bestGain) {
            bestGain = highest;
            best = theta;
        }
    }
    return best;
}

QSize PatternPlot::sizeHint() const
{
    return {300, 300};
}

void PatternPlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const lang::SimulationTexts texts = lang::simulationTexts();
    const QLocale locale = ungrouped::locale();
    const QFontMetrics metrics(font());
    const QColor text = palette().color(QPalette::Text);
    painter.setRenderHint(QPainter::Antialiasing);

    const double legend = metrics.height() * 1.5;
    const double radius = std::min(width() - 8.0, height() - 2.0 * legend - 8.0) / 2.0;
    if (radius <= 0.0)
        return;
    const QPointF centre(width() / 2.0, legend + 4.0 + radius);
    const auto at = [&](double theta, double gain, double side) {
        const double share =
            (std::clamp(gain, kInnerGain, kOuterGain) - kInnerGain) / (kOuterGain - kInnerGain);
        const double angle = theta * std::numbers::pi / 180.0;
        return centre +
               QPointF(side * share * radius * std::sin(angle), -share * radius * std::cos(angle));
    };

    painter.setPen(text);
    const QString title = texts.patternTitle;
    painter.drawText(QPointF((width() - metrics.horizontalAdvance(title)) / 2.0, metrics.ascent()),
                     title);
    painter.setPen(kGrid);
    for (double gain = kInnerGain + kRingStep; gain <= kOuterGain; gain += kRingStep) {
        const double ring = (gain - kInnerGain) / (kOuterGain - kInnerGain) * radius;
        painter.drawEllipse(centre, ring, ring);
    }
    painter.drawLine(centre - QPointF(radius, 0.0), centre + QPointF(radius, 0.0));
    painter.drawLine(centre - QPointF(0.0, radius), centre + QPointF(0.0, radius));

    double x = 4.0;
    for (std::size_t i = 0; i < m_cuts.size(); ++i) {
        QPainterPath path;
        for (const double side : {1.0, -1.0}) {
            QPainterPath half;
            for (const nec::PatternPoint &point : m_cuts[i].points) {
                const QPointF p = at(point.theta, point.gain, side);
                if (half.elementCount() == 0)
                    half.moveTo(p);
                else
                    half.lineTo(p);
            }
            path.addPath(half);
        }
        painter.setPen(QPen(kColours[i], 1.6));
        painter.drawPath(path);
        const QString name = texts.patternMultiple.arg(locale.toString(m_cuts[i].multiple, 'g', 3));
        painter.drawText(QPointF(x, height() - metrics.descent() - 2.0), name);
        x += metrics.horizontalAdvance(name) + metrics.horizontalAdvance(QLatin1Char('M'));
    }

    // The rings' gains last, each on its ring where the cuts are weakest and on the plot's own
    // background, so that a curve passing there never hides a digit or a minus sign.
    const double theta = labelTheta();
    const QColor background = palette().color(QPalette::Base);
    for (double gain = kInnerGain + kRingStep; gain <= kOuterGain; gain += kRingStep) {
        const QString label = locale.toString(gain, 'f', 0);
        QRectF box(QPointF(), QSizeF(metrics.horizontalAdvance(label) + 2.0, metrics.height()));
        box.moveCenter(at(theta, gain, 1.0));
        painter.fillRect(box, background);
        painter.setPen(text);
        painter.drawText(box, Qt::AlignCenter, label);
    }
}

} // namespace simulation
