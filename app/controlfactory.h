#pragma once
// Turns a row of the control table into a widget with the row's settings.

#include "controls.h"

class QWidget;

namespace controls {

QWidget *create(const Control &control, QWidget *container);

} // namespace controls
