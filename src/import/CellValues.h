#pragma once

#include "import/Table.h"

#include <QDate>
#include <QString>
#include <optional>

// How the cells of a spreadsheet become texts: numbers with the decimal
// comma, dates as day/month/year, as a clerk sees them in the spreadsheet.
namespace import {

// A number as a spreadsheet shows it in its general format: up to 15
// significant digits, the decimal comma, no grouping, no exponent.
QString plainNumberText(double value);
// A number cell; width > 0 pads a whole number with leading zeros to that
// many digits, as a format like "00000" shows a postal code.
Cell numberCell(double value, int width = 0);
Cell dateCell(QDate date);
Cell textCell(QString text);
Cell booleanCell(bool value);

// The date of a spreadsheet's day number: days since 30 December 1899
// (with the day 60 that the 1900 calendar of spreadsheets counts for a 29
// February 1900 that never was), or since 1 January 1904. Nothing for a
// number outside the years 1900 to 9999.
std::optional<QDate> serialDate(double serial, bool from1904);
// An ISO date "2026-01-31", alone or followed by a time ("T10:00", " 10:00").
std::optional<QDate> isoDate(QStringView text);
QString dateText(QDate date);

// Whether cells in the number format of this id and code show dates. Time
// formats alone (hh:mm, [h]:mm) are not dates.
bool isDateFormat(int formatId, const QString &code);
// The digits a format made only of zeros ("00000") pads a number to; 0
// for any other format.
int zeroPadWidth(const QString &code);

// Office Open XML writes characters that XML cannot hold as "_xHHHH_";
// gives the text with those read back.
QString decodeOoxmlEscapes(const QString &text);

} // namespace import
