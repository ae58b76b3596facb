#pragma once

#include <QWidget>

#include <functional>

// Makes a plain control (a label, a picture) act like a button: action runs
// when the left mouse button, pressed over the control, is released over it.
void onClick(QWidget *control, std::function<void()> action);
