#pragma once
// The installation report: one self-contained HTML page (plots embedded as PNG data) that
// prints on A4, written beside the log as report-<serial number>-<date>.html.

#include <QDate>
#include <QString>

#include "app/installation_record.h"

namespace kt {

// The whole page. Draws the plots, so it needs the application object (window thread).
QString renderReport(const InstallationRecord& record);

// "report-KT080421-2024-05-01.html": the serial number keeps only letters, digits and '-'.
QString reportFileName(const QString& serialNumber, const QDate& date);

struct WrittenReport {
    QString path;
    QString error;  // empty when written
};
// Writes the report into `folder` as a whole: a failed write leaves no half-written file.
WrittenReport writeReport(const InstallationRecord& record, const QString& folder);

}  // namespace kt
