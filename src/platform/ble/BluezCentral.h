#pragma once

#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/ble/BleCentral.h"

// The BLE central on Linux: BlueZ's D-Bus API (the org.bluez object manager, Adapter1, Device1,
// GattService1, GattCharacteristic1 and their property signals) through sdbus-c++.
//
// Initialising connects to the system bus (DBUS_SYSTEM_BUS_ADDRESS is honoured), reads BlueZ's
// object tree and takes its first adapter; with no bus, no BlueZ or no adapter it fails and
// InitError says why. A powered-off adapter initialises; scans and connections then fail with
// logged errors until it is powered. From then on the central's own thread makes every D-Bus
// call and receives every D-Bus event: the operations hand their work over and return at once,
// the events are posted (in batches, see Options::batch) and reach the game on the main thread
// at a following poll. Calls are
// asynchronous with time-outs; a failure is logged once per kind (method and error).
//
// - Scans set an LE discovery filter (with the service UUIDs when given), then discover. A device
//   is discovered when it appears during the scan or, if BlueZ knew it before, when the scan sees
//   it (a fresh RSSI or advertising report): its ID is its address, with its name (empty when it
//   has none), RSSI and manufacturer data (as advertising structures: length, 0xFF, company ID
//   low byte first, data). A name BlueZ learns later is reported then.
// - Connecting never pairs. Connected when Device1's Connected turns true; once
//   ServicesResolved, every service and every characteristic (with its service) of the device's
//   object tree, UUIDs as BlueZ spells them; disconnected when Connected falls, the device object
//   goes, the connect call fails, the adapter is switched off or goes, or BlueZ leaves the bus.
// - Subscribing starts notifications; each change of the characteristic's Value is one
//   notification. Writes are WriteValue of type "command" (without response), in call order; a
//   characteristic that does not take writes without response gets none (logged).
// - BlueZ coming back (a new owner of its bus name, after bluetoothd restarted) is followed: its
//   object tree is read again and the adapter taken, or the first adapter to appear while none
//   is there; a scan asked for meanwhile starts then. Failures are logged once per outage.
// - While initialised, the adapter's Powered property is the adapter power control of
//   ActivityBridgeHost ("BluetoothOff"/"BluetoothOn"), and BlueZ tells the adapter's presence.
// - De-initialising stops discovery and notifications, disconnects what it connected, waits
//   briefly for those answers, and stops and joins the thread.
class BluezCentral : public BleCentral {
  public:
    struct Options {
        std::chrono::milliseconds initTimeout{500};       // each call while initialising
        std::chrono::milliseconds callTimeout{2000};      // scans, subscriptions, writes, power
        std::chrono::milliseconds connectTimeout{10000};  // Device1.Connect
        std::chrono::milliseconds shutdownTimeout{500};   // de-initialising waits for its calls
        // Bus messages are taken in batches, at most one batch in this time: the game takes the
        // reports once a frame anyway, and on a streaming sensor one wake-up for several
        // notifications costs the process a fraction of one wake-up each. The game's own calls
        // still go out at once.
        std::chrono::milliseconds batch{30};
    };

    BluezCentral();
    explicit BluezCentral(Options options);
    ~BluezCentral() override;

    // Why the last Initialize failed ("no system bus ...", "BlueZ is not on the system bus",
    // "no Bluetooth adapter ..."); empty after a success. Main thread.
    const std::string& InitError() const { return m_InitError; }
    // The adapter's object path ("/org/bluez/hci0") while initialised; else empty.
    const std::string& AdapterPath() const { return m_AdapterPath; }

  protected:
    bool OnInitialize() override;
    void OnDeinitialize() override;
    void OnStartScan(const std::vector<std::string>& serviceUuids) override;
    void OnStopScan() override;
    void OnConnect(const std::string& id) override;
    void OnDisconnect(const std::string& id) override;
    void OnSubscribe(const std::string& id, const std::string& service,
                     const std::string& characteristic) override;
    void OnUnsubscribe(const std::string& id, const std::string& service,
                       const std::string& characteristic) override;
    void OnWrite(const std::string& id, const std::string& service,
                 const std::string& characteristic, std::span<const std::uint8_t> bytes) override;

  private:
    class Bus;  // the D-Bus connection, BlueZ's tree as last seen, and the thread

    Options m_Options;
    std::string m_InitError;
    std::string m_AdapterPath;
    std::shared_ptr<Bus> m_Bus;  // while initialised
};
