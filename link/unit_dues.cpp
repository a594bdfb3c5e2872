/*
 * Follows, byte by byte, what a listening unit is still owed: the value bytes after a command and
 * the loads of groups written but not yet loaded. describe turns that state into text.
 */
#include "link/unit_dues.h"

#include "link/commands.h"

namespace kt {

namespace {
std::string commandName(int code) {
    const cmd::CommandInfo* info = cmd::commandInfo(code);
    return info ? std::string(info->name) : "command " + std::to_string(code);
}
}  // namespace

// A pending value takes its bytes high first, so 0x01 then 0x02 give 258. Completing the value
// marks the command's load as owed, and any command byte, the load itself included, clears its own
// owed entry.
UnitDues::Heard UnitDues::hear(std::uint8_t byte) {
    if (valueBytesLeft_ > 0) {
        value_ = value_ * 256 + byte;
        if (--valueBytesLeft_ > 0) return Heard::ValueByte;
        if (const cmd::Code load = cmd::loadOf(command_)) loadsOwed_.insert(load);
        return Heard::Value;
    }
    command_ = byte;
    value_ = 0;
    loadsOwed_.erase(byte);  // a load command puts its group to work
    valueBytesLeft_ = cmd::valueBytesAfter(byte);
    return valueBytesLeft_ > 0 ? Heard::Awaiting : Heard::Command;
}

std::string UnitDues::describe() const {
    std::string text;
    const auto add = [&text](const std::string& part) {
        text += (text.empty() ? "" : "; ") + part;
    };
    if (valueBytesLeft_ > 0) {
        add(std::to_string(valueBytesLeft_) + (valueBytesLeft_ > 1 ? " value bytes of " : " value byte of ") +
            commandName(command_));
    }
    for (const std::uint8_t load : loadsOwed_) add(commandName(load));
    return text;
}

}  // namespace kt
