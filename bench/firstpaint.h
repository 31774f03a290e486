#pragma once
// The moment a widget has first painted, for the benchmark's probes. The paint event goes
// through; the report follows as soon as the event loop is back, after the paint is flushed.

#include <QObject>

#include <chrono>
#include <functional>

class QWidget;

namespace bench {

using Clock = std::chrono::steady_clock;

// Milliseconds since the driver started this process, from the clock reading it passes down.
double millisecondsSinceLaunch();

// Prints one figure for the driver, as "name value".
void report(const char *name, double value);

class FirstPaint final : public QObject
{
    Q_OBJECT

public:
    using Match = std::function<bool(const QWidget &)>;

    // Calls then() once, after the first paint of a widget that match() accepts.
    FirstPaint(Match match, std::function<void()> then, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Match m_match;
    std::function<void()> m_then;
    bool m_seen = false;
};

} // namespace bench
