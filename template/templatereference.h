#pragma once
// The one template window of the program: made when it is first shown, destroyed when it
// closes, and kept in step with the main window's design and language while it is open.

#include "discone.h"
#include "language.h"

#include <QtGlobal>

#include <memory>

class TemplateWindow;

class TemplateReference final
{
public:
    TemplateReference();
    ~TemplateReference();
    Q_DISABLE_COPY_MOVE(TemplateReference)

    // Opens the window for a design, modeless and without owner, or raises the open one and
    // brings it to this design and language.
    void show(const calc::Design &design, lang::Language language);

    // Bring an open window up to date; without one they do nothing.
    void setDesign(const calc::Design &design);
    void setLanguage(lang::Language language);

    // Closes and destroys the window, if there is one.
    void unload();

    // The open window, if any: for the tests and the benchmark.
    TemplateWindow *window() const { return m_window.get(); }

private:
    void unloadIfClosed();

    std::unique_ptr<TemplateWindow> m_window;
};
