#include "photoreference.h"

#include "photowindow.h"

PhotoReference::PhotoReference() = default;

PhotoReference::~PhotoReference() = default;

void PhotoReference::show(const QString &title)
{
    unloadIfClosed();
    if (!m_window) {
        m_window = std::make_unique<PhotoWindow>(title);
        // A window cannot be destroyed inside its own close event: unload it just after.
        QObject::connect(
            m_window.get(), &PhotoWindow::closed, m_window.get(), [this] { unloadIfClosed(); },
            Qt::QueuedConnection);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void PhotoReference::unload()
{
    m_window.reset();
}

void PhotoReference::unloadIfClosed()
{
    if (m_window && !m_window->isVisible())
        m_window.reset();
}
