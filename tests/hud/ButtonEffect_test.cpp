/*
 * Checks the toasts that confirm a changed setting: their text and font size, their motion and
 * fade over one second, and the replacement of a toast by a newer one of its kind. Toasts are
 * found by object name, which is also how the tests count them. The settings and the language are
 * global, so each test sets them before the toast is shown.
 */
#include "hud/ButtonEffect.h"

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "hud/GameModeDlg_StatusBar01.h"
#include "hud/GameModeDlg_StatusBar02.h"
#include "platform/os/Screen.h"
#include "platform/widgets/Image.h"

namespace hud_test {
namespace {

// Show() returns null when no object of that name exists after the first frame, so callers assert
// on the result before using it.
class ToastTest : public HudTest {
  protected:
    // Shows a toast and runs its first frame without time.
    ButtonEffect* Show(const char* name, const char* path) {
        ButtonEffect::Show(name, path);
        Move(0.0f);
        GameObject* o = GameObject::Find(name);
        return o != nullptr ? o->GetComponent<ButtonEffect>() : nullptr;
    }
    static std::string Caption(const ButtonEffect& t) { return t.m_MsgText.get()->text(); }
};

TEST_F(ToastTest, CaptionsAndFontSizes) {
    const struct {
        int lang;
        void (*set)();
        const char* name;
        const char* path;
        const char* caption;
        int fontSize;  // 0: the template's
    } cases[] = {
        {2, [] { GolfDocment::gOption.HitMode_SetPlayHit(0, 4, 1); }, ButtonEffect02::kName,
         ButtonEffect02::kTemplate, "打撃モード", 28},
        {0, [] { GolfDocment::gOption.HitMode_SetPlayHit(0, 4, 0); }, ButtonEffect02::kName,
         ButtonEffect02::kTemplate, "HIT MODE   NO", 30},
        {0, [] { GolfDocment::gOption.m_GreenSpeed = 4; }, ButtonEffect03::kName,
         ButtonEffect03::kTemplate, "GREEN SPEED   4", 0},
        {0, [] { GolfDocment::gUser.UserPlay_SetSlot(-1); }, ButtonEffect04::kName,
         ButtonEffect04::kTemplate, "HAND   ", 30},
        {3, [] { Player().m_Batter_Right = false; }, ButtonEffect04::kName,
         ButtonEffect04::kTemplate, "打的说明   左", 30},
    };
    for (const auto& c : cases) {
        GolfDocment::gPlay.SetLangMode(c.lang);
        // Back to slot 0 before each case, since one case sets the slot to -1 to get a caption
        // without a hand. The case's own setter must therefore run after this line.
        GolfDocment::gUser.UserPlay_SetSlot(0);
        c.set();
        const int templateSize = 30;  // the templates' caption size
        ButtonEffect* toast = Show(c.name, c.path);
        ASSERT_NE(toast, nullptr) << c.caption;
        EXPECT_EQ(Caption(*toast), c.caption);
        EXPECT_EQ(toast->m_MsgText.get()->fontSize(), c.fontSize != 0 ? c.fontSize : templateSize)
            << c.caption;
    }
}

TEST_F(ToastTest, HoldsAtTheCentreThenRisesFadingAndGoesPastOneSecond) {
    ButtonEffect* toast = Show(ButtonEffect03::kName, ButtonEffect03::kTemplate);
    ASSERT_NE(toast, nullptr);
    const Vector3 centre{Screen::Width() * 0.5f, Screen::Height() * 0.5f, 0.0f};
    EXPECT_EQ(toast->m_MeshPos, centre);
    // The raw pointer dangles once the toast is destroyed; the handle turns null instead, which is
    // what the end of the test checks.
    Handle<GameObject> object(toast->gameObject());
    Move(0.5f);
    EXPECT_EQ(toast->m_Mesh.get()->transform()->localPosition(), centre);
    Move(0.35f);  // t 0.85
    // At 0.85 s the toast is 24 above the centre and its opacity is about half, while x and the
    // text's red channel have not changed.
    const Vector3 at = toast->m_Mesh.get()->transform()->localPosition();
    EXPECT_NEAR(at.x, centre.x, 1e-3f);
    EXPECT_NEAR(at.y, centre.y + 24.0f, 1e-3f);
    EXPECT_NEAR(toast->m_ImgBack.get()->color().a, 0.5005f, 1e-4f);
    EXPECT_NEAR(toast->m_MsgText.get()->color().a, 0.5005f, 1e-4f);
    EXPECT_EQ(toast->m_MsgText.get()->color().r, 1.0f);
    // 0.5 + 0.35 + 0.15 gives exactly 1.0, where the toast still exists; it goes on the next 0.01.
    Move(0.15f);  // t 1.0
    ASSERT_TRUE(object.get() != nullptr);
    Move(0.01f);
    EXPECT_EQ(object.get(), nullptr);
}

TEST_F(ToastTest, ThreeGreenSpeedTapsLeaveOneToastWithTheLastValueAndOtherKindsStay) {
    Load(kPracticeScene);
    Move(0.5f, 3);
    auto* bar = Panel<GameModeDlg_StatusBar01>("PRACTICE");
    auto* bar2 = Panel<GameModeDlg_StatusBar02>("PRACTICE");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar2, nullptr);
    // Raises a toast of another kind, which the green-speed taps must leave alone.
    bar2->ButClick_Speed();
    GolfDocment::gOption.m_GreenSpeed = 1;
    // Three taps with no frame between them raise the speed from 1 to 4, so each new toast has to
    // displace one that has not yet run a frame.
    for (int i = 0; i < 3; ++i) {
        bar->ButClick_GreenSpeed();
    }
    Move(0.0f);
    EXPECT_EQ(Count(ButtonEffect03::kName), 1);
    EXPECT_EQ(Count(ButtonEffect01::kName), 1);
    GameObject* toast = GameObject::Find(ButtonEffect03::kName);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(Caption(*toast->GetComponent<ButtonEffect>()), "GREEN SPEED   4");
    // The same replacement once more, this time for a toast that has already run a frame.
    bar->ButClick_GreenSpeed();
    Move(0.0f);
    EXPECT_EQ(Count(ButtonEffect03::kName), 1);
    EXPECT_EQ(Count(ButtonEffect01::kName), 1);
}

}  // namespace
}  // namespace hud_test
