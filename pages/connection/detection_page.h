#pragma once
// Form3, connection status: lists the free COM ports, then finds the unit and the GPS on
// up to four timer ticks. Its next button writes comms.ini and banks.ini.

#include <QStringList>
#include <vector>

#include "pages/connection/detection.h"
#include "wizard/page.h"

namespace Ui {
class Form3;
}

namespace kt {

class Form3 : public Page {
    Q_OBJECT
  public:
    explicit Form3(Wizard& wizard);
    ~Form3() override;
    void load() override;

    // The GPS warning's text for the mapping program's folder in use.
    static QString gpsWarningText(const QString& mappingFolder);
    // The status line after the last scan when no unit answered on the ports tried: shown in
    // the language spoken, logged in English.
    static Phrase noUnitPhrase(const std::vector<int>& ports, const QString& settingsFile);
    static QString noUnitText(const std::vector<int>& ports, const QString& settingsFile);

  private:
    void showFreePorts(const std::vector<int>& ports);
    void showHeldPorts(const QStringList& held);
    void detectionTick();
    // The search line: what is being done now, with the busy bar while detection runs.
    void showSearching(const QString& what);
    void searchEnded();
    // Shows `text` (with the port described for %1) as each port is turned to.
    PortProbed searchingOn(const QString& text);
    void showUnit(const UnitAnswer& answer);
    void showGps(int port, const QString& portDetails);
    void finishTick();
    void tellNoUnitAnswered();
    void writeSettingsAndGoOn();
    // To the channel page with these ports, or kept with the reason the files were not written.
    void goOnOnceWritten(const std::optional<Phrase>& error, const PortsRecord& ports);

    std::unique_ptr<Ui::Form3> ui_;
    Timer* timer_ = nullptr;
    std::vector<int> freePorts_;
    bool unitFound_ = false;
    bool gpsFound_ = false;
    int tickCount_ = 0;
};

}  // namespace kt
