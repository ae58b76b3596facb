#pragma once

#include <QStringList>

// The fixed choices of the card's drop-down fields. Any other text may still
// be typed into those fields.

inline const QStringList kSexChoices = {QStringLiteral("F"), QStringLiteral("M")};

// Italian province codes, "EE" (abroad) included, in alphabetical order.
inline const QStringList kProvinceChoices = {
    "AG", "AL", "AN", "AO", "AP", "AQ", "AR", "AT", "AV", "BA", "BG", "BI", "BL", "BN", "BO", "BR",
    "BS", "BT", "BZ", "CA", "CB", "CE", "CH", "CI", "CL", "CN", "CO", "CR", "CS", "CT", "CZ", "EE",
    "EN", "FC", "FE", "FG", "FI", "FM", "FO", "FR", "GE", "GO", "GR", "IM", "IS", "KR", "LC", "LE",
    "LI", "LO", "LT", "LU", "MB", "MC", "MD", "ME", "MI", "MN", "MO", "MS", "MT", "NA", "NO", "NU",
    "OG", "OR", "OT", "PA", "PC", "PD", "PE", "PG", "PI", "PN", "PO", "PR", "PT", "PU", "PV", "PZ",
    "RA", "RC", "RE", "RG", "RI", "RM", "RN", "RO", "SA", "SI", "SO", "SP", "SR", "SS", "SV", "TA",
    "TE", "TN", "TO", "TP", "TR", "TS", "TV", "UD", "VA", "VB", "VC", "VE", "VI", "VR", "VT", "VV"};

// Outcomes of the competition, in the order the list offers them.
inline const QStringList kOutcomeChoices = {
    QStringLiteral("AMMESSO"),    QStringLiteral("NON AMMESSO"), QStringLiteral("IDONEO"),
    QStringLiteral("NON IDONEO"), QStringLiteral("SUPERATO"),    QStringLiteral("NON SUPERATO"),
    QStringLiteral("IN SOSPESO"), QStringLiteral("ESCLUSO")};
