#pragma once
// What the tests of the tool windows share: their dialogs answered as a person would while an
// action runs, and their keyboard mnemonics read back.

#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

namespace toolwindowtest {

// Runs an action, meanwhile showing every dialog on the screen to the answer every 10 ms: a
// file dialog, the question it leads to, a progress dialog. The answer closes what it is done
// with; a dialog it leaves open is shown to it again.
void answering(const std::function<void(QDialog *)> &answer, const std::function<void()> &action);

// The mnemonics that more than one of a window's buttons and labelled boxes share, each with
// the texts that share it; none when every Alt+letter goes to one place. Hidden controls count:
// each may be shown with the others.
QStringList sharedMnemonics(const QWidget &window);

} // namespace toolwindowtest
