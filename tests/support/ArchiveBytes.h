#pragma once

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <utility>

// Builds record bytes by hand from the field table's offsets, independent of
// the record code, so tests compare the code against the layout itself.
// Unset fields hold length 0; filler bytes are 'x' to show they are ignored.
QByteArray handRecord(std::initializer_list<std::pair<int, QByteArray>> offsetAndText);
