#pragma once

#include <QString>
#include <cstdint>

// Writes an archive of n made-up candidates with Italian-looking names and
// towns: points with decimals, some names alike in their first 28
// characters, a few records never calculated (empty total and score). The
// same seed always gives the same file.
void generateArchive(const QString &path, int n, std::uint32_t seed);
