/*
 * Draws and edits the guide lines over the replay picture. LineDraw_Init places the handles from
 * the offsets in gOption and shows the set for the stored line type; the line-type buttons switch
 * sets later. On each frame LineDraw_Update checks the pointer against the guide area and passes
 * it to LineDraw_Drag, which moves a grabbed handle and has the triangle or box lines laid out
 * again. The handles' screen positions are the working state: lines are computed from them, and
 * LineDraw_SaveOffsets turns them back into offsets. Triangle lines are stretched to the picture's
 * edges, whereas box lines are only moved.
 */
#include <algorithm>
#include <cmath>

#include "model/GolfDocment.h"
#include "platform/core/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Texture2D.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/RectTransform.h"
#include "services/SoundManager.h"
#include "ui/PopVideo1.h"

using _GolfLib::GolfDocment;

namespace {

// These numbers are stored in the options as m_VideoLine_Type, and ViewGrid_Init compares with 1
// directly, so changing them would alter the meaning of saved settings.
constexpr int kLineTypeNone = 0;
constexpr int kLineTypeGrid = 1;
constexpr int kLineTypeTriangle = 2;
constexpr int kLineTypeBox = 3;
constexpr float kDirectionEpsilon = 0.001f;  // a smaller ray component never meets that edge

template <std::size_t N>
void ShowAll(const std::array<Handle<GameObject>, N>& objects, bool shown) {
    for (const Handle<GameObject>& o : objects) {
        if (GameObject* object = o.get()) {
            object->SetActive(shown);
        }
    }
}

// A widget's Transform is laid out when its rectangle is read: reading it first makes the
// position the current screen position (and the parents' too, before a position is set).
void LayOut(GameObject* object) {
    if (const RectTransform* rect = object->GetComponent<RectTransform>()) {
        static_cast<void>(rect->rect());
    }
}

// A missing object gives the zero vector, which looks like a real screen position. Where that
// matters the caller must check the handle too, as LineDraw_Drag does.
Vector3 PositionOf(const Handle<GameObject>& object) {
    GameObject* o = object.get();
    if (o == nullptr) {
        return Vector3{};
    }
    LayOut(o);
    return o->transform()->position();
}

void PlaceAt(GameObject* object, const Vector3& position) {
    LayOut(object);
    object->transform()->setPosition(position);
}

template <std::size_t N>
void PlaceHandles(const std::array<Handle<GameObject>, N>& handles, const Vector3& origin,
                  const std::array<int, N>& x, const std::array<int, N>& y) {
    for (std::size_t i = 0; i < N; ++i) {
        if (GameObject* h = handles[i].get()) {
            // Offsets are whole pixels added to the origin: with the origin at (960, 540), an
            // offset of (-100, 50) puts the handle at (860, 590).
            PlaceAt(h, {origin.x + static_cast<float>(x[i]), origin.y + static_cast<float>(y[i]),
                        origin.z});
        }
    }
}

template <std::size_t N>
void StoreOffsets(const std::array<Handle<GameObject>, N>& handles, const Vector3& centre,
                  std::array<int, N>& x, std::array<int, N>& y) {
    for (std::size_t i = 0; i < N; ++i) {
        const Vector3 p = PositionOf(handles[i]);
        // The cast cuts toward zero, so 12.7 is stored as 12 and -12.7 as -12; a handle can shift
        // by less than a pixel between sessions.
        x[i] = static_cast<int>(p.x - centre.x);
        y[i] = static_cast<int>(p.y - centre.y);
    }
}

template <std::size_t N>
void SetAlpha(const std::array<Handle<Image>, N>& marks, float alpha) {
    for (const Handle<Image>& m : marks) {
        if (Image* image = m.get()) {
            // The whole colour is replaced, so a mark's own tint gives way to white.
            image->setColor(Color(1.0f, 1.0f, 1.0f, alpha));
        }
    }
}

bool RightHanded() {
    return GolfDocment::gShotData.m_Right;
}

}  // namespace

Vector3 PopVideo1::Centre() const {
    return PositionOf(m_View_Mesh[2]);
}

void PopVideo1::LineDraw_Init() {
    const RawImage* overlay = m_View_Image[2].get();
    LineDraw_CreateColor(overlay != nullptr ? overlay->texture().get() : nullptr);
    // All three groups are on while their handles are placed, whatever the line type, so a later
    // switch by button finds each set in position. The switch below then hides the groups not in
    // use.
    ShowAll(m_LineDraw_Mesh, true);
    const auto& option = GolfDocment::gOption;
    const Vector3 origin = PositionOf(m_LineDraw_Mesh[2]);
    PlaceHandles(m_LineDraw_Control1, origin, option.m_VideoCtrl_PosX1, option.m_VideoCtrl_PosY1);
    PlaceHandles(m_LineDraw_Control2, origin, option.m_VideoCtrl_PosX2, option.m_VideoCtrl_PosY2);
    PlaceHandles(m_LineDraw_Control3, origin, option.m_VideoCtrl_PosX3, option.m_VideoCtrl_PosY3);
    // An automatic replay still draws the stored lines but hides the handles, since they cannot be
    // dragged there.
    const bool manual = !Auto();
    switch (option.m_VideoLine_Type) {
        case kLineTypeBox:
            Show(m_LineDraw_Mesh[0], false);
            Show(m_LineDraw_Mesh[1], false);
            Show(m_LineDraw_Mesh[2], manual);
            LineDraw_ShowLines(false, true);
            LineDraw_LineBox2();
            break;
        case kLineTypeTriangle:
            Show(m_LineDraw_Mesh[0], manual && RightHanded());
            Show(m_LineDraw_Mesh[1], manual && !RightHanded());
            Show(m_LineDraw_Mesh[2], false);
            LineDraw_ShowLines(true, false);
            // The lines are computed from the handles' positions, so this must follow
            // PlaceHandles.
            LineDraw_LineTriangle2(RightHanded());
            break;
        default:
            ShowAll(m_LineDraw_Mesh, false);
            LineDraw_ShowLines(false, false);
            break;
    }
}

void PopVideo1::LineDraw_ShowLines(bool triangle, bool box) {
    ShowAll(m_LineDraw_Object1, triangle);
    ShowAll(m_LineDraw_Object2, box);
}

// Clearing m_LineDraw_Down as well means that a button still held when the pointer comes back into
// the area counts as a new press and may take a handle.
void PopVideo1::LineDraw_EndDrag() {
    m_LineDraw_Times = 0.0f;
    m_LineDraw_SelMesh = {};
    m_LineDraw_Down = false;
    m_LineDraw_SelPos = Vector3{};
}

// Set 0 skips the box marks, set 1 skips the triangle marks, and 2 passes both tests.
void PopVideo1::LineDraw_MarksAlpha(int set, float alpha) {
    if (set != 1) {
        SetAlpha(m_LineDraw_Image1, alpha);
        SetAlpha(m_LineDraw_Image2, alpha);
    }
    if (set != 0) {
        SetAlpha(m_LineDraw_Image3, alpha);
    }
}

void PopVideo1::LineDraw_Update(float t) {
    if (Auto()) {
        LineDraw_EndDrag();
        LineDraw_MarksAlpha(2, 0.0f);
        return;
    }
    const Vector2 pointer = Input::mousePosition();
    const Vector3 centre = Centre();
    // Leaving the area ends the drag before the handle is moved, so a handle cannot be dragged
    // beyond 368 px sideways or 270 px up or down from the centre.
    if (std::fabs(pointer.x - centre.x) > kAreaHalfWidth ||
        std::fabs(pointer.y - centre.y) > kAreaHalfHeight) {
        LineDraw_EndDrag();
        LineDraw_MarksAlpha(2, 0.0f);
        return;
    }
    switch (GolfDocment::gOption.m_VideoLine_Type) {
        case kLineTypeBox:
            LineDraw_Drag(m_LineDraw_Control3, t, true);
            break;
        case kLineTypeTriangle:
            LineDraw_Drag(RightHanded() ? m_LineDraw_Control1 : m_LineDraw_Control2, t, false);
            break;
        default:
            LineDraw_EndDrag();
            break;
    }
}

// Handles one frame of dragging for the set in use: a new press may take a handle, a held one
// follows the pointer, and release lets it go. With nothing held it works out how far the marks
// have faded.
void PopVideo1::LineDraw_Drag(std::span<const Handle<GameObject>> handles, float t, bool box) {
    const Vector2 pointer2 = Input::mousePosition();
    const Vector3 pointer{pointer2.x, pointer2.y, 0.0f};
    if (Input::GetMouseButton(0)) {
        // Handles are tested only on the first frame of a press. A press that misses them all
        // still sets m_LineDraw_Down, so sliding onto a handle afterwards does not take it.
        if (!m_LineDraw_Down) {
            for (const Handle<GameObject>& handle : handles) {
                const Vector3 p = PositionOf(handle);
                // The reach is a square of 30 px to each side, and where two squares overlap the
                // earlier handle in the array wins. The exists check keeps a missing handle,
                // reported at (0, 0), from being taken near that corner.
                if (handle.exists() && std::fabs(pointer.x - p.x) <= kGrabRange &&
                    std::fabs(pointer.y - p.y) <= kGrabRange) {
                    m_LineDraw_SelMesh = handle;
                    m_LineDraw_SelPos = p;
                    break;
                }
            }
        }
        m_LineDraw_Times = 0.0f;
        m_LineDraw_Down = true;
    } else {
        m_LineDraw_SelMesh = {};
        m_LineDraw_Down = false;
        m_LineDraw_SelPos = Vector3{};
    }
    const int marks = box ? 1 : 0;
    if (GameObject* selected = m_LineDraw_SelMesh.get()) {
        m_LineDraw_Times = 0.0f;
        PlaceAt(selected, pointer);
        LineDraw_MarksAlpha(marks, 1.0f);
        // The distance is measured from where the handle was grabbed, not from the last frame.
        // From (100, 100) a move to (103, 104) is exactly 5 px and leaves the lines alone; (104,
        // 104) is about 5.7 px and redraws them.
        if (Vector3::Distance(PositionOf(m_LineDraw_SelMesh), m_LineDraw_SelPos) > kRedrawMove) {
            if (box) {
                LineDraw_LineBox2();
            } else {
                LineDraw_LineTriangle2(RightHanded());
            }
        }
        return;
    }
    // A press that took no handle has just reset the timer above, so the marks stay opaque while
    // the button is held.
    m_LineDraw_Times += t;
    float alpha = 0.0f;
    if (m_LineDraw_Times < kMarkShowTime) {
        alpha = 1.0f;
    } else if (m_LineDraw_Times < kMarkFadeEnd) {
        // Falls evenly from 1 at 2 s through 0.5 at 3 s to 0 at 4 s, so it joins the opaque and
        // hidden stages without a jump.
        alpha = (kMarkFadeEnd - m_LineDraw_Times) * 0.5f;
    }
    LineDraw_MarksAlpha(marks, alpha);
}

// Each line is one thin rectangle: it is given the length between the two points where the line
// through a pair of handles meets the picture's edges, then centred between them and turned to the
// line's slope.
void PopVideo1::LineDraw_LineTriangle2(bool right) {
    const auto& controls = right ? m_LineDraw_Control1 : m_LineDraw_Control2;
    GameObject* picture = m_View_Mesh[0].get();
    if (picture == nullptr) {
        return;
    }
    const std::array<Vector3, 4> rect = RectTransform::Of(picture)->GetWorldCorners();
    constexpr std::array<std::array<std::size_t, 2>, 3> kPairs = {{{0, 1}, {0, 2}, {1, 2}}};
    for (std::size_t line = 0; line < kPairs.size(); ++line) {
        const Vector3 a = PositionOf(controls[kPairs[line][0]]);
        const Vector3 b = PositionOf(controls[kPairs[line][1]]);
        // The ray from a through b gives the end beyond b, and the reverse ray the end beyond a;
        // together they span the picture.
        const Vector3 e1 = LineDraw_CheckBoxPos2(rect, a, b);
        const Vector3 e2 = LineDraw_CheckBoxPos2(rect, b, a);
        const Vector3 middle = (e1 + e2) * 0.5f;
        const float length = Vector3::Distance(e1, e2);
        const Vector3 direction = (a - middle).normalized();
        float angle = Vector3::Angle(direction, Vector3::right());
        // Vector3::Angle has no sign, so a downward direction is negated: (0.6, -0.8) measures
        // about 53 degrees and becomes -53. It does not matter which side of the middle a lies on,
        // because a half turn leaves the line looking the same.
        if (direction.y < 0.0f) {
            angle = -angle;
        }
        GameObject* object = m_LineDraw_Object1[line].get();
        RectTransform* rt = object != nullptr ? object->GetComponent<RectTransform>() : nullptr;
        if (rt == nullptr) {
            continue;
        }
        // The length runs along the object's own x axis, which is why the angle is measured from
        // Vector3::right.
        rt->setSizeDelta({length, kLineThickness});
        PlaceAt(object, middle);
        object->transform()->setLocalRotation(Quaternion::Euler(0.0f, 0.0f, angle));
    }
}

void PopVideo1::LineDraw_LineBox2() {
    const Vector3 centre = Centre();
    const Vector3 h0 = PositionOf(m_LineDraw_Control3[0]);
    const Vector3 h1 = PositionOf(m_LineDraw_Control3[1]);
    // A horizontal line takes just its handle's y and a vertical one just its x, with the other
    // coordinate from the centre. Length and rotation are not touched here, so they must already
    // be right in the scene.
    const std::array<Vector3, 4> places = {
        Vector3{centre.x, h0.y, 0.0f}, Vector3{centre.x, h1.y, 0.0f}, Vector3{h0.x, centre.y, 0.0f},
        Vector3{h1.x, centre.y, 0.0f}};
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (GameObject* line = m_LineDraw_Object2[i].get()) {
            PlaceAt(line, places[i]);
        }
    }
}

// Checking all four corners makes the result independent of their order, which matters because
// ApplyMirror can give the picture a negative scale. The other three edge helpers work the same
// way.
float PopVideo1::LineDraw_CheckBoxPos2_Right(const std::array<Vector3, 4>& rect) {
    float x = rect[0].x;
    for (const Vector3& c : rect) {
        x = std::max(x, c.x);
    }
    return x;
}

float PopVideo1::LineDraw_CheckBoxPos2_Left(const std::array<Vector3, 4>& rect) {
    float x = rect[0].x;
    for (const Vector3& c : rect) {
        x = std::min(x, c.x);
    }
    return x;
}

// Returns the largest y, the edge met by a ray with positive d.y; LineDraw_CheckBoxPos2_Top
// returns the smallest.
float PopVideo1::LineDraw_CheckBoxPos2_Dwon(const std::array<Vector3, 4>& rect) {
    float y = rect[0].y;
    for (const Vector3& c : rect) {
        y = std::max(y, c.y);
    }
    return y;
}

float PopVideo1::LineDraw_CheckBoxPos2_Top(const std::array<Vector3, 4>& rect) {
    float y = rect[0].y;
    for (const Vector3& c : rect) {
        y = std::min(y, c.y);
    }
    return y;
}

// Finds where the ray meets the vertical edge and the horizontal edge ahead of it and keeps the
// nearer point. In a 100 by 50 rectangle at the origin, from (50, 25) toward (53, 29), the
// direction is (0.6, 0.8): x = 100 is reached after 83.3 and y = 50 after 31.25, so the result is
// (68.75, 50). p1 is expected inside the rectangle, because fabs drops the sign of its distance to
// an edge.
Vector3 PopVideo1::LineDraw_CheckBoxPos2(const std::array<Vector3, 4>& rect, const Vector3& p1,
                                         const Vector3& p2) {
    const Vector3 d = (p2 - p1).normalized();
    bool hasX = false;
    bool hasY = false;
    Vector3 exitX{};
    Vector3 exitY{};
    // Skipping a nearly zero component avoids dividing by it; the other axis then decides alone.
    if (std::fabs(d.x) > kDirectionEpsilon) {
        const float t = d.x > 0.0f ? std::fabs(LineDraw_CheckBoxPos2_Right(rect) - p1.x) / d.x
                                   : std::fabs(p1.x - LineDraw_CheckBoxPos2_Left(rect)) / -d.x;
        exitX = p1 + d * t;
        hasX = true;
    }
    if (std::fabs(d.y) > kDirectionEpsilon) {
        const float t = d.y > 0.0f ? std::fabs(LineDraw_CheckBoxPos2_Dwon(rect) - p1.y) / d.y
                                   : std::fabs(p1.y - LineDraw_CheckBoxPos2_Top(rect)) / -d.y;
        exitY = p1 + d * t;
        hasY = true;
    }
    if (hasX && hasY) {
        return Vector3::Distance(p1, exitY) < Vector3::Distance(p1, exitX) ? exitY : exitX;
    }
    if (hasX) {
        return exitX;
    }
    if (hasY) {
        return exitY;
    }
    // Reached when neither component is large enough, as when both points coincide; the line then
    // shrinks to that point.
    return p1;
}

bool PopVideo1::LineDraw_CheckRectPos(const Vector3& object, const Vector3& pointer,
                                      float halfWidth, float halfHeight) {
    return std::fabs(pointer.x - object.x) <= halfWidth &&
           std::fabs(pointer.y - object.y) <= halfHeight;
}

void PopVideo1::LineDraw_CreateColor(const Texture2D* texture) {
    // Both sides are widened before multiplying, so the product is not formed in int. No texture
    // gives a count of 0 and leaves the buffer empty.
    const std::size_t count = texture != nullptr ? static_cast<std::size_t>(texture->width()) *
                                                       static_cast<std::size_t>(texture->height())
                                                 : 0;
    m_LineDraw_Color.assign(count, Color32{0, 0, 0, 0});
}

void PopVideo1::ButClick_LineTypeNo() {
    SoundManager::PlayButton(0);
    GolfDocment::gOption.m_VideoLine_Type = kLineTypeNone;
    GolfDocment::gOption.FileSave();
    Show(m_View_Mesh[1], false);
    Show(m_View_Mesh[2], false);
    // Hiding a group leaves its handles' positions alone, so choosing the type again later brings
    // back the same guide.
    ShowAll(m_LineDraw_Mesh, false);
    LineDraw_ShowLines(false, false);
}

void PopVideo1::ButClick_LineTypeGrid() {
    SoundManager::PlayButton(0);
    GolfDocment::gOption.m_VideoLine_Type = kLineTypeGrid;
    GolfDocment::gOption.FileSave();
    Show(m_View_Mesh[1], true);
    Show(m_View_Mesh[2], false);
    ShowAll(m_LineDraw_Mesh, false);
    LineDraw_ShowLines(false, false);
}

void PopVideo1::ButClick_LineTypeConcave() {
    SoundManager::PlayButton(0);
    GolfDocment::gOption.m_VideoLine_Type = kLineTypeTriangle;
    GolfDocment::gOption.FileSave();
    Show(m_View_Mesh[1], false);
    Show(m_View_Mesh[2], false);
    // Each hand has its own handles and stored offsets, so only the group matching the current
    // shot data is shown.
    Show(m_LineDraw_Mesh[0], RightHanded());
    Show(m_LineDraw_Mesh[1], !RightHanded());
    Show(m_LineDraw_Mesh[2], false);
    LineDraw_ShowLines(true, false);
    // The lines are laid out again on each switch, from wherever the handles are now.
    LineDraw_LineTriangle2(RightHanded());
}

void PopVideo1::ButClick_LineTypeBox() {
    SoundManager::PlayButton(0);
    GolfDocment::gOption.m_VideoLine_Type = kLineTypeBox;
    GolfDocment::gOption.FileSave();
    Show(m_View_Mesh[1], false);
    Show(m_View_Mesh[2], false);
    Show(m_LineDraw_Mesh[0], false);
    Show(m_LineDraw_Mesh[1], false);
    Show(m_LineDraw_Mesh[2], true);
    // Hides the triangle lines in the same call, so the two kinds are not shown together.
    LineDraw_ShowLines(false, true);
    LineDraw_LineBox2();
}

void PopVideo1::LineDraw_SaveOffsets() {
    auto& option = GolfDocment::gOption;
    // LineDraw_Init adds the offsets to the position of handle group 2, so that group and the
    // overlay centre must coincide for handles to return to the same place.
    const Vector3 centre = Centre();
    // All three sets are stored whichever type is showing, so moves made before switching types
    // are kept too.
    StoreOffsets(m_LineDraw_Control1, centre, option.m_VideoCtrl_PosX1, option.m_VideoCtrl_PosY1);
    StoreOffsets(m_LineDraw_Control2, centre, option.m_VideoCtrl_PosX2, option.m_VideoCtrl_PosY2);
    StoreOffsets(m_LineDraw_Control3, centre, option.m_VideoCtrl_PosX3, option.m_VideoCtrl_PosY3);
    option.FileSave();
}
