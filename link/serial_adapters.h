#pragma once
// The serial adapters the system knows (USB or built in) and the adapter behind a device,
// so a COM number can be named by what is plugged in: "FTDI FT232R USB UART".

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace kt {

struct SerialAdapter {
    QString device;        // /dev/ttyUSB0 (on Windows \\.\COM5)
    QString portName;      // ttyUSB0, COM5
    QString description;   // FT232R USB UART
    QString manufacturer;  // FTDI
    std::optional<unsigned> vendorId;
    std::optional<unsigned> productId;
    QString serialNumber;
    QString stableName;  // the /dev/serial/by-id/ link that leads to the device, if any
};
using AdapterList = std::vector<SerialAdapter>;
using AdapterSource = std::function<AdapterList()>;

// What the system lists now, each with its /dev/serial/by-id/ name where there is one.
AdapterList systemAdapters();

// "FTDI FT232R USB UART": maker and description, the maker once; empty when the system
// knows neither (a built-in port).
QString adapterName(const SerialAdapter& adapter);

// A USB vendor or product id as four hex digits ("0403"); "?" when the system has none.
QString usbIdText(std::optional<unsigned> id);

// "FTDI FT232R USB UART, USB 0403:6001, serial number A601XYZ": everything known but the path.
QString adapterDetails(const SerialAdapter& adapter);

// The adapter a device name leads to: its own path, its port name, its stable name, or a
// link that resolves to it. Null when none of the list does.
const SerialAdapter* adapterBehind(const QString& device, const AdapterList& adapters);

// "COM5 (/dev/ttyUSB0, FTDI FT232R USB UART)" from the COM number and its details; "COM5"
// alone when there are none.
QString describedPort(int com, const QString& details);

}  // namespace kt
