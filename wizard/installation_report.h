#pragma once
// The installation report: one self-contained HTML page (plots embedded as PNG data) that
// prints on A4, written beside the log as report-<serial number>-<date>-<hhmm>.html, one
// file for each run of the wizard.

#include <QDateTime>
#include <QString>

#include "records/installation_record.h"

namespace kt {

// The whole page. Draws the plots, so it needs the application object (window thread).
QString renderReport(const InstallationRecord& record);

// "report-KT080421-2024-05-01-1042.html": the serial number keeps only letters, digits and
// '-'; the time to the minute.
QString reportFileName(const QString& serialNumber, const QDateTime& when);

// The path of a new run's report in `folder`: reportFileName, with "-2", "-3", ... before
// ".html" while that name is taken, so no run replaces another run's report. The file is
// created (empty) to hold the name for this run, so the wizard calls it from device work.
QString newReportPath(const QString& folder, const QString& serialNumber, const QDateTime& when);

struct WrittenReport {
    QString path;
    QString error;  // empty when written
};
// Writes the report to `path` as a whole: a failed write leaves no half-written file.
WrittenReport writeReport(const InstallationRecord& record, const QString& path);
// The same for a page renderReport drew: it draws nothing, so it may run off the window
// thread (it waits for the disk).
WrittenReport writeReportPage(const QString& page, const QString& path);

}  // namespace kt
