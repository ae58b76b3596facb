#pragma once

#include <QString>

// Text as an XML document may hold it: characters XML 1.0 forbids (most
// control characters, lone surrogates, U+FFFE/U+FFFF) are left out, so a
// damaged field never makes a broken file.
QString xmlSafeText(const QString &text);
