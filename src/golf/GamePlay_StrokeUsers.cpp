/*
 * Packs the enabled players into the table's rows from the top. Awake records where each row
 * stands. In each frame that shows the table, Update binds the hole and one player to every used
 * row through GamePlay_StrokeUser::Setup, puts the row back at its recorded place and switches the
 * unused rows off.
 */
#include "golf/GamePlay_StrokeUsers.h"

#include "golf/GamePlay_StrokeCourse.h"
#include "golf/GamePlay_StrokeUser.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

using _GolfLib::GolfDocment;

void GamePlay_StrokeUsers::Awake() {
    for (int i = 0; i < kRows; ++i) {
        if (const GameObject* row = m_Users[i].get()) {
            m_LinePos[i] = row->transform()->localPosition();
        }
    }
}

void GamePlay_StrokeUsers::Update() {
    GameObject* mesh = m_Mesh.get();
    const _GolfLib::GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    const bool shown = hole != nullptr && GamePlay_StrokeCourse::ReadyToShow();
    if (mesh != nullptr) {
        mesh->SetActive(shown);
    }
    if (!shown) {
        return;
    }
    int row = 0;
    for (int s = 0; s < kRows; ++s) {
        const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetSlot(s);
        if (user == nullptr || !user->m_Enable_Play) {
            // `row` does not advance here, so no gap is left: with slots 0 and 2 enabled, slot 2
            // takes row 1.
            continue;
        }
        if (GameObject* go = m_Users[row].get()) {
            go->SetActive(true);
            if (auto* line = go->GetComponent<GamePlay_StrokeUser>()) {
                line->Setup(hole, user);
            }
            go->transform()->setLocalPosition(m_LinePos[row]);
        }
        ++row;
    }
    for (; row < kRows; ++row) {
        if (GameObject* go = m_Users[row].get()) {
            go->SetActive(false);
        }
    }
}
