#pragma once
// The one photo window of the program: made and loaded when it is first shown, unloaded when it
// closes, loaded afresh (with the title of that moment) when it is shown again.

#include <QString>

#include <memory>

class PhotoWindow;

class PhotoReference final
{
public:
    PhotoReference();
    ~PhotoReference();
    Q_DISABLE_COPY_MOVE(PhotoReference)

    // Shows the window, modeless and without owner; a window that is not loaded loads first and
    // takes the title, one that is open keeps its own.
    void show(const QString &title);

    // Closes and destroys the window, if it is loaded.
    void unload();

private:
    void unloadIfClosed();

    std::unique_ptr<PhotoWindow> m_window;
};
