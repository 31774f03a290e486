#include "simulationwindow.h"

#include "fitrunner.h"
#include "horizonplot.h"
#include "measurementreport.h"
#include "measurementtexts.h"
#include "patternplot.h"
#include "pieces.h"
#include "roundingnote.h"
#include "savedialog.h"
#include "simulationtexts.h"
#include "sweepcache.h"
#include "sweepreport.h"
#include "swrplot.h"
#include "ungrouped.h"
#include "unitspacing.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace simulation {
namespace {

// Longer than any cable between a bench analyser and an antenna under test.
constexpr double kLongestCable = 100.0;
constexpr double kLengthStep = 0.1;
constexpr int kLengthDecimals = 2;
const QString kFaultStyle = QStringLiteral("color: #b00000; font-weight: bold");

} // namespace

SimulationWindow::SimulationWindow(SweepCache &cache, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_cache(cache)
    , m_runner(new SweepRunner(this))
    , m_plot(new SwrPlot(this))
    , m_horizon(new HorizonPlot(this))
    , m_patterns(new PatternPlot(this))
    , m_bands(new QLabel(this))
    , m_checks(new QLabel(this))
    , m_assumptions(new QLabel(this))
    , m_message(new QLabel(this))
    , m_progress(new QProgressBar(this))
    , m_cancel(new QPushButton(this))
    , m_runAgain(new QPushButton(this))
    , m_exportCsv(new QPushButton(this))
    , m_exportNec(new QPushButton(this))
    , m_fitter(new FitRunner(this))
    , m_load(new QPushButton(this))
    , m_cableLabel(new QLabel(this))
    , m_cable(new QComboBox(this))
    , m_lengthLabel(new QLabel(this))
    , m_length(new QDoubleSpinBox(this))
    , m_findChange(new QPushButton(this))
    , m_comparison(new QLabel(this))
    , m_advice(new QLabel(this))
{
    // Escape closes the window, as it closes a dialog.
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this,
            &QWidget::close);
    m_bands->setObjectName(QStringLiteral("bands"));
    m_checks->setObjectName(QStringLiteral("checks"));
    m_assumptions->setObjectName(QStringLiteral("assumptions"));
    m_message->setObjectName(QStringLiteral("message"));
    m_exportCsv->setObjectName(QStringLiteral("exportCsv"));
    m_exportNec->setObjectName(QStringLiteral("exportNec"));
    m_bands->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_bands->setWordWrap(true);
    m_checks->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_checks->setWordWrap(true);
    m_assumptions->setWordWrap(true);
    m_message->setWordWrap(true);
    m_progress->setTextVisible(true);
    m_comparison->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_comparison->setWordWrap(true);
    m_advice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_advice->setWordWrap(true);
    for (const measurement::CableData &entry : measurement::cables())
        m_cable->addItem(QString(), static_cast<int>(entry.cable));
    m_cableLabel->setBuddy(m_cable);
    m_length->setRange(0.0, kLongestCable);
    m_length->setDecimals(kLengthDecimals);
    m_length->setSingleStep(kLengthStep);
    m_lengthLabel->setBuddy(m_length);

    auto *const measured = new QHBoxLayout;
    measured->addWidget(m_load);
    measured->addWidget(m_cableLabel);
    measured->addWidget(m_cable);
    measured->addWidget(m_lengthLabel);
    measured->addWidget(m_length);
    measured->addWidget(m_findChange);
    measured->addStretch();

    auto *const buttons = new QHBoxLayout;
    buttons->addWidget(m_progress, 1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_runAgain);
    buttons->addStretch();
    buttons->addWidget(m_exportCsv);
    buttons->addWidget(m_exportNec);
    auto *const panels = new QVBoxLayout;
    panels->setSpacing(0);
    panels->addWidget(m_plot, 3);
    panels->addWidget(m_horizon, 2);
    auto *const plots = new QHBoxLayout;
    plots->addLayout(panels, 1);
    plots->addWidget(m_patterns, 0, Qt::AlignTop);
    auto *const layout = new QVBoxLayout(this);
    layout->addLayout(plots, 1);
    layout->addWidget(m_bands);
    layout->addLayout(measured);
    layout->addWidget(m_comparison);
    layout->addWidget(m_advice);
    layout->addWidget(m_checks);
    layout->addWidget(m_assumptions);
    layout->addWidget(m_message);
    layout->addLayout(buttons);

    connect(m_runner, &SweepRunner::progressed, m_progress, &QProgressBar::setValue);
    // The curve fills in as the frequencies come back.
    connect(m_runner, &SweepRunner::answered, this, [this](const nec::SweepPoint &point) {
        const auto after = std::upper_bound(m_answered.begin(), m_answered.end(), point.frequency,
                                            [](double frequency, const nec::SweepPoint &other) {
                                                return frequency < other.frequency;
                                            });
        m_answered.insert(after, point);
        m_plot->setSweep(m_answered, m_design.frequency);
    });
    connect(m_runner, &SweepRunner::finished, this, &SimulationWindow::finish);
    connect(m_runner, &SweepRunner::failed, this, [this](SweepFault fault, double frequency) {
        m_state = State::Failed;
        m_fault = fault;
        m_faultFrequency = frequency;
        retranslate();
    });
    connect(m_cancel, &QPushButton::clicked, this, &SimulationWindow::cancel);
    connect(m_runAgain, &QPushButton::clicked, this, [this] { setDesign(m_design); });
    connect(m_exportCsv, &QPushButton::clicked, this, [this] { chooseFile(true); });
    connect(m_exportNec, &QPushButton::clicked, this, [this] { chooseFile(false); });
    connect(m_load, &QPushButton::clicked, this, &SimulationWindow::chooseMeasurement);
    connect(m_cable, &QComboBox::currentIndexChanged, this, &SimulationWindow::compare);
    connect(m_length, &QDoubleSpinBox::valueChanged, this, &SimulationWindow::compare);
    connect(m_findChange, &QPushButton::clicked, this, &SimulationWindow::findWhatToChange);
    connect(m_fitter, &FitRunner::progressed, m_progress, &QProgressBar::setValue);
    connect(m_fitter, &FitRunner::finished, this, &SimulationWindow::fitRuns);
    connect(m_fitter, &FitRunner::failed, this, [this](SweepFault fault, double frequency) {
        m_fitState = FitState::Failed;
        m_fault = fault;
        m_faultFrequency = frequency;
        retranslate();
    });
    retranslate();
}

void SimulationWindow::setDesign(const calc::Design &design)
{
    m_runner->cancel();
    m_fitter->cancel();
    m_fitState = FitState::Idle;
    m_design = design;
    m_sweep.clear();
    compare();
    m_unwritten.reset();
    m_saved.clear();
    m_shape = m_options ? nec::disconeShape(design, *m_options) : nec::disconeShape(design);
    if (!nec::isModelled(m_shape)) {
        m_state = State::NotModelled;
        showSweep();
        retranslate();
        return;
    }
    m_frequencies = nec::sweepFrequencies(design.frequency);
    m_plot->setSpan(m_frequencies.front(), m_frequencies.back());
    m_answered.clear();
    m_progress->setRange(0, static_cast<int>(m_frequencies.size()));
    if (const auto *const cached = m_cache.find(design.frequency, m_shape)) {
        finish(*cached);
        return;
    }
    m_state = State::Running;
    m_progress->setValue(0);
    showSweep();
    retranslate();
    m_runner->start(m_shape, m_frequencies, design.frequency);
}

void SimulationWindow::setCuttingOptions(const calc::CuttingOptions &options)
{
    m_options = options;
    if (nec::disconeShape(m_design, options) != m_shape)
        setDesign(m_design);
}

void SimulationWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void SimulationWindow::finish(const std::vector<nec::SweepPoint> &sweep)
{
    m_sweep = sweep;
    m_cache.store(m_design.frequency, m_shape, sweep);
    m_state = State::Done;
    m_progress->setValue(m_progress->maximum());
    showSweep();
    compare();
}

void SimulationWindow::showSweep()
{
    m_plot->setSweep(m_sweep, m_design.frequency);
    m_horizon->setSweep(m_sweep, m_design.frequency);
    m_patterns->setSweep(m_sweep, m_design.frequency);
}

void SimulationWindow::cancel()
{
    if (m_fitter->isRunning()) {
        m_fitter->cancel();
        m_fitState = FitState::Cancelled;
    } else {
        m_runner->cancel();
        m_state = State::Cancelled;
    }
    retranslate();
}

bool SimulationWindow::loadMeasurement(const QString &path)
{
    m_measurementName = QFileInfo(path).fileName();
    std::visit([this](auto &&outcome) { m_measurement = std::move(outcome); },
               measurement::readTouchstoneFile(std::filesystem::path(path.toStdU16String())));
    m_fitState = m_fitter->isRunning() ? FitState::Running : FitState::Idle;
    compare();
    return std::holds_alternative<measurement::Measurement>(m_measurement);
}

measurement::Cable SimulationWindow::cable() const
{
    return static_cast<measurement::Cable>(m_cable->currentData().toInt());
}

double SimulationWindow::cableLength() const
{
    return m_length->value();
}

// The measurement moved to the antenna through the cable as it is set now, beside the sweep once
// there is one; the fit made again from the runs if they are there.
void SimulationWindow::compare()
{
    m_fit.reset();
    m_within = std::monostate();
    const auto *const points = std::get_if<measurement::Measurement>(&m_measurement);
    if (points && !m_sweep.empty()) {
        m_atAntenna = measurement::atAntenna(*points, cable(), cableLength());
        std::visit([this](auto &&outcome) { m_within = std::move(outcome); },
                   measurement::withinSweep(m_atAntenna, m_frequencies));
    }
    const auto *const within = std::get_if<measurement::MeasuredCurve>(&m_within);
    m_plot->setMeasured(within ? within->points : std::vector<nec::SweepPoint>());
    const auto *const runs = m_cache.findRuns(m_design.frequency, m_shape);
    if (m_fitState == FitState::Done || m_fitState == FitState::TooNarrow) {
        if (runs && within)
            fitRuns(*runs);
        else
            m_fitState = FitState::Idle;
    }
    retranslate();
}

void SimulationWindow::findWhatToChange()
{
    if (!std::holds_alternative<measurement::MeasuredCurve>(m_within) || m_fitter->isRunning())
        return;
    if (const auto *const runs = m_cache.findRuns(m_design.frequency, m_shape)) {
        fitRuns(*runs);
        return;
    }
    m_fitState = FitState::Running;
    m_fitter->start(m_shape, m_design.frequency);
    m_progress->setRange(0, m_fitter->total());
    m_progress->setValue(0);
    retranslate();
}

void SimulationWindow::fitRuns(const std::vector<std::vector<nec::SweepPoint>> &runs)
{
    m_cache.storeRuns(m_design.frequency, m_shape, runs);
    const auto *const within = std::get_if<measurement::MeasuredCurve>(&m_within);
    m_fit = within ? measurement::fit(*within, m_sweep, runs, m_shape, m_design.frequency)
                   : std::nullopt;
    m_fitState = !within ? FitState::Idle : m_fit ? FitState::Done : FitState::TooNarrow;
    retranslate();
}

void SimulationWindow::chooseMeasurement()
{
    const lang::MeasurementTexts texts = lang::measurementTexts();
    const QString path =
        QFileDialog::getOpenFileName(this, QString(texts.loadMeasurement).remove(QLatin1Char('&')),
                                     QString(), texts.touchstoneFilter);
    if (!path.isEmpty())
        loadMeasurement(path);
}

QString SimulationWindow::measurementText() const
{
    const lang::MeasurementTexts texts = lang::measurementTexts();
    if (const auto *const fault = std::get_if<measurement::TouchstoneFault>(&m_measurement))
        return texts.inFile.arg(m_measurementName, touchstoneFaultText(*fault));
    if (const auto *const fault = std::get_if<measurement::ComparisonFault>(&m_within))
        return texts.inFile.arg(m_measurementName,
                                comparisonFaultText(*fault, m_atAntenna, m_frequencies));
    const auto *const within = std::get_if<measurement::MeasuredCurve>(&m_within);
    if (!within)
        return {};
    return (QStringList{texts.measuredFile.arg(
                m_measurementName,
                ungrouped::locale().toString(static_cast<qulonglong>(within->points.size())))} +
            comparisonLines(*within, m_sweep, cable(), cableLength()))
        .join(QLatin1Char('\n'));
}

bool SimulationWindow::exportCsv(const QString &path)
{
    if (m_sweep.empty())
        return false;
    const auto *const within = std::get_if<measurement::MeasuredCurve>(&m_within);
    std::vector<double> frequencies;
    for (const nec::SweepPoint &point : m_sweep)
        frequencies.push_back(point.frequency);
    const std::vector<double> measured =
        within ? measurement::swrAt(m_atAntenna, frequencies) : std::vector<double>();
    m_unwritten = files::save(path, csvOf(m_sweep, measured));
    retranslate();
    return !m_unwritten;
}

bool SimulationWindow::exportNec(const QString &path)
{
    // One deck for the whole sweep, segmented for its top: other programs run it as it is.
    if (!nec::isModelled(m_shape))
        return false;
    const std::string deck = nec::necDeck(nec::wireModel(m_shape, m_frequencies.back()),
                                          m_frequencies, m_design.frequency);
    m_unwritten = files::save(path, QByteArray(deck.data(), static_cast<qsizetype>(deck.size())));
    retranslate();
    return !m_unwritten;
}

void SimulationWindow::chooseFile(bool csv)
{
    const lang::SimulationTexts texts = lang::simulationTexts();
    const QLatin1String suffix = csv ? QLatin1String("csv") : QLatin1String("nec");
    const QString path = files::askSavePath(
        this, QString(csv ? texts.exportCsv : texts.exportNec).remove(QLatin1Char('&')),
        files::suggestedName(m_design.frequency, suffix), csv ? texts.csvFilter : texts.necFilter,
        suffix);
    if (path.isEmpty())
        return;
    if (csv ? exportCsv(path) : exportNec(path)) {
        m_saved = QFileInfo(path).fileName();
        retranslate();
    }
}

void SimulationWindow::closeEvent(QCloseEvent *event)
{
    m_runner->cancel();
    m_fitter->cancel();
    QWidget::closeEvent(event);
    emit closed();
}

// Writes every text of the window in the catalog installed now, and the state of the sweep to the
// controls.
void SimulationWindow::retranslate()
{
    const lang::SimulationTexts texts = lang::simulationTexts();
    const QLocale locale = ungrouped::locale();
    setWindowTitle(texts.title.arg(locale.toString(m_design.frequency, 'g', 6)));
    m_cancel->setText(texts.cancel);
    m_runAgain->setText(texts.runAgain);
    m_exportCsv->setText(texts.exportCsv);
    m_exportNec->setText(texts.exportNec);
    const lang::MeasurementTexts measuredTexts = lang::measurementTexts();
    const bool fitting = m_fitter->isRunning();
    m_progress->setFormat(fitting ? measuredTexts.fitProgress : texts.progress);
    m_load->setText(measuredTexts.loadMeasurement);
    m_cableLabel->setText(measuredTexts.cableLabel);
    m_lengthLabel->setText(measuredTexts.lengthLabel);
    m_length->setSuffix(measuredTexts.metres);
    m_findChange->setText(measuredTexts.fitButton);
    for (int i = 0; i < m_cable->count(); ++i) {
        const auto &entry =
            measurement::cableData(static_cast<measurement::Cable>(m_cable->itemData(i).toInt()));
        m_cable->setItemText(i, entry.name.empty()
                                    ? measuredTexts.noCable
                                    : QString::fromUtf8(entry.name.data(),
                                                        static_cast<qsizetype>(entry.name.size())));
    }
    m_comparison->setText(measurementText());
    m_comparison->setVisible(!m_comparison->text().isEmpty());
    m_comparison->setStyleSheet(
        std::holds_alternative<measurement::TouchstoneFault>(m_measurement) ||
                std::holds_alternative<measurement::ComparisonFault>(m_within)
            ? kFaultStyle
            : QString());
    QString advice;
    switch (m_fitState) {
    case FitState::Done:
        advice = m_fit ? fitLines(*m_fit, m_shape).join(QLatin1Char('\n')) : QString();
        break;
    case FitState::Cancelled:
        advice = measuredTexts.fitCancelled;
        break;
    case FitState::Failed:
        advice = faultMessage(m_fault, m_faultFrequency, m_fitter->runner().timeout());
        break;
    case FitState::TooNarrow:
        advice = fitTooNarrowText(m_design.frequency);
        break;
    case FitState::Idle:
    case FitState::Running:
        break;
    }
    m_advice->setText(advice);
    m_advice->setVisible(!advice.isEmpty());

    const bool modelled = nec::isModelled(m_shape);
    constexpr double kMillimetres = 10.0;
    QStringList assumptions;
    if (modelled)
        assumptions << texts.assumptions.arg(
            locale.toString(nec::kDefaultRods),
            locale.toString(m_shape.topRadius * 2.0 * kMillimetres, 'f', 1),
            locale.toString(m_shape.gap * kMillimetres, 'f', 1),
            locale.toString(m_shape.feedRadius * 2.0 * kMillimetres, 'f', 2));
    if (const QString note = lang::roundingNote(m_design); !note.isEmpty())
        assumptions << note;
    m_assumptions->setText(lang::keepUnitsWithNumbers(assumptions.join(QLatin1Char('\n'))));
    m_bands->setText(m_sweep.empty() ? QString()
                                     : lang::keepUnitsWithNumbers(
                                           bandsLine(m_sweep, nec::kTightSwr) + QLatin1Char('\n') +
                                           bandsLine(m_sweep, nec::kLooseSwr)));
    // The model's own check first, in red when it fails: a curve it does not vouch for is no
    // working band.
    m_checks->setText(
        m_sweep.empty() ? QString()
                        : lang::keepUnitsWithNumbers(averageGainLine(m_sweep) + QLatin1Char('\n') +
                                                     feedDecidesLine(m_design.frequency)));
    m_checks->setStyleSheet(!m_sweep.empty() && !isBalanced(m_sweep)
                                ? QStringLiteral("color: #b00000; font-weight: bold")
                                : QString());

    QString message;
    switch (m_state) {
    case State::Cancelled:
        message = texts.cancelled;
        break;
    case State::Failed:
        message = faultMessage(m_fault, m_faultFrequency, m_runner->timeout());
        break;
    case State::NotModelled:
        // The design itself can be modelled with the default holes: the template's hole is why.
        message =
            m_options && nec::isModelled(nec::disconeShape(m_design))
                ? texts.holeNotModelled.arg(locale.toString(m_options->coneHole, 'f', 1),
                                            locale.toString(calc::kInnerConductorDiameter, 'f', 2))
                : texts.notModelled;
        break;
    case State::Idle:
    case State::Running:
    case State::Done:
        break;
    }
    if (m_unwritten)
        message = m_unwritten->message();
    else if (!m_saved.isEmpty())
        message = texts.saved.arg(m_saved);
    m_message->setText(message);
    m_message->setVisible(!message.isEmpty());

    m_progress->setVisible(m_state == State::Running || fitting);
    m_cancel->setVisible(m_state == State::Running || fitting);
    m_runAgain->setVisible(m_state == State::Cancelled || m_state == State::Failed);
    m_findChange->setEnabled(m_state == State::Done && !fitting &&
                             std::holds_alternative<measurement::MeasuredCurve>(m_within));
    m_exportCsv->setEnabled(m_state == State::Done);
    m_exportNec->setEnabled(modelled);
}

} // namespace simulation
