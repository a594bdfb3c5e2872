#pragma once
// The frame both stand-alone tools share: a device window with a short "Reading the
// unit..." state while the unit is read, and an unload that always runs before the program
// ends.

#include <QList>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

#include "frame/device_window.h"
#include "link/log.h"
#include "link/phrase.h"
#include "link/wire_journal.h"
#include "worker/device_runner.h"

class QAbstractButton;
class QLabel;

namespace kt {

struct ToolEnvironment {
    DeviceRunner& device;
    Log& log;
    // The folder of comms.ini and banks.ini: the data folder (link/file_locations.h), or in
    // practice mode the practice folder.
    QString settingsFolder;
    WireJournal* journal = nullptr;  // wire.log; the tool's steps go there too
    // "Save support file...": asks where and writes it (frame/support_file.h).
    std::function<void(QWidget* parent)> saveSupportFile = nullptr;
    QString programFolder = QString();  // kthelp.html, which F1 opens
};

// The unit's port from comms.ini. A missing or malformed file is named in a message and
// the tool goes on with COM1.
int readDevicePort(const ToolEnvironment& env);
// The number of channels from banks.ini. A missing or malformed file is named in a message
// and the tool goes on with one channel.
int readSystemType(const ToolEnvironment& env);

class ToolWindow : public DeviceWindow {
    Q_OBJECT
  public:
    explicit ToolWindow(ToolEnvironment env);

    // Form_Load: reads the settings files, then the unit; the window is already shown.
    virtual void load() = 0;
    // Shown centred on the screen; enlarged, it keeps its controls together.
    void showCentred();

    // The unit has been read and nothing is running or ending: the tool waits for a click.
    bool ready() const { return takesInput(); }
    // The tool ended through its own finish path ("FINISH", "Accept"), every exchange made.
    bool completed() const { return completed_; }

  signals:
    // The unload work has run: the program may end.
    void finished();

  protected:
    // The product pictures: the unit's drawing, as the wizard shows it.
    static void showProductPictures(const QList<QLabel*>& images);
    // The label that shows the reading state and the buttons that start device work; they
    // take no click before the unit has been read.
    void setWorkControls(QLabel* status, QList<QWidget*> buttons);
    // The window's "Save support file..." button.
    void setSupportFileButton(QAbstractButton* button);
    // Opens the port with the tools' profile, runs `reading`, then `filled` on the window
    // thread. A failure is shown and ends the tool.
    void readUnit(int port, DeviceWork reading, std::function<void()> filled);
    // Device work started by a button, named as a step in the wire journal; `done` runs on
    // the window thread afterwards. The computer is kept awake meanwhile; `doing` says why.
    void runDevice(const QString& step, const QString& doing, DeviceWork work,
                   std::function<void()> done = {});
    // A modal message titled "Tavrin KT", shown once the device worker is idle: no work
    // waits for OK.
    void message(const Phrase& text);
    // Form_Unload, then the end of the program (after "FINISH", "Accept" or closing).
    void endTool();
    // The end of the finish path once its exchange has worked: unload, and count the tool as
    // completed when the unload works too.
    void endCompleted();
    // The unload exchange, made on the window thread at the moment the tool ends. It runs
    // only if the port was opened: with no port there is nothing to release or report.
    virtual DeviceWork unloadWork() = 0;

    ToolEnvironment& env() { return env_; }

    // Closing the window unloads the tool first; the program ends when that has run.
    bool closesNow() const override { return ended_; }
    void endWindow() override;
    // F1: the help at the tool's own section.
    void showHelp() override;
    virtual QString helpSection() const = 0;

  private:
    void queueToolWork(const QString& doing, DeviceWork work, std::function<void()> done);
    void journalStep(const QString& step);
    void showReading(bool reading);
    void deviceFailed(const Phrase& error);
    void finish(bool unloaded);

    ToolEnvironment env_;
    QLabel* status_ = nullptr;
    // Set by the worker itself: the unload, queued behind, sees it however the window
    // thread is lagging.
    std::shared_ptr<std::atomic<bool>> portOpened_ = std::make_shared<std::atomic<bool>>(false);
    bool ended_ = false;
    bool finishPathDone_ = false;
    bool completed_ = false;
};

}  // namespace kt
