#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Text;

// The shot counter of the hole: a caption in the language at start and the play user's
// strokes on the current hole.
class GameModeDlg_ShotCount : public Component {
  public:
    Handle<Text> m_ShotCap;  // caption
    Handle<Text> m_ShotNum;  // count

    void Start() override;
    void Update() override;
};
