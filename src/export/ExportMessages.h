/*
 * Holds the fixed texts the export code shows when an export to the office programs fails or
 * cannot start. Each is a QString built at compile time and shared by every file that includes
 * this header.
 */
#pragma once

#include <QString>

inline const QString kExcelExportFailed = QStringLiteral(
    "Si è verificato un errore durante l'esportazione dei dati in Excel.\r\n\r\n"
    "Accertarsi che il pacchetto Microsoft Office sia installato sul proprio computer.");

// The line breaks are line feed, carriage return, line feed, carriage return.
inline const QString kWordCreateFailed = QStringLiteral(
    "Attenzione: il sistema non consente di creare il file di Microsoft Word.\n\r\n\r"
    "Esportazione dati non riuscita.");

// Caption paired with the text that follows, for the same refused card export.
inline const QString kCardExportNoNameCaption =
    QStringLiteral("Esportazione scheda non applicabile");
inline const QString kCardExportNoName =
    QStringLiteral("Per poter esportare la scheda corrente in Microsoft Word è necessario indicare "
                   "il nome del candidato.");

inline const QString kCardExportFailed = QStringLiteral(
    "Si è verificato un errore imprevisto durante l'esportazione della scheda in Microsoft Word.");
