#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/ble/BleCentral.h"
#include "platform/ble/SimulatedCentral.h"
#include "platform/engine/GameObject.h"
#include "platform/os/AppPaths.h"
#include "sensor/BT_ManagerScript.h"
#include "support/Harness.h"
#include "support/TestFolder.h"

namespace sensor_test {

// 17-byte frames as the sensor sends them.
inline std::string Frame(std::string text) {
    text.resize(17, '\0');
    return text;
}

inline void PutInt16(std::string& f, std::size_t at, int v) {
    const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
    f[at] = static_cast<char>(u & 0xFF);
    f[at + 1] = static_cast<char>(u >> 8);
}

inline std::string QFrame(int w1, int x1, int y1, int z1, int w2, int x2, int y2, int z2) {
    std::string f = Frame("Q");
    const int v[] = {w1, x1, y1, z1, w2, x2, y2, z2};
    for (std::size_t i = 0; i < 8; ++i) {
        PutInt16(f, 1 + 2 * i, v[i]);
    }
    return f;
}

inline std::string DFrame(int seq, int w, int x, int y, int z) {
    std::string f = Frame("D");
    f[1] = static_cast<char>(seq);
    const int v[] = {w, x, y, z};
    for (std::size_t i = 0; i < 4; ++i) {
        PutInt16(f, 2 + 2 * i, v[i]);
    }
    f[10] = 'E';
    return f;
}

inline std::string AFrame(int seq, int w, int x, int y, int z, int ax, int ay, int az) {
    std::string f = DFrame(seq, w, x, y, z);
    f[0] = 'A';
    f[10] = '\0';
    PutInt16(f, 10, ax);
    PutInt16(f, 12, ay);
    PutInt16(f, 14, az);
    f[16] = 'E';
    return f;
}

inline std::string Battery(int byte) {
    std::string f = Frame("BG");
    f[2] = static_cast<char>(byte);
    f[3] = 'E';
    return f;
}

// A clean engine with a simulated central installed, an empty data folder and the sensor link
// on "SensorObject".
class SensorLinkFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        m_Central = std::make_shared<SimulatedCentral>();
        CreateLink();
    }

    void TearDown() override {
        m_Harness.reset();  // uninstalls the central and resets the app folders
    }

    // A fresh harness (which uninstalls the central and resets the app folders), the same
    // central installed again and a new link on "SensorObject".
    void CreateLink() {
        m_Harness.reset();
        m_Harness = std::make_unique<Harness>();
        BleCentral::Install(m_Central);
        AppPaths::SetDataFolder(m_Data.string());
        GameObject* go = GameObject::Create("SensorObject");
        m_Link = go->AddComponent<BT_ManagerScript>();
    }

    void Step(int frames = 1) { m_Harness->Step(frames); }

    static SimulatedSensorDef Def(int n, SimulatedProfile profile = SimulatedProfile::GAP) {
        SimulatedSensorDef d;
        d.m_ID = "5C:F3:70:00:00:0" + std::to_string(n);
        d.m_Name = "A000000" + std::to_string(n);
        d.m_Profile = profile;
        return d;
    }

    // Scans, connects and lets the handshake run: listed and authenticated afterwards.
    SimulatedSensor& Link(SimulatedSensorDef def) {
        SimulatedSensor& s = m_Central->AddSensor(std::move(def));
        m_Link->Scan();
        Step();
        m_Link->Connect(s.ID());
        Step(3);  // listed and subscribed; "WHO" answered; authentication frame parsed
        return s;
    }

    // Listed, authenticated and active, with the sensor's clock held so nothing streams by
    // itself; writes cleared.
    SimulatedSensor& LinkActive(SimulatedSensorDef def) {
        SimulatedSensor& s = Link(std::move(def));
        m_Central->SetFollowEngineClock(false);
        EXPECT_TRUE(m_Link->SetActiveID(s.ID()));
        s.ClearWrites();
        return s;
    }

    void Notify(const std::string& id, const std::string& bytes) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
        m_Link->DidUpdateCharacteristicWithDeviceAddressValueAction(
            id, "0000FFF1-0000-1000-8000-00805F9B34FB", std::span(p, bytes.size()));
    }

    // Empties a sensor's receive buffer the protocol's way: an oversize notification discards
    // what waits, and a whole frame after it (the identity query, which every listed sensor may
    // send) resets the failure count.
    void Clean(const std::string& id) {
        Notify(id, std::string(129, 'x'));
        Notify(id, Frame("WHOE"));
    }

    const SensorInfo& Info(const std::string& id) {
        const SensorInfo* info = m_Link->FindSensorInfo(id);
        EXPECT_NE(info, nullptr) << id;
        static const SensorInfo none;
        return info != nullptr ? *info : none;
    }

    std::vector<QueueQuaternionData> DrainMotion() {
        std::vector<QueueQuaternionData> out;
        while (auto s = m_Link->TryDequeueQuaternion()) {
            out.push_back(*s);
        }
        return out;
    }

    TestFolder m_Data{"tovarix_sensor"};
    std::shared_ptr<SimulatedCentral> m_Central;
    std::unique_ptr<Harness> m_Harness;
    BT_ManagerScript* m_Link = nullptr;
};

}  // namespace sensor_test
