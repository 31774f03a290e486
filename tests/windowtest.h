#pragma once
// What the tests of the main window share: its controls by name, its four results, and a
// message box answered once it is up.

#include "mainwindow.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace windowtest {

template <typename Control = QWidget>
Control *control(const QWidget &window, const QString &name)
{
    auto *const found = window.findChild<Control *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

inline QStringList results(const MainWindow &window)
{
    QStringList texts;
    for (const QLabel *const result : window.results())
        texts << result->text();
    return texts;
}

// What a message box said.
struct Message {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Reads and closes the next message box once the event loop shows it.
inline void answerNextMessageBox(Message &message)
{
    QTimer::singleShot(0, [&message] {
        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
        auto *const box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        message = {box->windowTitle(), box->text(), box->icon()};
        box->accept();
    });
}

// A double click as a person makes it: press, release, then the press that the window system
// reports as a double click, and its release.
inline void doubleClick(QWidget *widget)
{
    QTest::mousePress(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
    QTest::mouseDClick(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
}

} // namespace windowtest
