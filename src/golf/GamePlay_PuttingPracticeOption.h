#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Image;
class Text;

// The putting practice's info panel: the green's lie as one of nine slope pictures, the
// distance as one of three pictures with its number, and the green speed. Shown while the
// current ball waits for a swing. A picture changes only when its number changes; one that
// does not load is tried again the next frame.
class GamePlay_PuttingPracticeOption : public Component {
  public:
    Handle<GameObject> m_Mesh;
    Handle<Image> m_Lie_Image;
    Handle<Image> m_Dist_Image;
    Handle<Text> m_Dist_Text;
    Handle<Text> m_Speed_Text;
    int m_Lie_ImgNum = -1;   // number of the lie picture shown, -1 none
    int m_Dist_ImgNum = -1;  // number of the distance picture shown, -1 none

    void Start() override {}
    void Update() override;
    void OnDestroy() override {}

    void Lie_Init() {}
    void Dist_Init() {}
    void Speed_Init() {}
    void Lie_Update();
    void Dist_Update();
    void Speed_Update();
    void ButCllick() {}

    // The lie picture's number 1..9: rows by the up-down angle (up, flat, down), columns by
    // the right-left angle (left, level, right).
    static int LieNumber(float upDown, float rightLeft);
    // The distance picture's number 1..3 for a distance in the chosen unit.
    static int DistNumber(float distance);
    static std::string LiePath(int number);
    static std::string DistPath(int number);

  private:
    // Shows picture `path` of number n on `image` when n is not `shown` and it loads.
    static void ShowPicture(const Handle<Image>& image, int n, int& shown, const std::string& path);
};
