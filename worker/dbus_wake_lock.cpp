/*
 * Keeps the computer from suspending or idling through D-Bus. hold asks the desktop portal's
 * Inhibit on the session bus, falls back to the login manager's Inhibit on the system bus, and
 * writes one log line the first time neither answers. The portal's grant is kept as a request
 * path, the login manager's as a file descriptor, and release lets go of both. With the thread
 * constructor, a hold asked before the buses connect waits for busesConnected.
 */
#include "worker/dbus_wake_lock.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QThread>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <utility>

namespace kt {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kLoginService = QStringLiteral("org.freedesktop.login1");

// Long enough for a portal started on demand, short enough that the log soon tells.
constexpr int kAnswerTimeoutMs = 5000;

// The portal's flags: suspend (4) and idle (8).
constexpr uint kSuspendAndIdle = 4 | 8;

QDBusMessage portalInhibit(const QString& reason) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        kPortalService, QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Inhibit"), QStringLiteral("Inhibit"));
    // The arguments are an empty parent-window handle, the flags, and an options map carrying the
    // reason.
    call << QString() << kSuspendAndIdle << QVariantMap{{QStringLiteral("reason"), reason}};
    return call;
}

QDBusMessage loginManagerInhibit(const QString& reason) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        kLoginService, QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    // The arguments are what to block, who blocks, why, and the mode. In "block" mode, sleep and
    // idle stay inhibited until the returned descriptor is closed.
    call << QStringLiteral("sleep:idle") << QStringLiteral("Tavrin KT set-up") << reason
         << QStringLiteral("block");
    return call;
}

QString requestPath(const QDBusMessage& reply) {
    return reply.arguments().value(0).value<QDBusObjectPath>().path();
}

QDBusUnixFileDescriptor lockDescriptor(const QDBusMessage& reply) {
    return reply.arguments().value(0).value<QDBusUnixFileDescriptor>();
}

bool answered(const QDBusMessage& reply) {
    return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace

DbusWakeLock::DbusWakeLock(QDBusConnection session, QDBusConnection system, NoteLine note)
    : session_(std::move(session)), system_(std::move(system)), note_(std::move(note)) {}

// The buses start as unconnected placeholders. The thread writes its result into a shared
// optional, which the finished handler reads on this object's thread.
DbusWakeLock::DbusWakeLock(std::function<DbusBuses()> connectBuses, NoteLine note)
    : session_(QString()), system_(QString()), note_(std::move(note)) {
    auto buses = std::make_shared<std::optional<DbusBuses>>();
    connecting_ = QThread::create([connectBuses = std::move(connectBuses), buses] {
        *buses = connectBuses();
    });
    connect(connecting_, &QThread::finished, this, [this, buses] {
        if (*buses) busesConnected(**buses);
    });
    connecting_->start();
}

DbusWakeLock::~DbusWakeLock() {
    release();
    if (connecting_) {  // a program that ends at once: the thread must not outlive Qt
        connecting_->wait();
        delete connecting_;
    }
}

void DbusWakeLock::busesConnected(const DbusBuses& buses) {
    session_ = buses.session;
    system_ = buses.system;
    connecting_->wait();  // it has said it finished: only its last steps are left
    // Cleared so that later holds ask the bus at once instead of waiting for the thread.
    delete std::exchange(connecting_, nullptr);
    if (wanted_) askPortal();
}

void DbusWakeLock::hold(const QString& reason) {
    // A second hold before release is ignored and keeps the first reason. holding_ rises only for
    // holds that take effect, so replies to a released hold are recognised as stale.
    if (wanted_) return;
    wanted_ = true;
    ++holding_;
    reason_ = reason;
    // While the buses are still connecting, busesConnected makes the request once they are there.
    if (!connecting_) askPortal();
}

void DbusWakeLock::release() {
    wanted_ = false;
    // Closes a granted portal request now. A call still in flight is closed by callThen's stale
    // handler when its reply comes.
    if (!portalRequest_.isEmpty()) closePortalRequest(std::exchange(portalRequest_, {}));
    // Dropping this copy of the descriptor lets the login manager's inhibitor go.
    loginLock_ = QDBusUnixFileDescriptor();
}

void DbusWakeLock::askPortal() {
    if (!session_.isConnected()) return askLoginManager();
    callThen(
        session_, portalInhibit(reason_),
        [this](const QDBusMessage& reply) {
            // An error or a timeout from the portal falls back to the login manager.
            if (!answered(reply)) return askLoginManager();
            portalRequest_ = requestPath(reply);
        },
        [this](const QDBusMessage& reply) {
            // A request granted after release is closed at once, so it cannot keep the computer
            // awake.
            if (answered(reply)) closePortalRequest(requestPath(reply));
        });
}

void DbusWakeLock::askLoginManager() {
    if (!system_.isConnected()) return noneAnswered();
    callThen(
        system_, loginManagerInhibit(reason_),
        [this](const QDBusMessage& reply) {
            const QDBusUnixFileDescriptor lock = lockDescriptor(reply);
            // A reply without a valid descriptor also counts as no answer.
            if (!answered(reply) || !lock.isValid()) return noneAnswered();
            loginLock_ = lock;
        },
        [](const QDBusMessage&) {});  // the descriptor closes with the reply
}

void DbusWakeLock::noneAnswered() {
    // Once per program run: the desktop that had no power manager for one piece of work has
    // none for the next.
    if (noted_) return;
    noted_ = true;
    if (note_) note_(cannotKeepAwakeLine(reason_));
}

void DbusWakeLock::closePortalRequest(const QString& request) {
    session_.send(QDBusMessage::createMethodCall(kPortalService, request,
                                                 QStringLiteral("org.freedesktop.portal.Request"),
                                                 QStringLiteral("Close")));
}

void DbusWakeLock::callThen(QDBusConnection& bus, const QDBusMessage& call,
                            std::function<void(const QDBusMessage&)> then,
                            std::function<void(const QDBusMessage&)> stale) {
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kAnswerTimeoutMs), this);
    // The call is stamped with the hold it serves. Its reply is used only while that same hold is
    // still wanted.
    const quint64 forHold = holding_;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, forHold, then = std::move(then), stale = std::move(stale)] {
                watcher->deleteLater();
                const QDBusMessage reply = watcher->reply();
                if (wanted_ && forHold == holding_) {
                    then(reply);
                } else {
                    stale(reply);
                }
            });
}

}  // namespace kt

namespace kt {

std::unique_ptr<WakeLock> systemWakeLock(NoteLine note) {
    return std::make_unique<DbusWakeLock>(
        [] { return DbusBuses{QDBusConnection::sessionBus(), QDBusConnection::systemBus()}; },
        std::move(note));
}

}  // namespace kt
