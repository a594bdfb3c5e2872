// The computer is kept awake through the desktop's own D-Bus services while device work runs:
// a fake portal and a fake login manager on a private bus started here write down what they
// are asked, while a practice tuning runs on the worker thread as in the program.

#include <gtest/gtest.h>

#include <atomic>
#include <poll.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "tests/pages/tuning/tuning_test_support.h"
#include "tests/support/threaded_wizard.h"
#include "wizard_program/page_table.h"
#include "worker/dbus_wake_lock.h"

using namespace kt;
using namespace kt::test;

namespace {

// A bus of the test's own: it activates no services, so only the fakes below answer on it.
class PrivateBus {
  public:
    PrivateBus() {
        const QString config = dir_.filePath("bus.conf");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) return;
        file.write(
            "<busconfig>\n"
            "  <type>session</type>\n"
            "  <listen>unix:tmpdir=/tmp</listen>\n"
            "  <auth>EXTERNAL</auth>\n"
            "  <policy context='default'>\n"
            "    <allow send_destination='*'/>\n"
            "    <allow eavesdrop='true'/>\n"
            "    <allow own='*'/>\n"
            "  </policy>\n"
            "</busconfig>\n");
        file.close();
        daemon_.start("dbus-daemon", {"--config-file=" + config, "--nofork", "--print-address"});
        if (daemon_.waitForReadyRead(5000))
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus() {
        for (const QString& name : names_) QDBusConnection::disconnectFromBus(name);
        daemon_.terminate();
        daemon_.waitForFinished(5000);
    }
    bool running() const { return !address_.isEmpty(); }
    QDBusConnection connect() {
        names_.push_back(QStringLiteral("kt-test-%1").arg(++connections_));
        return QDBusConnection::connectToBus(address_, names_.back());
    }

  private:
    QTemporaryDir dir_;
    QProcess daemon_;
    QString address_;
    QStringList names_;
    static inline int connections_ = 0;
};

// Puts `object` on the bus at `path` under the well-known `name`, as the real service is.
void publish(QDBusConnection& bus, const QString& name, const QString& path, QObject* object) {
    bus.registerObject(path, object, QDBusConnection::ExportAllSlots);
    bus.registerService(name);
}

class FakeRequest : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")
  public:
    explicit FakeRequest(std::function<void()> onClose) : onClose_(std::move(onClose)) {}
  public slots:
    void Close() { onClose_(); }

  private:
    std::function<void()> onClose_;
};

// The desktop portal: each Inhibit exports a request object; closing it ends the inhibition.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")
  public:
    explicit FakePortal(QDBusConnection bus) : bus_(std::move(bus)) {
        publish(bus_, "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop", this);
    }
    // Whether an inhibition it gave out is still open.
    bool holding() const { return open_ > 0; }
    std::vector<QString> calls;
  public slots:
    QDBusObjectPath Inhibit(const QString& window, uint flags, const QVariantMap& options) {
        calls.push_back(QStringLiteral("Inhibit window '%1' flags %2: %3")
                            .arg(window)
                            .arg(flags)
                            .arg(options.value("reason").toString()));
        const QString path =
            QStringLiteral("/org/freedesktop/portal/desktop/request/kt/%1").arg(++requests_);
        auto* request = new FakeRequest([this, path] {
            calls.push_back("Close");
            --open_;
            bus_.unregisterObject(path);
        });
        request->setParent(this);
        bus_.registerObject(path, request, QDBusConnection::ExportAllSlots);
        ++open_;
        return QDBusObjectPath(path);
    }

  private:
    QDBusConnection bus_;
    int requests_ = 0;
    int open_ = 0;
};

// The login manager: the lock is a descriptor; it holds until every copy of it is closed.
class FakeLoginManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
  public:
    explicit FakeLoginManager(QDBusConnection bus) : bus_(std::move(bus)) {
        publish(bus_, "org.freedesktop.login1", "/org/freedesktop/login1", this);
    }
    ~FakeLoginManager() override {
        for (int fd : ourEnds_) ::close(fd);
    }
    std::vector<QString> calls;
    // Whether a lock it gave out is still held.
    bool holding() const {
        for (int fd : ourEnds_) {
            pollfd watch{fd, POLLIN, 0};
            if (::poll(&watch, 1, 0) == 0) return true;  // the other end is still open
        }
        return false;
    }
  public slots:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why,
                                    const QString& mode) {
        calls.push_back(QStringLiteral("Inhibit %1 (%2) by %3: %4").arg(what, mode, who, why));
        int ends[2];
        if (::pipe(ends) != 0) return {};
        ourEnds_.push_back(ends[0]);
        QDBusUnixFileDescriptor lock(ends[1]);  // a copy goes with the reply
        ::close(ends[1]);
        return lock;
    }

  private:
    QDBusConnection bus_;
    std::vector<int> ourEnds_;
};

// The wizard on the worker thread, at the tuning page, keeping awake through `lock`.
struct PracticeTuning {
    explicit PracticeTuning(std::unique_ptr<WakeLock> lock) {
        matchSimulatedFilters(tuningData);
        ports.attach(3, unit);
        program.runner.keepAwakeWith(std::move(lock));
        registerPages(program.wizard);
        ProgramState& s = program.wizard.state();
        s.DevicePort = 3;
        s.SelectedChannel = 0;
        s.EchoFrequency = 200;
        s.ProcedureNo = 111;
        s.PowerCode = 2;
    }
    ~PracticeTuning() {
        if (!program.wizard.ended()) program.wizard.endProgram();
        (void)QTest::qWaitFor([&] { return program.wizard.ended(); }, 20000);
    }
    void start() { program.wizard.GoToPage(PageId::Form7); }
    bool isTuning() { return program.wizard.currentId() == PageId::Form7 && program.runner.busy(); }
    bool leftTuning() { return program.wizard.currentId() != PageId::Form7; }
    QString log() const {
        program.log.flush();
        QFile file(program.log.path());
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    RealClock clock{200};  // pauses and timers two hundred times faster
    sim::SimPorts ports;
    sim::SimUnit unit;
    RecordedMessages messages;
    FakeTuningData tuningData = typicalTuningData();
    ThreadedWizard program{clock, ports, messages, tuningData};
};

const QString kTuningPortal = "Inhibit window '' flags 12: Tuning the Tavrin KT";
const QString kTuningLogin = "Inhibit sleep:idle (block) by Tavrin KT set-up: Tuning the Tavrin KT";

class KeepAwakeOnTheBus : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(bus.running()) << "dbus-daemon could not be started";
        services = bus.connect();
        ASSERT_TRUE(services.isConnected());
    }
    std::unique_ptr<WakeLock> lock() {
        return std::make_unique<DbusWakeLock>(bus.connect(), bus.connect(), nullptr);
    }
    PrivateBus bus;
    QDBusConnection services{QString()};
};

}  // namespace

TEST_F(KeepAwakeOnTheBus, ThePortalHoldsThroughAPracticeTuningAndLetsGoAfterIt) {
    FakeLoginManager login(services);
    FakePortal portal(services);  // present: the login manager is not asked
    PracticeTuning rig(lock());
    rig.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal.holding(); }, 10000));
    EXPECT_TRUE(rig.isTuning()) << "held only after the tuning";

    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.leftTuning(); }, 60000));
    EXPECT_EQ(rig.program.wizard.currentId(), PageId::Form8);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !portal.holding(); }, 10000));
    EXPECT_EQ(portal.calls, (std::vector<QString>{kTuningPortal, "Close"}));
    EXPECT_TRUE(login.calls.empty());
}

// Without a portal the login manager is asked; its lock goes when the tuning fails (the
// line pulled out part-way) or is stopped (the window closed), as when it ends.
TEST_F(KeepAwakeOnTheBus, TheLoginManagerLetsGoAfterAFailureAndAfterAStop) {
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "failed");
        FakeLoginManager login(services);
        PracticeTuning rig(lock());
        if (!stopped) rig.unit.faults().unplugAfterBytes = 400;
        rig.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !login.calls.empty(); }, 10000));
        if (stopped) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return login.holding(); }, 10000));
            ASSERT_TRUE(rig.isTuning());
            rig.program.wizard.currentPage()->close();  // "Stop it now?" is answered Yes
            ASSERT_TRUE(QTest::qWaitFor([&] { return rig.program.wizard.ended(); }, 20000));
            EXPECT_TRUE(rig.unit.released());
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return rig.leftTuning(); }, 20000));
            EXPECT_EQ(rig.program.wizard.currentId(), PageId::Form3);  // back to detection
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !login.holding(); }, 10000));
        EXPECT_EQ(login.calls, (std::vector<QString>{kTuningLogin}));
    }
}

// On a desktop with neither service, or no D-Bus at all, the log says so once and the
// tuning goes on to its end.
TEST_F(KeepAwakeOnTheBus, WhereNoneAnswersTheLogSaysSoAndTheTuningGoesOn) {
    const QString line = cannotKeepAwakeLine("Tuning the Tavrin KT");
    for (const bool busThere : {true, false}) {
        SCOPED_TRACE(busThere ? "an empty bus" : "no bus");
        std::unique_ptr<PracticeTuning> rig;
        auto note = [&](const QString& text) { rig->program.log.WriteLog(text); };
        const QDBusConnection nowhere =
            QDBusConnection::connectToBus("unix:path=/nonexistent/kt-bus", "kt-nowhere");
        rig = std::make_unique<PracticeTuning>(
            busThere ? std::make_unique<DbusWakeLock>(bus.connect(), bus.connect(), note)
                     : std::make_unique<DbusWakeLock>(nowhere, nowhere, note));
        rig->start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return rig->leftTuning(); }, 60000));
        EXPECT_EQ(rig->program.wizard.currentId(), PageId::Form8);
        EXPECT_EQ(rig->log().count(line), 1) << rig->log().toStdString();
        QDBusConnection::disconnectFromBus("kt-nowhere");
    }
}

// Connecting to the buses waits for their daemons: it happens on a thread of its own, and a
// hold asked for meanwhile is asked once the buses are there.
TEST_F(KeepAwakeOnTheBus, TheBusesAreConnectedOffTheWindowThread) {
    FakePortal portal(services);
    std::atomic<bool> onWindowThread{true};
    const QThread* window = QThread::currentThread();
    DbusWakeLock lock(
        [&] {
            onWindowThread = QThread::currentThread() == window;
            QThread::msleep(200);  // a slow bus
            return DbusBuses{bus.connect(), bus.connect()};
        },
        nullptr);
    lock.hold(QStringLiteral("Tuning the Tavrin KT"));
    EXPECT_TRUE(portal.calls.empty()) << "asked before the buses were there";
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal.holding(); }, 10000));
    EXPECT_FALSE(onWindowThread);
    lock.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !portal.holding(); }, 10000));
    EXPECT_EQ(portal.calls, (std::vector<QString>{kTuningPortal, "Close"}));
}

// A desktop without a power manager for one piece of work has none for the next: the log
// says so once per program run, however many pieces of work ask (ktgain reads, writes a gain
// and stores it, each keeping the computer awake).
TEST(KeepAwakeWithNoBus, TheLogSaysSoOncePerRun) {
    const QDBusConnection nowhere =
        QDBusConnection::connectToBus("unix:path=/nonexistent/kt-bus", "kt-nowhere-once");
    QStringList notes;
    {
        DbusWakeLock lock(nowhere, nowhere, [&](const QString& line) { notes << line; });
        for (const char* work : {"Reading the Tavrin KT", "Setting the gain of the Tavrin KT",
                                 "Storing the gain in the Tavrin KT"}) {
            lock.hold(QString::fromLatin1(work));
            lock.release();
        }
    }
    EXPECT_EQ(notes, QStringList{cannotKeepAwakeLine("Reading the Tavrin KT")});
    QDBusConnection::disconnectFromBus("kt-nowhere-once");
}

#include "keep_awake_test.moc"
