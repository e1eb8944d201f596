/*
 * Turns the central's operations into work for a Bus: initialising opens and starts one, and each
 * operation after that packs copies of its arguments into a closure for Bus::Run. The operations
 * use m_Bus without a null check, so they need a successful initialise before them and no
 * de-initialise since.
 */
#include "platform/ble/BluezCentral.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ble/BluezBus.h"
#include "platform/os/ActivityBridgeHost.h"

BluezCentral::BluezCentral() : BluezCentral(Options{}) {}

BluezCentral::BluezCentral(Options options) : m_Options(options) {}

BluezCentral::~BluezCentral() {
    // Virtual calls made from the base destructor no longer reach this class's OnDeinitialize, so
    // shutdown has to begin here.
    Deinitialize();
}

bool BluezCentral::OnInitialize() {
    auto bus = std::make_shared<Bus>(*this, m_Options);
    // An empty string means success; on failure m_Bus is left unset and the Bus is never started.
    m_InitError = bus->Open();
    if (!m_InitError.empty()) {
        return false;
    }
    m_AdapterPath = bus->AdapterPath();
    bus->Start();
    m_Bus = bus;
    const std::weak_ptr<Bus> weak = bus;
    // The hooks hold a weak pointer, so they don't keep the Bus alive and answer false once it is
    // gone.
    ActivityBridgeHost::SetAdapterPowerControl(
        [weak](bool on) {
            const auto b = weak.lock();
            if (b == nullptr || !b->AdapterPresent()) {
                return false;
            }
            // True means the request was handed over, not that the adapter has switched.
            b->Run([b = b.get(), on] { b->SetPowered(on); });
            return true;
        },
        [weak] {
            const auto b = weak.lock();
            return b != nullptr && b->AdapterPresent();
        });
    return true;
}

void BluezCentral::OnDeinitialize() {
    ActivityBridgeHost::SetAdapterPowerControl({});
    if (m_Bus != nullptr) {
        m_Bus->Stop();
        m_Bus.reset();
    }
    m_AdapterPath.clear();
}

void BluezCentral::OnStartScan(const std::vector<std::string>& serviceUuids) {
    m_Bus->Run([b = m_Bus.get(), serviceUuids] { b->StartScan(serviceUuids); });
}

void BluezCentral::OnStopScan() {
    m_Bus->Run([b = m_Bus.get()] { b->StopScan(); });
}

void BluezCentral::OnConnect(const std::string& id) {
    m_Bus->Run([b = m_Bus.get(), id] { b->Connect(id); });
}

void BluezCentral::OnDisconnect(const std::string& id) {
    m_Bus->Run([b = m_Bus.get(), id] { b->Disconnect(id); });
}

void BluezCentral::OnSubscribe(const std::string& id, const std::string& service,
                               const std::string& characteristic) {
    m_Bus->Run([b = m_Bus.get(), id, service, characteristic] {
        b->Subscribe(id, service, characteristic);
    });
}

void BluezCentral::OnUnsubscribe(const std::string& id, const std::string& service,
                                 const std::string& characteristic) {
    m_Bus->Run([b = m_Bus.get(), id, service, characteristic] {
        b->Unsubscribe(id, service, characteristic);
    });
}

void BluezCentral::OnWrite(const std::string& id, const std::string& service,
                           const std::string& characteristic, std::span<const std::uint8_t> bytes) {
    // The span only borrows the caller's bytes, so the closure takes its own copy.
    m_Bus->Run([b = m_Bus.get(), id, service, characteristic,
                data = std::vector<std::uint8_t>(bytes.begin(), bytes.end())] {
        b->Write(id, service, characteristic, data);
    });
}
