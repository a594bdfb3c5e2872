#include "sim/sim_gps.h"

#include <gtest/gtest.h>

#include "sim/memory_link.h"
#include "sim/virtual_clock.h"

using namespace kt;
using namespace kt::sim;

namespace {
struct GpsRig : ::testing::Test {
    GpsRig() { ports.attach(1, gps); }
    // Everything the GPS sent during `pause` x 10 ms after the port opened.
    Reply listen(int pause) {
        link.OpenPort(1, PortProfile::Probe);
        link.Delay(pause);
        Reply heard = link.ReadReply();
        link.ClosePort();
        return heard;
    }
    VirtualClock clock;
    SimPorts ports;
    SimGps gps;
    MemoryLink link{clock, ports};
};

// Sentences as the GPS sends them, split at line ends.
std::vector<std::string> sentences(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        out.push_back(text.substr(start, end - start));
    }
    return out;
}
}  // namespace

TEST(NmeaChecksum, XorOfTheCharactersBetweenDollarAndStar) {
    EXPECT_EQ(nmeaChecksum("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"), "47");
    EXPECT_EQ(nmeaChecksum(""), "00");
}

TEST_F(GpsRig, OneValidSentenceEverySecondWhileOpen) {
    const std::vector<std::string> heard = sentences(listen(300));
    ASSERT_EQ(heard.size(), 3u);
    for (const std::string& s : heard) {
        ASSERT_EQ(s.substr(0, 7), "$GPGGA,") << s;
        const std::size_t star = s.find('*');
        ASSERT_NE(star, std::string::npos) << s;
        EXPECT_EQ(s.substr(star + 1), nmeaChecksum(s.substr(1, star - 1))) << s;
    }
    EXPECT_EQ(heard[0].substr(7, 9), "000000.00");
    EXPECT_EQ(heard[1].substr(7, 9), "000001.00");
}

TEST_F(GpsRig, TalkerSwitchOffAndClosedPort) {
    gps.config().talker = "$GN";
    EXPECT_EQ(listen(100).substr(0, 6), "$GNGGA");
    // Sentences sent while the port was closed are lost: 10 ms after opening, only the
    // first bytes of the sentence just begun have arrived.
    clock.sleep(Ms(5000));
    EXPECT_EQ(listen(1), "$GNG");
    gps.config().switchedOn = false;
    EXPECT_EQ(listen(300), "");
}

TEST_F(GpsRig, WhatThePcSendsChangesNothing) {
    link.OpenPort(1, PortProfile::Probe);
    link.SendByte(32);
    link.SendByte(43);
    link.Delay(100);
    const Reply heard = link.ReadReply();
    EXPECT_EQ(heard.substr(0, 3), "$GP");
    EXPECT_EQ(heard.find("KT"), std::string::npos);
}

TEST_F(GpsRig, ASentenceOnItsWayWhenThePortOpensIsNotHeardInPart) {
    clock.sleep(Ms(1050));  // the GPS is 50 ms into its second sentence
    EXPECT_EQ(listen(5), "");
    clock.sleep(Ms(1000 - clock.elapsed().count() % 1000));
    EXPECT_EQ(listen(100).substr(0, 3), "$GP");
}
