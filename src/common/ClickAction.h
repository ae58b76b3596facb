#pragma once

#include <QWidget>

#include <functional>

// Makes a plain control (a label, a picture) act like a button: action runs
// when the left mouse button, pressed over the control, is released over it,
// and when Enter or Space is pressed while it has the focus. Tab reaches it;
// a framed control (a label) shows a frame while it has the focus.
void onClick(QWidget *control, std::function<void()> action);
