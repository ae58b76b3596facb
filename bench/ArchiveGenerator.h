#pragma once

#include <QString>
#include <cstdint>

// Writes an archive of n made-up candidates with Italian-looking names and
// towns: points with decimals, some names alike in their first 28
// characters, a few records never calculated (empty total and score). The
// same seed always gives the same file.
void generateArchive(const QString &path, int n, std::uint32_t seed);

// Writes the same made-up candidates (for the same n and seed) as a CSV
// file of applications, as an office receives them for import: a heading
// row "Cognome;Nome;Codice fiscale;Data di nascita;Luogo di nascita;Sesso;
// ..." and one row per candidate, in UTF-8, separated by semicolons.
void generateApplicationsCsv(const QString &path, int n, std::uint32_t seed);
