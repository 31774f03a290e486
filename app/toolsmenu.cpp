#include "toolsmenu.h"

#include "simulationtexts.h"
#include "templatetexts.h"
#include "utf8.h"

#include <QAction>
#include <QWidget>

ToolsMenu::ToolsMenu(QWidget *window, lang::Language language)
    : QObject(window)
    , m_template(new QAction(window))
    , m_simulation(new QAction(window))
    , m_language(language)
{
    m_template->setObjectName(QStringLiteral("templateAction"));
    m_simulation->setObjectName(QStringLiteral("simulationAction"));
    // Ctrl+P as in any program that prints; it acts wherever the focus is in the window.
    m_template->setShortcut(QKeySequence::Print);
    for (QAction *const action : {m_template, m_simulation}) {
        action->setEnabled(false);
        window->addAction(action);
    }
    window->setContextMenuPolicy(Qt::ActionsContextMenu);
    setLanguage(language);

    connect(m_template, &QAction::triggered, this,
            [this] { m_templateWindow.show(*m_design, m_language); });
    connect(m_simulation, &QAction::triggered, this,
            [this] { m_simulationWindow.show(*m_design, m_language); });
}

void ToolsMenu::setDesign(const calc::Design &design)
{
    m_design = design;
    m_template->setEnabled(true);
    m_simulation->setEnabled(true);
    m_templateWindow.setDesign(design);
    m_simulationWindow.setDesign(design);
}

void ToolsMenu::setLanguage(lang::Language language)
{
    m_language = language;
    m_template->setText(utf8::toQString(lang::templateTexts(language).menuEntry));
    m_simulation->setText(utf8::toQString(lang::simulationTexts(language).menuEntry));
    m_templateWindow.setLanguage(language);
    m_simulationWindow.setLanguage(language);
}

void ToolsMenu::unload()
{
    m_templateWindow.unload();
    m_simulationWindow.unload();
}
