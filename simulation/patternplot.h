#pragma once
// The elevation patterns at 1, 2, 3, 5 and 10 times the lowest frequency on one polar plot: the
// disc's side up, the horizon across, gains in dBi from the ring at the edge inwards. The antenna
// is round, so each cut is drawn on both sides of the axis.

#include "swr.h"

#include <QWidget>

#include <vector>

namespace simulation {

class PatternPlot final : public QWidget
{
    Q_OBJECT

public:
    explicit PatternPlot(QWidget *parent = nullptr);

    // Picks from a sweep the frequencies at the multiples of the lowest one.
    void setSweep(const std::vector<nec::SweepPoint> &sweep, double lowestFrequency);

    // The multiples of the lowest frequency drawn, for the tests.
    int cuts() const { return static_cast<int>(m_cuts.size()); }
    // The direction from the zenith, in degrees, along which the rings' gains are written: where
    // the cuts drawn have the least gain, off the axis that every cut comes back to.
    double labelTheta() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Cut {
        double multiple = 0.0;
        std::vector<nec::PatternPoint> points;
    };

    std::vector<Cut> m_cuts;
};

} // namespace simulation
