#pragma once

#include <gtest/gtest.h>

#include <string>

#include "HudFixture.h"
#include "hud/GateBanner.h"
#include "platform/engine/Resources.h"
#include "platform/widgets/Text.h"

namespace hud_test {

// Banners and effects spawned from their templates as the game spawns them, stepped on the
// real frame time and the play step apart.
class BannerTest : public HudTest {
  protected:
    // Spawns a template as the game does and returns its component after its first frame
    // without time.
    template <class T>
    T* Spawn(const char* path, const char* field = nullptr, const char* value = nullptr) {
        GameObject* made = Resources::Instantiate(path);
        EXPECT_NE(made, nullptr) << path;
        if (made == nullptr) {
            return nullptr;
        }
        if (field != nullptr) {
            made->SendMessage(field, value);
        }
        m_Object = Handle<GameObject>(made);
        T* banner = made->GetComponent<T>();
        Real(0.0f);
        return banner;
    }
    // A frame whose real time is `real` while GolfPlay::m_TimeMove says `move`.
    void Real(float real, float move = 0.0f) {
        GolfDocment::gPlay.m_TimeMove = move;
        m_Harness->Step(1, real);
    }
    static float Y(const GateBanner& b) {
        return b.m_Mesh.get()->transform()->localPosition().y - b.m_MeshPos.y;
    }
    static std::string Caption(const GateBanner& b) { return b.m_Text[1].get()->text(); }
    bool Alive() const { return m_Object.get() != nullptr; }

    Handle<GameObject> m_Object;
};

}  // namespace hud_test
