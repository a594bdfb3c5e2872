#pragma once
// The wizard's program-wide values: how pages hand results to each other.

#include "database/tuning_rows.h"

namespace kt {

struct ProgramState {
    int DevicePort = 1;
    int GpsPort = 2;
    int SystemType = 1;
    int ChannelCount = 4;
    int SelectedChannel = 0;  // unset reads as 0
    int EchoFrequency = 0;
    int PowerCode = 2;
    int ProcedureNo = 0;
    kt::RfcontRecord RfcontRecord;
    kt::JamRecord JamRecord;
    kt::TuningRegisters TuningRegisters;
};

}  // namespace kt
