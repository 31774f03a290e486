#pragma once
// The working band window: the SWR curve of the computed antenna as nec2c models it, its bands
// within SWR 2 and 3, the gain toward the horizon and the beam's elevation under it, the elevation
// patterns beside it, the model's self-check and assumptions, the sweep's progress with Cancel,
// and the export of the sweep and of the model's deck. A measurement loaded from a Touchstone
// file is drawn over the curve, moved to the antenna through the chosen cable, with its bands;
// the runs of the model around the design then say what to change.

#include "comparison.h"
#include "discone.h"
#include "fit.h"
#include "necdeck.h"
#include "savefile.h"
#include "sweeprunner.h"
#include "touchstone.h"

#include <QWidget>

#include <optional>
#include <variant>
#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace simulation {

class FitRunner;
class HorizonPlot;
class PatternPlot;
class SweepCache;
class SwrPlot;

class SimulationWindow final : public QWidget
{
    Q_OBJECT

public:
    // The cache outlives the window: it holds the sweeps of the whole session.
    explicit SimulationWindow(SweepCache &cache, QWidget *parent = nullptr);

    // Shows the sweep of a design, from the cache or by starting nec2c; a sweep under way for
    // another design is cancelled.
    void setDesign(const calc::Design &design);
    // The holes the template cuts now (the defaults until it says otherwise): a hole that moves
    // the cone's top rim makes another antenna, whose sweep replaces the one shown.
    void setCuttingOptions(const calc::CuttingOptions &options);

    SweepRunner &runner() { return *m_runner; }
    FitRunner &fitter() { return *m_fitter; }
    const std::vector<nec::SweepPoint> &sweep() const { return m_sweep; }

    // What the load button reads once a file is chosen; false if it is refused.
    bool loadMeasurement(const QString &path);
    // The runs around the design, from the cache or through nec2c, then the fit.
    void findWhatToChange();
    const std::optional<measurement::Fit> &fit() const { return m_fit; }

    // What the export buttons write once a file is chosen; false if it cannot be written.
    bool exportCsv(const QString &path);
    bool exportNec(const QString &path);

signals:
    void closed();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    enum class State { Idle, Running, Done, Cancelled, Failed, NotModelled };

    void retranslate();
    void cancel();
    void finish(const std::vector<nec::SweepPoint> &sweep);
    void showSweep();
    void chooseFile(bool csv);
    void chooseMeasurement();
    void compare();
    void fitRuns(const std::vector<std::vector<nec::SweepPoint>> &runs);
    QString measurementText() const;
    measurement::Cable cable() const;
    double cableLength() const;

    SweepCache &m_cache;
    SweepRunner *m_runner = nullptr;
    SwrPlot *m_plot = nullptr;
    HorizonPlot *m_horizon = nullptr;
    PatternPlot *m_patterns = nullptr;
    QLabel *m_bands = nullptr;
    QLabel *m_checks = nullptr;
    QLabel *m_assumptions = nullptr;
    QLabel *m_message = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_runAgain = nullptr;
    QPushButton *m_exportCsv = nullptr;
    QPushButton *m_exportNec = nullptr;
    FitRunner *m_fitter = nullptr;
    QPushButton *m_load = nullptr;
    QLabel *m_cableLabel = nullptr;
    QComboBox *m_cable = nullptr;
    QLabel *m_lengthLabel = nullptr;
    QDoubleSpinBox *m_length = nullptr;
    QPushButton *m_findChange = nullptr;
    QLabel *m_comparison = nullptr;
    QLabel *m_advice = nullptr;

    calc::Design m_design;
    std::optional<calc::CuttingOptions> m_options;
    nec::DisconeShape m_shape;
    std::vector<double> m_frequencies;
    std::vector<nec::SweepPoint> m_sweep;
    std::vector<nec::SweepPoint> m_answered; // of a sweep under way, in frequency order
    State m_state = State::Idle;
    SweepFault m_fault = SweepFault::Missing;
    double m_faultFrequency = 0.0;
    std::optional<files::Failure> m_unwritten; // why the last export failed, if it did
    QString m_saved; // the name of the file the last export wrote, if it did

    enum class FitState { Idle, Running, Done, Cancelled, Failed, TooNarrow };
    // The file loaded and what it holds, or why it was refused.
    QString m_measurementName;
    std::variant<std::monostate, measurement::Measurement, measurement::TouchstoneFault>
        m_measurement;
    // The measurement at the antenna, and within the sweep or why it cannot be compared.
    measurement::MeasuredCurve m_atAntenna;
    std::variant<std::monostate, measurement::MeasuredCurve, measurement::ComparisonFault> m_within;
    FitState m_fitState = FitState::Idle;
    std::optional<measurement::Fit> m_fit;
};

} // namespace simulation
