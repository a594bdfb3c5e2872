#pragma once
// What the unit is owed on its line, as a listening unit hears it: the value bytes of the
// command it was last given, and the load of every register group (or channel selection)
// written but not yet put to work. The one definition of "mid-exchange": the link checks it
// at every stop point, the simulated unit and the wire journal's reader take bytes apart
// with it.

#include <cstdint>
#include <set>
#include <string>

namespace kt {

class UnitDues {
public:
    // What one byte was to the unit.
    enum class Heard {
        Command,    // a whole command, to be carried out now
        Awaiting,   // a command that now waits for its value bytes
        ValueByte,  // a value byte, with more to come
        Value,      // the last value byte: the command's value is complete
    };

    // The unit heard `byte` while listening (in command mode, or inside a command's value).
    Heard hear(std::uint8_t byte);
    // The value bytes still owed are given up on (a reader's choice: a read or a closed
    // port ends the exchange); owed loads stay owed.
    void dropOwedValue() { valueBytesLeft_ = 0; }
    // A power cycle: the unit forgets everything half done.
    void clear() { *this = UnitDues{}; }

    bool owesNothing() const { return valueBytesLeft_ == 0 && loadsOwed_.empty(); }
    int valueBytesOwed() const { return valueBytesLeft_; }
    // The command whose value is being received, or whose value was completed last.
    std::uint8_t command() const { return command_; }
    // The value once `hear` said Value: the bytes high first.
    int value() const { return value_; }
    // "2 value bytes of SET_TXIC", "LOAD_SPI", ... joined with "; "; empty when nothing is owed.
    std::string describe() const;

private:
    std::uint8_t command_ = 0;
    int valueBytesLeft_ = 0;
    int value_ = 0;
    std::set<std::uint8_t> loadsOwed_;
};

}  // namespace kt
