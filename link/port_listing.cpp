/*
 * Builds the English text of the port listing from the port map and the adapter list. portListing
 * calls the helpers in order: one block per adapter, notes on running adapter claimers, every COM
 * number of the map, then a [ports] section for adapters with a stable name. The process table is
 * optional; without it no processes are read and no holders or claimers appear. pinningLines
 * shares one set of taken COM numbers across adapters, so a free number handed to one adapter is
 * not offered to the next.
 */
#include "link/port_listing.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <set>

namespace kt {

namespace {

// One adapter's entry: the indented device, its details, and the COM number the map gives it. Its
// stable name and its holders follow on deeper indented lines, and the trailing newline lets
// entries stack.
QString adapterLine(const SerialAdapter& adapter, const PortMap& ports,
                    const ProcessTable* processes) {
    QString line = QStringLiteral("  ") + adapter.device;
    if (const QString details = adapterDetails(adapter); !details.isEmpty())
        line += QStringLiteral(": ") + details;
    const std::optional<int> com = ports.comOf(adapter);
    line += com ? QStringLiteral(" -> COM%1").arg(*com) : QStringLiteral(" -> no COM number");
    if (!adapter.stableName.isEmpty())
        line += QStringLiteral("\n      stable name ") + adapter.stableName;
    // Finding holders reads the open files of every process, so it runs only when a table is
    // passed.
    if (processes) {
        if (const auto holders = processes->holdersOf(adapter.device); !holders.empty())
            line += u'\n' + QStringLiteral("      in use by %1")
                                .arg(processes->describe(holders).english());
    }
    return line + u'\n';
}

// A modem manager or braille service that may take the unit's adapter; nothing when none runs.
QString claimerLines(const ProcessTable& processes) {
    QString lines;
    // Each running claimer gets its own note, framed by newlines so it stands apart from the
    // adapter lines.
    for (const PortHolder& claimer : processes.adapterClaimers())
        lines += u'\n' + adapterClaimerNote(claimer, processes).english() + u'\n';
    return lines;
}

QString mapLines(const PortMap& ports, const AdapterList& adapters) {
    QString text;
    // Every COM number in the range is listed, mapped or not; leftJustified(8) pads "COM5" so the
    // details line up, and one with no details shows (none).
    for (int com = kFirstComPort; com <= kLastComPort; ++com) {
        const QString details = ports.details(com, adapters);
        text += QStringLiteral("  ") + QStringLiteral("COM%1").arg(com).leftJustified(8) +
                (details.isEmpty() ? QStringLiteral("(none)") : details) + u'\n';
    }
    return text;
}

// A COM number for an adapter the map does not reach: the first of COM5-COM16 (the USB
// range) that leads to no adapter and is not given to another line.
int freeComNumber(const PortMap& ports, const AdapterList& adapters, const std::set<int>& taken) {
    // Example: COM5 is taken and COM6's device leads to no listed adapter, so COM6 is returned.
    // The result is 0 when every number up to kLastComPort is used.
    for (int com = 5; com <= kLastComPort; ++com) {
        if (!taken.count(com) && !adapterBehind(ports.device(com), adapters)) return com;
    }
    return 0;
}

QString pinningLines(const PortMap& ports, const AdapterList& adapters) {
    std::set<int> taken;
    // First pass: every COM number the map already gives a listed adapter is taken, so a free
    // number is never one of those.
    for (const SerialAdapter& adapter : adapters) {
        if (const auto com = ports.comOf(adapter)) taken.insert(*com);
    }
    QString lines;
    for (const SerialAdapter& adapter : adapters) {
        if (adapter.stableName.isEmpty()) continue;
        int com = ports.comOf(adapter).value_or(0);
        // The adapter has no COM number in the map, so it borrows a free one. Example: COM5 holds
        // adapter A and adapter B is unmapped, so B gets COM6 if COM6 is free, giving the lines
        // COM5=<A's name> and COM6=<B's name>.
        if (com == 0) com = freeComNumber(ports, adapters, taken);
        // With no free number left, the adapter gets no line rather than a clashing one.
        if (com == 0) continue;
        taken.insert(com);
        lines += QStringLiteral("COM%1=%2\n").arg(com).arg(adapter.stableName);
    }
    return lines;
}

}  // namespace

QString portListing(const PortMap& ports, const AdapterList& adapters, const QString& settingsFile,
                    const ProcessTable* processes) {
    const QString file = QDir::toNativeSeparators(settingsFile);
    QString text;
    if (adapters.empty()) {
        text += QStringLiteral(
            "No serial ports were found on this machine. Plug in the unit's "
            "adapter and run this again.\n");
    } else {
        text += QStringLiteral("Serial ports on this machine:\n");
        for (const SerialAdapter& adapter : adapters)
            text += adapterLine(adapter, ports, processes);
    }
    if (processes) text += claimerLines(*processes);
    text += QStringLiteral("\nPort map (%1):\n").arg(file) + mapLines(ports, adapters);
    const QString pinning = pinningLines(ports, adapters);
    // The stable-name hint is printed only when adapters were listed; with none, the listing ends
    // after the map.
    if (pinning.isEmpty()) {
        if (!adapters.empty())
            text += QStringLiteral(
                "\nNo adapter has a stable name under /dev/serial/by-id, so "
                "the port map needs no [ports] line for it.\n");
        return text;
    }
    text += QStringLiteral(
                "\nTo keep each USB adapter on its COM number whatever the order of "
                "plugging in, put these lines into %1:\n[ports]\n")
                .arg(file) +
            pinning;
    return text;
}

}  // namespace kt
