#pragma once

class GameModeDlg_LongLocus;
class GameObject;

// The long-drive flight trace panel under the mode scene's root: the object "LOCUS" with its
// own canvas at the upper right, holding three overlaid 160 x 240 trace textures (earlier
// flights, the previous one, the flight in the air) on a dim backing.
GameModeDlg_LongLocus* AddLongLocusPanel(GameObject* modeRoot);
