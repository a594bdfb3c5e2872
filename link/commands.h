#pragma once
// Every one-byte command the programs send to the unit. Codes not listed here are never sent.

#include <cstdint>

namespace kt::cmd {

using Code = std::uint8_t;

// Command-group control
inline constexpr Code ATTENTION = 32;  // ' '
inline constexpr Code RELEASE = 33;    // '!'

// Integration constants (16-bit values)
inline constexpr Code SET_E1IC = 39;
inline constexpr Code SET_E2IC = 40;
inline constexpr Code SET_TXIC = 41;

// Identity
inline constexpr Code GET_VERSION = 42;
inline constexpr Code GET_IDENTITY = 43;

// Measurements (word replies unless noted)
inline constexpr Code GET_RF_AMPLITUDE = 53;
inline constexpr Code GET_V1 = 55;
inline constexpr Code GET_V2 = 56;
inline constexpr Code GET_TEMPERATURE = 58;
inline constexpr Code GET_VCC = 59;
inline constexpr Code GET_TXP = 61;

// Control group, closed by LOAD_CONTROLS
inline constexpr Code SET_RF_CONTROL = 64;
inline constexpr Code SET_TEST_FREQUENCY = 65;    // 16-bit
inline constexpr Code SET_LOCAL_OSCILLATOR = 66;  // 16-bit
inline constexpr Code SET_CONTROL_CONFIG = 67;
inline constexpr Code SET_TVG_CLOCK = 68;
inline constexpr Code SET_RAMP_START = 69;
inline constexpr Code SET_RAMP_CLOCK = 70;
inline constexpr Code SET_DEPTH_CLOCK = 71;
inline constexpr Code SET_BLANKING_PULSE = 72;
inline constexpr Code LOAD_CONTROLS = 79;

// Clock group, closed by LOAD_JAM
inline constexpr Code SET_PRESCALE = 80;
inline constexpr Code SET_PH1_CLOCK = 81;
inline constexpr Code SET_PH2_CLOCK = 82;
inline constexpr Code SET_E2PH1_CLOCK = 83;
inline constexpr Code SET_E2PH2_CLOCK = 84;
inline constexpr Code SET_REFERENCE_CLOCK = 85;
inline constexpr Code LOAD_JAM = 95;

// Gain and filter group, closed by LOAD_SPI
inline constexpr Code SET_ES_GAIN = 96;
inline constexpr Code SET_GIMBAL_GAIN = 97;
inline constexpr Code SET_RF_GAIN = 98;
inline constexpr Code SET_RF1_Q = 99;
inline constexpr Code SET_RF1_TUNE1 = 100;
inline constexpr Code SET_RF1_TUNE2 = 101;
inline constexpr Code SET_RF2_Q = 102;
inline constexpr Code SET_RF2_TUNE1 = 103;
inline constexpr Code SET_RF2_TUNE2 = 104;
inline constexpr Code GET_GIMBAL_GAIN = 105;  // byte reply
inline constexpr Code LOAD_SPI = 111;

// Store
inline constexpr Code SAVE_SETTINGS = 112;

// Channels (byte replies)
inline constexpr Code APPLY_CHANNEL = 113;
inline constexpr Code SELECT_CHANNEL = 114;
inline constexpr Code GET_ACTIVE_CHANNEL = 115;
inline constexpr Code SET_CHANNEL_FREQUENCY = 116;
inline constexpr Code GET_CHANNEL_FREQUENCY = 117;
inline constexpr Code SET_CALIBRATION_FLAG = 118;
inline constexpr Code GET_CALIBRATION_FLAG = 119;

}  // namespace kt::cmd
