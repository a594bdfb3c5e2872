#pragma once
// Every one-byte command the programs send to the unit. Codes not listed here are never sent.

#include <cstdint>
#include <string_view>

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

// What a command is called, what follows it on the line and what the unit answers: the
// simulated unit and the wire journal's reader take command and value bytes apart with it.
enum class Answer { None, Byte, Word, Text };
// What a value or a byte reply stands for, so a person can read it.
enum class Meaning { Number, ChannelIndex, Kilohertz };

struct CommandInfo {
    Code code;
    std::string_view name;
    int valueBytes;  // 0, 1, or 2 (a 16-bit word, high byte first)
    Answer answer;
    Meaning meaning = Meaning::Number;
    int highestValue = valueBytes == 2 ? 65535 : 255;
};

inline constexpr CommandInfo kCommands[] = {
    {ATTENTION, "ATTENTION", 0, Answer::None},
    {RELEASE, "RELEASE", 0, Answer::None},
    {SET_E1IC, "SET_E1IC", 2, Answer::None},
    {SET_E2IC, "SET_E2IC", 2, Answer::None},
    {SET_TXIC, "SET_TXIC", 2, Answer::None},
    {GET_VERSION, "GET_VERSION", 0, Answer::Text},
    {GET_IDENTITY, "GET_IDENTITY", 0, Answer::Text},
    {GET_RF_AMPLITUDE, "GET_RF_AMPLITUDE", 0, Answer::Word},
    {GET_V1, "GET_V1", 0, Answer::Word},
    {GET_V2, "GET_V2", 0, Answer::Word},
    {GET_TEMPERATURE, "GET_TEMPERATURE", 0, Answer::Word},
    {GET_VCC, "GET_VCC", 0, Answer::Word},
    {GET_TXP, "GET_TXP", 0, Answer::Word},
    {SET_RF_CONTROL, "SET_RF_CONTROL", 1, Answer::None},
    {SET_TEST_FREQUENCY, "SET_TEST_FREQUENCY", 2, Answer::None},
    {SET_LOCAL_OSCILLATOR, "SET_LOCAL_OSCILLATOR", 2, Answer::None},
    {SET_CONTROL_CONFIG, "SET_CONTROL_CONFIG", 1, Answer::None},
    {SET_TVG_CLOCK, "SET_TVG_CLOCK", 1, Answer::None},
    {SET_RAMP_START, "SET_RAMP_START", 1, Answer::None},
    {SET_RAMP_CLOCK, "SET_RAMP_CLOCK", 1, Answer::None},
    {SET_DEPTH_CLOCK, "SET_DEPTH_CLOCK", 1, Answer::None},
    {SET_BLANKING_PULSE, "SET_BLANKING_PULSE", 1, Answer::None},
    {LOAD_CONTROLS, "LOAD_CONTROLS", 0, Answer::None},
    {SET_PRESCALE, "SET_PRESCALE", 1, Answer::None},
    {SET_PH1_CLOCK, "SET_PH1_CLOCK", 1, Answer::None},
    {SET_PH2_CLOCK, "SET_PH2_CLOCK", 1, Answer::None},
    {SET_E2PH1_CLOCK, "SET_E2PH1_CLOCK", 1, Answer::None},
    {SET_E2PH2_CLOCK, "SET_E2PH2_CLOCK", 1, Answer::None},
    {SET_REFERENCE_CLOCK, "SET_REFERENCE_CLOCK", 1, Answer::None},
    {LOAD_JAM, "LOAD_JAM", 0, Answer::None},
    {SET_ES_GAIN, "SET_ES_GAIN", 1, Answer::None},
    {SET_GIMBAL_GAIN, "SET_GIMBAL_GAIN", 1, Answer::None},
    {SET_RF_GAIN, "SET_RF_GAIN", 1, Answer::None},
    {SET_RF1_Q, "SET_RF1_Q", 1, Answer::None},
    {SET_RF1_TUNE1, "SET_RF1_TUNE1", 1, Answer::None},
    {SET_RF1_TUNE2, "SET_RF1_TUNE2", 1, Answer::None},
    {SET_RF2_Q, "SET_RF2_Q", 1, Answer::None},
    {SET_RF2_TUNE1, "SET_RF2_TUNE1", 1, Answer::None},
    {SET_RF2_TUNE2, "SET_RF2_TUNE2", 1, Answer::None},
    {GET_GIMBAL_GAIN, "GET_GIMBAL_GAIN", 0, Answer::Byte},
    {LOAD_SPI, "LOAD_SPI", 0, Answer::None},
    {SAVE_SETTINGS, "SAVE_SETTINGS", 0, Answer::None},
    {APPLY_CHANNEL, "APPLY_CHANNEL", 0, Answer::None},
    {SELECT_CHANNEL, "SELECT_CHANNEL", 1, Answer::None, Meaning::ChannelIndex, 3},
    {GET_ACTIVE_CHANNEL, "GET_ACTIVE_CHANNEL", 0, Answer::Byte, Meaning::ChannelIndex},
    {SET_CHANNEL_FREQUENCY, "SET_CHANNEL_FREQUENCY", 1, Answer::None, Meaning::Kilohertz},
    {GET_CHANNEL_FREQUENCY, "GET_CHANNEL_FREQUENCY", 0, Answer::Byte, Meaning::Kilohertz},
    {SET_CALIBRATION_FLAG, "SET_CALIBRATION_FLAG", 1, Answer::None, Meaning::Number, 1},
    {GET_CALIBRATION_FLAG, "GET_CALIBRATION_FLAG", 0, Answer::Byte},
};

// The command with this code; nullptr for a code the programs never send.
constexpr const CommandInfo* commandInfo(int code) {
    for (const CommandInfo& info : kCommands)
        if (info.code == code) return &info;
    return nullptr;
}

// Bytes in an answer; the texts (identity, version) are 8 characters.
constexpr int answerLength(Answer answer) {
    switch (answer) {
        case Answer::Byte: return 1;
        case Answer::Word: return 2;
        case Answer::Text: return 8;
        case Answer::None: break;
    }
    return 0;
}

// The load that puts a written register to work (its group's load, or APPLY_CHANNEL for a
// selected channel); 0 for a value that takes effect at once.
constexpr Code loadOf(int code) {
    if (code >= SET_RF_CONTROL && code <= SET_BLANKING_PULSE) return LOAD_CONTROLS;
    if (code >= SET_PRESCALE && code <= SET_REFERENCE_CLOCK) return LOAD_JAM;
    if (code >= SET_ES_GAIN && code <= SET_RF2_TUNE2) return LOAD_SPI;
    if (code == SELECT_CHANNEL) return APPLY_CHANNEL;
    return 0;
}

// Number of value bytes that follow a command code (0, 1 or 2).
constexpr int valueBytesAfter(int code) {
    const CommandInfo* info = commandInfo(code);
    return info ? info->valueBytes : 0;
}

}  // namespace kt::cmd
