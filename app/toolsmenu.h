#pragma once
// The cutting template and the simulated working band of the last design calculated, each in a
// window of its own, reached from the main window's context menu and from a tools button in the
// free end of its input row. Both wait for a first successful calculation, and the button's
// tooltip says so; the windows follow the main window's language and its new designs.
//
// The tools are a list: a new one is one row of addTools(). The first paint shows only the
// button, so the window has the entries made just after it, and a tool's window is made when
// first opened.

#include "discone.h"
#include "pieces.h"
#include "sweepcache.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

class QAction;
class QKeySequence;
class QToolButton;
class QWidget;

class ToolsMenu final : public QObject
{
    Q_OBJECT

public:
    // Makes the button; the entries wait for addTools().
    explicit ToolsMenu(QWidget *window);
    ~ToolsMenu() override;

    // Makes the entries, in the window's context menu and the button's; the window calls it once,
    // after its first paint, which needs only the button.
    void addTools();

    // A calculation succeeded: the entries open this design from now on.
    void setDesign(const calc::Design &design);
    // Writes the entries' and the button's texts in the catalog installed now; the tool windows
    // retranslate themselves.
    void retranslate();

    // The window is closing: so do the tools' windows.
    void unload();

    // A tool's window: opened for a design, then kept in step with the main window while open.
    class Tool;

signals:
    // The template window's holes, which the working band models.
    void cuttingOptionsChanged(const calc::CuttingOptions &options);

private:
    using EntryText = QString (*)();
    struct Entry {
        QAction *action;
        EntryText text;
        std::unique_ptr<Tool> tool;
    };

    void add(const char *name, const QKeySequence &shortcut, EntryText text,
             std::unique_ptr<Tool> tool);
    void explain();

    QWidget *const m_window;
    QToolButton *const m_button;
    std::vector<Entry> m_entries;
    std::optional<calc::Design> m_design;
    // As the template window last set them; the defaults until it is opened.
    std::optional<calc::CuttingOptions> m_cuttingOptions;
    // The sweeps of the session, kept for the next working band window.
    simulation::SweepCache m_sweeps;
};
