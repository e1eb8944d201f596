/*
 * Draws ball flights into three textures from the traces in gLocusMgr. The redraw message takes
 * the trace before the newest one, adds it to texture 0, makes it the sole content of texture 1
 * and blanks texture 2. While the ball moves, Update extends texture 2 by the newest trace's last
 * segment. A trace is split into segments, each segment into one line per view, and each line into
 * pixels; the line and pixel helpers leave Apply to their callers. The launch's own trace must
 * already be listed when the message arrives, or PreviousTrace would pick an older flight.
 */
#include "hud/GameModeDlg_LongLocus.h"

#include <algorithm>
#include <cmath>

#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfUser.h"
#include "platform/render/Texture2D.h"
#include "platform/widgets/RawImage.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLocus;
using _GolfLib::GolfLocusData;

namespace {

constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Color kEarlier{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kPrevious{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Color kCurrent{1.0f, 0.0f, 0.0f, 1.0f};
// Pixel origins of the two views: the launch point of every trace.
constexpr Vector3 kTopOrigin{80.0f, 96.0f, 0.0f};
constexpr Vector3 kSideOrigin{12.0f, 24.0f, 0.0f};
constexpr float kMaxPoints = 65536.0f;  // most points one line plots

// The trace point is subtracted from the origin, so growing line values run toward smaller x and
// y: a point (10, -50, 0) lands on pixel (70, 146).
Vector3 TopPixel(const GolfLocus& p) {
    return kTopOrigin - p.m_LineTop;
}

Vector3 SidePixel(const GolfLocus& p) {
    return kSideOrigin - p.m_LineSide;
}

// The trace before the newest one: the flight before the launch just made.
const GolfLocusData* PreviousTrace() {
    // With one trace the index is -1 and with none it is -2; callers check the result for null
    // before they draw.
    const auto& traces = GolfDocment::gLocusMgr;
    return traces.ListData_Slot(static_cast<int>(traces.m_ListData.size()) - 2);
}

}  // namespace

// Gives null when the image handle is empty or the image has no texture. The index is not checked
// and must be 0 to 2.
Texture2D* GameModeDlg_LongLocus::TextureOf(int index) const {
    const RawImage* image = m_Image[static_cast<std::size_t>(index)].get();
    return image != nullptr ? image->texture().get() : nullptr;
}

void GameModeDlg_LongLocus::Start() {
    for (int i = 0; i < static_cast<int>(m_Image.size()); ++i) {
        if (Texture2D* texture = TextureOf(i)) {
            texture->Fill(kClear);
            texture->Apply();
        }
    }
}

void GameModeDlg_LongLocus::Update() {
    if (GolfDocment::gUser.UserData_GetPlayUser() == nullptr) {
        return;
    }
    Image0_UpData();
    Image1_UpData();
    Image2_UpData();
}

void GameModeDlg_LongLocus::OnMessage(const std::string& name, const std::string& /*argument*/) {
    if (name == "Image_ReDraw") {
        Image_ReDraw();
    }
}

void GameModeDlg_LongLocus::Image_ReDraw() {
    Image0_ReDraw();
    Image1_ReDraw();
    Image2_ReDraw();
}

// There is no clear here, unlike in the other two redraws: the texture gathers one more flight per
// launch, and a flight joins it at the launch that follows it.
void GameModeDlg_LongLocus::Image0_ReDraw() {
    Texture2D* texture = TextureOf(0);
    const GolfLocusData* trace = PreviousTrace();
    if (texture == nullptr || trace == nullptr) {
        return;
    }
    DrawTrace(texture, *trace, kEarlier);
    texture->Apply();
}

void GameModeDlg_LongLocus::Image1_ReDraw() {
    Texture2D* texture = TextureOf(1);
    if (texture == nullptr) {
        return;
    }
    // The clear comes before the trace is looked up, so a first launch, with no previous flight,
    // leaves the texture blank.
    Textuer_Clear(texture);
    if (const GolfLocusData* trace = PreviousTrace()) {
        DrawTrace(texture, *trace, kPrevious);
        texture->Apply();
    }
}

// Starts the new flight on an empty texture; Image2_UpData then fills it while the ball moves.
void GameModeDlg_LongLocus::Image2_ReDraw() {
    if (Texture2D* texture = TextureOf(2)) {
        Textuer_Clear(texture);
    }
}

// Adds just the segment between the two newest points, so the work per frame does not grow with
// the flight. Earlier segments stay in the texture from earlier frames. If no point was added
// since the last frame, the same pixels are written again.
void GameModeDlg_LongLocus::Image2_UpData() {
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    Texture2D* texture = TextureOf(2);
    if (user == nullptr || texture == nullptr ||
        user->m_BallData.m_State != static_cast<int>(_GolfLib::_BALL_STATE::MOVE)) {
        return;
    }
    const auto& traces = GolfDocment::gLocusMgr;
    const GolfLocusData* newest =
        traces.ListData_Slot(static_cast<int>(traces.m_ListData.size()) - 1);
    if (newest == nullptr) {
        return;
    }
    const int count = static_cast<int>(newest->m_List.size());
    const GolfLocus* last = newest->List_Slot(count - 1);
    const GolfLocus* before = newest->List_Slot(count - 2);
    if (last == nullptr || before == nullptr) {
        return;
    }
    // The newer point goes first, and the order matters: Textuer_DrawLine spaces its points from
    // the first one, so swapping the two would colour other pixels.
    DrawSegment(texture, *last, *before, kCurrent);
    texture->Apply();
}

void GameModeDlg_LongLocus::DrawSegment(Texture2D* texture, const GolfLocus& from,
                                        const GolfLocus& to, const Color& color) {
    Textuer_DrawLine(texture, TopPixel(from), TopPixel(to), color);
    Textuer_DrawLine(texture, SidePixel(from), SidePixel(to), color);
}

void GameModeDlg_LongLocus::DrawTrace(Texture2D* texture, const GolfLocusData& trace,
                                      const Color& color) {
    // Starts at the second point because a segment needs two; an empty or one-point trace draws
    // nothing. A null slot drops the segments that touch it, and the rest are still drawn.
    for (int k = 1; k < static_cast<int>(trace.m_List.size()); ++k) {
        const GolfLocus* from = trace.List_Slot(k - 1);
        const GolfLocus* to = trace.List_Slot(k);
        if (from != nullptr && to != nullptr) {
            DrawSegment(texture, *from, *to, color);
        }
    }
}

void GameModeDlg_LongLocus::Textuer_DrawLine(Texture2D* texture, const Vector3& p1,
                                             const Vector3& p2, const Color& color) {
    if (texture == nullptr) {
        return;
    }
    const Vector3 d = p2 - p1;
    // The z difference counts toward the length, and so toward the number of points, although only
    // x and y are plotted.
    const float length = d.magnitude();
    // A NaN or infinite coordinate ends here, before the length is used as a point count.
    if (!std::isfinite(length)) {
        return;
    }
    // Past kMaxPoints the points already lie thousands of pixels apart, off any trace texture.
    const int n = length >= 2.0f ? static_cast<int>(std::min(length, kMaxPoints)) : 1;
    // The step is a tenth of d whatever the length: the trace's look depends on it.
    for (int i = 0; i < n; ++i) {
        // With a length of 5 the points run from 0 to 0.4 of d; with a length of 30 they run to
        // 2.9 of d, beyond p2.
        const float along = 0.1f * static_cast<float>(i);
        const float x = p1.x + along * d.x;
        const float y = p1.y + along * d.y;
        // Truncated toward zero, so (-1, 0) still lands on column or row 0; anything further
        // out is skipped before it is turned into a whole number.
        if (x > -1.0f && y > -1.0f && x < static_cast<float>(texture->width()) &&
            y < static_cast<float>(texture->height())) {
            Textuer_DrawPixel(texture, static_cast<int>(x), static_cast<int>(y), color);
        }
    }
}

// Checks the bounds again because it is public and can be called without the line routine's test.
// The pixel is written but not applied.
void GameModeDlg_LongLocus::Textuer_DrawPixel(Texture2D* texture, int x, int y,
                                              const Color& color) {
    if (texture != nullptr && x >= 0 && y >= 0 && x <= texture->width() - 1 &&
        y <= texture->height() - 1) {
        texture->SetPixel(x, y, color);
    }
}

void GameModeDlg_LongLocus::Textuer_Clear(Texture2D* texture) {
    if (texture != nullptr) {
        texture->Fill(kClear);
        texture->Apply();
    }
}
