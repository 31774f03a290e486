#include "toolsmenu.h"

#include "simulationtexts.h"
#include "simulationwindow.h"
#include "templatetexts.h"
#include "templatewindow.h"
#include "toolstexts.h"
#include "toolwindow.h"
#include "twips.h"
#include "ungrouped.h"

#include <QAction>
#include <QMenu>
#include <QStyleOptionToolButton>
#include <QToolButton>
#include <QWidget>

#include <functional>

class ToolsMenu::Tool
{
public:
    virtual ~Tool() = default;

    // Shows the window for a design: the open one, brought up to date, or a new one. The window
    // follows the language installed, as every window does.
    virtual void show(const calc::Design &design) = 0;
    // Brings an open window up to date; without one it does nothing.
    virtual void setDesign(const calc::Design &design) = 0;
    virtual void unload() = 0;
};

namespace {

// The free end of the input row, right of the flag, as high as the buttons and on their line.
constexpr twips::Box kButtonBox{8460, 5160, 1020, 315};

// The button shows the arrow of its menu from the first paint, before the menu is made just after
// it; until a calculation it cannot be pressed anyway.
class ToolsButton final : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void initStyleOption(QStyleOptionToolButton *option) const override
    {
        QToolButton::initStyleOption(option);
        option->features |= QStyleOptionToolButton::HasMenu;
    }
};

// A tool whose window class takes a design by setDesign().
template <typename Window>
class WindowTool final : public ToolsMenu::Tool
{
public:
    using Make = std::function<std::unique_ptr<Window>(const calc::Design &)>;

    explicit WindowTool(Make make)
        : m_make(std::move(make))
    {}

    void show(const calc::Design &design) override
    {
        if (Window *const open = m_window.open())
            open->setDesign(design);
        m_window.show([&] { return m_make(design); });
    }

    void setDesign(const calc::Design &design) override
    {
        if (Window *const open = m_window.open())
            open->setDesign(design);
    }

    void unload() override { m_window.unload(); }

private:
    Make m_make;
    toolwindow::Holder<Window> m_window;
};

} // namespace

ToolsMenu::ToolsMenu(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_button(new ToolsButton(window))
{
    // Made after the window's own controls, so it comes last in the tab order.
    m_button->setObjectName(QStringLiteral("toolsButton"));
    m_button->setGeometry(twips::toPixels(kButtonBox));
    m_button->setFocusPolicy(Qt::StrongFocus);
    m_button->setPopupMode(QToolButton::InstantPopup);
    m_button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_button->setEnabled(false);
    retranslate();
}

ToolsMenu::~ToolsMenu() = default;

void ToolsMenu::addTools()
{
    // Ctrl+P as in any program that prints; it acts wherever the focus is in the window.
    add(
        "templateAction", QKeySequence::Print, [] { return lang::templateTexts().menuEntry; },
        std::make_unique<WindowTool<cutting::TemplateWindow>>([this](const calc::Design &design) {
            auto window = std::make_unique<cutting::TemplateWindow>(design);
            // The working band models the holes the template cuts, from the ones a new window
            // starts with to each the user sets.
            const auto follow = [this](const calc::CuttingOptions &options) {
                m_cuttingOptions = options;
                emit cuttingOptionsChanged(options);
            };
            connect(window.get(), &cutting::TemplateWindow::optionsChanged, this, follow);
            follow(window->sheet().pieces().options);
            return window;
        }));
    add(
        "simulationAction", {}, [] { return lang::simulationTexts().menuEntry; },
        std::make_unique<WindowTool<simulation::SimulationWindow>>(
            [this](const calc::Design &design) {
                auto window = std::make_unique<simulation::SimulationWindow>(m_sweeps);
                if (m_cuttingOptions)
                    window->setCuttingOptions(*m_cuttingOptions);
                connect(this, &ToolsMenu::cuttingOptionsChanged, window.get(),
                        &simulation::SimulationWindow::setCuttingOptions);
                window->setDesign(design);
                return window;
            }));

    m_window->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *const menu = new QMenu(m_button);
    for (const Entry &entry : m_entries)
        menu->addAction(entry.action);
    m_button->setMenu(menu);
}

void ToolsMenu::add(const char *name, const QKeySequence &shortcut, EntryText text,
                    std::unique_ptr<Tool> tool)
{
    auto *const action = new QAction(text(), m_window);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    action->setEnabled(m_design.has_value());
    m_window->addAction(action);
    connect(action, &QAction::triggered, this,
            [this, open = tool.get()] { open->show(*m_design); });
    m_entries.push_back({action, text, std::move(tool)});
}

void ToolsMenu::setDesign(const calc::Design &design)
{
    m_design = design;
    m_button->setEnabled(true);
    explain();
    for (const Entry &entry : m_entries) {
        entry.action->setEnabled(true);
        entry.tool->setDesign(design);
    }
}

void ToolsMenu::retranslate()
{
    const lang::ToolsTexts texts = lang::toolsTexts();
    m_button->setText(texts.button);
    m_button->setAccessibleName(texts.accessibleName);
    explain();
    for (const Entry &entry : m_entries)
        entry.action->setText(entry.text());
}

void ToolsMenu::explain()
{
    const lang::ToolsTexts texts = lang::toolsTexts();
    const QString explanation =
        m_design ? texts.forDesign.arg(ungrouped::locale().toString(m_design->frequency, 'g', 6))
                 : texts.calculateFirst;
    m_button->setToolTip(explanation);
    m_button->setAccessibleDescription(explanation);
}

void ToolsMenu::unload()
{
    for (const Entry &entry : m_entries)
        entry.tool->unload();
}
