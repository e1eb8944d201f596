/*
 * Draws practice shots as marks on a flat plan of the green. Start measures the panel and hides
 * the marks; each update then places the stop marks from the shared result list and the ball mark
 * from the play user. Both go through Place, which converts a world point to the screen and hides
 * what falls outside the panel.
 */
#include "hud/GameModeDlg_Target01.h"

#include "hud/HudReadout.h"
#include "model/GolfDocment.h"
#include "model/GolfTempData01.h"
#include "model/GolfUser.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

using _GolfLib::GolfDocment;

namespace {

void Hide(const Handle<Image>& mark) {
    if (Image* image = mark.get()) {
        image->gameObject()->SetActive(false);
    }
}

}  // namespace

void GameModeDlg_Target01::Start() {
    Base_Init();
    BallPrev_Init();
    BallMove_Init();
}

void GameModeDlg_Target01::Update() {
    BallPrev_Update();
    BallMove_Update();
}

void GameModeDlg_Target01::Base_Init() {
    m_Base_Rect = Handle<RectTransform>(gameObject()->GetComponent<RectTransform>());
    const RectTransform* rect = m_Base_Rect.get();
    // Without a rectangle both corners stay at zero. GetImgShow then asks for an x of at least 4
    // and at most -4, so no mark is shown.
    if (rect == nullptr) {
        return;
    }
    // Measured once, so the panel must keep its place and size after Start for the edge test to
    // hold.
    m_Base_RectBox = rect->GetWorldCorners();
    m_Base_BoxMin = m_Base_RectBox[0];
    m_Base_BoxMax = m_Base_RectBox[2];
}

void GameModeDlg_Target01::BallPrev_Init() {
    for (const Handle<Image>& mark : m_Ball_PrevMesh) {
        Hide(mark);
    }
}

void GameModeDlg_Target01::BallMove_Init() {
    Hide(m_Ball_MoveMesh);
}

Vector3 GameModeDlg_Target01::GetImgLocalPos(const Vector3& world) {
    // The axes are swapped and one is mirrored: world x 1.5 and z 0.5 give 30 px to the left and
    // 90 px up.
    return {-kPixelsPerMetre * world.z, kPixelsPerMetre * world.x, 0.0f};
}

bool GameModeDlg_Target01::GetImgShow(const Vector3& screen) const {
    return m_Base_BoxMin.x + kEdgeMargin <= screen.x && screen.x <= m_Base_BoxMax.x - kEdgeMargin &&
           m_Base_BoxMin.y + kEdgeMargin <= screen.y && screen.y <= m_Base_BoxMax.y - kEdgeMargin;
}

void GameModeDlg_Target01::Place(const Handle<Image>& mark, const Vector3& world) const {
    Image* image = mark.get();
    if (image == nullptr) {
        return;
    }
    Transform* t = image->transform();
    const Vector3 at = transform()->position() + GetImgLocalPos(world);
    // Only x and y are replaced; the mark keeps its own depth.
    t->setPosition({at.x, at.y, t->position().z});
    image->gameObject()->SetActive(GetImgShow(at));
}

void GameModeDlg_Target01::BallPrev_Update() {
    const auto& list = GolfDocment::gTempMgr;
    const int count = static_cast<int>(list.PutResult_List.size());
    for (int i = 0; i < kMarks; ++i) {
        const Handle<Image>& mark = m_Ball_PrevMesh[static_cast<std::size_t>(i)];
        // Counts back from the newest record. With 3 records, marks 0, 1 and 2 take slots 2, 1 and
        // 0; from mark 3 on the index is negative, and hiding the mark relies on a null result.
        if (const _GolfLib::GolfTempData01* record = list.PutResult_ListSlot(count - 1 - i)) {
            Place(mark, record->m_Stop_Pos);
        } else {
            Hide(mark);
        }
    }
}

void GameModeDlg_Target01::BallMove_Update() {
    const _GolfLib::GolfUser* user = HudReadout::PlayUser();
    if (user == nullptr) {
        Hide(m_Ball_MoveMesh);
        return;
    }
    Place(m_Ball_MoveMesh, user->m_BallData.m_Move_Pos);
}
