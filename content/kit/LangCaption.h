#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Text;

// Keeps a caption of the content's own in the interface language: the text is written at the
// first frame and again whenever the language changes.
class LangCaption : public Component {
  public:
    using Words = std::function<std::string(int langMode)>;

    // Adds the keeper to the text's object.
    static LangCaption* Keep(Text* text, Words words);

    void Update() override;

  private:
    Handle<Text> m_Text;
    Words m_Words;
    int m_Shown = -1;  // the language mode last written, -1 before the first
};
