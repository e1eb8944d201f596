#pragma once

#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Image;
class Text;
class Texture2D;
struct Color;

namespace _GolfLib {
struct GolfClubAnalysisShot;
}

// The club-analysis dialog of the play scenes, on the object "GAMEPLAY_CLUB_ANALYSIS": after a
// turn it shows the last swing's club face, distance, tempo and, for full swings, the animated
// swing-path guide. It is no popup: it shows and hides its three panels, raising
// GolfViewDlg::m_Pop_ClubAnalysis while shown. Every value comes from the shot copy the
// request carries (GolfClubAnalysis::m_Shot) and from the newest practice record.
class GamePlay_ClubAnalysis : public Component {
  public:
    static constexpr const char* kObjectName = "GAMEPLAY_CLUB_ANALYSIS";
    static constexpr const char* kValueOpen = "<size=28><color=#F0C800FF>";
    static constexpr const char* kValueClose = "</color></size>";
    static constexpr const char* kNoRatio = "ㅡㅡ";
    static constexpr float kSquareFace = 0.1f;    // degrees below which the face is square
    static constexpr float kSampleTime = 0.005f;  // s per tempo sample
    static constexpr float kMinDownTime = 0.2f;   // s; shorter down swings are replaced
    static constexpr float kMinBackTime = 0.4f;   // s; shorter back swings are replaced
    static constexpr float kMaxRatio = 6.0f;      // back over down above which none shows

    using TextPair = std::array<Handle<Text>, 2>;
    using ImagePair = std::array<Handle<Image>, 2>;

    bool m_DialogShow = false;  // the dialog is shown
    // 0 full-swing panel, 1 putter panel, 2 swing-path guide (with its UnDownArrow2).
    std::array<Handle<GameObject>, 3> m_DialogMesh;
    TextPair m_TitleCap;
    TextPair m_ClubFace_Cap;
    ImagePair m_ClubFace_Dir;    // face direction mark, turned by the face angle
    ImagePair m_ClubFace_Line1;  // face line, turned by the face angle
    ImagePair m_ClubFace_Img;    // club-head picture, turned by the face angle
    TextPair m_ClubFace_Ang;     // face angle and its word
    TextPair m_Distance_Cap;
    TextPair m_Distance_Num;
    TextPair m_SwingTempo_Cap;
    TextPair m_SwingTempo_Ratio;
    TextPair m_SwingTempo_Back;
    TextPair m_SwingTempo_Down;
    Handle<Text> m_SwingPath_Cap;
    // The guide panel's layout; the dialog does not change them.
    Handle<GameObject> m_SwingPath_MainImg;
    std::array<Handle<GameObject>, 5> m_SwingPath_MiniImg;
    Handle<GameObject> m_SwingPath_Select;

    // Closes, writes the captions in the current language and drops a request raised before
    // the dialog existed.
    void Awake() override;
    // A raised request refreshes the dialog, then the close rule runs in the same frame.
    void Update() override;
    void OnGUI() override {}

    void Dialog_Init() { Dialog_Close(); }
    void Dialog_Update();
    void Dialog_OnData();
    // Hides the dialog: every panel off, GolfViewDlg::m_Pop_ClubAnalysis lowered.
    void Dialog_Close();
    void Dialog_CheckClose();

    void Title_Init();
    void ClubFace_Init();
    void Distance_Init();
    void SwingTempo_Init();
    void SwingPath_Init();

    void ClubFace_OnData();
    void ClubFace_ImageChange();
    void ClubFace_ImageRotation();
    void ClubFace_AngleText();
    void ClubFace_Update() {}
    void Distance_OnData();
    void Distance_Update() {}
    void SwingTempo_OnData();
    void SwingTempo_Update() {}
    void SwingPath_OnData();
    void SwingPath_Update() {}

    // The sprite of a club's head: "Club/ClubImg00" woods and any other code, 01 irons and
    // wedges, 02 the putter.
    static std::string ClubImagePath(int club);
    // The down-swing class -2..2 of a club path (degrees) for the swing's hand.
    static int SwingPathClass(float path, bool right);
    // The value markup around `value`.
    static std::string Value(const std::string& value);

    // Texture helpers: a pixel, a vertical run at column x over rows y1 .. y2 (y2 excluded), a
    // horizontal run at row y over columns x1 .. x2 (x2 excluded); pixels outside the texture
    // are skipped and nothing is applied. Textuer_Clear makes every pixel transparent black and
    // applies the texture.
    static void Textuer_DrawPixel(Texture2D& texture, int x, int y, const Color& color);
    static void Textuer_DrawLine1(Texture2D& texture, int x, int y1, int y2, const Color& color);
    static void Textuer_DrawLine2(Texture2D& texture, int x1, int x2, int y, const Color& color);
    static void Textuer_Clear(Texture2D& texture);

  private:
    static const _GolfLib::GolfClubAnalysisShot& Shot();
};
