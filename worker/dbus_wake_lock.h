#pragma once
// The wake lock on a Linux desktop: the freedesktop portal's Inhibit on the session bus, and
// where no portal answers, the login manager's Inhibit on the system bus. Every call is
// asynchronous with a short timeout, and the buses are connected to on a thread of their own:
// the window never waits on the bus.

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <functional>

#include "worker/wake_lock.h"

class QDBusMessage;
class QThread;

namespace kt {

struct DbusBuses {
    QDBusConnection session;
    QDBusConnection system;
};

class DbusWakeLock : public QObject, public WakeLock {
    Q_OBJECT
  public:
    // The buses are given so that tests can point the lock at buses of their own.
    DbusWakeLock(QDBusConnection session, QDBusConnection system, NoteLine note);
    // `connectBuses` runs on a thread of its own, since connecting waits for the bus daemons; a
    // hold asked for meanwhile is asked once the buses are there.
    DbusWakeLock(std::function<DbusBuses()> connectBuses, NoteLine note);
    ~DbusWakeLock() override;

    void hold(const QString& reason) override;
    void release() override;

  private:
    void busesConnected(const DbusBuses& buses);
    void askPortal();
    void askLoginManager();
    void noneAnswered();
    void closePortalRequest(const QString& request);
    // Sends `call` and hands its reply (or error) to `then` on this object's thread; a reply to
    // an earlier hold than the current one is handed to `stale`, which lets it go.
    void callThen(QDBusConnection& bus, const QDBusMessage& call,
                  std::function<void(const QDBusMessage&)> then,
                  std::function<void(const QDBusMessage&)> stale);

    QDBusConnection session_;
    QDBusConnection system_;
    QThread* connecting_ = nullptr;  // until the buses are there
    NoteLine note_;
    QString reason_;
    quint64 holding_ = 0;  // counts holds: a reply meant for an earlier one is let go at once
    bool wanted_ = false;
    bool noted_ = false;                 // the log was told that none answered
    QString portalRequest_;              // while the portal keeps the computer awake
    QDBusUnixFileDescriptor loginLock_;  // while the login manager does; closing it lets go
};

}  // namespace kt
