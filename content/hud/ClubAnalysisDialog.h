#pragma once

class GameObject;
class Transform;

// The club-analysis dialog "GAMEPLAY_CLUB_ANALYSIS" of the play scenes: a canvas above the
// play panels with the full-swing panel (0) and the putter panel (1), which show the same
// readings (each text and picture pair has one widget in either panel), and the swing-path
// guide panel (2) with its 3D guide. Built under `parent` (a scene's root object), or as a
// root of its own when `parent` is null; answers the dialog's object. Called inside a scene or
// template build, whose end runs the controllers' creation steps.
GameObject* AddClubAnalysisDialog(Transform* parent);
