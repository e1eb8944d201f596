#pragma once

class GameObject;
class RectTransform;
class UnDownArrow2;

// The swing-path guide of the club-analysis dialog as 3D content: the figures "SwingMan2" and
// "Ap_SwingMan" with their reference lines, "AllArrow" with the twenty class arrows ("UM" and
// "DM" each carrying an Animator and an AE01, with the children "Arrow01" and "Arrow02"), and
// a guide camera that draws only the guide's layer into the rectangle of `view`. Everything
// lies far below the play world under `panel`, which then carries the UnDownArrow2 that drives
// it; the clips, states and triggers are made here in code.
namespace SwingGuideRig {

// The drawing layer of the guide: only the guide camera draws it.
inline constexpr int kGuideLayer = 8;

// Builds the rig under `panel` and adds its UnDownArrow2 (answered).
UnDownArrow2* Build(GameObject* panel, RectTransform* view);

}  // namespace SwingGuideRig
