/*
 * Plays one swing on a key press: the figure and the up arrow start at once, and a delayed call
 * starts the fall. Awake must have found the three children first; a missing child or animator
 * leaves an empty handle, and its part of the motion is skipped.
 */
#include "hud/UnDownArrow.h"

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"

void UnDownArrow::Awake() {
    auto find = [this](const char* name, Handle<GameObject>& object, Handle<Animator>& animator) {
        Transform* t = transform()->Find(name);
        GameObject* o = t != nullptr ? t->gameObject() : nullptr;
        object = Handle<GameObject>(o);
        animator = Handle<Animator>(o != nullptr ? o->GetComponent<Animator>() : nullptr);
    };
    find("UM", UpMidArrow, UpArrowAni);
    find("DM", DownMidArrow, DownArrowAni);
    find("SwingMan", SwingMan, SwingManAni);
}

void UnDownArrow::Update() {
    if (Input::GetKeyDown(KeyCode::Space)) {
        MoveUp();
        Invoke(
            "MoveDown", [this] { MoveDown(); }, kDownDelay);
    }
}

void UnDownArrow::MoveUp() {
    if (Animator* man = SwingManAni.get()) {
        // Puts the figure back in its rest state first, so the rise triggered below does not
        // continue from an earlier swing.
        man->StopPlayback();
        man->Play("SMNoMove");
    }
    if (Animator* up = UpArrowAni.get()) {
        up->SetTrigger("U_Mid_AE");
    }
    if (Animator* man = SwingManAni.get()) {
        man->SetTrigger("SM_UP");
    }
}

void UnDownArrow::MoveDown() {
    if (Animator* down = DownArrowAni.get()) {
        down->SetTrigger("D_Mid_AE");
    }
    if (Animator* man = SwingManAni.get()) {
        man->SetTrigger("SM_Down");
    }
}
